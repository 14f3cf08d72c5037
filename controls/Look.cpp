// Loads the looks from the game's built-in resources.
#include "controls/Look.h"

#include <QPixmap>

namespace tobble {

namespace {

QString handFile()
{
    return QStringLiteral(":/cursors/hand.png");
}

QCursor cursorFrom(const QPixmap& hand)
{
    return hand.isNull() ? QCursor(Qt::PointingHandCursor) : QCursor(hand, 6, 0);
}

// The sizes a window's title bar and task switcher show; the desktop's own icon theme has the
// larger ones. Every size given is decoded and sent to the window system at start.
constexpr int kIconSizes[] = {16, 32, 48};

QString iconFile(int size)
{
    return QStringLiteral(":/icons/tobble-%1.png").arg(size);
}

}  // namespace

QCursor handCursor()
{
    return cursorFrom(QPixmap(handFile()));
}

QImage buttonFace(bool pressed)
{
    return QImage(pressed ? QStringLiteral(":/buttons/pressed.jpg") : QStringLiteral(":/buttons/normal.jpg"));
}

QIcon gameIcon()
{
    QIcon icon;
    for (int size : kIconSizes)
        icon.addFile(iconFile(size), QSize(size, size));
    return icon;
}

StartArt StartArt::load(qreal devicePixelRatio)
{
    StartArt art;
    art.frame = Picture::builtIn(QStringLiteral(":/pictures/frame-shown.jpg"), false);
    art.display = Picture::builtIn(QStringLiteral(":/pictures/display-shown.jpg"), true, devicePixelRatio);
    art.faceNormal = buttonFace(false);
    art.facePressed = buttonFace(true);
    art.hand = QImage(handFile());
    for (int size : kIconSizes)
        art.icon.append(QImage(iconFile(size)));
    return art;
}

QCursor StartArt::handCursor() const
{
    return cursorFrom(QPixmap::fromImage(hand));
}

QIcon StartArt::gameIcon() const
{
    QIcon made;
    for (const QImage& image : icon)
        made.addPixmap(QPixmap::fromImage(image));
    return made;
}

}  // namespace tobble
