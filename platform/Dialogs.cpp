// QMessageBox and QDialog::exec behind the game's modal windows.
#include "platform/Dialogs.h"

#include <QDialog>
#include <QMessageBox>

namespace tobble {

int QtMessageBox::show(QWidget* parent, const Message& message)
{
    QMessageBox box(parent);
    box.setWindowTitle(message.title);
    box.setText(message.text);
    box.setIcon(message.informationIcon ? QMessageBox::Information : QMessageBox::NoIcon);
    if (message.buttons == MsgButtons::OkCancel) {
        box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
        box.setDefaultButton(QMessageBox::Ok);
        box.setEscapeButton(QMessageBox::Cancel);
    } else {
        box.setStandardButtons(QMessageBox::Ok);
        box.setEscapeButton(QMessageBox::Ok);
    }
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
