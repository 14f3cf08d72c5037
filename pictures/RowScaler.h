// A picture given a row (or a part of a row) at a time: averaged down to the size it is shown,
// and its top-left corner.
#pragma once

#include <QImage>
#include <QRect>
#include <QSize>
#include <algorithm>
#include <cerrno>
#include <limits>
#include <sys/types.h>
#include <unistd.h>
#include <vector>

namespace tobble {

// What a reader that takes a picture a row at a time gives: the whole picture averaged down to the
// size asked for and the top-left region asked for at natural size (each null when not asked for).
struct PictureRows {
    QImage scaled;
    QImage corner;
};

// How such a reading ended. Other: a file of its kind that the reader leaves to Qt's.
enum class RowsRead { Done, Other, Damaged, Cancelled };

// Up to `length` bytes of the opened file `fd` at `at`, read again when a signal breaks in: how
// many came (fewer at the file's end), or -1 when the file cannot be read.
inline ssize_t readFileAt(int fd, void* into, std::size_t length, off_t at)
{
    std::size_t got = 0;
    while (got < length) {
        const ssize_t n = ::pread(fd, static_cast<char*>(into) + got, length - got, at + off_t(got));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return got > 0 ? ssize_t(got) : -1;
        if (n == 0)
            break;
        got += std::size_t(n);
    }
    return ssize_t(got);
}

// Takes a picture's pixels as 8-bit RGBA and keeps only what the game shows: the whole picture
// averaged down to `scaledTo` (each pixel the average of the picture's pixels that fall in it,
// weighted by their alpha) and the `corner` region at natural size. Every pixel of the picture is
// given once. Given top to bottom, it holds one row of sums; a picture whose pixels come in any
// other order (an interlaced PNG's seven passes, an interlaced GIF's four) has sums for every
// pixel of the scaled copy, never the picture.
class RowScaler {
public:
    enum class Order { TopToBottom, Any };

