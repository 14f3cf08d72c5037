// The hint in the real game: H after a scramble flashes a tile beside the gap, counts no hit,
// and pressing that tile brings the board one move nearer the goal.
#include "solver/Solver.h"
#include "tests/e2e/E2eSupport.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QTemporaryDir>

using namespace tobble::e2e;

namespace {

// The flash's frame colour, and the centre of its pixels on the board (null when none).
QPoint flashCentre(const QImage& shot)
{
    const QColor frame(255, 120, 0);
    long sx = 0, sy = 0, n = 0;
    for (int y = 3; y < 3 + 280; ++y)
        for (int x = 8; x < 8 + 280; ++x)
            if (near(shot.pixelColor(x, y), frame, 12)) {
                sx += x;
                sy += y;
                ++n;
            }
    return n > 200 ? QPoint(int(sx / n), int(sy / n)) : QPoint();
}

// The board as the solver sees it, read from the tile faces: face i is tile i + 1.
tobble::solver::Tiles boardOf(const QImage& shot)
{
    const QList<int> faces = facesOnBoard(shot);
    tobble::solver::Tiles tiles{};
    for (int c = 0; c < 16; ++c)
        tiles[std::size_t(c)] = uint8_t(faces.at(c) + 1);
    return tiles;
}

}  // namespace

class TestHintEndToEnd : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void hintFlashesTheNextTile();

private:
    QImage grab() const { return grabWindow(m_window); }
    QImage settledBoard() const;

    QTemporaryDir m_home;
    QProcess m_game;
    QString m_window;
};

void TestHintEndToEnd::initTestCase()
{
    // A new player's cache folder: empty.
    QDir(qEnvironmentVariable("XDG_CACHE_HOME")).removeRecursively();
    QVERIFY2(startGame(m_game, m_home.path(), &m_window), "the game starts and shows its window");
    QVERIFY(QTest::qWaitFor([&] { return grab().width() == 586; }, 10000));
}

void TestHintEndToEnd::cleanupTestCase()
{
    if (m_game.state() != QProcess::NotRunning) {
        m_game.kill();
        m_game.waitForFinished(5000);
    }
}

// A board screenshot once two grabs in a row agree.
QImage TestHintEndToEnd::settledBoard() const
{
    const QRect board(0, 0, 296, 290);
    QImage last = grab(), shot;
    const bool settled = QTest::qWaitFor([&] {
        shot = grab();
        const bool same = shot.copy(board) == last.copy(board);
        last = shot;
        return same;
    }, 3000);
    Q_UNUSED(settled);  // a board that never settles fails the comparisons that follow
    return shot;
}

void TestHintEndToEnd::hintFlashesTheNextTile()
{
    clickIn(m_window, kNewGame);
    const QImage idle = grab().copy(kTimeLine);
    QVERIFY2(QTest::qWaitFor([&] { return grab().copy(kTimeLine) != idle; }, 10000), "the scramble ends, the clock runs");
    const QImage before = settledBoard();
    const tobble::solver::Tiles position = boardOf(before);
    QVERIFY2(tobble::solver::positionProblem(position).empty(), "the board reads as a solvable position");

    // H: the tile flashes (the tables came with the game and were read as the window opened)
    keyIn(m_window, QPoint(430, 200), {"h"});
    QImage flashing;
    QVERIFY2(QTest::qWaitFor([&] { flashing = grab(); return !flashCentre(flashing).isNull(); }, 30000),
             "a tile flashes");
    saveShot(flashing, "hint-1-flash-and-note");
    QCOMPARE(flashing.copy(kHitLine), before.copy(kHitLine));  // no hit counted
    const QPoint centre = flashCentre(flashing);
    const int row = (centre.y() - 3) / 70 + 1, col = (centre.x() - 8) / 70 + 1;
    const int tile = position[std::size_t((row - 1) * 4 + col - 1)];
    const auto pressable = tobble::solver::pressableTiles(position);
    QVERIFY2(std::find(pressable.begin(), pressable.end(), tile) != pressable.end(), "the flashing tile is beside the gap");

    // the game's own tables, made when it was built and lying beside it, say how far each board
    // is from the goal; the game made none in its cache folder
    tobble::solver::PatternDatabase tables;
    std::string reason;
    const QString installed = QFileInfo(qEnvironmentVariable("TOBBLE_GAME")).absolutePath() + "/pattern-tables.bin";
    QVERIFY2(tobble::solver::PatternDatabase::load(installed.toStdString(), tables, reason), reason.c_str());
    QVERIFY(!QFileInfo::exists(qEnvironmentVariable("XDG_CACHE_HOME") + "/Tobble's Puzzle Time/pattern-tables.bin"));
    const int distance = int(tobble::solver::solve(tables, position).presses.size());

    // pressing the flashing tile: one hit, and the board one move nearer
    clickIn(m_window, centre);
    QVERIFY(QTest::qWaitFor([&] { return grab().copy(kHitLine) != before.copy(kHitLine); }, 3000));
    // wait until the flash is over (no frame seen for longer than its blink) before reading
    // the board
    QElapsedTimer sinceFlash;
    sinceFlash.start();
    QVERIFY(QTest::qWaitFor([&] {
        if (!flashCentre(grab()).isNull())
            sinceFlash.restart();
        return sinceFlash.elapsed() > 400;
    }, 5000));
    const QImage after = settledBoard();
    saveShot(after, "hint-2-after-press");
    tobble::solver::Tiles moved = position;
    QVERIFY(tobble::solver::applyPresses(moved, {tile}));
    QVERIFY(boardOf(after) == moved);
    QCOMPARE(int(tobble::solver::solve(tables, moved).presses.size()), distance - 1);

    // a second hint shows again, as quickly as the solver answers
    keyIn(m_window, QPoint(430, 200), {"h"});
    QImage again;
    QVERIFY(QTest::qWaitFor([&] { again = grab(); return !flashCentre(again).isNull(); }, 5000));
    saveShot(again, "hint-3-next-flash");
}

QTEST_MAIN(TestHintEndToEnd)
#include "tst_e2e_hint.moc"
