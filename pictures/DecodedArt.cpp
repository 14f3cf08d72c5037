// Reading the pictures the game ships decoded, in place.
#include "pictures/DecodedArt.h"

#include <QResource>
#include <QtEndian>
#include <cstring>

namespace tobble {

QImage decodedArt(const QString& path, QSize* natural)
{
    const QResource resource(path);
    if (!resource.isValid() || resource.compressionAlgorithm() != QResource::NoCompression
        || resource.size() < decoded::kHeaderBytes)
        return QImage();
    const uchar* data = resource.data();
    if (std::memcmp(data, decoded::kMagic, sizeof decoded::kMagic) != 0)
        return QImage();
    const auto number = [data](int at) { return qFromLittleEndian<quint32>(data + at); };
    const quint32 width = number(4), height = number(8), format = number(12);
    if (width == 0 || height == 0 || width > 4096 || height > 4096 || format >= QImage::NImageFormats
        || QImage::toPixelFormat(QImage::Format(format)).bitsPerPixel() != 32
        || resource.size() != decoded::kHeaderBytes + qint64(width) * height * 4)
        return QImage();
    if (natural)
        *natural = number(16) > 0 && number(20) > 0 ? QSize(int(number(16)), int(number(20)))
                                                    : QSize(int(width), int(height));
    const uchar* pixels = data + decoded::kHeaderBytes;
    const QImage image(pixels, int(width), int(height), qsizetype(width) * 4, QImage::Format(format));
    // Rows of pixels must start on a four-byte boundary; the resources are laid out so that they
    // do, and an image that does not is copied rather than read in place.
    return reinterpret_cast<quintptr>(pixels) % 4 == 0 ? image : image.copy();
}

}  // namespace tobble
