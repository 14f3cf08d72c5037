// Reading, checking and decoding picture files without ever holding a large photograph at full size.
#include "pictures/Picture.h"

#include "pictures/JpegViews.h"

#include <QCoreApplication>
#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QImageIOHandler>
#include <QImageReader>
#include <QPoint>
#include <QRect>
#include <QTransform>
#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace tobble {

std::function<void(const QString&)> pictureBeforeReadHook;

namespace {

// The stretched views do not keep a picture's aspect ratio, so no side of the copy kept for
// them needs to be much larger than the views ask: a panorama of 30000 x 679 would otherwise be
// kept whole, 81 MB a picture.
constexpr int kStretchSlack = 4;
QImage keptForStretching(QImage image, QSize need)
{
    const QSize most(kStretchSlack * need.width(), kStretchSlack * need.height());
    if (image.width() <= most.width() && image.height() <= most.height())
        return image;
    return image.scaled(image.size().boundedTo(most), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

constexpr int kRotate90 = QImageIOHandler::TransformationRotate90;
constexpr int kMirror = QImageIOHandler::TransformationMirror;
constexpr int kFlip = QImageIOHandler::TransformationFlip;
constexpr qint64 kReadChunk = 4 << 20;

QString fileName(const QString& path)
{
    return QFileInfo(path).fileName();
}

bool cancelled(const std::atomic<bool>* cancel)
{
    return cancel && cancel->load(std::memory_order_relaxed);
}

// What the JPEG's own markers say about it: whether its data runs to the end-of-image marker,
// the frame's size and sampling, and how many scans it has.
struct JpegLayout {
    bool complete = false;
    bool haveFrame = false;
    bool progressive = false;
    int scans = 0;
    int width = 0;
    int height = 0;
    struct Component {
        int h = 1;
        int v = 1;
    };
    std::vector<Component> components;

    // Bytes of the coefficient array a decoder must buffer for a progressive or multi-scan file
    // (two bytes a coefficient, 64 to a block); 0 for a single-scan baseline file.
    qint64 coefficientBytes() const
    {
        if (!haveFrame || (!progressive && scans <= 1))
            return 0;
        int hMax = 1;
        int vMax = 1;
        for (const Component& c : components) {
            hMax = std::max(hMax, c.h);
            vMax = std::max(vMax, c.v);
        }
        // Whole MCUs are buffered: each component's blocks are rounded up to the MCU grid.
        const qint64 mcusAcross = (width + 8 * hMax - 1) / (8 * hMax);
        const qint64 mcusDown = (height + 8 * vMax - 1) / (8 * vMax);
        qint64 blocks = 0;
        for (const Component& c : components)
            blocks += mcusAcross * c.h * mcusDown * c.v;
        return blocks * 64 * 2;
    }
};

// Segments are followed by their lengths and scan data up to the next marker, so that bytes a
// camera appends after the picture (a phone's motion-photo video, say) are never taken for
// picture data.
JpegLayout readJpegLayout(const uchar* d, qint64 n)
{
    JpegLayout layout;
    if (n < 4 || d[0] != 0xFF || d[1] != 0xD8)
        return layout;
    qint64 i = 2;
    while (i < n) {
        while (i < n && d[i] != 0xFF)  // stray bytes between segments, tolerated by decoders
            ++i;
        while (i < n && d[i] == 0xFF)  // fill bytes
            ++i;
        if (i >= n)
            return layout;
        const uchar marker = d[i++];
        if (marker == 0xD9) {
            layout.complete = true;
            return layout;
        }
        if (marker == 0x00 || marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7))
            continue;  // markers without a length
        if (i + 2 > n)
            return layout;
        const int length = (d[i] << 8) | d[i + 1];
        if (length < 2)
            return layout;
        const bool frame = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
        if (frame && !layout.haveFrame && length >= 8 && i + length <= n) {
            const uchar* f = d + i + 2;
            layout.haveFrame = true;
            layout.progressive = marker == 0xC2 || marker == 0xC6 || marker == 0xCA || marker == 0xCE;
            layout.height = (f[1] << 8) | f[2];
            layout.width = (f[3] << 8) | f[4];
            const int count = f[5];
            for (int c = 0; c < count && 6 + 3 * c + 2 < length - 2; ++c) {
                const uchar sampling = f[6 + 3 * c + 1];
                layout.components.push_back({std::max(1, sampling >> 4), std::max(1, sampling & 0x0F)});
            }
        }
        i += length;
        if (marker != 0xDA)
            continue;
        ++layout.scans;
        // Scan data: up to the next marker that is not a stuffed 0xFF or a restart. The bytes
        // between are skipped a word at a time (memchr): a large photograph is megabytes of them.
        while (i + 1 < n) {
            const void* found = std::memchr(d + i, 0xFF, std::size_t(n - i));
            if (!found) {
                i = n;
                break;
            }
            i = static_cast<const uchar*>(found) - d;
            if (i + 1 >= n)
                break;
            const uchar next = d[i + 1];
            if (next == 0x00 || (next >= 0xD0 && next <= 0xD7)) {
                i += 2;
                continue;
            }
            if (next != 0xFF)
                break;
            ++i;  // a fill byte before the marker
        }
        if (i + 1 >= n)
            return layout;
    }
    return layout;
}

// Whether a GIF's first picture, the one shown, runs to its end: a GIF cut short still decodes,
// its missing rows left blank. Blocks are followed by their lengths up to the end of the first
// picture's data.
bool gifComplete(const uchar* d, qint64 n)
{
    constexpr qint64 kScreenEnd = 13;  // signature and the logical screen's descriptor
    if (n < kScreenEnd)
        return false;
    qint64 i = kScreenEnd;
    if (d[10] & 0x80)
        i += 3LL << ((d[10] & 7) + 1);  // the global colour table
    while (i < n) {
        const uchar block = d[i++];
        const bool picture = block == 0x2C;
        if (picture) {
            if (i + 9 > n)
                return false;
            const uchar flags = d[i + 8];
            i += 9;
            if (flags & 0x80)
                i += 3LL << ((flags & 7) + 1);  // its own colour table
            ++i;  // the code size
        } else if (block == 0x21) {
            ++i;  // an extension's label
        } else {
            return false;  // the trailer before any picture, or no block a GIF holds
        }
        // Sub-blocks, each led by its length, up to an empty one.
        for (;;) {
            if (i >= n)
                return false;
            const uchar length = d[i++];
            if (length == 0)
                break;
            i += length;
        }
        if (picture)
            return true;
    }
    return false;
}

// Whether a BMP holds all the pixel data its header announces: a BMP cut short still decodes, its
// missing rows left blank.
bool bmpComplete(const uchar* d, qint64 n)
{
    auto u16 = [d](int at) { return qint64(d[at] | (d[at + 1] << 8)); };
    auto u32 = [d](int at) { return qint64(quint32(d[at] | (d[at + 1] << 8) | (d[at + 2] << 16) | (quint32(d[at + 3]) << 24))); };
    constexpr int kCoreHeaderEnd = 26;
    constexpr int kInfoHeaderEnd = 38;
    if (n < kCoreHeaderEnd)
        return false;
    const qint64 dataStart = u32(10);
    qint64 width = 0;
    qint64 height = 0;
    qint64 bits = 0;
    qint64 compression = 0;
    qint64 dataBytes = 0;
    if (u32(14) == 12) {  // the old OS/2 header
        width = u16(18);
        height = u16(20);
        bits = u16(24);
    } else {
        if (n < kInfoHeaderEnd)
            return false;
        width = qint32(u32(18));
        height = qint32(u32(22));
        bits = u16(28);
        compression = u32(30);
        dataBytes = u32(34);
    }
    constexpr qint64 kRgb = 0;
    constexpr qint64 kBitFields = 3;
    constexpr qint64 kAlphaBitFields = 6;
    if (compression == kRgb || compression == kBitFields || compression == kAlphaBitFields)
        dataBytes = (std::abs(width) * bits + 31) / 32 * 4 * std::abs(height);  // rows padded to 4 bytes
    // (Run-length data is as long as the header says.)
    return dataStart + dataBytes <= n;
}

// The file's bytes in memory, read in one go: user files are never mapped, so a file that
// shrinks under the game is a short read, never a fault.
class CancellableBuffer final : public QBuffer {
public:
    CancellableBuffer(QByteArray* data, const std::atomic<bool>* cancel) : QBuffer(data), m_cancel(cancel) {}

protected:
    qint64 readData(char* data, qint64 maxSize) override
    {
        // A decode that is no longer wanted runs out of data and ends at once.
        if (cancelled(m_cancel))
            return -1;
        return QBuffer::readData(data, maxSize);
    }

private:
    const std::atomic<bool>* m_cancel;
};

// Where a point of the picture as shown lies in the file's own (stored) orientation.
QPoint shownToStored(QPoint p, QSize stored, int transform)
{
    int x = p.x();
    int y = p.y();
    if (transform & kRotate90) {
        const int ix = y;
        const int iy = stored.height() - 1 - x;
        x = ix;
        y = iy;
    }
    if (transform & kMirror)
        x = stored.width() - 1 - x;
    if (transform & kFlip)
        y = stored.height() - 1 - y;
    return QPoint(x, y);
}

// An image in the file's stored orientation turned the way its EXIF orientation says, as Qt's
// readers turn it: mirrored and flipped first, then turned a quarter clockwise.
QImage shownFromStored(const QImage& image, int transform)
{
    QImage shown = (transform & (kMirror | kFlip)) ? image.mirrored(transform & kMirror, transform & kFlip) : image;
    if (transform & kRotate90)
        shown = shown.transformed(QTransform().rotate(90));
    return shown;
}

QString megabytes(qint64 bytes)
{
    return QString::number((bytes + (1 << 20) - 1) >> 20);
}

}  // namespace

struct PictureDecoding {
    const QString& path;
    const PictureNeeds& needs;
    const std::atomic<bool>* cancel;
    PictureResult result;

