// Tobble's Puzzle Time - resource generator: the scalable application icon.
//
// The same board, tiles, gloss and arrow as the pixel icons, written as SVG on the 64 x 64
// design grid (without the pixel icons' snapping of tile edges to whole pixels).
#include "scalableicon.h"

#include "icondesign.h"

#include <QFile>
#include <QString>
#include <QList>

#include <cstdio>
#include <utility>

namespace gen {
namespace {

QString num(double v)
{
    // Short, locale-free numbers; the same text on every run.
    return QString::number(v, 'g', 6);
}

QString hex(const QColor &c)
{
    return c.name(QColor::HexRgb);
}

QString opacity(int alpha)
{
    return QString::number(alpha / 255.0, 'f', 3);
}

QString linearGradient(const QString &id, double x1, double y1, double x2, double y2,
                       const QList<std::pair<double, QColor>> &stops)
{
    QString out = QStringLiteral("    <linearGradient id=\"%1\" gradientUnits=\"userSpaceOnUse\" "
                                 "x1=\"%2\" y1=\"%3\" x2=\"%4\" y2=\"%5\">\n")
                      .arg(id, num(x1), num(y1), num(x2), num(y2));
    for (const auto &[offset, colour] : stops)
        out += QStringLiteral("      <stop offset=\"%1\" stop-color=\"%2\"/>\n").arg(num(offset), hex(colour));
    out += QStringLiteral("    </linearGradient>\n");
    return out;
}

QString roundedRect(double x, double y, double w, double h, double r, const QString &style)
{
    return QStringLiteral("  <rect x=\"%1\" y=\"%2\" width=\"%3\" height=\"%4\" rx=\"%5\" %6/>\n")
        .arg(num(x), num(y), num(w), num(h), num(r), style);
}

QString iconSvg()
{
    QString defs;
    QString body;

    // Board with a soft bevel, and the dark well the tiles slide in.
    defs += linearGradient(QStringLiteral("board"), 1, 1, 63, 63,
                           {{0, QColor(130, 70, 200)}, {1, QColor(60, 20, 110)}});
    body += roundedRect(1, 1, 62, 62, 10,
                        QStringLiteral("fill=\"url(#board)\" stroke=\"%1\" stroke-width=\"1.2\"")
                            .arg(hex(QColor(40, 10, 80))));
    const double wellLeft = 5, wellTop = 5, wellSize = 54;
    body += roundedRect(wellLeft, wellTop, wellSize, wellSize, 6,
                        QStringLiteral("fill=\"%1\"").arg(hex(QColor(40, 12, 72))));

    const double gap = 1.6;
    const double cell = (wellSize - (kIconGrid + 1) * gap) / kIconGrid;
    for (int i = 0; i < kIconCells; ++i) {
        if (i == kIconGap)
            continue;
        const double x = wellLeft + gap + (i % kIconGrid) * (cell + gap);
        const double y = wellTop + gap + (i / kIconGrid) * (cell + gap);
        const QColor base = iconTile(i);
        const QString id = QStringLiteral("tile%1").arg(i + 1);
        defs += linearGradient(id, x, y, x + cell, y + cell,
                               {{0, base.lighter(135)}, {0.55, base}, {1, base.darker(135)}});
        body += roundedRect(x, y, cell, cell, 2.5,
                            QStringLiteral("fill=\"url(#%1)\" stroke=\"%2\" stroke-width=\"0.6\"")
                                .arg(id, hex(base.darker(170))));
        // Glossy spot.
        body += roundedRect(x + 2, y + 2, cell - 4, cell * 0.35, 2,
                            QStringLiteral("fill=\"#ffffff\" fill-opacity=\"%1\"").arg(opacity(90)));
    }

    // A little arrow into the gap, hinting at the slide.
    const double cx = wellLeft + gap + (kIconGrid - 1) * (cell + gap) + cell / 2;
    const double cy = wellTop + gap + (kIconGrid - 1) * (cell + gap) + cell / 2;
    const double a = cell * 0.22;
    const double points[][2] = {{cx - a * 1.3, cy - a * 0.45}, {cx, cy - a * 0.45}, {cx, cy - a},
                                {cx + a * 1.2, cy},           {cx, cy + a},        {cx, cy + a * 0.45},
                                {cx - a * 1.3, cy + a * 0.45}};
    QStringList arrow;
    for (const auto &pt : points)
        arrow << num(pt[0]) + QLatin1Char(',') + num(pt[1]);
    body += QStringLiteral("  <polygon points=\"%1\" fill=\"#ffffff\" fill-opacity=\"%2\"/>\n")
                .arg(arrow.join(QLatin1Char(' ')), opacity(150));

    return QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                          "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"64\" height=\"64\" "
                          "viewBox=\"0 0 64 64\">\n"
                          "  <title>Tobble's Puzzle Time</title>\n"
                          "  <defs>\n%1  </defs>\n%2</svg>\n")
        .arg(defs, body);
}

// The symbolic icon: the same board in one colour on a 16 x 16 grid, as desktops draw small
// monochrome icons (the colour is theirs to change): a frame and fifteen squares, the gap empty.
QString symbolicSvg()
{
    QString body = QStringLiteral("  <rect x=\"0.5\" y=\"0.5\" width=\"15\" height=\"15\" rx=\"2\" fill=\"none\" "
                                  "stroke=\"#2e3436\" stroke-width=\"1\"/>\n");
    for (int i = 0; i < kIconCells; ++i) {
        if (i == kIconGap)
            continue;
        body += QStringLiteral("  <rect x=\"%1\" y=\"%2\" width=\"2\" height=\"2\" fill=\"#2e3436\"/>\n")
                    .arg(num(2.5 + (i % kIconGrid) * 3), num(2.5 + (i / kIconGrid) * 3));
    }
    return QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                          "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"16\" height=\"16\" viewBox=\"0 0 16 16\">\n"
                          "  <title>Tobble's Puzzle Time</title>\n%1</svg>\n")
        .arg(body);
}

bool writeText(const QString &path, const QString &text)
{
    QFile f(path);
    const QByteArray data = text.toUtf8();
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(data) != data.size()) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        return false;
    }
    return true;
}

} // namespace

bool writeScalableIcon(const QDir &resources)
{
    return writeText(resources.filePath(QStringLiteral("icons/tobble.svg")), iconSvg())
        && writeText(resources.filePath(QStringLiteral("icons/tobble-symbolic.svg")), symbolicSvg());
}

} // namespace gen
