// The running game's side of the hand-over, on a session bus of the test's own: what another start
// (or another program) may ask of it over org.freedesktop.Application, and what it refuses.
#include "app/RunningGame.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusPendingCall>
#include <QElapsedTimer>
#include <QSysInfo>
#include <QTest>
#include <QUrl>
#include <QWidget>

#include <limits>

using namespace tobble;

Q_DECLARE_METATYPE(tobble::AskedAt)

namespace {
const QString kAppId = QStringLiteral("io.github.tobble.PuzzleTime");
const QString kPicture = QStringLiteral("/home/player/ภาพ #1, 100% ทะเล.png");
const QString kAskedAt = QStringLiteral("io.github.tobble.PuzzleTime.asked-at");
constexpr qint64 kMin = std::numeric_limits<qint64>::min();
constexpr qint64 kMax = std::numeric_limits<qint64>::max();

qint64 monotonicMs()
{
    QElapsedTimer clock;
    clock.start();
    return clock.msecsSinceReference();
}

// What the running game answered another program, and what it did.
struct Answer {
    QString error;  // the error's name; empty: answered
    QString message;
    QStringList opened;
    bool minimised = false;
    bool nameGivenUp = false;  // once withdrawn
};

// A running game with its window minimised (or gone) is asked over a connection of another program's.
Answer ask(const QString& method, const QStringList& uris, const QVariantMap& platformData, bool windowOpen = true)
{
    Answer result;
    QWidget window;
    window.show();
    window.setWindowState(Qt::WindowMinimized);
    if (!windowOpen)
        window.hide();
    RunningGame game(kAppId, window, [&result](const QString& path) { result.opened << path; });
    game.publish();
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!QTest::qWaitFor([&bus] { return bus.interface()->isServiceRegistered(kAppId).value(); })) {
        result.error = QStringLiteral("the game never owned its name");
        return result;
    }
    QDBusConnection caller = QDBusConnection::connectToBus(QDBusConnection::SessionBus, QStringLiteral("caller"));
    QDBusMessage call = QDBusMessage::createMethodCall(kAppId, runningGamePath(kAppId),
                                                       QStringLiteral("org.freedesktop.Application"), method);
    QVariantList arguments{platformData};
    if (method == "Open")
        arguments.prepend(uris);
    call.setArguments(arguments);
    QDBusPendingCall answer = caller.asyncCall(call, 20000);
    if (!QTest::qWaitFor([&answer] { return answer.isFinished(); })) {
        result.error = QStringLiteral("no answer");
        return result;
    }
    if (answer.isError()) {
        result.error = answer.error().name();
        result.message = answer.error().message();
    }
    QCoreApplication::processEvents();
    result.minimised = window.windowState() & Qt::WindowMinimized;
    game.withdraw();
    result.nameGivenUp = QTest::qWaitFor([&bus] { return !bus.interface()->isServiceRegistered(kAppId).value(); });
    return result;
}

QString fileUri(const QString& path)
{
    return QString::fromUtf8(QUrl::fromLocalFile(path).toEncoded());
}
}  // namespace

class TestRunningGame : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void answers_data();
    void answers();
    void pictureUris_data();
    void pictureUris();
    void askedAt_data();
    void askedAt();
    void askedAtIsTimely_data();
    void askedAtIsTimely();
};

void TestRunningGame::initTestCase()
{
    QVERIFY2(QDBusConnection::sessionBus().isConnected(), "the test runs under dbus-run-session");
}

void TestRunningGame::answers_data()
{
    QTest::addColumn<QString>("method");
    QTest::addColumn<QStringList>("uris");
    QTest::addColumn<int>("askedAgoMs");  // -1: the caller does not say when it asked
    QTest::addColumn<bool>("windowOpen");
    QTest::addColumn<QString>("error");   // empty: answered
    QTest::addColumn<bool>("opens");
    const QString picture = fileUri(kPicture);
    QTest::newRow("one picture") << "Open" << QStringList{picture} << -1 << true << "" << true;
    QTest::newRow("one picture, from a start that asked just now") << "Open" << QStringList{picture} << 0 << true << ""
                                                                    << true;
    QTest::newRow("asked longer ago than the start waits") << "Open" << QStringList{picture} << kHandOverAnswerMs + 1000
                                                           << true << "org.freedesktop.DBus.Error.TimedOut" << false;
    QTest::newRow("the window has gone") << "Open" << QStringList{picture} << -1 << false
                                         << "org.freedesktop.DBus.Error.Failed" << false;
    QTest::newRow("two pictures") << "Open" << QStringList{picture, picture} << -1 << true
                                  << "org.freedesktop.DBus.Error.InvalidArgs" << false;
    QTest::newRow("a picture on the web") << "Open" << QStringList{"https://example.org/sea.png"} << -1 << true
                                          << "org.freedesktop.DBus.Error.InvalidArgs" << false;
    QTest::newRow("no picture") << "Open" << QStringList{} << -1 << true << "org.freedesktop.DBus.Error.InvalidArgs"
                                << false;
    QTest::newRow("Activate") << "Activate" << QStringList{} << -1 << true << "" << false;
}

