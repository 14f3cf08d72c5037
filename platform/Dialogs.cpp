// QMessageBox and QDialog::exec behind the game's modal windows.
#include "platform/Dialogs.h"

#include <QCoreApplication>
#include <QDialog>
#include <QMessageBox>
#include <QPushButton>

namespace tobble {

QString boundedBoxText(const QString& text)
{
    // A path read from a file may be as long as the file: a box shows the two ends of a long line
    // and the first lines of a long text, so that laying it out never freezes the window.
    constexpr int kLineChars = 300, kLines = 30;
    QStringList lines = text.split(QLatin1Char('\n'));
    if (lines.size() > kLines) {
        lines = lines.mid(0, kLines);
        lines << QStringLiteral("\u2026");
    }
    for (QString& line : lines)
        if (line.size() > kLineChars) {
            // Never between the two halves of a character outside the basic plane.
            int head = kLineChars / 2, tail = kLineChars / 2;
            if (line.at(head - 1).isHighSurrogate())
                --head;
            if (line.at(line.size() - tail).isLowSurrogate())
                --tail;
            line = line.left(head) + QStringLiteral("\u2026") + line.right(tail);
        }
    return lines.join(QLatin1Char('\n'));
}

int QtMessageBox::show(QWidget* parent, const Message& message)
{
    QMessageBox box(parent);
    box.setWindowTitle(message.title);
    // Plain text: a file name with angle brackets in it is shown, not taken for markup.
    box.setTextFormat(Qt::PlainText);
    box.setText(boundedBoxText(message.text));
    box.setIcon(message.informationIcon ? QMessageBox::Information : QMessageBox::NoIcon);
    if (message.buttons == MsgButtons::OkCancel) {
        box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
        box.setDefaultButton(QMessageBox::Ok);
        box.setEscapeButton(QMessageBox::Cancel);
    } else {
        box.setStandardButtons(QMessageBox::Ok);
        box.setEscapeButton(QMessageBox::Ok);
    }
    // The buttons speak the player's language, as the rest of the game does.
    box.button(QMessageBox::Ok)->setText(QCoreApplication::translate("MessageBox", "OK"));
    if (QAbstractButton* cancel = box.button(QMessageBox::Cancel))
        cancel->setText(QCoreApplication::translate("MessageBox", "Cancel"));
    const int answer = box.exec();
    // A box with OK only can only answer OK, however it was closed.
    if (message.buttons == MsgButtons::Ok)
        return MsgOk;
    return answer == QMessageBox::Ok ? MsgOk : MsgCancel;
}

int QtModalDialog::exec(QDialog& dialog)
{
    return dialog.exec();
}

}  // namespace tobble
