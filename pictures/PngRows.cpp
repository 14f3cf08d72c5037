// Reading a PNG a row at a time with libpng, from the opened file.
#include "pictures/PngRows.h"

#include "pictures/RowScaler.h"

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
    const ssize_t got = readFileAt(source->fd, data, length, source->offset);
    if (got < 0 || png_size_t(got) != length)
        png_error(png, "the file ends early");
    source->offset += got;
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
    RowScaler views;

    Reading() = default;
    Reading(const Reading&) = delete;
    Reading& operator=(const Reading&) = delete;
    ~Reading()
    {
        if (png)
            png_destroy_read_struct(&png, info ? &info : nullptr, nullptr);
    }
};

// The part that libpng may jump out of: nothing alive across a call that can fail owns anything
// that needs destroying; all of it lives in `r`.
RowsRead readWithLibpng(Reading& r, Source& source, QSize scaledTo, QRect corner)
{
    r.png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, jumpBack, ignoreWarning);
    if (!r.png)
        return RowsRead::Damaged;
    r.info = png_create_info_struct(r.png);
    if (!r.info)
        return RowsRead::Damaged;
    if (setjmp(png_jmpbuf(r.png)))
        return source.stopped ? RowsRead::Cancelled : RowsRead::Damaged;
    png_set_read_fn(r.png, &source, readFromFile);
    png_read_info(r.png, r.info);
    const bool interlaced = png_get_interlace_type(r.png, r.info) != PNG_INTERLACE_NONE;
    const int width = int(png_get_image_width(r.png, r.info));
    const int height = int(png_get_image_height(r.png, r.info));
    const int colourType = png_get_color_type(r.png, r.info);
    const bool alpha = (colourType & PNG_COLOR_MASK_ALPHA) || png_get_valid(r.png, r.info, PNG_INFO_tRNS);
    // Every row as 8-bit RGBA: palettes and low-depth grey expanded, transparency made alpha,
    // 16-bit samples taken to 8 bits, grey made RGB, an opaque alpha added where there is none.
    // An interlaced PNG's rows are not put together (no png_set_interlace_handling): each of its
    // seven passes comes as rows of its own pixels only, placed where they belong as they come.
    png_set_expand(r.png);
    png_set_strip_16(r.png);
    if (!(colourType & PNG_COLOR_MASK_COLOR))
        png_set_gray_to_rgb(r.png);
    png_set_filler(r.png, 0xFF, PNG_FILLER_AFTER);
    png_read_update_info(r.png, r.info);
    if (png_get_rowbytes(r.png, r.info) != png_size_t(width) * 4 || width <= 0 || height <= 0)
        return RowsRead::Damaged;
    r.row.resize(std::size_t(width) * 4);
    if (!r.views.start(QSize(width, height), scaledTo, corner, alpha,
                       interlaced ? RowScaler::Order::Any : RowScaler::Order::TopToBottom))
        return RowsRead::Damaged;
    if (interlaced) {
        for (int pass = 0; pass < 7; ++pass) {
            const int columns = int(PNG_PASS_COLS(png_uint_32(width), pass));
            const int rows = int(PNG_PASS_ROWS(png_uint_32(height), pass));
            if (columns == 0 || rows == 0)
                continue;  // libpng skips a pass that holds no pixel
            for (int row = 0; row < rows; ++row) {
                if (source.cancelled())
                    return RowsRead::Cancelled;
                png_read_row(r.png, r.row.data(), nullptr);
                r.views.addPixels(int(PNG_ROW_FROM_PASS_ROW(png_uint_32(row), pass)), int(PNG_PASS_START_COL(pass)),
                                  1 << PNG_PASS_COL_SHIFT(pass), columns, r.row.data());
            }
        }
    } else {
        const int last = r.views.lastRowNeeded();
        for (int y = 0; y <= last; ++y) {
            if (source.cancelled())
                return RowsRead::Cancelled;
            png_read_row(r.png, r.row.data(), nullptr);
            r.views.addRow(y, r.row.data());
        }
    }
    r.views.finish();
    return RowsRead::Done;
}

}  // namespace

RowsRead readPngRows(int fd, QSize scaledTo, QRect corner, const std::atomic<bool>* cancel, PictureRows* out)
{
    Reading reading;
    Source source;
    source.fd = fd;
    source.cancel = cancel;
    const RowsRead result = readWithLibpng(reading, source, scaledTo, corner);
    if (result != RowsRead::Done)
        return result;
    out->scaled = reading.views.scaled;
    out->corner = reading.views.corner;
    return RowsRead::Done;
}

}  // namespace tobble
