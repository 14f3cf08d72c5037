// Reading an uncompressed BMP a row at a time, from the opened file.
#include "pictures/BmpRows.h"

#include "pictures/RowScaler.h"

#include <QByteArray>
#include <cerrno>
#include <cstdlib>
#include <limits>
#include <unistd.h>
#include <vector>

namespace tobble {

namespace {

bool readAt(int fd, qint64 at, void* into, std::size_t length)
{
    std::size_t got = 0;
    while (got < length) {
        const ssize_t n = ::pread(fd, static_cast<char*>(into) + got, length - got, off_t(at + qint64(got)));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        got += std::size_t(n);
    }
    return true;
}

// What the headers say: where the rows are, how they are stored, the palette.
struct BmpLayout {
    qint64 dataStart = 0;
    int width = 0;
    int height = 0;
    bool topDown = false;
    int bits = 0;
    std::vector<QRgb> palette;

    qint64 stride() const { return (qint64(width) * bits + 31) / 32 * 4; }
};

bool readLayout(int fd, BmpLayout* layout)
{
    uchar h[54];
    if (!readAt(fd, 0, h, sizeof h) || h[0] != 'B' || h[1] != 'M')
        return false;
    auto u16 = [&h](int at) { return int(h[at] | (h[at + 1] << 8)); };
    auto u32 = [&h](int at) { return quint32(h[at] | (h[at + 1] << 8) | (h[at + 2] << 16)) | (quint32(h[at + 3]) << 24); };
    const quint32 header = u32(14);
    constexpr quint32 kInfoHeader = 40;
    constexpr quint32 kRgb = 0;
    const int bits = u16(28);
    // A 32-bit BMP with a later header may carry an alpha mask: the general decoder reads those.
    if (header < kInfoHeader || header > 124 || u32(30) != kRgb || u16(26) != 1
        || !(bits == 8 || bits == 24 || (bits == 32 && header == kInfoHeader)))
        return false;
    const qint32 width = qint32(u32(18));
    const qint32 height = qint32(u32(22));
    if (width <= 0 || height == 0 || height == std::numeric_limits<qint32>::min())
        return false;
    layout->dataStart = u32(10);
    layout->width = width;
    layout->height = std::abs(height);
    layout->topDown = height < 0;
    layout->bits = bits;
    if (bits == 8) {
        const quint32 used = u32(46);
        const int colours = used == 0 || used > 256 ? 256 : int(used);
        std::vector<uchar> table(std::size_t(colours) * 4);
        if (!readAt(fd, 14 + header, table.data(), table.size()))
            return false;
        layout->palette.resize(256, qRgb(0, 0, 0));
        for (int i = 0; i < colours; ++i)
            layout->palette[std::size_t(i)] = qRgb(table[4 * i + 2], table[4 * i + 1], table[4 * i]);
    }
    return true;
}

}  // namespace

bool bmpReadByRows(int fd)
{
    BmpLayout layout;
    return readLayout(fd, &layout);
}

BmpRowsResult readBmpRows(int fd, QSize scaledTo, QRect corner, const std::atomic<bool>* cancel, BmpRows* out)
{
    BmpLayout layout;
    if (!readLayout(fd, &layout))
        return BmpRowsResult::Other;
    RowScaler views;
    if (!views.start(QSize(layout.width, layout.height), scaledTo, corner, false))
        return BmpRowsResult::Damaged;
    const qint64 stride = layout.stride();
    std::vector<uchar> stored(static_cast<std::size_t>(stride));
    std::vector<uchar> rgba(std::size_t(layout.width) * 4);
    const int last = views.lastRowNeeded();
    for (int y = 0; y <= last; ++y) {
        if (cancel && cancel->load(std::memory_order_relaxed))
            return BmpRowsResult::Cancelled;
        // Rows are stored bottom to top unless the height says otherwise.
        const qint64 row = layout.topDown ? y : layout.height - 1 - y;
        if (!readAt(fd, layout.dataStart + row * stride, stored.data(), stored.size()))
            return BmpRowsResult::Damaged;
        uchar* to = rgba.data();
        for (int x = 0; x < layout.width; ++x, to += 4) {
            if (layout.bits == 8) {
                const QRgb c = layout.palette[stored[std::size_t(x)]];
                to[0] = uchar(qRed(c));
                to[1] = uchar(qGreen(c));
                to[2] = uchar(qBlue(c));
            } else {
                const uchar* from = stored.data() + std::size_t(x) * std::size_t(layout.bits / 8);
                to[0] = from[2];
                to[1] = from[1];
                to[2] = from[0];
            }
            to[3] = 0xFF;
        }
        views.addRow(y, rgba.data());
    }
    views.finish();
    out->scaled = views.scaled;
    out->corner = views.corner;
    return BmpRowsResult::Done;
}

}  // namespace tobble
