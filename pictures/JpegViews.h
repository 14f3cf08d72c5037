// Both views of a large progressive JPEG from one reading of its coefficients.
#pragma once

#include <QImage>
#include <QRect>
#include <atomic>

namespace tobble {

// What a progressive JPEG costs is reading its scans: every decode reads all of them, whatever
// size it decodes to. Read once, its coefficients give both views the game shows: the whole
// picture at an eighth of its size (each block's average), and a region at natural size (the
// region's blocks, copied into a small JPEG of their own and decoded).
struct JpegViews {
    QImage eighth;  // the whole picture, an eighth of its stored size on each side (rounded down)
    QImage region;  // the stored region asked for, at natural size; null when none was asked for
};

enum class JpegViewsResult { Done, Unsupported, Damaged, Cancelled };

// Both images are in the file's stored orientation. Unsupported means a colour model or sample
// precision this reader leaves to the general decoder (CMYK and such), or coefficients too large
// to copy into a baseline file; nothing is lost by taking that way instead. An empty region asks
// for the eighth-size copy alone. The file is read from the opened descriptor `fd` (from its
// start, without moving its offset), a little at a time: never held whole.
JpegViewsResult readJpegViews(int fd, const QRect& storedRegion, const std::atomic<bool>* cancel, JpegViews* out);

}  // namespace tobble
