// The plot of times: a line through the games, each a dot, the best ringed and labelled.
#include "controls/TimesPlot.h"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>

namespace tobble {

namespace {
QString seconds(double s) { return QString::number(s, 'f', 1); }
QString secondsLabel(double s) { return TimesPlot::tr("%1 s").arg(seconds(s)); }
}

TimesPlot::TimesPlot(QWidget* parent) : QWidget(parent)
{
    setMinimumSize(240, 120);
    // Fixed colours on a fixed background, whatever the desktop's palette.
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::white);
    pal.setColor(QPalette::WindowText, Qt::black);
    setPalette(pal);
}

void TimesPlot::setGames(std::vector<Point> games, const QString& empty)
{
    m_games = std::move(games);
    m_empty = empty;
    if (m_games.empty()) {
        setAccessibleName(empty);
    } else {
        const Point& best = m_games[std::size_t(bestGame())];
        setAccessibleName(tr("Games played: %1; best %2 s in game %3; last %4 s")
                              .arg(m_games.size())
                              .arg(seconds(best.seconds))
                              .arg(bestGame() + 1)
                              .arg(seconds(m_games.back().seconds)));
    }
    update();
}

int TimesPlot::bestGame() const
{
    if (m_games.empty())
        return -1;
    const auto best = std::min_element(m_games.begin(), m_games.end(),
                                       [](const Point& a, const Point& b) { return a.seconds < b.seconds; });
    return int(best - m_games.begin());
}

void TimesPlot::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::black);
    if (m_games.empty()) {
        p.drawText(rect(), Qt::AlignCenter | Qt::TextWordWrap, m_empty);
        return;
    }
    const QFontMetrics fm = fontMetrics();
    const auto [low, high] = std::minmax_element(m_games.begin(), m_games.end(),
                                                 [](const Point& a, const Point& b) { return a.seconds < b.seconds; });
    const double top = std::max(high->seconds, 1.0);
    // The time labels stand left of the axis with a gap, measured by their ink: Thai marks
    // reach past the letters' advance.
    constexpr int kGap = 6;
    const QString topLabel = secondsLabel(top);
    const QRect topInk = fm.boundingRect(topLabel);
    const int labelWidth = std::max(topInk.right() + 1, fm.horizontalAdvance(topLabel)) + 2 + kGap;
    // The top label stands level with the axis's top, its letters' middle on it; an ideograph or
    // a Thai mark reaches above the font's ascent, so the axis begins low enough for all its ink.
    const int middle = (fm.ascent() - fm.descent()) / 2;
    const int areaTop = std::max(fm.height() / 2 + 4, 2 - topInk.top() - middle);
    const QRect area = rect().adjusted(labelWidth, areaTop, -10, -fm.height() - 6);
    // Axes: time up the left from 0, games along the bottom.
    p.setPen(QColor(0x60, 0x60, 0x60));
    p.drawLine(area.bottomLeft(), area.bottomRight());
    p.drawLine(area.bottomLeft(), area.topLeft());
    p.drawText(QPointF(labelWidth - kGap - fm.horizontalAdvance(topLabel), area.top() + middle), topLabel);
    p.drawText(QRect(0, area.bottom() - fm.height() / 2, labelWidth - kGap, fm.height()), Qt::AlignRight,
               QStringLiteral("0"));
    p.drawText(QRect(area.left(), area.bottom() + 3, area.width(), fm.height()), Qt::AlignLeft, QStringLiteral("1"));
    p.drawText(QRect(area.left(), area.bottom() + 3, area.width(), fm.height()), Qt::AlignRight,
               QString::number(m_games.size()));
    const auto at = [&](std::size_t i) {
        const double x = m_games.size() == 1 ? area.center().x()
                                             : area.left() + area.width() * double(i) / double(m_games.size() - 1);
        return QPointF(x, area.bottom() - area.height() * m_games[i].seconds / top);
    };
    QPainterPath line;
    for (std::size_t i = 0; i < m_games.size(); ++i)
        i == 0 ? line.moveTo(at(i)) : line.lineTo(at(i));
    p.setPen(QPen(QColor(0x30, 0x60, 0xC0), 1.5));
    p.drawPath(line);
    const int dot = m_games.size() > 60 ? 2 : 3;
    for (std::size_t i = 0; i < m_games.size(); ++i) {
        p.setBrush(m_games[i].withHints ? QBrush(Qt::white) : QBrush(QColor(0x30, 0x60, 0xC0)));
        p.drawEllipse(at(i), dot, dot);
    }
    // The best: a red ring and its time.
    const QPointF best = at(std::size_t(bestGame()));
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(0xD0, 0x20, 0x20), 2));
    p.drawEllipse(best, dot + 4, dot + 4);
    const QString label = secondsLabel(low->seconds);
    const int w = fm.horizontalAdvance(label);
    const double x = std::clamp(best.x() - w / 2.0, double(area.left()), double(area.right() - w));
    const double y = best.y() - dot - 6 - fm.descent() < area.top() + fm.ascent() ? best.y() + dot + 6 + fm.ascent()
                                                                                    : best.y() - dot - 6 - fm.descent();
    p.drawText(QPointF(x, y), label);
}

}  // namespace tobble
