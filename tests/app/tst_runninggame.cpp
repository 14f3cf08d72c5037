// The running game's side of the hand-over, on a session bus of the test's own: what another start
// (or another program) may ask of it over org.freedesktop.Application, and what it refuses.
#include "app/RunningGame.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusPendingCall>
#include <QElapsedTimer>
#include <QTest>
#include <QUrl>
#include <QWidget>

using namespace tobble;

namespace {
const QString kAppId = QStringLiteral("io.github.tobble.PuzzleTime");
const QString kPicture = QStringLiteral("/home/player/ภาพ #1, 100% ทะเล.png");
}  // namespace

class TestRunningGame : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void answers_data();
    void answers();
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
    const QString picture = QString::fromUtf8(QUrl::fromLocalFile(kPicture).toEncoded());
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
    QWidget window;
    window.show();
    window.setWindowState(Qt::WindowMinimized);
    if (!windowOpen)
        window.hide();
    QStringList opened;
    RunningGame game(kAppId, window, [&opened](const QString& path) { opened << path; });
    game.publish();
    QDBusConnection bus = QDBusConnection::sessionBus();
    QTRY_VERIFY(bus.interface()->isServiceRegistered(kAppId));

    // Another program asks, over a connection of its own.
    QDBusConnection caller = QDBusConnection::connectToBus(QDBusConnection::SessionBus, QStringLiteral("caller"));
    QDBusMessage call = QDBusMessage::createMethodCall(kAppId, runningGamePath(kAppId),
                                                       QStringLiteral("org.freedesktop.Application"), method);
    QVariantMap platformData;
    if (askedAgoMs >= 0) {
        QElapsedTimer clock;
        clock.start();
        platformData.insert(QStringLiteral("io.github.tobble.PuzzleTime.asked-at"), clock.msecsSinceReference() - askedAgoMs);
    }
    QVariantList arguments{platformData};
    if (method == "Open")
        arguments.prepend(uris);
    call.setArguments(arguments);
    QDBusPendingCall answer = caller.asyncCall(call, 20000);
    QTRY_VERIFY(answer.isFinished());
    QCOMPARE(answer.isError() ? answer.error().name() : QString(), error);
    QCoreApplication::processEvents();
    QCOMPARE(opened, opens ? QStringList{kPicture} : QStringList{});
    QCOMPARE(bool(window.windowState() & Qt::WindowMinimized), !error.isEmpty());
    game.withdraw();
    QTRY_VERIFY(!bus.interface()->isServiceRegistered(kAppId));
}

QTEST_MAIN(TestRunningGame)
#include "tst_runninggame.moc"
