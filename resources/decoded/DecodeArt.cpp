// Decodes one of the game's built-in pictures at build time, at the size its control shows it, and
// writes its pixels as they are in memory, so that the game draws them at start without decoding.
//
//   tobble-decode-art SOURCE OUTPUT [WIDTHxHEIGHT]
//
// SOURCE is a JPEG or PNG file of resources/; with a size, the decoded picture is scaled to it as
// an image control scales it (smoothly, the aspect ratio not kept). The output (see
// pictures/DecodedArt.h) is read back by the game with no copy; the size of the
// picture the source was made from ("NaturalSize" in a JPEG's comment) goes with it.
#include "pictures/DecodedArt.h"

#include <QCoreApplication>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QSaveFile>
#include <QSize>
#include <QStringList>
#include <QtEndian>

#include <cstdio>

namespace {

int fail(const QString& why)
{
    std::fprintf(stderr, "tobble-decode-art: %s\n", qPrintable(why));
    return 1;
}

QSize parseSize(const QString& text)
{
    const QStringList parts = text.split(QLatin1Char('x'));
    if (parts.size() != 2)
        return QSize();
    return QSize(parts[0].toInt(), parts[1].toInt());
}

void putU32(QByteArray& out, quint32 value)
{
    char bytes[4];
    qToLittleEndian(value, bytes);
    out.append(bytes, 4);
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 3 && args.size() != 4)
        return fail(QStringLiteral("usage: tobble-decode-art SOURCE OUTPUT [WIDTHxHEIGHT]"));
    QImageReader reader(args[1]);
    // (The text is read with the header, before the pixels: a PNG cannot be asked after them.)
    const QString naturalText = reader.text(QStringLiteral("NaturalSize"));
    QImage image = reader.read();
    if (image.isNull())
        return fail(QStringLiteral("cannot decode %1: %2").arg(args[1], reader.errorString()));
    QSize natural;
    if (!naturalText.isEmpty())
        natural = parseSize(naturalText);
    if (args.size() == 4) {
        const QSize shown = parseSize(args[3]);
        if (shown.isEmpty())
            return fail(QStringLiteral("not a size: %1").arg(args[3]));
        image = image.scaled(shown, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    }
    // Every picture the game ships is 32 bits a pixel once decoded; another depth would be drawn
    // the same from ARGB32.
    if (image.depth() != 32)
        image = image.convertToFormat(QImage::Format_ARGB32);

    QByteArray out;
    out.append(tobble::decoded::kMagic, 4);
    putU32(out, quint32(image.width()));
    putU32(out, quint32(image.height()));
    putU32(out, quint32(image.format()));
    putU32(out, quint32(natural.isValid() ? natural.width() : 0));
    putU32(out, quint32(natural.isValid() ? natural.height() : 0));
    for (int y = 0; y < image.height(); ++y)
        out.append(reinterpret_cast<const char*>(image.constScanLine(y)), qsizetype(image.width()) * 4);

    QSaveFile file(args[2]);
    if (!file.open(QIODevice::WriteOnly) || file.write(out) != out.size() || !file.commit())
        return fail(QStringLiteral("cannot write %1").arg(args[2]));
    return 0;
}