// One picture file of this computer is taken (the window brought forward from the task bar); anything else is refused with the desktop's error names and opens nothing.
void TestRunningGame::answers()
{
    QFETCH(QString, method);
    QFETCH(QStringList, uris);
    QFETCH(int, askedAgoMs);
    QFETCH(bool, windowOpen);
    QFETCH(QString, error);
    QFETCH(bool, opens);
    QVariantMap platformData;
    if (askedAgoMs >= 0)
        platformData.insert(kAskedAt, monotonicMs() - askedAgoMs);
    const Answer answer = ask(method, uris, platformData, windowOpen);
    QCOMPARE(answer.error, error);
    QCOMPARE(answer.opened, opens ? QStringList{kPicture} : QStringList{});
    QCOMPARE(answer.minimised, !error.isEmpty());
    QVERIFY(answer.nameGivenUp);
}

void TestRunningGame::pictureUris_data()
{
    QTest::addColumn<QString>("uri");
    QTest::addColumn<QString>("opens");  // the path opened; empty: refused, and the reply says why
    QTest::addColumn<QString>("says");   // a part of the refusal's message
    const QString host = QSysInfo::machineHostName();
    QTest::newRow("absolute") << "file:///home/player/sea.png" << "/home/player/sea.png" << "";
    QTest::newRow("absolute, percent-encoded") << fileUri(kPicture) << kPicture << "";
    QTest::newRow("an encoded slash is a slash") << "file:///home/player%2Fsea.png" << "/home/player/sea.png" << "";
    QTest::newRow("no authority, one slash") << "file:/home/player/sea.png" << "/home/player/sea.png" << "";
    QTest::newRow("localhost") << "file://localhost/home/player/sea.png" << "/home/player/sea.png" << "";
    QTest::newRow("LOCALHOST") << "file://LOCALHOST/home/player/sea.png" << "/home/player/sea.png" << "";
    if (!host.isEmpty())
        QTest::newRow("this computer's name") << "file://" + host + "/home/player/sea.png" << "/home/player/sea.png"
                                              << "";
    // Fault: these were opened beside wherever the game had been started, and kept so.
    QTest::newRow("relative") << "file:photo.jpg" << "" << "file:photo.jpg names no absolute path";
    QTest::newRow("relative, up a folder") << "file:../photo.jpg" << "" << "names no absolute path";
    QTest::newRow("relative, percent-encoded") << "file:ภาพ%20%231.png" << "" << "names no absolute path";
    // Fault: another computer's file was opened as "//host/path", this computer's "/host/path".
    QTest::newRow("foreign host") << "file://otherbox.example/home/player/sea.png" << ""
                                  << "a file of another computer (otherbox.example)";
    QTest::newRow("foreign host, no path") << "file://otherbox.example" << "" << "another computer";
    QTest::newRow("empty, with authority") << "file://" << "" << "file:// names no file";
    QTest::newRow("empty") << "file:" << "" << "file: names no file";
    QTest::newRow("a folder") << "file:///home/player/" << "" << "names no file";
    QTest::newRow("a nul in the name") << "file:///home/player/sea.png%00.txt" << "" << "names no file";
    QTest::newRow("nothing") << "" << "" << "one picture file of this computer";
    QTest::newRow("a path, not a URI") << "/home/player/sea.png" << "" << "one picture file of this computer";
}

// A picture is taken only as a whole path of this computer; anything else is refused with a reply
// that says why, and nothing is opened.
void TestRunningGame::pictureUris()
{
    QFETCH(QString, uri);
    QFETCH(QString, opens);
    QFETCH(QString, says);
    const Answer answer = ask(QStringLiteral("Open"), {uri}, {{kAskedAt, monotonicMs()}});
    QCOMPARE(answer.opened, opens.isEmpty() ? QStringList{} : QStringList{opens});
    QCOMPARE(answer.error, opens.isEmpty() ? QStringLiteral("org.freedesktop.DBus.Error.InvalidArgs") : QString());
    QVERIFY2(answer.message.contains(says), qPrintable(answer.message));
    QVERIFY(answer.nameGivenUp);
}

