// Checking and decoding picture files without ever holding a large photograph at full size.
#include "platform/Picture.h"

#include <QFile>
#include <QFileInfo>
#include <QImageIOHandler>
#include <QImageReader>
#include <QPoint>
#include <QRect>

namespace tobble {
namespace {

constexpr int kRotate90 = QImageIOHandler::TransformationRotate90;
constexpr int kMirror = QImageIOHandler::TransformationMirror;
constexpr int kFlip = QImageIOHandler::TransformationFlip;

QString fileName(const QString& path)
{
    return QFileInfo(path).fileName();
}

// Whether the JPEG data runs to its end-of-image marker. Segments are followed by their
// lengths and scan data up to the next marker, so that bytes a camera appends after the
// picture (a phone's motion-photo video, say) are never taken for picture data.
bool jpegDataComplete(const uchar* d, qint64 n)
{
    if (n < 4 || d[0] != 0xFF || d[1] != 0xD8)
        return false;
    qint64 i = 2;
    while (i < n) {
        while (i < n && d[i] != 0xFF)  // stray bytes between segments, tolerated by decoders
            ++i;
        while (i < n && d[i] == 0xFF)  // fill bytes
            ++i;
        if (i >= n)
            return false;
        const uchar marker = d[i++];
        if (marker == 0xD9)
            return true;
        if (marker == 0x00 || marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7))
            continue;  // markers without a length
        if (i + 2 > n)
            return false;
        const int length = (d[i] << 8) | d[i + 1];
        if (length < 2)
            return false;
        i += length;
        if (marker != 0xDA)
            continue;
        // Scan data: up to the next marker that is not a stuffed 0xFF or a restart.
        for (; i + 1 < n; ++i) {
            if (d[i] != 0xFF)
                continue;
            const uchar next = d[i + 1];
            if (next == 0x00 || (next >= 0xD0 && next <= 0xD7)) {
                ++i;
                continue;
            }
            if (next != 0xFF)
                break;
        }
        if (i + 1 >= n)
            return false;
    }
    return false;
}

// A JPEG cut short still decodes (the missing rows come out grey), so its data must reach
// the end-of-image marker.
bool jpegLooksComplete(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    qint64 size = file.size();
    uchar* data = size > 0 ? file.map(0, size) : nullptr;
    QByteArray buffer;
    if (!data && size > 0) {
        buffer = file.readAll();  // may be shorter than announced if the file shrinks meanwhile
        size = buffer.size();
        data = reinterpret_cast<uchar*>(buffer.data());
    }
    return data && jpegDataComplete(data, size);
}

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

}  // namespace

std::shared_ptr<const Picture> Picture::load(const QString& path, QString* error)
{
    auto fail = [error](const QString& why) {
        if (error)
            *error = why;
        return std::shared_ptr<const Picture>();
    };
    if (error)
        error->clear();
    if (path.isEmpty())
        return fail(QString());
    const QFileInfo info(path);
    if (!info.exists())
        return fail(QStringLiteral("The picture \"%1\" cannot be found.").arg(fileName(path)));
    if (!info.isFile())
        return fail(QStringLiteral("\"%1\" is not a picture file.").arg(fileName(path)));
    if (info.size() == 0)
        return fail(QStringLiteral("The picture \"%1\" is empty.").arg(fileName(path)));

    QImageReader reader(path);
    reader.setAutoTransform(true);
    if (!reader.canRead()) {
        if (reader.error() == QImageReader::DeviceError)
            return fail(QStringLiteral("The picture \"%1\" cannot be read.").arg(fileName(path)));
        return fail(QStringLiteral("\"%1\" is not a picture the game can show.").arg(fileName(path)));
    }
    const QSize stored = reader.size();
    if (!stored.isValid() || stored.isEmpty())
        return fail(QStringLiteral("\"%1\" is not a picture the game can show.").arg(fileName(path)));
    if (stored.width() > kMaxSide || stored.height() > kMaxSide
        || qint64(stored.width()) * stored.height() > kMaxPixels)
        return fail(QStringLiteral("The picture \"%1\" is too large (%2 x %3 pixels).")
                        .arg(fileName(path))
                        .arg(stored.width())
                        .arg(stored.height()));
    const QByteArray format = reader.format();
    const int transform = int(reader.transformation());
    const QSize shown = (transform & kRotate90) ? stored.transposed() : stored;

    std::shared_ptr<Picture> picture(new Picture(path, shown, transform));
    const bool jpeg = format == "jpeg" || format == "jpg";
    if (jpeg && !jpegLooksComplete(path))
        return fail(QStringLiteral("The picture \"%1\" is damaged and cannot be shown.").arg(fileName(path)));
    // Prove that the pixels decode. Every decode of a JPEG reads all of its data, whatever
    // the size it is decoded to, so a large photograph is decoded once here at an eighth of
    // its size (the cheapest scale), and views up to that size are scaled from that copy.
    bool decodes = false;
    if (jpeg && stored.width() >= kReducedFrom && stored.height() >= kReducedFrom) {
        QImageReader reduced(path);
        reduced.setAutoTransform(true);
        reduced.setScaledSize(stored / 8);
        picture->m_reduced = reduced.read();
        decodes = !picture->m_reduced.isNull();
    } else {
        decodes = !picture->scaled(QSize(qMin(shown.width(), 32), qMin(shown.height(), 32))).isNull();
    }
    if (!decodes)
        return fail(QStringLiteral("The picture \"%1\" is damaged and cannot be shown.").arg(fileName(path)));
    return picture;
}

QImage Picture::scaled(QSize target) const
{
    if (target.isEmpty())
        return QImage();
    if (target == m_cachedScaledSize)
        return m_cachedScaled;
    if (!m_reduced.isNull() && target.width() <= m_reduced.width() && target.height() <= m_reduced.height()) {
        m_cachedScaledSize = target;
        m_cachedScaled = target == m_reduced.size()
            ? m_reduced
            : m_reduced.scaled(target, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        return m_cachedScaled;
    }
    QImageReader reader(m_path);
    reader.setAutoTransform(true);
    // The scaled size applies before the orientation is turned.
    reader.setScaledSize((m_transform & kRotate90) ? target.transposed() : target);
    QImage image = reader.read();
    if (!image.isNull() && image.size() != target)
        image = image.scaled(target, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    m_cachedScaledSize = target;
    m_cachedScaled = image;
    return image;
}

QImage Picture::topLeft(QSize region) const
{
    const QSize wanted = region.boundedTo(m_size);
    if (wanted.isEmpty())
        return QImage();
    const QSize stored = (m_transform & kRotate90) ? m_size.transposed() : m_size;
    const QPoint a = shownToStored(QPoint(0, 0), stored, m_transform);
    const QPoint b = shownToStored(QPoint(wanted.width() - 1, wanted.height() - 1), stored, m_transform);
    const QRect clip(QPoint(qMin(a.x(), b.x()), qMin(a.y(), b.y())), QPoint(qMax(a.x(), b.x()), qMax(a.y(), b.y())));
    QImageReader reader(m_path);
    reader.setAutoTransform(true);
    reader.setClipRect(clip);
    return reader.read();
}

}  // namespace tobble
