// Notes beside the board: the hint's, the kept game's.
#include "controls/BesideNote.h"

#include "controls/Look.h"

#include <QFontMetrics>
#include <QLabel>
#include <QRegularExpression>
#include <algorithm>

namespace tobble {

void styleAsNote(QLabel* note)
{
    // In the window's own light colours, whatever the desktop's are.
    note->setPalette(lightLook());
    note->setAutoFillBackground(true);
    note->setFrameShape(QFrame::Box);
    note->setMargin(3);
}

void placeBesideBoard(QLabel* note, const QRect& board, NoteEdge edge, const QList<QRect>& keepClear)
{
    constexpr int kGap = 4;
    const int windowWidth = note->parentWidget()->width();
    note->setWordWrap(false);
    note->setMinimumWidth(0);
    note->setMaximumWidth(QWIDGETSIZE_MAX);
    note->adjustSize();
    const int besideLeft = board.right() + 1 + kGap;
    const int besideRoom = windowWidth - besideLeft - kGap;
    const auto placeBeside = [&] {
        const int top = edge == NoteEdge::Top ? board.top() : board.bottom() + 1 - note->height();
        note->move(besideLeft, std::max(board.top(), top));
    };
    if (note->width() <= besideRoom) {
        placeBeside();
        return;
    }
    // A long note wraps over the picture rather than cover the options and the read-outs under
    // the board; only with the picture out of sight does it go there.
    constexpr int kLeastBeside = 160;
    if (besideRoom >= kLeastBeside) {
        note->setWordWrap(true);
        note->setFixedWidth(besideRoom);
        note->resize(besideRoom, note->heightForWidth(besideRoom));
        placeBeside();
        return;
    }
    const int room = windowWidth - 2 * kGap;
    if (note->width() > room) {
        note->setWordWrap(true);
        note->setFixedWidth(room);
        note->resize(room, note->heightForWidth(room));
    }
    QRect at(QPoint(kGap, board.bottom() + 1 + kGap), note->size());
    for (const QRect& clear : keepClear)
        if (at.intersects(clear))
            at.moveBottom(std::max(clear.top() - 1, at.height() - 1));
    note->move(at.topLeft());
}

QString noteLines(const QString& text, const QFont& font, int width)
{
    const QFontMetrics metrics(font);
    if (std::max(metrics.horizontalAdvance(text), metrics.boundingRect(text).width()) <= width)
        return text;
    // The first colon, the ideographic one too, and the spaces after it.
    static const QRegularExpression heading(QStringLiteral("[:\uFF1A]\\s*"));
    const QRegularExpressionMatch colon = heading.match(text);
    if (!colon.hasMatch() || colon.capturedEnd() >= text.size())
        return text;
    return text.left(colon.capturedStart() + 1) + QLatin1Char('\n') + text.mid(colon.capturedEnd());
}

}  // namespace tobble
