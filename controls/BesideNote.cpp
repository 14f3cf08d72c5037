// Notes beside the board: the hint's, the kept game's.
#include "controls/BesideNote.h"

#include "controls/Look.h"

#include <QLabel>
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
    if (board.right() + 1 + kGap + note->width() + kGap <= windowWidth) {
        note->move(board.right() + 1 + kGap, edge == NoteEdge::Top ? board.top() : board.bottom() + 1 - note->height());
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

}  // namespace tobble
