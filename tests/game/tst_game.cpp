// One game without any window: presses, hits, the scramble's replay, completion and the clock.
#include "game/Game.h"
#include "game/GameClock.h"

#include <QTest>

using namespace tobble;

Q_DECLARE_METATYPE(tobble::GridPos)

namespace {

// A game that is on, on the solved board, as a command-bar press leaves it before any scramble.
Game gameOn()
{
    Game game;
    game.commandPressed();
    return game;
}

// Plays a whole scramble the way the window's replay does: each step presses the tile it names.
Game scrambled(int script, float now = 36000.0f)
{
    Game game;
    game.beginScramble(now);
    game.SetShuffleMoves(kScrambleScripts[std::size_t(script)]);
    for (ReplayTick tick = game.nextReplayStep(); !tick.finished; tick = game.nextReplayStep())
        game.pressTile(tick.tile, now);
    return game;
}

}  // namespace

class TestGame : public QObject {
    Q_OBJECT
private slots:
    void pressMoves_data();
    void pressMoves();
    void hitCountStopsAtMaximum();
    void pressWithoutGameChangesNothing_data();
    void pressWithoutGameChangesNothing();
    void scrambleReplaysScript_data();
    void scrambleReplaysScript();
    void noCompletionDuringReplay();
    void beginScrambleStartsAfresh();
    void completionNeedsArmedTestAndSolvedBoard();
    void winningPressKeepsItsTime();
    void commandPressPutsFinishedGameOn();
    void solverPosition();
    void copiesCompareAndRestore();
    void elapsed_data();
    void elapsed();
};

void TestGame::pressMoves_data()
{
    QTest::addColumn<int>("tile");
    QTest::addColumn<GridPos>("cell");
    QTest::addColumn<GridPos>("gap");
    QTest::addColumn<bool>("moves");
    QTest::newRow("tile 11 slides down") << 11 << GridPos{4, 4} << GridPos{3, 4} << true;
    QTest::newRow("tile 14 slides right") << 14 << GridPos{4, 4} << GridPos{4, 3} << true;
    QTest::newRow("tile 0 stays") << 0 << GridPos{1, 1} << GridPos{4, 4} << false;
    QTest::newRow("tile 12, two away in the row, stays") << 12 << GridPos{4, 1} << GridPos{4, 4} << false;
    QTest::newRow("tile 13 between, stays") << 13 << GridPos{4, 2} << GridPos{4, 4} << false;
}

// Every press counts a hit, moving or not; only a neighbour of the gap moves, into the gap.
void TestGame::pressMoves()
{
    QFETCH(int, tile);
    QFETCH(GridPos, cell);
    QFETCH(GridPos, gap);
    QFETCH(bool, moves);
    Game game = gameOn();
    const TilePress press = game.pressTile(int16_t(tile), 100.0f);
    QVERIFY(press.counted);
    QCOMPARE(game.HitCount(), int16_t(1));
    QCOMPARE(game.board().cellOf(int16_t(tile)), cell);
    QCOMPARE(game.board().EmptyPos, gap);
    QCOMPARE(press.home, IndexToPos(int16_t(tile)));
    QCOMPARE(press.from, IndexToPos(int16_t(tile)));
    QCOMPARE(press.move.moves(), moves);
    QVERIFY(!press.completes);  // the completion test is not armed before a scramble
    QVERIFY(game.blnGameOn());
}

void TestGame::hitCountStopsAtMaximum()
{
    GameState state;
    state.blnGameOn = true;
    state.HitCount = 32766;
    Game game(state);
    game.pressTile(0, 0);
    game.pressTile(0, 0);
    QCOMPARE(game.HitCount(), int16_t(32767));
}

void TestGame::pressWithoutGameChangesNothing_data()
{
    QTest::addColumn<bool>("on");
    QTest::addColumn<int>("tile");
    QTest::newRow("no game on, beside the gap") << false << 11;
    QTest::newRow("game on, no such tile") << true << 16;
    QTest::newRow("game on, negative index") << true << -1;
}

// A press the game cannot take (no game on, or no such tile) counts no hit and moves nothing.
void TestGame::pressWithoutGameChangesNothing()
{
    QFETCH(bool, on);
    QFETCH(int, tile);
    GameState state;
    state.blnGameOn = on;
    state.blnCheckComplete = true;
    state.HitCount = 5;
    Game game(state);
    const TilePress press = game.pressTile(int16_t(tile), 1.0f);
    QVERIFY(!press.counted);
    QVERIFY(!press.move.moves());
    QVERIFY(!press.completes);
    QVERIFY(game == Game(state));
}

