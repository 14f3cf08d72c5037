// Where a control draws its text.
#include "tests/support/TextBox.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>

namespace tobble::testing {

TextBox textBoxOf(QWidget* w)
{
    if (auto* label = qobject_cast<QLabel*>(w)) {
        int flags = int(label->alignment());
        if (label->wordWrap())
            flags |= Qt::TextWordWrap;
        return {label->contentsRect(), flags};
    }
    if (auto* box = qobject_cast<QCheckBox*>(w)) {
        QStyleOptionButton option;
        option.initFrom(box);
        option.text = box->text();
        return {box->style()->subElementRect(QStyle::SE_CheckBoxContents, &option, box),
                int(Qt::AlignLeft | Qt::AlignVCenter)};
    }
    if (auto* option = qobject_cast<QRadioButton*>(w)) {
        QStyleOptionButton o;
        o.initFrom(option);
        o.text = option->text();
        return {option->style()->subElementRect(QStyle::SE_RadioButtonContents, &o, option),
                int(Qt::AlignLeft | Qt::AlignVCenter)};
    }
    if (auto* edit = qobject_cast<QLineEdit*>(w)) {
        // A line edit scrolls a text wider than its frame: the text must fit inside the frame.
        return {edit->rect().adjusted(3, 2, -3, -2), int(edit->alignment())};
    }
    return {w->rect(), int(Qt::AlignLeft | Qt::AlignTop)};
}

}  // namespace tobble::testing
