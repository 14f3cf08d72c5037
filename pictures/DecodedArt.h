// The game's built-in pictures as it ships them: decoded at build time (tobble-decode-art, in
// resources/decoded/) at the size their controls show, their pixels stored as they lie in memory,
// so that start-up draws them without a decoder and without a copy.
#pragma once

#include <QImage>
#include <QSize>
#include <QString>

namespace tobble {

namespace decoded {
// A file: "TBPX", then four-byte little-endian numbers: width, height, the QImage format (32
// bits a pixel), the width and height of the picture it was made from (0 when the same); then
// the rows of pixels, four bytes a pixel, with nothing between them.
constexpr char kMagic[4] = {'T', 'B', 'P', 'X'};
constexpr int kHeaderBytes = 24;
}  // namespace decoded

// The picture in the resource at `path`, its pixels read in place (the resource is compiled in
// uncompressed; the image never changes them); `natural` is set to the size of the picture it was
// made from. Null when there is no such resource, or it is compressed, short or not of this kind.
QImage decodedArt(const QString& path, QSize* natural = nullptr);

}  // namespace tobble
