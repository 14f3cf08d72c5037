// A short note in the look of a tooltip, laid over the window beside the board, never on a tile.
#pragma once

#include <QList>
#include <QRect>

class QLabel;

namespace tobble {

// Gives `note` the look: the window's light colours, a thin box, a small margin.
void styleAsNote(QLabel* note);

// Places `note` (a child of the window) beside `board` (the board's rectangle in the window):
// right of the board over the picture frame, level with its top or its bottom, where there is
// room (a long note wrapped to that room); else, with the picture out of sight, under the board, over the option boxes, wrapped to the window's width. Under the
// board, a note that must keep clear of some controls (`keepClear`, their rectangles in the
// window) rises until it is just above them, over the board's lowest edge if need be.
enum class NoteEdge { Top, Bottom };
void placeBesideBoard(QLabel* note, const QRect& board, NoteEdge edge, const QList<QRect>& keepClear = {});

}  // namespace tobble