    // False when an image could not be made, or when a pixel of the scaled copy would cover so
    // many of the picture's that its sums could overflow (a copy far smaller than any the game
    // shows). An empty `scaledTo` or `corner` asks for nothing of that view.
    bool start(QSize picture, QSize scaledTo, QRect corner, bool alpha, Order order = Order::TopToBottom)
    {
        m_size = picture;
        m_order = order;
        m_row = 0;
        if (!scaledTo.isEmpty()) {
            const QSize size = scaledTo.boundedTo(picture);
            m_column = binsOf(picture.width(), size.width(), &m_columnPixels);
            m_rowOf = binsOf(picture.height(), size.height(), &m_rowPixels);
            const qint64 widest = *std::max_element(m_columnPixels.begin(), m_columnPixels.end());
            const qint64 tallest = *std::max_element(m_rowPixels.begin(), m_rowPixels.end());
            if (widest * tallest > qint64(std::numeric_limits<quint32>::max() / (255 * 255)))
                return false;
            scaled = QImage(size, alpha ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
            if (scaled.isNull())
                return false;
            const qint64 rows = order == Order::Any ? size.height() : 1;
            m_sums.assign(std::size_t(size.width()) * std::size_t(rows) * 4, 0);
        }
        m_region = corner.intersected(QRect(QPoint(0, 0), picture));
        if (!m_region.isEmpty()) {
            this->corner = QImage(m_region.size(), alpha ? QImage::Format_ARGB32 : QImage::Format_RGB32);
            if (this->corner.isNull())
                return false;
        }
        return true;
    }
    // The bytes the sums take for a scaled copy of `scaledTo` given in any order.
    static qint64 anyOrderBytes(QSize scaledTo) { return qint64(scaledTo.width()) * scaledTo.height() * 4 * 4; }

    // The last row either view needs (-1 for none): given top to bottom with only the corner
    // asked for, the rows below it need not be read.
    int lastRowNeeded() const { return scaled.isNull() ? (m_region.isEmpty() ? -1 : m_region.bottom()) : m_size.height() - 1; }

    // Row `y` whole, as width x 4 bytes of red, green, blue, alpha.
    void addRow(int y, const uchar* rgba) { addPixels(y, 0, 1, m_size.width(), rgba); }

    // `count` pixels of row `y`, at x = first, first + step, first + 2 * step and so on, as
    // count x 4 bytes of red, green, blue, alpha. Top to bottom, a row is given before any below it.
    void addPixels(int y, int first, int step, int count, const uchar* rgba)
    {
        if (!m_region.isEmpty() && y >= m_region.top() && y <= m_region.bottom()) {
            auto* out = reinterpret_cast<QRgb*>(corner.scanLine(y - m_region.top()));
            // The pixels given that fall in the corner's columns.
            const int from = m_region.left() <= first ? 0 : (m_region.left() - first + step - 1) / step;
            const int to = m_region.right() < first ? -1 : std::min(count - 1, (m_region.right() - first) / step);
            for (int i = from; i <= to; ++i) {
                const uchar* px = rgba + 4 * i;
                out[first + i * step - m_region.left()] = qRgba(px[0], px[1], px[2], px[3]);
            }
        }
        if (scaled.isNull())
            return;
        const int target = m_rowOf[std::size_t(y)];
        quint32* sums = m_sums.data();
        if (m_order == Order::Any) {
            sums += std::size_t(target) * std::size_t(scaled.width()) * 4;
        } else if (target != m_row) {
            flush(m_row, sums);
            m_row = target;
        }
        for (int i = 0, x = first; i < count; ++i, x += step) {
            const uchar* px = rgba + 4 * i;
            quint32* s = sums + std::size_t(m_column[std::size_t(x)]) * 4;
            const quint32 a = px[3];
            s[0] += px[0] * a;
            s[1] += px[1] * a;
            s[2] += px[2] * a;
            s[3] += a;
        }
    }
    void finish()
    {
        if (scaled.isNull())
            return;
        if (m_order == Order::TopToBottom) {
            flush(m_row, m_sums.data());
            return;
        }
        for (int row = 0; row < scaled.height(); ++row)
            flush(row, m_sums.data() + std::size_t(row) * std::size_t(scaled.width()) * 4);
    }

    QImage scaled;
    QImage corner;

private:
    // For each of `length` pixels the bin of `bins` it falls in, and how many pixels each bin takes.
    static std::vector<int> binsOf(int length, int bins, std::vector<int>* pixels)
    {
        std::vector<int> bin(static_cast<std::size_t>(length));
        pixels->assign(std::size_t(bins), 0);
        for (int i = 0; i < length; ++i) {
            bin[std::size_t(i)] = int(qint64(i) * bins / length);
            ++(*pixels)[std::size_t(bin[std::size_t(i)])];
        }
        return bin;
    }

    // Writes scaled row `row` from its sums and clears them. Every pixel of the picture having
    // been given, a bin's count is the picture's pixels that fall in it.
    void flush(int row, quint32* sums)
    {
        auto* out = reinterpret_cast<QRgb*>(scaled.scanLine(row));
        const quint64 rows = quint64(m_rowPixels[std::size_t(row)]);
        for (int x = 0; x < scaled.width(); ++x) {
            quint32* s = sums + std::size_t(x) * 4;
            const quint64 n = rows * quint64(m_columnPixels[std::size_t(x)]);
            const auto premultiplied = [n](quint64 sum) { return int((sum + 255 * n / 2) / (255 * n)); };
            out[x] = qRgba(premultiplied(s[0]), premultiplied(s[1]), premultiplied(s[2]), int((s[3] + n / 2) / n));
            std::fill(s, s + 4, 0);
        }
    }

    QSize m_size;
    QRect m_region;
    Order m_order = Order::TopToBottom;
    int m_row = 0;                  // top to bottom: the scaled row whose sums are held
    std::vector<int> m_column;      // the scaled copy's column each of the picture's columns falls in
    std::vector<int> m_rowOf;       // the scaled copy's row each of the picture's rows falls in
    std::vector<int> m_columnPixels;  // per scaled column: how many of the picture's columns fall in it
    std::vector<int> m_rowPixels;     // per scaled row: how many of the picture's rows fall in it
    std::vector<quint32> m_sums;    // per scaled pixel held: red, green and blue times alpha, alpha
};

}  // namespace tobble
