// Where a control draws its text: for the tests that measure the text the player sees.
#pragma once

#include <QRect>

class QWidget;

namespace tobble::testing {

// The box the control draws its text in, and how it aligns it there: a label's contents, a check
// box's or option button's caption (not its box or circle), a line edit's frame.
struct TextBox {
    QRect rect;
    int flags;
};

TextBox textBoxOf(QWidget* w);

}  // namespace tobble::testing
