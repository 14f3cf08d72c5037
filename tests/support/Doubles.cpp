// Scripted modal answers for tests.
#include "tests/support/Doubles.h"

#include <QDialog>
#include <QPointer>

namespace tobble::testing {

int ScriptedMessageBox::show(QWidget*, const Message& message)
{
    shown.push_back(message);
    Answer answer{defaultAnswer, 0};
    if (!m_answers.empty()) {
        answer = m_answers.front();
        // The answer leaves the queue before time advances, so a timer handler that opens another
        // box inside advance() gets the next answer, not this one again.
        m_answers.pop_front();
    }
    if (m_scheduler && answer.openForMs > 0)
        m_scheduler->advance(answer.openForMs);
    return answer.result;
}

int ScriptedModalDialog::exec(QDialog& dialog)
{
    ++runs;
    int result = QDialog::Rejected;
    // Whatever way the script closes the dialog, its result code arrives through this signal.
    QObject::connect(&dialog, &QDialog::finished, &dialog, [&result](int r) { result = r; });
    const QPointer<QDialog> alive(&dialog);  // the script may destroy it, as a real loop allows
    dialog.setModal(true);
    dialog.show();
    if (!m_scripts.empty()) {
        Step step = std::move(m_scripts.front());
        m_scripts.pop_front();
        if (m_scheduler && step.openForMs > 0)
            m_scheduler->advance(step.openForMs);
        if (step.script)
            step.script(dialog);
    }
    // A dialog left open is rejected here, and finished() sets the result before it is returned.
    if (alive && alive->isVisible())
        alive->reject();
    return result;
}

}  // namespace tobble::testing
