// Asking the X server (through libxcb) or the Wayland socket whether the game can open windows.
#include "app/DisplayCheck.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QStringList>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>
#include <xcb/xcb.h>

namespace tobble {

namespace {

// Connects to the X server and hangs up again. libxcb writes the server's refusal (such as
// "Authorization required, ...") straight to standard error: it is caught in `reason` so the
// player gets one line.
bool canOpenX11(const QString& display, QString* reason)
{
    if (display.isEmpty())
        return false;
    int pipeFds[2] = {-1, -1};
    const int savedStderr = ::pipe(pipeFds) == 0 ? ::dup(STDERR_FILENO) : -1;
    if (savedStderr >= 0)
        ::dup2(pipeFds[1], STDERR_FILENO);

    const QByteArray name = display.toLocal8Bit();
    xcb_connection_t* connection = xcb_connect(name.constData(), nullptr);
    const bool ok = connection && xcb_connection_has_error(connection) == 0;
    if (connection)
        xcb_disconnect(connection);

    if (savedStderr >= 0) {
        ::dup2(savedStderr, STDERR_FILENO);
        ::close(savedStderr);
        ::close(pipeFds[1]);
        QByteArray said;
        char buffer[512];
        ssize_t n = 0;
        while ((n = ::read(pipeFds[0], buffer, sizeof buffer)) > 0)
            said.append(buffer, static_cast<int>(n));
        ::close(pipeFds[0]);
        *reason = QString::fromLocal8Bit(said).simplified();
    } else if (pipeFds[0] >= 0) {
        ::close(pipeFds[0]);
        ::close(pipeFds[1]);
    }
    return ok;
}

// Whether a Wayland compositor answers on the socket WAYLAND_DISPLAY names; `reason` says why not.
// A socket file alone proves nothing: one left behind by a compositor that has gone refuses.
bool canOpenWayland(QString* reason)
{
    QString socket = qEnvironmentVariable("WAYLAND_DISPLAY");
    if (socket.isEmpty()) {
        *reason = QStringLiteral("WAYLAND_DISPLAY is not set");
        return false;
    }
    if (QDir::isRelativePath(socket)) {
        const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
        if (runtime.isEmpty()) {
            *reason = QStringLiteral("XDG_RUNTIME_DIR is not set");
            return false;
        }
        socket = QDir(runtime).filePath(socket);
    }
    const QByteArray path = QFile::encodeName(socket);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    if (path.size() >= int(sizeof address.sun_path)) {
        *reason = QStringLiteral("the socket name %1 is too long").arg(socket);
        return false;
    }
    std::memcpy(address.sun_path, path.constData(), size_t(path.size()));
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (fd < 0) {
        *reason = QString::fromLocal8Bit(std::strerror(errno));
        return false;
    }
    const bool answered = ::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0
                          || errno == EAGAIN || errno == EINPROGRESS;
    const int error = errno;
    ::close(fd);
    if (answered) {
        // Qt reaches Wayland through a plug-in of its own, which a system may lack.
        const QDir plugins(QLibraryInfo::path(QLibraryInfo::PluginsPath) + QStringLiteral("/platforms"));
        if (plugins.entryList({QStringLiteral("libqwayland*.so")}, QDir::Files).isEmpty()) {
            *reason = QStringLiteral("Qt's Wayland plug-in is not installed");
            return false;
        }
        return true;
    }
    *reason = error == ENOENT ? QStringLiteral("there is no socket %1").arg(socket)
              : error == ECONNREFUSED ? QStringLiteral("nobody answers on %1").arg(socket)
                                      : QStringLiteral("%1: %2").arg(socket, QString::fromLocal8Bit(std::strerror(error)));
    return false;
}

DisplayFailureReport* activeReport = nullptr;

void writeAll(int fd, const char* data, size_t size)
{
    while (size > 0) {
        const ssize_t n = ::write(fd, data, size);
        if (n <= 0)
            return;
        data += n;
        size -= static_cast<size_t>(n);
    }
}

}  // namespace

void keepStandardStreamsOpen()
{
    for (int fd = STDIN_FILENO; fd <= STDERR_FILENO; ++fd) {
        if (::fcntl(fd, F_GETFD) != -1 || errno != EBADF)
            continue;
        // The lowest free number is this one, as the lower ones are open by now.
        const int opened = ::open("/dev/null", fd == STDIN_FILENO ? O_RDONLY : O_WRONLY);
        if (opened >= 0 && opened != fd) {
            ::dup2(opened, fd);
            ::close(opened);
        }
    }
}

DisplayFailureReport::DisplayFailureReport(const QString& platform, const QString& display)
    : m_platform(platform), m_display(display)
{
    std::fflush(stderr);
    m_held = ::memfd_create("tobble-start-messages", MFD_CLOEXEC);
    if (m_held >= 0)
        m_stderr = ::fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0);
    if (m_stderr >= 0 && ::dup2(m_held, STDERR_FILENO) < 0) {
        ::close(m_stderr);
        m_stderr = -1;
    }
    activeReport = this;
    m_previous = qInstallMessageHandler(&DisplayFailureReport::onMessage);
}