void TestGame::scrambleReplaysScript_data()
{
    QTest::addColumn<int>("script");
    QTest::addColumn<GridPos>("gap");
    static const GridPos gaps[] = {{1, 2}, {2, 1}, {2, 2}, {3, 3}, {3, 2}, {4, 1}, {2, 1}, {2, 3}, {3, 2}, {4, 3}, {1, 4}};
    for (int k = 0; k < kScriptCount; ++k)
        QTest::newRow(qPrintable(QStringLiteral("script %1").arg(k))) << k << gaps[k];
}

// The replay makes the script's 49 presses in order, counting them as hits, then play starts
// from no hits with the completion test armed.
void TestGame::scrambleReplaysScript()
{
    QFETCH(int, script);
    QFETCH(GridPos, gap);
    Game game;
    game.beginScramble(500.0f);
    game.SetShuffleMoves(kScrambleScripts[std::size_t(script)]);
    for (int step = 1; step <= kScriptLength; ++step) {
        const ReplayTick tick = game.nextReplayStep();
        QVERIFY(!tick.finished);
        QCOMPARE(tick.tile, kScrambleScripts[std::size_t(script)][std::size_t(step - 1)]);
        QCOMPARE(game.ReplayStep(), int16_t(step));
        game.pressTile(tick.tile, 500.0f);
        QCOMPARE(game.HitCount(), int16_t(step));
        QVERIFY(!game.isInPlay());
    }
    const ReplayTick last = game.nextReplayStep();
    QVERIFY(last.finished);
    QCOMPARE(game.HitCount(), int16_t(0));
    QCOMPARE(game.ReplayStep(), int16_t(0));
    QVERIFY(game.blnCheckComplete());
    QVERIFY(game.isInPlay());
    QCOMPARE(game.board().EmptyPos, gap);
    QVERIFY(!game.board().allHome());
}

// Script 8 passes through the solved board after its second press: that is no finish.
void TestGame::noCompletionDuringReplay()
{
    Game game;
    game.beginScramble(0);
    game.SetShuffleMoves(kScrambleScripts[8]);
    bool passedHome = false;
    for (ReplayTick tick = game.nextReplayStep(); !tick.finished; tick = game.nextReplayStep()) {
        QVERIFY(!game.pressTile(tick.tile, 0).completes);
        passedHome = passedHome || game.board().allHome();
    }
    QVERIFY(passedHome);
    QVERIFY(game.blnGameOn());
    QCOMPARE(game.winningSeconds(), -1.0);
}

// A new scramble begins from the solved board and its first press, whatever came before:
// a finished game, a replay cut short, a game on its way.
void TestGame::beginScrambleStartsAfresh()
{
    Game game = scrambled(3);
    game.pressTile(game.board().tileForKey(KeyDown) >= 0 ? game.board().tileForKey(KeyDown)
                                                         : game.board().tileForKey(KeyUp), 0);
    game.nextReplayStep();  // a replay cut short part-way leaves its step behind
    game.complete();
    game.beginScramble(1000.5f);
    QVERIFY(game.blnGameOn());
    QVERIFY(!game.blnCheckComplete());
    QVERIFY(game.board().allHome());
    QCOMPARE(game.board().EmptyPos, (GridPos{4, 4}));
    QCOMPARE(game.ReplayStep(), int16_t(0));
    QCOMPARE(game.StartTime(), int32_t(1000));  // the nearest whole second, a half to the even one
    game.beginScramble(1001.5f);
    QCOMPARE(game.StartTime(), int32_t(1002));
    game.beginScramble(1001.4f);
    QCOMPARE(game.StartTime(), int32_t(1001));
}

void TestGame::completionNeedsArmedTestAndSolvedBoard()
{
    // The scramble's own presses in reverse order bring every tile home; the press that does it
    // completes the game, and only that one.
    Game game = scrambled(0);
    const ScrambleScript& script = kScrambleScripts[0];
    int completions = 0;
    for (int p = kScriptLength - 1; p >= 0 && !game.board().allHome(); --p)
        completions += game.pressTile(script[std::size_t(p)], 0).completes ? 1 : 0;
    QVERIFY(game.board().allHome());
    QCOMPARE(completions, 1);
    // The game stays on until the window has told the player; then it is over.
    QVERIFY(game.blnGameOn());
    game.complete();
    QVERIFY(!game.blnGameOn());
    QVERIFY(!game.isInPlay());
}

