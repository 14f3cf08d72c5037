// Reading a progressive JPEG's coefficients once, with libjpeg, for both of its views.
#include "pictures/JpegViews.h"

#include "pictures/Picture.h"

#include <algorithm>
#include <cerrno>
#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include <jpeglib.h>
#include <unistd.h>

namespace tobble {

namespace {

// libjpeg reports a fatal error by calling error_exit, which must not return: it jumps back to
// the reading, which then gives up. Warnings (a stray byte between markers, say) are ignored, as
// every other decoder ignores them; the file's markers have been walked before it gets here.
struct Failure {
    jpeg_error_mgr manager;
    std::jmp_buf jump;
};

[[noreturn]] void jumpBack(j_common_ptr info)
{
    std::longjmp(reinterpret_cast<Failure*>(info->err)->jump, 1);
}

void ignoreMessage(j_common_ptr, int) {}

// Called between rows of blocks while the scans are read: a request no longer wanted stops there.
struct Progress {
    jpeg_progress_mgr manager;
    const std::atomic<bool>* cancel;
    bool stopped;
};

void checkCancel(j_common_ptr info)
{
    auto* progress = reinterpret_cast<Progress*>(info->progress);
    if (progress->cancel && progress->cancel->load(std::memory_order_relaxed)) {
        progress->stopped = true;
        info->err->error_exit(info);
    }
}

int clampSample(int value)
{
    return std::clamp(value, 0, 255);
}

int roundUp(int value, int step)
{
    return (value + step - 1) / step * step;
}

// libjpeg's source: the opened file, read through a buffer of its own at the source's offset. A
// file that ends early (cut short while it is read) ends its data with an end-of-image marker,
// as libjpeg's own sources do.
struct FileSource {
    jpeg_source_mgr manager{};
    int fd = -1;
    off_t offset = 0;
    std::vector<JOCTET> buffer = std::vector<JOCTET>(64 * 1024);

    static FileSource* of(j_decompress_ptr info) { return reinterpret_cast<FileSource*>(info->src); }
    static void init(j_decompress_ptr) {}
    static boolean fill(j_decompress_ptr info)
    {
        FileSource* s = of(info);
        ssize_t got = 0;
        do
            got = ::pread(s->fd, s->buffer.data(), s->buffer.size(), s->offset);
        while (got < 0 && errno == EINTR);
        if (got <= 0) {
            s->buffer[0] = 0xFF;
            s->buffer[1] = JPEG_EOI;
            got = 2;
        } else {
            s->offset += got;
        }
        s->manager.next_input_byte = s->buffer.data();
        s->manager.bytes_in_buffer = std::size_t(got);
        return TRUE;
    }
    static void skip(j_decompress_ptr info, long count)
    {
        FileSource* s = of(info);
        if (count <= 0)
            return;
        while (std::size_t(count) > s->manager.bytes_in_buffer) {
            count -= long(s->manager.bytes_in_buffer);
            fill(info);
        }
        s->manager.next_input_byte += count;
        s->manager.bytes_in_buffer -= std::size_t(count);
    }
    static void term(j_decompress_ptr) {}

    void attach(j_decompress_ptr info, int file)
    {
        fd = file;
        manager.init_source = init;
        manager.fill_input_buffer = fill;
        manager.skip_input_data = skip;
        manager.resync_to_restart = jpeg_resync_to_restart;
        manager.term_source = term;
        info->src = &manager;
    }
};

// Everything libjpeg holds, in one place that outlives a jump back from an error.
struct Reading {
    FileSource file;
    jpeg_decompress_struct source{};
    jpeg_compress_struct crop{};
    Failure failure{};
    Progress progress{};
    bool sourceMade = false;
    bool cropMade = false;
    bool cropping = false;
    unsigned char* cropBytes = nullptr;
    unsigned long cropSize = 0;
    QPoint cropOrigin;

