// Loads the looks from the game's built-in resources.
#include "platform/Look.h"

#include <QPixmap>

namespace tobble {

QCursor handCursor()
{
    const QPixmap hand(QStringLiteral(":/cursors/hand.png"));
    if (hand.isNull())
        return QCursor(Qt::PointingHandCursor);
    return QCursor(hand, 6, 0);
}

QImage buttonFace(bool pressed)
{
    return QImage(pressed ? QStringLiteral(":/buttons/pressed.jpg") : QStringLiteral(":/buttons/normal.jpg"));
}

QIcon gameIcon()
{
    QIcon icon;
    for (int size : {16, 32, 48, 64, 128, 256})
        icon.addFile(QStringLiteral(":/icons/tobble-%1.png").arg(size), QSize(size, size));
    return icon;
}

}  // namespace tobble
