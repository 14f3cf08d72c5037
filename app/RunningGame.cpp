// The hand-over of a picture between two starts of the game, over the session bus.
#include "app/RunningGame.h"

#include "pictures/PathBytes.h"

#include <QDBusConnection>
#include <QDBusError>
#include <QDBusMessage>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QSysInfo>
#include <QUrl>
#include <QVariant>
#include <QWidget>
#include <QtNumeric>

#include <limits>

namespace tobble {

namespace {

const QString kInterface = QStringLiteral("org.freedesktop.Application");
const QString kBus = QStringLiteral("org.freedesktop.DBus");
const QString kBusPath = QStringLiteral("/org/freedesktop/DBus");
// The desktop's names for what a launcher hands on so that the window it starts may come to the
// front: a Wayland activation token, an X11 startup id.
const QString kActivationToken = QStringLiteral("activation-token");
const QString kStartupId = QStringLiteral("desktop-startup-id");
// When the start asked (the monotonic clock's milliseconds, the same for every program of the
// machine): a game that was held up (stopped, swapped out) longer than the start waited must not
// open the picture the start has opened in a window of its own meanwhile.
const QString kAskedAt = QStringLiteral("io.github.tobble.PuzzleTime.asked-at");

qint64 monotonicMs()
{
    QElapsedTimer clock;
    clock.start();
    return clock.msecsSinceReference();
}

// The local path a picture's URI names, or why it names none: a file URI with an absolute path,
// on no host or on this computer (the name "localhost" or its own). A relative one ("file:photo.jpg")
// would be opened beside wherever this game was started and kept so; another computer's file is
// not this computer's under the same path.
QString localPath(const QString& uri, QString& problem)
{
    const QUrl url(uri);
    if (!url.isValid() || !url.isLocalFile()) {
        problem = QStringLiteral("The game opens one picture file of this computer.");
        return {};
    }
    const QString host = url.host();
    if (!host.isEmpty() && host.compare(QLatin1String("localhost"), Qt::CaseInsensitive) != 0
        && host.compare(QSysInfo::machineHostName(), Qt::CaseInsensitive) != 0) {
        problem = QStringLiteral("%1 is a file of another computer (%2): the game opens picture files of this one.")
                      .arg(uri, host);
        return {};
    }
    // The path as it is, not toLocalFile(): that names a host's file "//host/path".
    // Its bytes as sent: a name that is not UTF-8 keeps them (a file manager percent-encodes them).
    const QString path = pathFromBytes(QByteArray::fromPercentEncoding(url.path(QUrl::FullyEncoded).toLatin1()));
    if (path.isEmpty() || path.endsWith(QLatin1Char('/')) || path.contains(QChar::Null)) {
        problem = QStringLiteral("%1 names no file.").arg(uri);
        return {};
    }
    if (!QDir::isAbsolutePath(path)) {
        problem = QStringLiteral("%1 names no absolute path: the game opens a picture file by its whole path, "
                                 "as file:///home/...")
                      .arg(uri);
        return {};
    }
    return path;
}

QDBusMessage busCall(const QString& method, const QVariantList& arguments)
{
    QDBusMessage call = QDBusMessage::createMethodCall(kBus, kBusPath, kBus, method);
    call.setArguments(arguments);
    return call;
}

}  // namespace

AskedAt askedAtIsTimely(const QVariant& askedAt, qint64 nowMs)
{
    // A whole number of milliseconds, as a start sends it; a text or a fraction is no time.
    qint64 at = 0;
    switch (askedAt.metaType().id()) {
    case QMetaType::LongLong:
    case QMetaType::Int:
    case QMetaType::UInt:
        at = askedAt.toLongLong();
        break;
    case QMetaType::ULongLong:
        if (askedAt.toULongLong() > quint64(std::numeric_limits<qint64>::max()))
            return AskedAt::NoTime;
        at = askedAt.toLongLong();
        break;
    default:
        return AskedAt::NoTime;
    }
    // Every program of the machine reads the same clock: a start cannot have asked after now.
    if (at > nowMs)
        return AskedAt::NoTime;
    // nowMs - at without overflow: a time as long ago as INT64_MIN is long past the wait.
    qint64 waited = 0;
    return qSubOverflow(nowMs, at, &waited) || waited > kHandOverAnswerMs ? AskedAt::TooLate : AskedAt::InTime;
}

QString runningGamePath(const QString& appId)
{
    return QLatin1Char('/') + QString(appId).replace(QLatin1Char('.'), QLatin1Char('/'));
}

bool handPictureToRunningGame(const QString& appId, const QString& path, int answerMs)
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        return false;
    QDBusMessage open = QDBusMessage::createMethodCall(appId, runningGamePath(appId), kInterface, QStringLiteral("Open"));
    // Only a game that runs takes it: the bus starts none.
    open.setAutoStartService(false);
    QVariantMap platformData{{kAskedAt, monotonicMs()}};
    for (const auto& [key, variable] : {std::pair{kActivationToken, "XDG_ACTIVATION_TOKEN"}, std::pair{kStartupId, "DESKTOP_STARTUP_ID"}})
        if (qEnvironmentVariableIsSet(variable))
            platformData.insert(key, qEnvironmentVariable(variable));
    // The name's bytes, percent-encoded as file managers send them: a name that is no text too.
    const QUrl file = QUrl::fromEncoded("file://" + pathBytes(QFileInfo(path).absoluteFilePath()).toPercentEncoding("/"));
    open.setArguments({QStringList{QString::fromUtf8(file.toEncoded())}, platformData});
    return bus.call(open, QDBus::Block, answerMs).type() == QDBusMessage::ReplyMessage;
}