    Reading() = default;
    Reading(const Reading&) = delete;
    Reading& operator=(const Reading&) = delete;
    ~Reading()
    {
        if (cropMade)
            jpeg_destroy_compress(&crop);
        if (sourceMade)
            jpeg_destroy_decompress(&source);
        std::free(cropBytes);
    }
};

bool supported(const jpeg_decompress_struct& info)
{
    if (info.data_precision != 8)
        return false;
    const bool grey = info.jpeg_color_space == JCS_GRAYSCALE && info.num_components == 1;
    const bool colour = (info.jpeg_color_space == JCS_YCbCr || info.jpeg_color_space == JCS_RGB) && info.num_components == 3;
    if (!grey && !colour)
        return false;
    for (int c = 0; c < info.num_components; ++c) {
        const jpeg_component_info& comp = info.comp_info[c];
        if (info.max_h_samp_factor % comp.h_samp_factor != 0 || info.max_v_samp_factor % comp.v_samp_factor != 0)
            return false;
        // Only the samplings whose eighth-size copy is known to match libjpeg's own scaled decode
        // pixel for pixel (4:4:4, 4:2:2, 4:4:0, 4:2:0, 4:1:1); others, such as 4:1:0, which
        // libjpeg upsamples differently, are left to the general decoder.
        const int h = info.max_h_samp_factor / comp.h_samp_factor;
        const int v = info.max_v_samp_factor / comp.v_samp_factor;
        const bool matched = (h <= 2 && v <= 2) || (h == 4 && v == 1);
        if (!matched)
            return false;
    }
    return true;
}

// A block at an eighth of its size is its average, its DC coefficient. A colour component
// sampled at half the luminance's resolution both ways (the usual 4:2:0) gives two by two
// pixels a block, by the reduced inverse DCT that libjpeg uses for an eighth-size decode, so the
// copy matches what a scaled decode would give; other samplings repeat each block's average.
constexpr int kConstBits = 13;
constexpr int kPass1Bits = 2;

int descale(long long value, int bits)
{
    return int((value + (1LL << (bits - 1))) >> bits);
}

void blockAsTwoByTwo(const JCOEF* block, const UINT16* steps, uchar out[2][2])
{
    // The odd part's weights: sqrt(2) times sums of the cosines, in 13-bit fixed point.
    constexpr long long kW7 = -5906, kW5 = 6967, kW3 = -10426, kW1 = 29692;
    int work[2][8] = {};
    for (int column : {0, 1, 3, 5, 7}) {
        auto at = [&](int row) { return (long long)block[row * 8 + column] * steps[row * 8 + column]; };
        const long long even = at(0) * (1LL << (kConstBits + 2));
        const long long odd = at(7) * kW7 + at(5) * kW5 + at(3) * kW3 + at(1) * kW1;
        work[0][column] = descale(even + odd, kConstBits - kPass1Bits + 2);
        work[1][column] = descale(even - odd, kConstBits - kPass1Bits + 2);
    }
    for (int row = 0; row < 2; ++row) {
        const int* w = work[row];
        const long long even = w[0] * (1LL << (kConstBits + 2));
        const long long odd = w[7] * kW7 + w[5] * kW5 + w[3] * kW3 + w[1] * kW1;
        const int bits = kConstBits + kPass1Bits + 3 + 2;
        out[row][0] = uchar(clampSample(descale(even + odd, bits) + 128));
        out[row][1] = uchar(clampSample(descale(even - odd, bits) + 128));
    }
}

QImage eighthFromCoefficients(jpeg_decompress_struct& info, jvirt_barray_ptr* coefficients)
{
    const int width = int(info.image_width / 8);
    const int height = int(info.image_height / 8);
    const int components = info.num_components;
    struct Plane {
        std::vector<uchar> samples;
        int width = 0;
        int perBlock = 1;  // samples a block gives on each side
    };
    std::vector<Plane> planes(components);
    for (int c = 0; c < components; ++c) {
        const jpeg_component_info& comp = info.comp_info[c];
        if (!comp.quant_table)
            return QImage();
        const UINT16* steps = comp.quant_table->quantval;
        Plane& plane = planes[c];
        plane.perBlock = info.max_h_samp_factor == 2 * comp.h_samp_factor
                && info.max_v_samp_factor == 2 * comp.v_samp_factor ? 2 : 1;
        plane.width = int(comp.width_in_blocks) * plane.perBlock;
        plane.samples.resize(std::size_t(plane.width) * comp.height_in_blocks * plane.perBlock);
        for (JDIMENSION row = 0; row < comp.height_in_blocks; ++row) {
            JBLOCKARRAY blocks = (*info.mem->access_virt_barray)(reinterpret_cast<j_common_ptr>(&info), coefficients[c],
                                                                  row, 1, FALSE);
            for (JDIMENSION column = 0; column < comp.width_in_blocks; ++column) {
                const JCOEF* block = blocks[0][column];
                uchar* out = plane.samples.data() + std::size_t(row) * plane.perBlock * plane.width + column * plane.perBlock;
                if (plane.perBlock == 1) {
                    out[0] = uchar(clampSample(descale(static_cast<long long>(block[0]) * steps[0], 3) + 128));
                } else {
                    uchar two[2][2];
                    blockAsTwoByTwo(block, steps, two);
                    out[0] = two[0][0];
                    out[1] = two[0][1];
                    out[plane.width] = two[1][0];
                    out[plane.width + 1] = two[1][1];
                }
            }
        }
    }
    auto sample = [&](int c, int x, int y) {
        const jpeg_component_info& comp = info.comp_info[c];
        const Plane& plane = planes[c];
        const int px = x * comp.h_samp_factor * plane.perBlock / info.max_h_samp_factor;
        const int py = y * comp.v_samp_factor * plane.perBlock / info.max_v_samp_factor;
        return int(plane.samples[std::size_t(py) * plane.width + px]);
    };
    QImage image(width, height, QImage::Format_RGB32);
    if (image.isNull())
        return image;
    for (int y = 0; y < height; ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < width; ++x) {
            if (components == 1) {
                const int grey = sample(0, x, y);
                line[x] = qRgb(grey, grey, grey);
            } else if (info.jpeg_color_space == JCS_RGB) {
                line[x] = qRgb(sample(0, x, y), sample(1, x, y), sample(2, x, y));
            } else {
                // JFIF's YCbCr to RGB, in 16-bit fixed point as libjpeg does it.
                const int luma = sample(0, x, y);
                const int cb = sample(1, x, y) - 128;
                const int cr = sample(2, x, y) - 128;
                line[x] = qRgb(clampSample(luma + ((91881 * cr + 32768) >> 16)),
                               clampSample(luma + ((-22554 * cb - 46802 * cr + 32768) >> 16)),
                               clampSample(luma + ((116130 * cb + 32768) >> 16)));
            }
        }
    }
    return image;
}

// Copies the blocks around the region into a small baseline JPEG of their own. The crop starts
// and ends on whole MCUs and keeps one more MCU on every side where the picture has one, so that
// the smoothing of the colour components sees the same neighbours as in a decode of the whole
// file.
void cropAround(Reading& r, jvirt_barray_ptr* coefficients, const QRect& region)
{
    jpeg_decompress_struct& source = r.source;
    const int mcuWidth = 8 * source.max_h_samp_factor;
    const int mcuHeight = 8 * source.max_v_samp_factor;
    const int left = std::max(0, region.x() / mcuWidth * mcuWidth - mcuWidth);
    const int top = std::max(0, region.y() / mcuHeight * mcuHeight - mcuHeight);
    const int right = std::min(int(source.image_width), roundUp(region.x() + region.width(), mcuWidth) + mcuWidth);
    const int bottom = std::min(int(source.image_height), roundUp(region.y() + region.height(), mcuHeight) + mcuHeight);
    r.cropOrigin = QPoint(left, top);

    r.crop.err = &r.failure.manager;
    jpeg_create_compress(&r.crop);
    r.cropMade = true;
    jpeg_mem_dest(&r.crop, &r.cropBytes, &r.cropSize);
    jpeg_copy_critical_parameters(&source, &r.crop);
    r.crop.image_width = JDIMENSION(right - left);
    r.crop.image_height = JDIMENSION(bottom - top);
    r.crop.optimize_coding = FALSE;

    // Plain arrays: libjpeg may jump out of the writing (coefficients a baseline file cannot
    // hold), and a jump skips destructors.
    jvirt_barray_ptr cropArrays[MAX_COMPONENTS] = {};
    int columns[MAX_COMPONENTS] = {};
    int rows[MAX_COMPONENTS] = {};
    for (int c = 0; c < source.num_components; ++c) {
        const jpeg_component_info& comp = source.comp_info[c];
        const int across = (right - left) * comp.h_samp_factor;
        const int down = (bottom - top) * comp.v_samp_factor;
        columns[c] = roundUp((across + mcuWidth - 1) / mcuWidth, comp.h_samp_factor);
        rows[c] = roundUp((down + mcuHeight - 1) / mcuHeight, comp.v_samp_factor);
        cropArrays[c] = (*r.crop.mem->request_virt_barray)(reinterpret_cast<j_common_ptr>(&r.crop), JPOOL_IMAGE, TRUE,
                                                           JDIMENSION(columns[c]), JDIMENSION(rows[c]),
                                                           JDIMENSION(comp.v_samp_factor));
    }
    jpeg_write_coefficients(&r.crop, cropArrays);
    for (int c = 0; c < source.num_components; ++c) {
        const jpeg_component_info& comp = source.comp_info[c];
        const int fromColumn = left / mcuWidth * comp.h_samp_factor;
        const int fromRow = top / mcuHeight * comp.v_samp_factor;
        for (int row = 0; row < rows[c]; ++row) {
            JBLOCKARRAY from = (*source.mem->access_virt_barray)(reinterpret_cast<j_common_ptr>(&source), coefficients[c],
                                                                 JDIMENSION(fromRow + row), 1, FALSE);
            JBLOCKARRAY to = (*r.crop.mem->access_virt_barray)(reinterpret_cast<j_common_ptr>(&r.crop), cropArrays[c],
                                                               JDIMENSION(row), 1, TRUE);
            std::memcpy(to[0], from[0] + fromColumn, sizeof(JBLOCK) * std::size_t(columns[c]));
        }
    }
    jpeg_finish_compress(&r.crop);
}

// The part that libjpeg may jump out of: nothing alive across a call that can fail owns anything
// that needs destroying (the eighth-size copy's planes live only while the coefficients, already
// read into memory, are walked; that walk fails only on misuse).
JpegViewsResult readWithLibjpeg(Reading& r, int fd, const QRect& storedRegion, const std::atomic<bool>* cancel,
                                QImage* eighth)
{
    r.source.err = jpeg_std_error(&r.failure.manager);
    r.failure.manager.error_exit = jumpBack;
    r.failure.manager.emit_message = ignoreMessage;
    r.progress.manager.progress_monitor = checkCancel;
    r.progress.cancel = cancel;
    if (setjmp(r.failure.jump)) {
        if (r.progress.stopped)
            return JpegViewsResult::Cancelled;
        // Coefficients outside what a baseline file can hold cannot be copied into the crop;
        // the general decoder is left to make what it can of them.
        return r.cropping ? JpegViewsResult::Unsupported : JpegViewsResult::Damaged;
    }

    jpeg_create_decompress(&r.source);
    r.sourceMade = true;
    // A second line of defence behind the checks made before decoding: libjpeg itself refuses
    // to buffer more than the game's limit (it has no backing store to spill to).
    r.source.mem->max_memory_to_use = long(PictureLimits::kMaxWorkingBytes);
    r.source.progress = &r.progress.manager;
    r.file.attach(&r.source, fd);
    if (jpeg_read_header(&r.source, TRUE) != JPEG_HEADER_OK)
        return JpegViewsResult::Damaged;
    const QRect whole(0, 0, int(r.source.image_width), int(r.source.image_height));
    if (!supported(r.source) || r.source.image_width < 8 || r.source.image_height < 8
        || (!storedRegion.isEmpty() && !whole.contains(storedRegion)))
        return JpegViewsResult::Unsupported;
    jvirt_barray_ptr* coefficients = jpeg_read_coefficients(&r.source);
    if (!coefficients)
        return JpegViewsResult::Damaged;
    *eighth = eighthFromCoefficients(r.source, coefficients);
    if (eighth->isNull())
        return JpegViewsResult::Damaged;
    if (cancel && cancel->load(std::memory_order_relaxed))
        return JpegViewsResult::Cancelled;
    if (!storedRegion.isEmpty()) {
        r.cropping = true;
        cropAround(r, coefficients, storedRegion);
    }
    return JpegViewsResult::Done;
}

}  // namespace

JpegViewsResult readJpegViews(int fd, const QRect& storedRegion, const std::atomic<bool>* cancel, JpegViews* out)
{
    Reading reading;
    QImage eighth;
    const JpegViewsResult result = readWithLibjpeg(reading, fd, storedRegion, cancel, &eighth);
    if (result != JpegViewsResult::Done)
        return result;
    out->eighth = eighth;
    if (storedRegion.isEmpty())
        return JpegViewsResult::Done;
    const QImage crop = QImage::fromData(reading.cropBytes, int(reading.cropSize), "JPEG");
    const QRect within = storedRegion.translated(-reading.cropOrigin);
    if (crop.isNull() || !crop.rect().contains(within))
        return JpegViewsResult::Damaged;
    out->region = crop.copy(within).convertToFormat(QImage::Format_RGB32);
    return JpegViewsResult::Done;
}

}  // namespace tobble
