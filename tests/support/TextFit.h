// Whether the texts a player sees fit their controls: for the tests of the game in each language.
#pragma once

#include <QRect>
#include <QStringList>

class QWidget;

namespace tobble::testing {

// The text a label, button or line edit shows (empty for other widgets).
QString textOf(QWidget* w);

// Draws `text` as `w` would but without cutting it off, and returns the part of the drawn letters
// that the control would cut off (empty when it fits): what falls outside the control, or for a
// line edit outside its frame.
QRect inkOutside(QWidget* w, const QString& text);

// Every text a player can see or hear of `root` and its children: captions, titles, tooltips,
// accessible names and descriptions, menu entries and table headings.
QStringList textsOf(QWidget* root);

// One line for each visible text of `root` and its children that its control cuts off.
QStringList textsCutOff(QWidget* root);

// One line for each heading or figure of the Best times window's tables that is cut off or runs
// out of sight, and for the plot's time label when it runs into the axis.
QStringList bestTimesProblems(QWidget* window);

}  // namespace tobble::testing
