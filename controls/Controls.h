// The few control kinds the game's windows are built from, beyond Qt's own.
#pragma once

#include "pictures/Picture.h"

#include <QColor>
#include <QImage>
#include <QLabel>
#include <QWidget>

namespace tobble {

// An image control: shows its picture stretched over its whole rectangle (aspect ratio not
// kept), or nothing. A still image (a button face) can be given instead of a picture file.
class ImageControl : public QWidget {
    Q_OBJECT
public:
    explicit ImageControl(QWidget* parent = nullptr);

    void setPicture(PicturePtr picture);
    PicturePtr picture() const { return m_picture; }
    // `shown`, when given, is the image already scaled to the size the control shows it (the
    // faces shipped so): drawn as it is while that is the control's size.
    void setImage(const QImage& image, const QImage& shown = QImage());
    QImage image() const { return m_image; }
    bool hasPicture() const { return m_picture || !m_image.isNull(); }

    // What the control shows, at the given device-pixel ratio: scaled once, and again only when
    // the picture, the control's size or the ratio changes.
    QImage rendered(qreal dpr) const;

signals:
    void clicked();
    void doubleClicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    PicturePtr m_picture;
    QImage m_image;
    bool m_pressed = false;
    mutable QImage m_rendered;  // what rendered() answered last, for m_renderedFor
    mutable QSize m_renderedFor;
};

// A picture box: a background colour with its own picture drawn at natural size from the
// top-left corner, cut off at the edges; image controls placed inside it draw over it.
class PictureBox : public QWidget {
    Q_OBJECT
public:
    explicit PictureBox(QWidget* parent = nullptr);

    void setBackground(const QColor& color);
    QColor background() const { return m_background; }
    void setPicture(PicturePtr picture);
    PicturePtr picture() const { return m_picture; }

    // What the box shows, composed front to back from its visible image controls, its own
    // picture and its background; independent of whether the box is on screen.
    QImage composed(qreal dpr) const;

    // Where the window it stands in cuts the box off on the right (a window narrowed across it),
    // `margin` pixels of the box's background are drawn at the window's edge over what the box
    // holds: the box keeps its right margin in sight, as wide as it is elsewhere.
    void keepMarginInWindow(int margin);

signals:
    void doubleClicked();
    void resized();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void paintOwn(QPainter& painter) const;
    void paintContent(QPainter& painter, qreal dpr) const;
    void placeMargin();
    void stackMargin();

    QWidget* m_margin = nullptr;  // the right margin at the window's edge, while it is cut
    int m_marginWidth = 0;

    QColor m_background;
    PicturePtr m_picture;
    mutable QImage m_natural;  // the visible corner of the picture, decoded once
    mutable QSize m_naturalFor;
};

// A label that reports clicks, as the command-bar captions do.
class ClickLabel : public QLabel {
    Q_OBJECT
public:
    using QLabel::QLabel;

signals:
    void clicked();
    void doubleClicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    bool m_pressed = false;
};

}  // namespace tobble