    bool fail(PictureProblem problem, const QString& message)
    {
        result.problem = problem;
        result.message = message;
        return false;
    }

    bool stopped()
    {
        if (!cancelled(cancel))
            return false;
        fail(PictureProblem::Cancelled, QString());
        return true;
    }

    bool readInto(QByteArray& bytes)
    {
        const QString name = fileName(path);
        if (path.isEmpty())
            return fail(PictureProblem::NoPath, QString());
        const QFileInfo info(path);
        if (!info.exists())
            return fail(PictureProblem::Missing,
                        QCoreApplication::translate("Picture", "The picture \"%1\" cannot be found.").arg(name));
        if (!info.isFile())
            return fail(PictureProblem::NotAFile,
                        QCoreApplication::translate("Picture", "\"%1\" is not a picture file.").arg(name));
        const qint64 size = info.size();
        if (size == 0)
            return fail(PictureProblem::Empty,
                        QCoreApplication::translate("Picture", "The picture \"%1\" is empty.").arg(name));
        if (size > PictureLimits::kMaxFileBytes)
            return fail(PictureProblem::TooLarge,
                        QCoreApplication::translate("Picture", "The file \"%1\" is too large to be a picture the "
                                                               "game can show (%2 MB; the game opens pictures of "
                                                               "up to %3 MB).")
                            .arg(name, megabytes(size), megabytes(PictureLimits::kMaxFileBytes)));
        if (pictureBeforeReadHook)
            pictureBeforeReadHook(path);
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) {
            if (file.error() == QFileDevice::PermissionsError || (QFileInfo::exists(path) && !QFileInfo(path).isReadable()))
                return fail(PictureProblem::Unreadable,
                            QCoreApplication::translate("Picture", "The picture \"%1\" cannot be read: you do "
                                                                   "not have permission to open it.")
                                .arg(name));
            if (!QFileInfo::exists(path))
                return fail(PictureProblem::Missing,
                    QCoreApplication::translate("Picture", "The picture \"%1\" cannot be found.").arg(name));
            return fail(PictureProblem::Unreadable,
                        QCoreApplication::translate("Picture", "The picture \"%1\" cannot be read (%2).")
                            .arg(name, file.errorString()));
        }
        bytes.resize(size);
        qint64 got = 0;
        while (got < size) {
            if (stopped())
                return false;
            const qint64 n = file.read(bytes.data() + got, std::min(kReadChunk, size - got));
            if (n < 0)
                return fail(PictureProblem::Unreadable,
                            QCoreApplication::translate("Picture", "The picture \"%1\" cannot be read (%2).")
                                .arg(name, file.errorString()));
            if (n == 0)
                break;
            got += n;
        }
        char extra;
        if (got != size || file.read(&extra, 1) > 0 || file.size() != size)
            return fail(PictureProblem::Changed,
                        QCoreApplication::translate("Picture", "The picture \"%1\" changed while it was being "
                                                               "read. Please try again.")
                            .arg(name));
        return true;
    }