DisplayFailureReport::~DisplayFailureReport()
{
    end();
}

void DisplayFailureReport::end()
{
    if (!m_active)
        return;
    m_active = false;
    qInstallMessageHandler(m_previous);
    activeReport = nullptr;
    if (m_stderr >= 0) {
        std::fflush(stderr);
        ::dup2(m_stderr, STDERR_FILENO);
        ::close(m_stderr);
        char buffer[4096];
        ssize_t n = 0;
        ::lseek(m_held, 0, SEEK_SET);
        while ((n = ::read(m_held, buffer, sizeof buffer)) > 0)
            writeAll(STDERR_FILENO, buffer, static_cast<size_t>(n));
    }
    if (m_held >= 0)
        ::close(m_held);
}

void DisplayFailureReport::onMessage(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    DisplayFailureReport& report = *activeReport;
    const QtMessageHandler previous = report.m_previous;
    if (type == QtFatalMsg) {
        const QString problem = displayProblem(report.m_platform, report.m_display);
        if (!problem.isEmpty()) {
            const QByteArray line = problem.toLocal8Bit() + '\n';
            // Standard error may be a pipe nobody reads: the line is offered, never waited on.
            const int fd = report.m_stderr >= 0 ? report.m_stderr : STDERR_FILENO;
            ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) | O_NONBLOCK);
            writeAll(fd, line.constData(), static_cast<size_t>(line.size()));
            ::_exit(1);
        }
        // Not the display (a plug-in missing, say): everything Qt said, then its abort.
        report.end();
    }
    previous(type, context, text);
}

QString displayProblem(const QString& platform, const QString& display)
{
    // The platforms Qt would try, in order, as it chooses them itself: a Wayland session first.
    QString chosen = platform.isEmpty() ? qEnvironmentVariable("QT_QPA_PLATFORM") : platform;
    QStringList platforms = chosen.split(QLatin1Char(';'), Qt::SkipEmptyParts);
    // A Wayland socket named outside a Wayland session is looked at too, after X, so that the
    // line names it; Qt itself may not have tried it, so its answering is no way in.
    bool waylandOnlyNamed = false;
    if (platforms.isEmpty()) {
        if (qEnvironmentVariable("XDG_SESSION_TYPE") == QLatin1String("wayland"))
            platforms << QStringLiteral("wayland");
        platforms << QStringLiteral("xcb");
        if (platforms.size() == 1 && qEnvironmentVariableIsSet("WAYLAND_DISPLAY")) {
            platforms << QStringLiteral("wayland");
            waylandOnlyNamed = true;
        }
    }
    const QString x11Display = display.isEmpty() ? qEnvironmentVariable("DISPLAY") : display;
    // Each display system tried, and why it failed.
    QStringList tried;
    for (QString name : platforms) {
        name = name.section(QLatin1Char(':'), 0, 0);  // "xcb:option=value"
        if (name == QLatin1String("xcb")) {
            QString reason;
            if (canOpenX11(x11Display, &reason))
                return {};
            QString why = x11Display.isEmpty() ? QStringLiteral("DISPLAY is not set")
                                               : QStringLiteral("cannot open the display %1").arg(x11Display);
            if (!reason.isEmpty())
                why += QStringLiteral(" (%1)").arg(reason);
            tried << QStringLiteral("X: ") + why;
        } else if (name.startsWith(QLatin1String("wayland"))) {
            QString reason;
            if (canOpenWayland(&reason)) {
                if (!waylandOnlyNamed)
                    return {};
                reason = QStringLiteral("a compositor answers on %1 (start the game with -platform wayland)")
                             .arg(qEnvironmentVariable("WAYLAND_DISPLAY"));
            }
            tried << QStringLiteral("Wayland: ") + reason;
        } else {
            return {};  // offscreen, vnc, eglfs, ...: nothing to open beforehand
        }
    }
    return QStringLiteral("tobble-puzzle: no window can be opened here (tried %1); start the game from a desktop session")
        .arg(tried.join(QStringLiteral("; ")));
}

}  // namespace tobble
