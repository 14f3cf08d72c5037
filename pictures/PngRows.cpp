// Reading a PNG a row at a time with libpng, from the opened file.
#include "pictures/PngRows.h"

#include <cerrno>
#include <csetjmp>
#include <png.h>
#include <unistd.h>
#include <vector>

namespace tobble {

namespace {

// Where libpng's bytes come from: the file, at the source's own offset, with a decode that is no
// longer wanted stopped at its next read.
struct Source {
    int fd = -1;
    off_t offset = 0;
    const std::atomic<bool>* cancel = nullptr;
    bool stopped = false;

    bool cancelled()
    {
        stopped = stopped || (cancel && cancel->load(std::memory_order_relaxed));
        return stopped;
    }
};

void readFromFile(png_structp png, png_bytep data, png_size_t length)
{
    auto* source = static_cast<Source*>(png_get_io_ptr(png));
    if (source->cancelled())
        png_error(png, "stopped");
    png_size_t got = 0;
    while (got < length) {
        const ssize_t n = ::pread(source->fd, data + got, length - got, source->offset);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            png_error(png, "the file ends early");
        got += png_size_t(n);
        source->offset += n;
    }
}

[[noreturn]] void jumpBack(png_structp png, png_const_charp)
{
    png_longjmp(png, 1);
}

void ignoreWarning(png_structp, png_const_charp) {}

// Everything libpng holds and every buffer, in one place that outlives a jump back from an error.
struct Reading {
    png_structp png = nullptr;
    png_infop info = nullptr;
    std::vector<png_byte> row;
    std::vector<int> column;      // the scaled copy's column each of the picture's columns falls in
    std::vector<quint64> sums;    // per scaled column: red, green and blue times alpha, alpha, pixels
    QImage scaled;
    QImage corner;

    Reading() = default;
    Reading(const Reading&) = delete;
    Reading& operator=(const Reading&) = delete;
    ~Reading()
    {
        if (png)
            png_destroy_read_struct(&png, info ? &info : nullptr, nullptr);
    }

    // The scaled copy's row `y`: each pixel the average of the picture's pixels that fall in it.
    void flushScaledRow(int y)
    {
        auto* out = reinterpret_cast<QRgb*>(scaled.scanLine(y));
        for (int x = 0; x < scaled.width(); ++x) {
            quint64* s = &sums[std::size_t(x) * 5];
            const quint64 n = s[4];
            if (n == 0)
                continue;
            const auto premultiplied = [n](quint64 sum) { return int((sum + 255 * n / 2) / (255 * n)); };
            out[x] = qRgba(premultiplied(s[0]), premultiplied(s[1]), premultiplied(s[2]), int((s[3] + n / 2) / n));
            std::fill(s, s + 5, 0);
        }
    }
};

// The part that libpng may jump out of: nothing alive across a call that can fail owns anything
// that needs destroying; all of it lives in `r`.
PngRowsResult readWithLibpng(Reading& r, Source& source, QSize scaledTo, QRect corner)
{
    r.png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, jumpBack, ignoreWarning);
    if (!r.png)
        return PngRowsResult::Damaged;
    r.info = png_create_info_struct(r.png);
    if (!r.info)
        return PngRowsResult::Damaged;
    if (setjmp(png_jmpbuf(r.png)))
        return source.stopped ? PngRowsResult::Cancelled : PngRowsResult::Damaged;
    png_set_read_fn(r.png, &source, readFromFile);
    png_read_info(r.png, r.info);
    if (png_get_interlace_type(r.png, r.info) != PNG_INTERLACE_NONE)
        return PngRowsResult::Interlaced;
    const int width = int(png_get_image_width(r.png, r.info));
    const int height = int(png_get_image_height(r.png, r.info));
    const int colourType = png_get_color_type(r.png, r.info);
    const bool alpha = (colourType & PNG_COLOR_MASK_ALPHA) || png_get_valid(r.png, r.info, PNG_INFO_tRNS);
    // Every row as 8-bit RGBA: palettes and low-depth grey expanded, transparency made alpha,
    // 16-bit samples taken to 8 bits, grey made RGB, an opaque alpha added where there is none.
    png_set_expand(r.png);
    png_set_strip_16(r.png);
    if (!(colourType & PNG_COLOR_MASK_COLOR))
        png_set_gray_to_rgb(r.png);
    png_set_filler(r.png, 0xFF, PNG_FILLER_AFTER);
    png_read_update_info(r.png, r.info);
    if (png_get_rowbytes(r.png, r.info) != png_size_t(width) * 4 || width <= 0 || height <= 0)
        return PngRowsResult::Damaged;
    r.row.resize(std::size_t(width) * 4);

    const QSize scaledSize = scaledTo.boundedTo(QSize(width, height));
    if (!scaledTo.isEmpty()) {
        r.scaled = QImage(scaledSize, alpha ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
        if (r.scaled.isNull())
            return PngRowsResult::Damaged;
        r.sums.assign(std::size_t(scaledSize.width()) * 5, 0);
        r.column.resize(std::size_t(width));
        for (int x = 0; x < width; ++x)
            r.column[std::size_t(x)] = int(qint64(x) * scaledSize.width() / width);
    }
    const QRect region = corner.intersected(QRect(0, 0, width, height));
    if (!region.isEmpty()) {
        r.corner = QImage(region.size(), alpha ? QImage::Format_ARGB32 : QImage::Format_RGB32);
        if (r.corner.isNull())
            return PngRowsResult::Damaged;
    }
    // Only the corner asked for: the rows below it are never read.
    const int last = r.scaled.isNull() ? (region.isEmpty() ? -1 : region.bottom()) : height - 1;
    int scaledRow = 0;
    for (int y = 0; y <= last; ++y) {
        if (source.cancelled())
            return PngRowsResult::Cancelled;
        png_read_row(r.png, r.row.data(), nullptr);
        const png_byte* p = r.row.data();
        if (!region.isEmpty() && y >= region.top() && y <= region.bottom()) {
            auto* out = reinterpret_cast<QRgb*>(r.corner.scanLine(y - region.top()));
            for (int x = region.left(); x <= region.right(); ++x) {
                const png_byte* px = p + 4 * x;
                out[x - region.left()] = qRgba(px[0], px[1], px[2], px[3]);
            }
        }
        if (r.scaled.isNull())
            continue;
        const int target = int(qint64(y) * scaledSize.height() / height);
        if (target != scaledRow) {
            r.flushScaledRow(scaledRow);
            scaledRow = target;
        }
        for (int x = 0; x < width; ++x) {
            const png_byte* px = p + 4 * x;
            quint64* s = &r.sums[std::size_t(r.column[std::size_t(x)]) * 5];
            const quint64 a = px[3];
            s[0] += px[0] * a;
            s[1] += px[1] * a;
            s[2] += px[2] * a;
            s[3] += a;
            s[4] += 1;
        }
    }
    if (!r.scaled.isNull())
        r.flushScaledRow(scaledRow);
    return PngRowsResult::Done;
}

}  // namespace

PngRowsResult readPngRows(int fd, QSize scaledTo, QRect corner, const std::atomic<bool>* cancel, PngRows* out)
{
    Reading reading;
    Source source;
    source.fd = fd;
    source.cancel = cancel;
    const PngRowsResult result = readWithLibpng(reading, source, scaledTo, corner);
    if (result != PngRowsResult::Done)
        return result;
    out->scaled = reading.scaled;
    out->corner = reading.corner;
    return PngRowsResult::Done;
}

}  // namespace tobble