// The press that finishes the game keeps its time: the record's time is the clock at that press.
void TestGame::winningPressKeepsItsTime()
{
    GameState state;
    state.blnGameOn = true;
    state.blnCheckComplete = true;
    state.StartTime = 86390;  // ten seconds before midnight
    state.board.applyMove(NeighbourMove(GridPos{4, 3}, state.board.EmptyPos), GridPos{4, 3}, GridPos{4, 3});
    Game game(state);
    QCOMPARE(game.winningSeconds(), -1.0);
    QVERIFY(game.pressTile(14, 12.25f).completes);
    QCOMPARE(game.winningSeconds(), 22.25);
    QCOMPARE(game.elapsedAt(20.0f), 30.0);  // the clock reads on; the winning time stays
    QCOMPARE(game.winningSeconds(), 22.25);
}

// Any command-bar press puts the game on: a press on the solved board then finishes it again.
void TestGame::commandPressPutsFinishedGameOn()
{
    GameState state;
    state.blnCheckComplete = true;
    Game game(state);
    QVERIFY(!game.blnGameOn());
    game.commandPressed();
    QVERIFY(game.blnGameOn());
    QVERIFY(game.pressTile(0, 0).completes);
}

void TestGame::solverPosition()
{
    Game game = gameOn();
    QVERIFY(game.solverPosition() == solver::goalTiles());
    game.pressTile(11, 0);  // tile 12 slides down into the gap
    solver::Tiles expected = solver::goalTiles();
    std::swap(expected[11], expected[15]);
    QVERIFY(game.solverPosition() == expected);
    QVERIFY(solver::positionProblem(scrambled(7).solverPosition()).empty());
}

// A game is a value: a copy is equal until one of them is played, and a kept state restores it.
void TestGame::copiesCompareAndRestore()
{
    const Game original = scrambled(5, 4321.0f);
    Game copy = original;
    QVERIFY(copy == original);
    QVERIFY(Game(original.state()) == original);
    copy.pressTile(copy.board().tileForKey(KeyLeft) >= 0 ? copy.board().tileForKey(KeyLeft)
                                                         : copy.board().tileForKey(KeyRight), 0);
    QVERIFY(copy != original);
    GameState changed = original.state();
    changed.StartTime += 1;
    QVERIFY(Game(changed) != original);
    changed = original.state();
    changed.ShuffleMoves[49] = 0;
    QVERIFY(Game(changed) != original);
}

void TestGame::elapsed_data()
{
    QTest::addColumn<float>("now");
    QTest::addColumn<int>("start");
    QTest::addColumn<double>("seconds");
    QTest::newRow("same day") << 36010.5f << 36000 << 10.5;
    // A restart while the clock runs: the start time rounded up puts the first readings just
    // below zero ("-.26", "-.16", "-.06" on the time line); a game just begun shows 0.
    QTest::newRow("start rounded up: first reading") << 100.74f << 101 << 0.0;
    QTest::newRow("start rounded up: third reading") << 100.94f << 101 << 0.0;
    QTest::newRow("start rounded up by the full half second") << 100.5f << 101 << 0.0;
    QTest::newRow("just past half a second below zero: midnight") << 100.25f << 101 << 86399.25;
    QTest::newRow("across midnight") << 5.0f << 86395 << 10.0;
    QTest::newRow("long game across midnight") << 3600.0f << 82800 << 7200.0;
    QTest::newRow("more than half a day across midnight") << 45000.0f << 82800 << 48600.0;
    QTest::newRow("started just before midnight") << 0.5f << 86400 << 0.5;
}

// The clock never reads a negative time: midnight crossings and the rounded start time.
void TestGame::elapsed()
{
    QFETCH(float, now);
    QFETCH(int, start);
    QFETCH(double, seconds);
    QCOMPARE(elapsedSeconds(now, start), seconds);
    GameState state;
    state.StartTime = start;
    QCOMPARE(Game(state).elapsedAt(now), seconds);
}

QTEST_APPLESS_MAIN(TestGame)
#include "tst_game.moc"
