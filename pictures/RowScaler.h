// A picture given a row at a time: averaged down to the size it is shown, and its top-left corner.
#pragma once

#include <QImage>
#include <QRect>
#include <QSize>
#include <algorithm>
#include <vector>

namespace tobble {

// Takes a picture's rows top to bottom as 8-bit RGBA and keeps only what the game shows: the
// whole picture averaged down to `scaledTo` (each pixel the average of the picture's pixels that
// fall in it, weighted by their alpha) and the `corner` region at natural size. It holds one row
// of sums, never the picture.
class RowScaler {
public:
    // False when an image could not be made. An empty `scaledTo` or `corner` asks for nothing of that view.
    bool start(QSize picture, QSize scaledTo, QRect corner, bool alpha)
    {
        m_size = picture;
        if (!scaledTo.isEmpty()) {
            const QSize size = scaledTo.boundedTo(picture);
            scaled = QImage(size, alpha ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
            if (scaled.isNull())
                return false;
            m_sums.assign(std::size_t(size.width()) * 5, 0);
            m_column.resize(std::size_t(picture.width()));
            for (int x = 0; x < picture.width(); ++x)
                m_column[std::size_t(x)] = int(qint64(x) * size.width() / picture.width());
        }
        m_region = corner.intersected(QRect(QPoint(0, 0), picture));
        if (!m_region.isEmpty()) {
            this->corner = QImage(m_region.size(), alpha ? QImage::Format_ARGB32 : QImage::Format_RGB32);
            if (this->corner.isNull())
                return false;
        }
        return true;
    }
    // The last row either view needs (-1 for none): only the corner asked for, the rows below it
    // need not be read.
    int lastRowNeeded() const { return scaled.isNull() ? (m_region.isEmpty() ? -1 : m_region.bottom()) : m_size.height() - 1; }

    // Row `y` (each row once, in order from 0), as width x 4 bytes of red, green, blue, alpha.
    void addRow(int y, const uchar* rgba)
    {
        if (!m_region.isEmpty() && y >= m_region.top() && y <= m_region.bottom()) {
            auto* out = reinterpret_cast<QRgb*>(corner.scanLine(y - m_region.top()));
            for (int x = m_region.left(); x <= m_region.right(); ++x) {
                const uchar* px = rgba + 4 * x;
                out[x - m_region.left()] = qRgba(px[0], px[1], px[2], px[3]);
            }
        }
        if (scaled.isNull())
            return;
        const int target = int(qint64(y) * scaled.height() / m_size.height());
        if (target != m_row) {
            flush();
            m_row = target;
        }
        for (int x = 0; x < m_size.width(); ++x) {
            const uchar* px = rgba + 4 * x;
            quint64* s = &m_sums[std::size_t(m_column[std::size_t(x)]) * 5];
            const quint64 a = px[3];
            s[0] += px[0] * a;
            s[1] += px[1] * a;
            s[2] += px[2] * a;
            s[3] += a;
            s[4] += 1;
        }
    }
    void finish()
    {
        if (!scaled.isNull())
            flush();
    }

    QImage scaled;
    QImage corner;

private:
    void flush()
    {
        auto* out = reinterpret_cast<QRgb*>(scaled.scanLine(m_row));
        for (int x = 0; x < scaled.width(); ++x) {
            quint64* s = &m_sums[std::size_t(x) * 5];
            const quint64 n = s[4];
            if (n == 0)
                continue;
            const auto premultiplied = [n](quint64 sum) { return int((sum + 255 * n / 2) / (255 * n)); };
            out[x] = qRgba(premultiplied(s[0]), premultiplied(s[1]), premultiplied(s[2]), int((s[3] + n / 2) / n));
            std::fill(s, s + 5, 0);
        }
    }

    QSize m_size;
    QRect m_region;
    int m_row = 0;
    std::vector<int> m_column;   // the scaled copy's column each of the picture's columns falls in
    std::vector<quint64> m_sums; // per scaled column: red, green and blue times alpha, alpha, pixels
};

}  // namespace tobble
