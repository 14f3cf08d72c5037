// Making test pictures byte by byte.
#include "tests/support/PictureFiles.h"

#include <QBuffer>
#include <QFile>
#include <QImageWriter>
#include <QPainter>
#include <cstdlib>

namespace tobble::testing {

QByteArray jpegBytes(const QImage& image, int quality)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "jpeg");
    writer.setQuality(quality);
    writer.write(image);
    return bytes;
}

QByteArray withExifOrientation(const QByteArray& jpeg, int orientation)
{
    // APP1 "Exif", big-endian TIFF header, one IFD entry: tag 0x0112 (orientation), SHORT.
    QByteArray tiff = QByteArray::fromHex("4d4d002a00000008" "0001" "011200030000000100")
                      + char(orientation) + QByteArray::fromHex("0000" "00000000");
    QByteArray payload = QByteArray("Exif", 4) + QByteArray(2, '\0') + tiff;
    const int length = payload.size() + 2;
    QByteArray segment = QByteArray::fromHex("ffe1") + char(length >> 8) + char(length & 0xFF) + payload;
    return jpeg.left(2) + segment + jpeg.mid(2);
}

QByteArray withAnnouncedSize(const QByteArray& jpeg, int width, int height)
{
    QByteArray out = jpeg;
    for (int i = 2; i + 9 < out.size(); ++i) {
        const uchar a = uchar(out[i]);
        const uchar b = uchar(out[i + 1]);
        if (a == 0xFF && (b == 0xC0 || b == 0xC2)) {
            out[i + 5] = char(height >> 8);
            out[i + 6] = char(height & 0xFF);
            out[i + 7] = char(width >> 8);
            out[i + 8] = char(width & 0xFF);
            break;
        }
    }
    return out;
}

QImage quadrants(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    QPainter p(&image);
    p.fillRect(0, 0, width / 2, height / 2, Qt::red);
    p.fillRect(width / 2, 0, width - width / 2, height / 2, Qt::green);
    p.fillRect(0, height / 2, width / 2, height - height / 2, Qt::blue);
    p.fillRect(width / 2, height / 2, width - width / 2, height - height / 2, Qt::yellow);
    return image;
}

bool writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

bool near(const QColor& a, const QColor& b, int tolerance)
{
    return std::abs(a.red() - b.red()) <= tolerance && std::abs(a.green() - b.green()) <= tolerance
           && std::abs(a.blue() - b.blue()) <= tolerance;
}

}  // namespace tobble::testing
