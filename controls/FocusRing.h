// The mark of the keyboard focus: a ring of two colours, each two pixels wide, that shows on
// any picture, drawn by a control itself or laid over one that cannot draw it.
#pragma once

#include <QPointer>
#include <QWidget>

class QPainter;

namespace tobble {

// Paints the ring just inside `outer`: two pixels of white outside, two of near-black inside.
void paintFocusRing(QPainter& painter, const QRectF& outer, qreal radius = 0);

// A ring laid over a control whose own picture or children would hide its focus: it follows
// the control it is shown on and lets every click through.
class FocusRingOverlay : public QWidget {
public:
    explicit FocusRingOverlay(QWidget* parent);

    // Shows the ring over the whole of `target` (null hides it).
    void showOn(QWidget* target);
    QWidget* target() const { return m_target; }

protected:
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QPointer<QWidget> m_target;
};

}  // namespace tobble
