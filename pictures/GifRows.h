// A GIF's first picture read a line at a time: the whole picture at the size it is shown, and its
// top-left corner.
#pragma once

#include "pictures/RowScaler.h"

#include <QImage>
#include <QRect>
#include <QSize>
#include <atomic>

namespace tobble {

// Qt's reader decodes a GIF whole, its logical screen at 32 bits a pixel, before it scales it;
// read a line at a time instead, a GIF costs a line of its pixels and the copies the game keeps
// (an interlaced one, sums for every pixel of the scaled copy).
//
// Reads the first picture of the GIF in the opened descriptor `fd` (from its start, without
// moving its offset), as Qt shows it: placed at its offset on the logical screen, which is
// transparent around it when the picture has a transparent colour, else the screen's background
// colour. An empty `scaledTo` or `corner` asks for nothing of that view. Other: a GIF whose layout
// Qt's reader takes in a way of its own (a logical screen of no size, or one that its size probe
// does not believe, an interlaced picture running past the screen), left to it.
RowsRead readGifRows(int fd, QSize scaledTo, QRect corner, const std::atomic<bool>* cancel, PictureRows* out);

}  // namespace tobble
