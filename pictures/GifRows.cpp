// Reading a GIF's first picture a line at a time with giflib, from the opened file.
#include "pictures/GifRows.h"

#include "pictures/RowScaler.h"

#include <algorithm>
#include <cerrno>
#include <gif_lib.h>
#include <unistd.h>
#include <vector>

namespace tobble {

namespace {

// Where giflib's bytes come from: the file, at the source's own offset, never more than it holds,
// with a decode that is no longer wanted stopped at its next read.
struct Source {
    int fd = -1;
    off_t offset = 0;
    const std::atomic<bool>* cancel = nullptr;
    bool stopped = false;
};

int readFromFile(GifFileType* gif, GifByteType* data, int length)
{
    auto* source = static_cast<Source*>(gif->UserData);
    if (source->cancel && source->cancel->load(std::memory_order_relaxed)) {
        source->stopped = true;
        return 0;  // giflib takes a short read as an error and gives up
    }
    const ssize_t got = std::max<ssize_t>(0, readFileAt(source->fd, data, std::size_t(std::max(0, length)), source->offset));
    source->offset += got;
    return int(got);  // short at the file's end: giflib takes that as an error
}

// The opened GIF, closed (and everything giflib holds given back) however the reading ends.
struct OpenGif {
    GifFileType* gif = nullptr;
    OpenGif() = default;
    OpenGif(const OpenGif&) = delete;
    OpenGif& operator=(const OpenGif&) = delete;
    ~OpenGif()
    {
        int error = 0;
        if (gif)
            DGifCloseFile(gif, &error);
    }
};

// The rows of an interlaced GIF's picture in the order they are stored: every eighth from the
// first, every eighth from the fifth, every fourth from the third, every other from the second.
int interlacedRow(int stored, int height)
{
    const int starts[] = {0, 4, 2, 1};
    const int steps[] = {8, 8, 4, 2};
    for (int pass = 0; pass < 4; ++pass) {
        const int rows = height > starts[pass] ? (height - starts[pass] + steps[pass] - 1) / steps[pass] : 0;
        if (stored < rows)
            return starts[pass] + stored * steps[pass];
        stored -= rows;
    }
    return -1;
}

void putRgba(uchar* to, QRgb c)
{
    to[0] = uchar(qRed(c));
    to[1] = uchar(qGreen(c));
    to[2] = uchar(qBlue(c));
    to[3] = uchar(qAlpha(c));
}

}  // namespace

RowsRead readGifRows(int fd, QSize scaledTo, QRect corner, const std::atomic<bool>* cancel, PictureRows* out)
{
    Source source;
    source.fd = fd;
    source.cancel = cancel;
    const auto failed = [&source] { return source.stopped ? RowsRead::Cancelled : RowsRead::Damaged; };
    int error = 0;
    OpenGif open;
    open.gif = DGifOpen(&source, readFromFile, &error);
    GifFileType* const gif = open.gif;
    if (!gif)
        return failed();
    // Up to the first picture: the last graphic control extension before it says which of its
    // colours is transparent.
    int transparent = NO_TRANSPARENT_COLOR;
    for (;;) {
        GifRecordType record = UNDEFINED_RECORD_TYPE;
        if (DGifGetRecordType(gif, &record) == GIF_ERROR)
            return failed();
        if (record == IMAGE_DESC_RECORD_TYPE)
            break;
        if (record != EXTENSION_RECORD_TYPE)
            return failed();  // the trailer before any picture
        int code = 0;
        GifByteType* block = nullptr;
        if (DGifGetExtension(gif, &code, &block) == GIF_ERROR)
            return failed();
        GraphicsControlBlock control;
        if (code == GRAPHICS_EXT_FUNC_CODE && block && DGifExtensionToGCB(block[0], block + 1, &control) == GIF_OK)
            transparent = control.TransparentColor;
        while (block)
            if (DGifGetExtensionNext(gif, &block) == GIF_ERROR)
                return failed();
    }
    if (DGifGetImageDesc(gif) == GIF_ERROR)
        return failed();
    const GifImageDesc& frame = gif->Image;
    const QSize screen(gif->SWidth, gif->SHeight);
    const ColorMapObject* const colours = frame.ColorMap ? frame.ColorMap : gif->SColorMap;
    // Layouts Qt's reader takes in its own way: a screen of no size (the picture's end taken for
    // it), one more than ten times the picture's size (its size probe disbelieves it), no colours
    // at all, an interlaced picture that runs past the screen (its passes cut at the screen's edge).
    if (screen.isEmpty() || screen.width() / 10 > std::max(frame.Width, 200)
        || screen.height() / 10 > std::max(frame.Height, 200) || frame.Width <= 0 || frame.Height <= 0 || !colours
        || (frame.Interlace && (frame.Left + frame.Width > screen.width() || frame.Top + frame.Height > screen.height())))
        return RowsRead::Other;

    // Each colour as Qt's reader shows it: one past the table transparent white, the transparent
    // one with its colour kept; a picture without a transparent colour opaque throughout.
    const bool alpha = transparent != NO_TRANSPARENT_COLOR;
    QRgb palette[256];
    for (int i = 0; i < 256; ++i) {
        const GifColorType* c = i < colours->ColorCount ? &colours->Colors[i] : nullptr;
        QRgb colour = c ? qRgb(c->Red, c->Green, c->Blue) : qRgba(255, 255, 255, 0);
        if (i == transparent)
            colour &= RGB_MASK;
        palette[i] = alpha ? colour : (colour | ~RGB_MASK);
    }
    // The screen around a picture that does not cover it: transparent when the picture has a
    // transparent colour, else the screen's background colour, else black.
    QRgb background = qRgb(0, 0, 0);
    if (alpha) {
        background = palette[transparent];
    } else if (gif->SColorMap) {
        const int index = gif->SBackGroundColor;
        const GifColorType* c = index < gif->SColorMap->ColorCount ? &gif->SColorMap->Colors[index] : nullptr;
        background = c ? qRgb(c->Red, c->Green, c->Blue) : qRgb(255, 255, 255);
    }

    RowScaler views;
    if (!views.start(screen, scaledTo, corner, alpha, frame.Interlace ? RowScaler::Order::Any : RowScaler::Order::TopToBottom))
        return RowsRead::Damaged;
    std::vector<uchar> empty(std::size_t(screen.width()) * 4);
    for (int x = 0; x < screen.width(); ++x)
        putRgba(empty.data() + 4 * x, background);
    std::vector<uchar> row(empty);
    std::vector<GifPixelType> line(std::size_t(frame.Width));
    const int shownWidth = std::max(0, std::min(frame.Width, screen.width() - frame.Left));
    // The screen's row `y`, holding the picture's next stored line.
    const auto addLine = [&](int y) {
        for (int x = 0; x < shownWidth; ++x)
            putRgba(row.data() + 4 * (frame.Left + x), palette[line[std::size_t(x)]]);
        views.addRow(y, row.data());
    };
    const auto stopped = [cancel] { return cancel && cancel->load(std::memory_order_relaxed); };
    if (frame.Interlace) {
        for (int y = 0; y < screen.height(); ++y)
            if (y < frame.Top || y >= frame.Top + frame.Height)
                views.addRow(y, empty.data());
        for (int stored = 0; stored < frame.Height; ++stored) {
            if (stopped())
                return RowsRead::Cancelled;
            if (DGifGetLine(gif, line.data(), frame.Width) == GIF_ERROR)
                return failed();
            addLine(frame.Top + interlacedRow(stored, frame.Height));
        }
    } else {
        const int last = views.lastRowNeeded();
        for (int y = 0; y <= last; ++y) {
            if (y < frame.Top || y >= frame.Top + frame.Height) {
                views.addRow(y, empty.data());
                continue;
            }
            if (stopped())
                return RowsRead::Cancelled;
            if (DGifGetLine(gif, line.data(), frame.Width) == GIF_ERROR)
                return failed();
            addLine(y);
        }
    }
    views.finish();
    out->scaled = views.scaled;
    out->corner = views.corner;
    return RowsRead::Done;
}

}  // namespace tobble
