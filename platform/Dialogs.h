// Modal message boxes and modal dialogs: both run a nested event loop in which timers keep ticking.
#pragma once

#include <QString>

class QDialog;
class QWidget;

namespace tobble {

enum MsgResult { MsgOk = 1, MsgCancel = 2 };
enum class MsgButtons { Ok, OkCancel };

const QString kDefaultMessageTitle = QStringLiteral("Tobble");

struct Message {
    QString text;
    MsgButtons buttons = MsgButtons::Ok;
    bool informationIcon = false;
    QString title = kDefaultMessageTitle;
};

class MessageBoxService {
public:
    virtual ~MessageBoxService() = default;
    // Shows the box modally over `parent` and returns MsgOk or MsgCancel.
    virtual int show(QWidget* parent, const Message& message) = 0;
};

class ModalDialogService {
public:
    virtual ~ModalDialogService() = default;
    // Runs the dialog modally until it is closed.
    virtual int exec(QDialog& dialog) = 0;
};

// The text a box shows of `text`: long lines cut in the middle, and a long text after its first
// lines, so that no file's contents can make a box of unbounded size.
QString boundedBoxText(const QString& text);

class QtMessageBox final : public MessageBoxService {
public:
    int show(QWidget* parent, const Message& message) override;
};

class QtModalDialog final : public ModalDialogService {
public:
    int exec(QDialog& dialog) override;
};

}  // namespace tobble
