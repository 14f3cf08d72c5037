// A short note in the look of a tooltip, laid over the window beside the board, never on a tile.
#pragma once

#include <QList>
#include <QRect>
#include <QString>

class QFont;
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

// `text` in the lines a note `width` pixels wide shows it in, in `font`: one line where it fits;
// else its heading, the words up to a colon, stands above the rest, so that the rest reads as one
// phrase and no line is left with a word or two ("Paused:" / "press P or click to go on").
QString noteLines(const QString& text, const QFont& font, int width);

}  // namespace tobble
