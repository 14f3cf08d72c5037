// Whether the window system the game would start on can be reached, and what to tell the player
// when it cannot.
#pragma once

#include <QString>
#include <QtGlobal>

namespace tobble {

// Standard input, output and error are open from here on: any of them the game was started
// without (`2>&-`) is opened on /dev/null, so that no file the game opens later takes its
// number and has messages written into it, or is closed as if it were standard error.
void keepStandardStreamsOpen();

// An empty string when the game can open its windows; otherwise one plain line that says why
// not. Without it Qt aborts when the display cannot be opened, with a core-dump status and
// advice to reinstall. `platform` and `display` are the -platform and -display arguments
// (empty when not given); the environment (QT_QPA_PLATFORM, DISPLAY, WAYLAND_DISPLAY,
// XDG_SESSION_TYPE, XDG_RUNTIME_DIR) supplies the rest, as it does for Qt.
QString displayProblem(const QString& platform, const QString& display);

// While it lives, Qt's abort for a window system it cannot reach becomes displayProblem()'s line
// on standard error and status 1. Asking the display server beforehand would cost every start a
// connection of its own; this way only a start that fails asks. What Qt and the libraries it
// loads write to standard error meanwhile (libxcb's own words on a refused connection, Qt's
// warnings before its abort) is held back, and passed on when Qt starts after all or fails for
// another reason. Make it just before the application object and end it right after.
class DisplayFailureReport {
public:
    DisplayFailureReport(const QString& platform, const QString& display);
    ~DisplayFailureReport();
    DisplayFailureReport(const DisplayFailureReport&) = delete;
    DisplayFailureReport& operator=(const DisplayFailureReport&) = delete;
    void end();

private:
    static void onMessage(QtMsgType type, const QMessageLogContext& context, const QString& text);

    QString m_platform, m_display;
    QtMessageHandler m_previous = nullptr;
    int m_stderr = -1;   // the real standard error, while the other is held
    int m_held = -1;     // what was written to standard error meanwhile
    bool m_active = true;
};

}  // namespace tobble