RunningGame::RunningGame(const QString& appId, QWidget& window, std::function<void(const QString&)> open, QObject* parent)
    : QObject(parent), m_appId(appId), m_window(window), m_open(std::move(open))
{
}

RunningGame::~RunningGame()
{
    withdraw();
}

void RunningGame::publish()
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected() || !bus.registerObject(runningGamePath(m_appId), this, QDBusConnection::ExportAllSlots))
        return;
    m_published = true;
    // Flags 0: queued behind the game that owns the name, never taking it from that one. The answer
    // is not waited for.
    bus.send(busCall(QStringLiteral("RequestName"), {m_appId, 0u}));
}

void RunningGame::withdraw()
{
    m_withdrawn = true;
    if (!m_published)
        return;
    m_published = false;
    QDBusConnection bus = QDBusConnection::sessionBus();
    bus.unregisterObject(runningGamePath(m_appId));
    bus.send(busCall(QStringLiteral("ReleaseName"), {m_appId}));
}

void RunningGame::Activate(const QVariantMap& platformData)
{
    if (!m_withdrawn)
        raise(platformData);
}

void RunningGame::Open(const QStringList& uris, const QVariantMap& platformData)
{
    if (m_withdrawn || !m_window.isVisible()) {
        sendErrorReply(QDBusError::Failed, QStringLiteral("The game is ending."));
        return;
    }
    if (platformData.contains(kAskedAt)) {
        switch (askedAtIsTimely(platformData.value(kAskedAt), monotonicMs())) {
        case AskedAt::InTime:
            break;
        case AskedAt::TooLate:
            sendErrorReply(
                QDBusError::TimedOut, QStringLiteral("Too late: the start that asked has opened a window of its own."));
            return;
        case AskedAt::NoTime:
            sendErrorReply(QDBusError::InvalidArgs,
                QStringLiteral("%1 is no time of this computer's monotonic clock that has passed.").arg(kAskedAt));
            return;
        }
    }
    if (uris.size() != 1) {
        sendErrorReply(QDBusError::InvalidArgs, QStringLiteral("The game opens one picture file of this computer."));
        return;
    }
    QString problem;
    const QString path = localPath(uris.constFirst(), problem);
    if (path.isEmpty()) {
        sendErrorReply(QDBusError::InvalidArgs, problem);
        return;
    }
    raise(platformData);
    // After the answer has gone back: opening may show a box and wait for the player.
    QMetaObject::invokeMethod(
        this, [this, path] { m_open(path); }, Qt::QueuedConnection);
}

void RunningGame::raise(const QVariantMap& platformData)
{
    QWidget* top = m_window.window();
    // Under Wayland the compositor brings the window forward for the token of the start that asked.
    const QString token = platformData.value(kActivationToken).toString();
    if (!token.isEmpty())
        qputenv("XDG_ACTIVATION_TOKEN", token.toUtf8());
    if (top->windowState() & Qt::WindowMinimized)
        top->setWindowState(top->windowState() & ~Qt::WindowMinimized);
    top->show();
    top->raise();
    top->activateWindow();
}

}  // namespace tobble
