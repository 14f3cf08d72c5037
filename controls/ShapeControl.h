// A rectangle shape: the picture dialog's outline and colour sample.
#pragma once

#include <QColor>
#include <QWidget>

namespace tobble {

// A rectangle shape: an outline, filled or see-through inside. It takes no mouse input.
class ShapeControl : public QWidget {
    Q_OBJECT
public:
    explicit ShapeControl(QWidget* parent = nullptr);

    // An invalid colour leaves the inside see-through.
    void setFillColor(const QColor& color);
    QColor fillColor() const { return m_fill; }
    void setBorderColor(const QColor& color);
    QColor borderColor() const { return m_border; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor m_fill;
    QColor m_border = Qt::black;
};

}  // namespace tobble
