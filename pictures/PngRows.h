// A PNG read a row at a time: the whole picture at the size it is shown, and its top-left corner.
#pragma once

#include "pictures/RowScaler.h"

#include <QImage>
#include <QRect>
#include <QSize>
#include <atomic>

namespace tobble {

// Qt reads a PNG of 16 bits a sample whole, as 64-bit pixels, before it scales it; read a row at a
// time instead, a PNG of any depth costs a row of its pixels and the copies the game keeps.
//
// Reads the PNG in the opened descriptor `fd` (from its start, without moving its offset). An
// empty `scaledTo` or `corner` asks for nothing of that view. An interlaced PNG, whose pixels
// come in seven passes, costs a row of its pixels and sums for every pixel of the scaled copy.
// Never Other: every PNG is read so.
RowsRead readPngRows(int fd, QSize scaledTo, QRect corner, const std::atomic<bool>* cancel, PictureRows* out);

}  // namespace tobble
