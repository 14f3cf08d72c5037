// Shared looks of both windows: the hand cursor and the purple button faces.
#pragma once

#include <QCursor>
#include <QIcon>
#include <QImage>

namespace tobble {

// The two-colour pointing hand, hot spot at the fingertip (6, 0).
QCursor handCursor();
// The command-bar button face: the normal one, or the face a button keeps once pressed.
QImage buttonFace(bool pressed);
// The game's icon, in every size the resources carry.
QIcon gameIcon();

}  // namespace tobble
