// A BMP read a row at a time: the whole picture at the size it is shown, and its top-left corner.
#pragma once

#include "pictures/RowScaler.h"

#include <QImage>
#include <QRect>
#include <QSize>
#include <atomic>

namespace tobble {

// Whether the BMP in the opened descriptor `fd` is one this reader takes: uncompressed, of 8
// (with a palette), 24 or 32 bits a pixel, or run-length coded (RLE8, RLE4: its rows come bottom
// to top, into sums for every pixel of the scaled copy). Others (bit fields, 1, 16 or uncompressed
// 4 bits, the old OS/2 header) are Other, left to the general decoder.
bool bmpReadByRows(int fd);

// Reads such a BMP from `fd` (without moving its offset). An empty `scaledTo` or `corner` asks
// for nothing of that view.
RowsRead readBmpRows(int fd, QSize scaledTo, QRect corner, const std::atomic<bool>* cancel, PictureRows* out);

}  // namespace tobble