    bool decode(QByteArray& bytes, const PicturePtr& reuse)
    {
        const QString name = fileName(path);
        const QString notAPicture =
            QCoreApplication::translate("Picture", "\"%1\" is not a picture the game can show.").arg(name);
        const QString damaged =
            QCoreApplication::translate("Picture", "The picture \"%1\" is damaged and cannot be shown.").arg(name);

        CancellableBuffer buffer(&bytes, cancel);
        buffer.open(QIODevice::ReadOnly);
        QImageReader probe(&buffer);
        probe.setAutoTransform(true);
        if (!probe.canRead())
            return fail(PictureProblem::NotAPicture, notAPicture);
        const QSize stored = probe.size();
        const QByteArray format = probe.format();
        const int transform = int(probe.transformation());
        if (!stored.isValid() || stored.isEmpty())
            return fail(PictureProblem::NotAPicture, notAPicture);
        if (stored.width() > PictureLimits::kMaxSide || stored.height() > PictureLimits::kMaxSide
            || qint64(stored.width()) * stored.height() > PictureLimits::kMaxPixels)
            return fail(PictureProblem::TooLarge,
                        QCoreApplication::translate("Picture", "The picture \"%1\" is too large (%2 x %3 pixels).")
                            .arg(name)
                            .arg(stored.width())
                            .arg(stored.height()));
        const bool jpeg = format == "jpeg" || format == "jpg";
        qint64 working = 0;
        if (jpeg) {
            // A JPEG cut short still decodes (the missing rows come out grey), so its data must
            // reach the end-of-image marker.
            const JpegLayout layout = readJpegLayout(reinterpret_cast<const uchar*>(bytes.constData()), bytes.size());
            if (!layout.complete)
                return fail(PictureProblem::Damaged, damaged);
            working = layout.coefficientBytes();
        } else {
            // GIFs and BMPs cut short decode too: their data must be all there.
            const auto* data = reinterpret_cast<const uchar*>(bytes.constData());
            if ((format == "gif" && !gifComplete(data, bytes.size())) || (format == "bmp" && !bmpComplete(data, bytes.size())))
                return fail(PictureProblem::Damaged, damaged);
            working = qint64(stored.width()) * stored.height() * 4;  // decoded whole, then scaled
        }
        if (working > PictureLimits::kMaxWorkingBytes)
            return fail(PictureProblem::TooLarge,
                        QCoreApplication::translate("Picture", "The picture \"%1\" is too large to open: its "
                                                               "%2 x %3 pixels are stored in a way that needs %4 MB "
                                                               "to decode, and the game allows %5 MB.")
                            .arg(name)
                            .arg(stored.width())
                            .arg(stored.height())
                            .arg(megabytes(working), megabytes(PictureLimits::kMaxWorkingBytes)));
        const int allocationLimitMb = int((PictureLimits::kMaxWorkingBytes >> 20) + 64);

        auto picture = std::shared_ptr<Picture>(new Picture);
        picture->m_path = path;
        picture->m_size = (transform & kRotate90) ? stored.transposed() : stored;
        picture->m_stretchNeed = needs.stretch;

        if (reuse && reuse->m_size == picture->m_size && !reuse->m_stretched.isNull()
            && reuse->m_stretchNeed.expandedTo(needs.stretch) == reuse->m_stretchNeed) {
            picture->m_stretched = reuse->m_stretched;
            picture->m_stretchNeed = reuse->m_stretchNeed;
            picture->m_corner = reuse->m_corner;
        }
        // The region of the stored picture that the natural-size corner shows.
        auto cornerClip = [&] {
            const QSize wanted = needs.corner.boundedTo(picture->m_size);
            const QPoint a = shownToStored(QPoint(0, 0), stored, transform);
            const QPoint b = shownToStored(QPoint(wanted.width() - 1, wanted.height() - 1), stored, transform);
            return QRect(QPoint(qMin(a.x(), b.x()), qMin(a.y(), b.y())), QPoint(qMax(a.x(), b.x()), qMax(a.y(), b.y())));
        };
        // Every decode of a JPEG reads all of its data whatever the size it is decoded to, so it
        // is decoded once at the smallest of its cheap scales (a half, a quarter, an eighth) that
        // still covers every stretched view.
        const QSize need = (transform & kRotate90) ? needs.stretch.transposed() : needs.stretch;
        int scale = 1;
        if (jpeg) {
            scale = 8;
            while (scale > 1 && (stored.width() / scale < need.width() || stored.height() / scale < need.height()))
                scale /= 2;
        }
        // A large progressive JPEG has its scans read once, with libjpeg, for both views: the
        // eighth-size copy comes from the coefficients as they stand, without decoding a pixel.
        const bool multiScanJpeg = jpeg && working > 0;  // only those need their coefficients buffered
        if (picture->m_stretched.isNull() && scale == 8 && multiScanJpeg) {
            if (stopped())
                return false;
            const bool wantCorner = !needs.corner.isEmpty() && picture->m_corner.isNull();
            JpegViews views;
            switch (readJpegViews(reinterpret_cast<const uchar*>(bytes.constData()), std::size_t(bytes.size()),
                                  wantCorner ? cornerClip() : QRect(), cancel, &views)) {
            case JpegViewsResult::Done:
                picture->m_stretched = keptForStretching(shownFromStored(views.eighth, transform), needs.stretch);
                if (wantCorner)
                    picture->m_corner = shownFromStored(views.region, transform);
                break;
            case JpegViewsResult::Cancelled:
                return fail(PictureProblem::Cancelled, QString());
            case JpegViewsResult::Damaged:
                return fail(PictureProblem::Damaged, damaged);
            case JpegViewsResult::Unsupported:
                break;  // decoded below, by Qt's reader
            }
        }
        if (picture->m_stretched.isNull()) {
            if (stopped())
                return false;
            buffer.seek(0);
            QImageReader reader(&buffer, format);
            reader.setAutoTransform(true);
            reader.setAllocationLimit(allocationLimitMb);
            if (scale > 1)
                reader.setScaledSize(QSize(stored.width() / scale, stored.height() / scale));
            QImage image = reader.read();
            if (stopped())
                return false;
            if (image.isNull())
                return fail(PictureProblem::Damaged, damaged);
            const QSize shownNeed = needs.stretch;
            if (!jpeg && (image.width() > 2 * shownNeed.width() && image.height() > 2 * shownNeed.height()))
                image = image.scaled(image.size().scaled(shownNeed, Qt::KeepAspectRatioByExpanding),
                                     Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
            picture->m_stretched = keptForStretching(std::move(image), shownNeed);
        }
        if (!needs.corner.isEmpty() && picture->m_corner.isNull()) {
            if (stopped())
                return false;
            const QRect clip = cornerClip();
            buffer.seek(0);
            QImageReader reader(&buffer, format);
            reader.setAutoTransform(true);
            reader.setAllocationLimit(allocationLimitMb);
            reader.setClipRect(clip);
            QImage corner = reader.read();
            if (stopped())
                return false;
            if (corner.isNull())
                return fail(PictureProblem::Damaged, damaged);
            picture->m_corner = corner;
        }
        result.picture = std::move(picture);
        return true;
    }
};

PictureResult decodePictureFile(const QString& path, const PictureNeeds& needs, const std::atomic<bool>* cancel,
                                const PicturePtr& reuse)
{
    PictureDecoding work{path, needs, cancel, {}};
    QByteArray bytes;
    if (work.readInto(bytes))
        work.decode(bytes, reuse);
    return work.result;
}

std::shared_ptr<const Picture> Picture::load(const QString& path, QString* error, PictureNeeds needs)
{
    PictureResult result = decodePictureFile(path, needs);
    if (error)
        *error = result.message;
    return result.picture;
}

std::shared_ptr<const Picture> Picture::prepared(QSize natural, QImage stretched, QImage corner)
{
    auto picture = std::shared_ptr<Picture>(new Picture);
    picture->m_size = natural;
    picture->m_stretchNeed = stretched.size();
    picture->m_stretched = std::move(stretched);
    picture->m_corner = std::move(corner);
    return picture;
}

std::shared_ptr<const Picture> Picture::builtIn(const QString& resource, bool stretchedView, qreal dpr)
{
    QString file = resource;
    if (dpr > 1.0) {
        const int dot = resource.lastIndexOf(QLatin1Char('.'));
        const QString sharp = resource.left(dot) + QStringLiteral("@2x") + resource.mid(dot);
        if (QFileInfo::exists(sharp))
            file = sharp;
    }
    QImageReader reader(file);
    QImage image = reader.read();
    const QStringList natural = reader.text(QStringLiteral("NaturalSize")).split(QLatin1Char('x'));
    QSize size = image.size();
    if (natural.size() == 2 && natural[0].toInt() > 0 && natural[1].toInt() > 0)
        size = QSize(natural[0].toInt(), natural[1].toInt());
    if (stretchedView)
        return prepared(size, std::move(image), QImage());
    return prepared(size, QImage(), std::move(image));
}

bool Picture::covers(const PictureNeeds& needs) const
{
    if (needs.corner.isEmpty())
        return true;
    const QSize wanted = needs.corner.boundedTo(m_size);
    return m_corner.width() >= wanted.width() && m_corner.height() >= wanted.height();
}

QImage Picture::scaled(QSize target) const
{
    if (target.isEmpty() || m_stretched.isNull())
        return QImage();
    if (target == m_cachedScaledSize)
        return m_cachedScaled;
    m_cachedScaledSize = target;
    m_cachedScaled = target == m_stretched.size()
        ? m_stretched
        : m_stretched.scaled(target, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    return m_cachedScaled;
}

QImage Picture::topLeft(QSize region) const
{
    const QSize wanted = region.boundedTo(m_corner.size());
    if (wanted.isEmpty())
        return QImage();
    if (wanted == m_corner.size())
        return m_corner;
    return m_corner.copy(QRect(QPoint(0, 0), wanted));
}

}  // namespace tobble
