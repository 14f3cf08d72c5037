// Tobble's Puzzle Time - resource generator: the hand cursor and the window icons.
#include "icons.h"

#include "icondesign.h"
#include "painting.h"
#include "writers.h"

#include <QColor>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QRadialGradient>

#include <utility>

namespace gen {
namespace {

// ---------------------------------------------------------------------------
// Pointing-hand cursor, 32 x 32, fingertip (hot spot) at (6, 0)
// ---------------------------------------------------------------------------

QImage makeHandCursor()
{
    constexpr int N = 32;
    // White fill, row by row, as inclusive [from, to] column spans.
    bool white[N][N] = {};
    auto span = [&white](int row, int from, int to) {
        for (int x = from; x <= to; ++x)
            white[row][x] = true;
    };
    // Index finger, pointing straight up.
    span(1, 5, 7);
    for (int y = 2; y <= 17; ++y)
        span(y, 4, 8);
    // Middle, ring and little fingers, folded (knuckles), separated by creases.
    span(9, 11, 12);
    for (int y = 10; y <= 17; ++y)
        span(y, 10, 13);
    span(10, 16, 17);
    for (int y = 11; y <= 17; ++y)
        span(y, 15, 18);
    span(12, 21, 22);
    for (int y = 13; y <= 17; ++y)
        span(y, 20, 23);
    // Thumb, tucked in on the left.
    span(13, 1, 2);
    for (int y = 14; y <= 17; ++y)
        span(y, 1, 2);
    for (int y = 18; y <= 20; ++y)
        span(y, 1, 3);
    // Palm, joining everything together.
    for (int y = 18; y <= 23; ++y)
        span(y, 2, 23);
    span(21, 1, 23);
    span(24, 3, 22);
    span(25, 4, 21);
    span(26, 5, 20);
    // Cuff.
    for (int y = 28; y <= 30; ++y)
        span(y, 5, 20);

    QImage img(N, N, QImage::Format_ARGB32);
    img.fill(Qt::transparent);
    const QRgb black = qRgba(0, 0, 0, 255);
    const QRgb whiteRgb = qRgba(255, 255, 255, 255);
    for (int y = 0; y < N; ++y) {
        for (int x = 0; x < N; ++x) {
            if (white[y][x]) {
                img.setPixel(x, y, whiteRgb);
                continue;
            }
            // Outline: every empty pixel touching the fill (4-neighbourhood).
            const bool touches = (x > 0 && white[y][x - 1]) || (x < N - 1 && white[y][x + 1])
                                 || (y > 0 && white[y - 1][x]) || (y < N - 1 && white[y + 1][x]);
            if (touches)
                img.setPixel(x, y, black);
        }
    }
    // Short creases between the folded fingers and the thumb.
    for (int y = 18; y <= 19; ++y) {
        img.setPixel(9, y, black);
        img.setPixel(14, y, black);
        img.setPixel(19, y, black);
    }
    img.setPixel(3, 17, black);
    return img;
}

// ---------------------------------------------------------------------------
// Application icon: a tiny sliding puzzle with one gap
// ---------------------------------------------------------------------------

QImage paintIconSmall()
{
    // Pixel-crisp 16 x 16: a purple board with 4 x 4 cells of 3 x 3 pixels, a pixel apart (the
    // board's edge shows a pixel wide on the left and top, and no more room is left).
    QImage img(16, 16, QImage::Format_ARGB32);
    img.fill(Qt::transparent);
    const QRgb board = qRgb(74, 30, 120);
    const QRgb hole = qRgb(36, 12, 64);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x)
            img.setPixel(x, y, board);
    // Rounded corners.
    for (const auto &[x, y] : {std::pair{0, 0}, {15, 0}, {0, 15}, {15, 15}})
        img.setPixel(x, y, qRgba(0, 0, 0, 0));
    for (int cell = 0; cell < kIconCells; ++cell) {
        const int cx = 1 + (cell % kIconGrid) * 4;
        const int cy = 1 + (cell / kIconGrid) * 4;
        for (int y = 0; y < 3; ++y) {
            for (int x = 0; x < 3; ++x) {
                QRgb c = hole;
                if (cell != kIconGap) {
                    const QColor base = iconTile(cell);
                    QColor shade = base;
                    if (y == 0 || x == 0)
                        shade = base.lighter(135);
                    else if (y == 2 || x == 2)
                        shade = base.darker(125);
                    c = shade.rgb();
                }
                img.setPixel(cx + x, cy + y, c);
            }
        }
    }
    return img;
}

QImage paintIcon(int size)
{
    if (size <= 16)
        return paintIconSmall();
    QImage img(size, size, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const double s = size / 64.0; // design grid is 64 x 64

    // Board with a soft bevel.
    const QRectF board(1 * s, 1 * s, 62 * s, 62 * s);
    QLinearGradient bg(board.topLeft(), board.bottomRight());
    bg.setColorAt(0, QColor(130, 70, 200));
    bg.setColorAt(1, QColor(60, 20, 110));
    p.setPen(pen(QColor(40, 10, 80), std::max(1.0, 1.2 * s)));
    p.setBrush(bg);
    p.drawRoundedRect(board, 10 * s, 10 * s);
    const QRectF well = board.adjusted(4 * s, 4 * s, -4 * s, -4 * s);
    p.setPen(noPen());
    p.setBrush(QColor(40, 12, 72));
    p.drawRoundedRect(well, 6 * s, 6 * s);

    const double gap = 1.6 * s;
    const double cell = (well.width() - (kIconGrid + 1) * gap) / kIconGrid;
    for (int i = 0; i < kIconCells; ++i) {
        if (i == kIconGap)
            continue;
        // Whole-pixel tile edges keep the small sizes crisp.
        const double left = std::round(well.left() + gap + (i % kIconGrid) * (cell + gap));
        const double top = std::round(well.top() + gap + (i / kIconGrid) * (cell + gap));
        const double right = std::round(well.left() + gap + (i % kIconGrid) * (cell + gap) + cell);
        const double bottom = std::round(well.top() + gap + (i / kIconGrid) * (cell + gap) + cell);
        const QRectF r(left, top, right - left, bottom - top);
        const QColor base = iconTile(i);
        QLinearGradient g(r.topLeft(), r.bottomRight());
        g.setColorAt(0, base.lighter(135));
        g.setColorAt(0.55, base);
        g.setColorAt(1, base.darker(135));
        p.setBrush(g);
        p.setPen(pen(base.darker(170), std::max(0.8, 0.6 * s)));
        p.drawRoundedRect(r, 2.5 * s, 2.5 * s);
        // Glossy spot.
        p.setPen(noPen());
        p.setBrush(QColor(255, 255, 255, 90));
        p.drawRoundedRect(QRectF(r.left() + 2 * s, r.top() + 2 * s, r.width() - 4 * s,
                                 r.height() * 0.35),
                          2 * s, 2 * s);
    }
    // A little arrow into the gap, hinting at the slide.
    if (size >= 48) {
        const QRectF r(well.left() + gap + (kIconGrid - 1) * (cell + gap),
                       well.top() + gap + (kIconGrid - 1) * (cell + gap), cell, cell);
        const QPointF c = r.center();
        QPolygonF arrow;
        const double a = cell * 0.22;
        arrow << QPointF(c.x() - a * 1.3, c.y() - a * 0.45) << QPointF(c.x(), c.y() - a * 0.45)
              << QPointF(c.x(), c.y() - a) << QPointF(c.x() + a * 1.2, c.y())
              << QPointF(c.x(), c.y() + a) << QPointF(c.x(), c.y() + a * 0.45)
              << QPointF(c.x() - a * 1.3, c.y() + a * 0.45);
        p.setBrush(QColor(255, 255, 255, 150));
        p.drawPolygon(arrow);
    }
    return img;
}

} // namespace

bool writeCursorAndIcons(const QDir &resources)
{
    bool ok = true;
    ok &= writeImage(resources.filePath("cursors/hand.png"), makeHandCursor(), "png");

    for (int size : {16, 32, 48, 64, 128, 256}) {
        QImage icon = paintIcon(size).convertToFormat(QImage::Format_ARGB32);
        ok &= writeImage(resources.filePath(QStringLiteral("icons/tobble-%1.png").arg(size)), icon,
                         "png");
    }
    return ok;
}

} // namespace gen
