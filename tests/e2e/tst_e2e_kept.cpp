// The real game stopped by a signal mid-game and started again: the game it kept comes back as it
// was; and a pause covers the board and holds the clock.
#include "tests/e2e/E2eSupport.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <csignal>

using namespace tobble::e2e;

namespace {

// A spot that presses nothing: the Hit/Time box.
const QPoint kQuiet(200, 318);
const QRect kBoardArea(8, 3, 280, 280);

QImage grabOf(const QString& window) { return grabWindow(window); }

// The board once it has stopped changing.
QImage settled(const QString& window)
{
    QImage last = grabOf(window), shot;
    (void)QTest::qWaitFor([&] {
        shot = grabOf(window);
        const bool same = shot.copy(kBoardArea) == last.copy(kBoardArea);
        last = shot;
        return same;
    }, 3000);
    return shot;
}

QJsonObject keptGame(const QString& home)
{
    QFile file(home + "/config/V15Uzediz/SavedGame.json");
    return file.open(QIODevice::ReadOnly) ? QJsonDocument::fromJson(file.readAll()).object() : QJsonObject();
}

bool stopBySignal(QProcess& game)
{
    ::kill(pid_t(game.processId()), SIGTERM);
    return game.waitForFinished(10000) && game.exitStatus() == QProcess::NormalExit && game.exitCode() == 0;
}

// Stop signals, SIGINT and SIGTERM in turn, sent every few milliseconds until the game is gone:
// those that reach it while it is ending must not cut the end short.
bool stopBySignalStorm(QProcess& game)
{
    const pid_t pid = pid_t(game.processId());
    for (int n = 0; n < 2000; ++n) {
        ::kill(pid, n % 2 ? SIGTERM : SIGINT);
        if (game.waitForFinished(5))
            return game.exitStatus() == QProcess::NormalExit && game.exitCode() == 0;
    }
    return false;
}

}  // namespace

class TestKeptGame : public QObject {
    Q_OBJECT
private slots:
    void signalKeepsTheGameAndRestartResumesIt();
};

void TestKeptGame::signalKeepsTheGameAndRestartResumesIt()
{
    QTemporaryDir home;
    QProcess game;
    QString window;
    QVERIFY2(startGame(game, home.path(), &window), "the game starts and shows its window");
    QVERIFY(QTest::qWaitFor([&] { return blockIs(grabOf(window), cellCentre(4, 4), kBoard); }, 10000));
    const QImage clockBefore = grabOf(window).copy(kTimeLine);
    clickIn(window, kNewGame);
    QVERIFY2(QTest::qWaitFor([&] { return grabOf(window).copy(kTimeLine) != clockBefore; }, 10000), "play begins");
    const QImage scrambled = settled(window);
    keyIn(window, kQuiet, {"Left", "Up", "Left"});
    QVERIFY(QTest::qWaitFor([&] { return grabOf(window).copy(kBoardArea) != scrambled.copy(kBoardArea); }, 5000));
    const QImage played = settled(window);
    const QList<int> faces = facesOnBoard(played);

    // Told to stop: the game ends in order and keeps what was on the board.
    QVERIFY2(stopBySignal(game), "SIGTERM ends the game with status 0");
    const QJsonObject first = keptGame(home.path());
    QCOMPARE(first.value("format").toString(), QStringLiteral("tobble-saved-game"));
    QVERIFY(first.value("hits").toInt() >= 1);

    // The next start opens as always, with the note beside the board; R resumes.
    QProcess again;
    QVERIFY2(startGame(again, home.path(), &window), "the game starts again");
    QVERIFY(QTest::qWaitFor([&] { return blockIs(grabOf(window), cellCentre(4, 4), kBoard); }, 10000));
    saveShot(settled(window), "kept-01-note");
    QCOMPARE(facesOnBoard(grabOf(window)), QList<int>(16, -1));  // the bare board, as specified
    clickIn(window, kQuiet);  // the window takes the keys once clicked (the test's X has no window manager)
    keyIn(window, kQuiet, {"r"});
    const bool back = QTest::qWaitFor([&] { return facesOnBoard(grabOf(window)) == faces; }, 5000);
    if (!back)
        saveShot(grabOf(window), "kept-failed-resume");
    QVERIFY(back);
    const QImage resumed = settled(window);
    saveShot(resumed, "kept-02-resumed");
    QCOMPARE(resumed.copy(kHitLine), played.copy(kHitLine));  // the same hits
    QVERIFY(QFile::exists(home.path() + "/config/V15Uzediz/SavedGame.json") == false);  // taken up

    // P covers every tile and the clock stands still under the cover.
    keyIn(window, kQuiet, {"p"});
    QVERIFY(QTest::qWaitFor([&] {
        const QImage shot = grabOf(window);
        return blockIs(shot, cellCentre(1, 1), kBoard) && blockIs(shot, cellCentre(4, 4), kBoard)
            && blockIs(shot, cellCentre(1, 4), kBoard) && blockIs(shot, cellCentre(4, 1), kBoard);
    }, 5000));
    const QImage paused = grabOf(window);
    saveShot(paused, "kept-03-paused");
    QVERIFY2(!QTest::qWaitFor([&] { return grabOf(window).copy(kTimeLine) != paused.copy(kTimeLine); }, 2500),
             "the clock holds while paused");
    keyIn(window, kQuiet, {"p"});
    QVERIFY(QTest::qWaitFor([&] { return facesOnBoard(grabOf(window)) == faces; }, 5000));

    // Stopped again, by signal after signal: the end still goes in order, status 0, and the clock
    // went on from where it stood, and stood still while paused.
    QVERIFY2(stopBySignalStorm(again), "a storm of stop signals ends the game with status 0");
    const QJsonObject second = keptGame(home.path());
    QCOMPARE(second.value("tiles"), first.value("tiles"));
    QCOMPARE(second.value("hits"), first.value("hits"));
    QVERIFY(second.value("seconds").toDouble() > first.value("seconds").toDouble());
}

QTEST_MAIN(TestKeptGame)
#include "tst_e2e_kept.moc"