void TestRunningGame::askedAt_data()
{
    QTest::addColumn<QVariant>("askedAt");
    QTest::addColumn<bool>("sinceNow");  // askedAt is added to the clock's reading as the call goes out
    QTest::addColumn<QString>("error");
    QTest::newRow("just now") << QVariant(qint64(-5)) << true << "";
    QTest::newRow("longer ago than the start waits") << QVariant(qint64(-kHandOverAnswerMs - 1000)) << true
                                                     << "org.freedesktop.DBus.Error.TimedOut";
    // Fault: INT64_MIN overflowed the wait's subtraction (the sanitizer build ended the game there).
    QTest::newRow("INT64_MIN") << QVariant(kMin) << false << "org.freedesktop.DBus.Error.TimedOut";
    QTest::newRow("INT64_MAX") << QVariant(kMax) << false << "org.freedesktop.DBus.Error.InvalidArgs";
    QTest::newRow("negative") << QVariant(qint64(-1)) << false << "org.freedesktop.DBus.Error.TimedOut";
    QTest::newRow("0, the clock's start, seconds ago") << QVariant(qint64(0)) << false
                                                        << "org.freedesktop.DBus.Error.TimedOut";
    QTest::newRow("an hour from now") << QVariant(qint64(3600 * 1000)) << true << "org.freedesktop.DBus.Error.InvalidArgs";
    QTest::newRow("UINT64_MAX") << QVariant(std::numeric_limits<quint64>::max()) << false
                                << "org.freedesktop.DBus.Error.InvalidArgs";
    QTest::newRow("a text") << QVariant(QStringLiteral("now")) << false << "org.freedesktop.DBus.Error.InvalidArgs";
    QTest::newRow("a fraction") << QVariant(1e300) << false << "org.freedesktop.DBus.Error.InvalidArgs";
}

// When the start asked, as any program may send it: a time too long ago is late, one that is no time
// of the clock so far is refused as well, and the game goes on either way (the next call is answered).
void TestRunningGame::askedAt()
{
    QFETCH(QVariant, askedAt);
    QFETCH(bool, sinceNow);
    QFETCH(QString, error);
    QVERIFY2(monotonicMs() > kHandOverAnswerMs, "the machine has been up for more than the wait");
    if (sinceNow)
        askedAt = monotonicMs() + askedAt.toLongLong();
    const Answer answer = ask(QStringLiteral("Open"), {fileUri(kPicture)}, {{kAskedAt, askedAt}});
    QCOMPARE(answer.error, error);
    QCOMPARE(answer.opened, error.isEmpty() ? QStringList{kPicture} : QStringList{});
    QVERIFY(answer.nameGivenUp);
    QCOMPARE(ask(QStringLiteral("Open"), {fileUri(kPicture)}, {{kAskedAt, monotonicMs()}}).opened,
             QStringList{kPicture});
}

void TestRunningGame::askedAtIsTimely_data()
{
    QTest::addColumn<QVariant>("askedAt");
    QTest::addColumn<qint64>("now");
    QTest::addColumn<AskedAt>("expected");
    const qint64 now = 3'600'000'000;  // some six weeks after the machine started
    QTest::newRow("now") << QVariant(now) << now << AskedAt::InTime;
    QTest::newRow("as long ago as the start waits") << QVariant(now - kHandOverAnswerMs) << now << AskedAt::InTime;
    QTest::newRow("a millisecond longer") << QVariant(now - kHandOverAnswerMs - 1) << now << AskedAt::TooLate;
    QTest::newRow("a millisecond from now") << QVariant(now + 1) << now << AskedAt::NoTime;
    QTest::newRow("INT64_MIN") << QVariant(kMin) << now << AskedAt::TooLate;
    QTest::newRow("INT64_MIN at the clock's end") << QVariant(kMin) << kMax << AskedAt::TooLate;
    QTest::newRow("-1 at the clock's end") << QVariant(qint64(-1)) << kMax << AskedAt::TooLate;
    QTest::newRow("INT64_MAX") << QVariant(kMax) << now << AskedAt::NoTime;
    QTest::newRow("INT64_MAX at the clock's end") << QVariant(kMax) << kMax << AskedAt::InTime;
    QTest::newRow("negative") << QVariant(qint64(-1)) << now << AskedAt::TooLate;
    QTest::newRow("0") << QVariant(qint64(0)) << now << AskedAt::TooLate;
    QTest::newRow("0, a second after the machine started") << QVariant(qint64(0)) << qint64(1000) << AskedAt::InTime;
    QTest::newRow("a 32-bit number") << QVariant(int(1000)) << qint64(1500) << AskedAt::InTime;
    QTest::newRow("unsigned") << QVariant(quint64(now)) << now << AskedAt::InTime;
    QTest::newRow("unsigned, beyond qint64") << QVariant(quint64(kMax) + 1) << now << AskedAt::NoTime;
    QTest::newRow("a fraction") << QVariant(double(now)) << now << AskedAt::NoTime;
    QTest::newRow("a text") << QVariant(QString::number(now)) << now << AskedAt::NoTime;
    QTest::newRow("nothing") << QVariant() << now << AskedAt::NoTime;
}

// The wait is measured without overflow whatever the number, up to the edges of the clock.
void TestRunningGame::askedAtIsTimely()
{
    QFETCH(QVariant, askedAt);
    QFETCH(qint64, now);
    QFETCH(AskedAt, expected);
    QCOMPARE(tobble::askedAtIsTimely(askedAt, now), expected);
}

QTEST_MAIN(TestRunningGame)
#include "tst_runninggame.moc"
