// The keyboard's way into a picture button: takes the focus, shows a focus mark over the face,
// and presses its button on Space or Enter.
#pragma once

#include <QAbstractButton>

namespace tobble {

// Lies over a button picture and its caption without taking their mouse input (a click still
// reaches the picture or the caption, as it always has). It paints nothing but the focus mark,
// and reaches assistive technology as a push button named by its caption, whose Press action
// is the button's own press. Every press, by key or by assistive technology, is `clicked()`.
class CommandButton : public QAbstractButton {
    Q_OBJECT
public:
    CommandButton(const QString& caption, QWidget* parent);

    // Lays the button over the picture it stands for and above it.
    void cover(const QWidget* picture);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
};

// Makes assistive technology see the buttons of class `className` (as its meta-object names
// it, "tobble::TileButton") as push buttons whose Press action presses them through
// QAbstractButton::click(), the same path as Space, as soon as the request has been answered.
// (Qt's own button interface presses with an animated click a tenth of a second later.)
void usePressableAccessibility(const char* className);

// Whether a key press presses a focused button or tile: Space, Return or keypad Enter,
// without Ctrl or Alt, and not a held key repeating.
bool isPressKey(const QKeyEvent* event);

// The keys of a button that presses on Space or Enter: a press key clicks it at once; a held or
// modified Space or Enter, and the release of Space, are used up. Returns false for other keys.
bool pressOnKeyDown(QAbstractButton& button, QKeyEvent* event);
bool swallowSpaceRelease(QKeyEvent* event);

}  // namespace tobble
