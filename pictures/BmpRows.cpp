// Reading an uncompressed BMP a row at a time, from the opened file.
#include "pictures/BmpRows.h"

#include "pictures/RowScaler.h"

#include <QByteArray>
#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <limits>
#include <unistd.h>
#include <vector>

namespace tobble {

namespace {

bool readAt(int fd, qint64 at, void* into, std::size_t length)
{
    return readFileAt(fd, into, length, off_t(at)) == ssize_t(length);
}

// What the headers say: where the rows are, how they are stored, the palette.
struct BmpLayout {
    qint64 dataStart = 0;
    int width = 0;
    int height = 0;
    bool topDown = false;
    int bits = 0;
    bool runLength = false;  // RLE8 or RLE4: runs and stretches of palette indices, rows bottom to top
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
    constexpr quint32 kRle8 = 1;
    constexpr quint32 kRle4 = 2;
    const int bits = u16(28);
    const quint32 compression = u32(30);
    const bool runLength = (compression == kRle8 && bits == 8) || (compression == kRle4 && bits == 4);
    // A 32-bit BMP with a later header may carry an alpha mask: the general decoder reads those.
    if (header < kInfoHeader || header > 124 || u16(26) != 1
        || !(runLength || (compression == kRgb && (bits == 8 || bits == 24 || (bits == 32 && header == kInfoHeader)))))
        return false;
    const qint32 width = qint32(u32(18));
    const qint32 height = qint32(u32(22));
    // (Run-length rows run bottom to top: a height that says otherwise is Qt's reader's to take.)
    if (width <= 0 || height == 0 || height == std::numeric_limits<qint32>::min() || (runLength && height < 0))
        return false;
    layout->dataStart = u32(10);
    layout->width = width;
    layout->height = std::abs(height);
    layout->topDown = height < 0;
    layout->bits = bits;
    layout->runLength = runLength;
    if (bits <= 8) {
        const quint32 used = u32(46);
        const int colours = used == 0 || used > (1u << bits) ? 1 << bits : int(used);
        std::vector<uchar> table(std::size_t(colours) * 4);
        if (!readAt(fd, 14 + header, table.data(), table.size()))
            return false;
        layout->palette.resize(256, qRgb(0, 0, 0));
        for (int i = 0; i < colours; ++i)
            layout->palette[std::size_t(i)] = qRgb(table[4 * i + 2], table[4 * i + 1], table[4 * i]);
    }
    return true;
}

// The opened file's bytes from `at` on, read a block at a time; past the end, `next` is false.
class Bytes {
public:
    Bytes(int fd, qint64 at) : m_fd(fd), m_at(at), m_block(64 * 1024) {}
    bool next(uchar* byte)
    {
        if (m_pos == m_length) {
            const ssize_t n = readFileAt(m_fd, m_block.data(), m_block.size(), off_t(m_at));
            if (n <= 0)
                return false;
            m_at += n;
            m_pos = 0;
            m_length = std::size_t(n);
        }
        *byte = m_block[m_pos++];
        return true;
    }

private:
    int m_fd;
    qint64 m_at;
    std::vector<uchar> m_block;
    std::size_t m_pos = 0;
    std::size_t m_length = 0;
};

// The run-length data, bottom row first: each row's palette indices put together from runs of
// one index (two alternating, at 4 bits), stretches of indices as they stand, jumps ahead; a row
// is given as soon as the data leaves it. What the data never sets (skipped by a jump, or after
// its end) takes the palette's first colour; a run that would go past the row's end is cut there.
RowsRead readRunLength(int fd, const BmpLayout& layout, RowScaler& views, const std::atomic<bool>* cancel)
{
    const int width = layout.width;
    const int height = layout.height;
    std::vector<uchar> indices(std::size_t(width), 0);
    std::vector<uchar> rgba(std::size_t(width) * 4);
    Bytes data(fd, layout.dataStart);
    int row = 0;  // from the bottom
    int x = 0;
    // Gives the rows up to (not including) `to` and starts row `to`.
    const auto advance = [&](int to) {
        for (; row < to && row < height; ++row) {
            uchar* out = rgba.data();
            for (int i = 0; i < width; ++i, out += 4) {
                const QRgb c = layout.palette[indices[std::size_t(i)]];
                out[0] = uchar(qRed(c));
                out[1] = uchar(qGreen(c));
                out[2] = uchar(qBlue(c));
                out[3] = 0xFF;
            }
            views.addRow(height - 1 - row, rgba.data());
            std::fill(indices.begin(), indices.end(), 0);
        }
    };
    const bool four = layout.bits == 4;
    uchar b = 0;
    while (row < height) {
        if (cancel && cancel->load(std::memory_order_relaxed))
            return RowsRead::Cancelled;
        if (!data.next(&b))
            break;
        if (b != 0) {  // a run of `b` pixels
            uchar value = 0;
            if (!data.next(&value))
                break;
            for (int i = 0; i < b && x < width; ++i, ++x)
                indices[std::size_t(x)] = four ? uchar(i % 2 ? value & 0x0F : value >> 4) : value;
            continue;
        }
        if (!data.next(&b) || b == 1)  // the end of the picture
            break;
        if (b == 0) {  // the end of the row
            advance(row + 1);
            x = 0;
        } else if (b == 2) {  // a jump right and up
            uchar right = 0;
            uchar up = 0;
            if (!data.next(&right) || !data.next(&up))
                break;
            x = std::min(x + right, width - 1);
            advance(std::min(row + up, height - 1));
        } else {  // a stretch of `b` indices as they stand, padded to a whole number of 16-bit words
            const int bytes = four ? (b + 1) / 2 : b;
            uchar packed = 0;
            for (int i = 0; i < b; ++i) {
                if ((!four || i % 2 == 0) && !data.next(&packed))
                    return RowsRead::Damaged;
                if (x < width)
                    indices[std::size_t(x++)] = four ? uchar(i % 2 ? packed & 0x0F : packed >> 4) : packed;
            }
            if (bytes % 2 && !data.next(&packed))
                break;
        }
    }
    advance(height);
    return RowsRead::Done;
}

}  // namespace

bool bmpReadByRows(int fd)
{
    BmpLayout layout;
    return readLayout(fd, &layout);
}

RowsRead readBmpRows(int fd, QSize scaledTo, QRect corner, const std::atomic<bool>* cancel, PictureRows* out)
{
    BmpLayout layout;
    if (!readLayout(fd, &layout))
        return RowsRead::Other;
    RowScaler views;
    if (!views.start(QSize(layout.width, layout.height), scaledTo, corner, false,
                     layout.runLength ? RowScaler::Order::Any : RowScaler::Order::TopToBottom))
        return RowsRead::Damaged;
    if (layout.runLength) {
        const RowsRead read = readRunLength(fd, layout, views, cancel);
        if (read != RowsRead::Done)
            return read;
        views.finish();
        out->scaled = views.scaled;
        out->corner = views.corner;
        return RowsRead::Done;
    }
    const qint64 stride = layout.stride();
    std::vector<uchar> stored(static_cast<std::size_t>(stride));
    std::vector<uchar> rgba(std::size_t(layout.width) * 4);
    const int last = views.lastRowNeeded();
    for (int y = 0; y <= last; ++y) {
        if (cancel && cancel->load(std::memory_order_relaxed))
            return RowsRead::Cancelled;
        // Rows are stored bottom to top unless the height says otherwise.
        const qint64 row = layout.topDown ? y : layout.height - 1 - y;
        if (!readAt(fd, layout.dataStart + row * stride, stored.data(), stored.size()))
            return RowsRead::Damaged;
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
    return RowsRead::Done;
}

}  // namespace tobble
