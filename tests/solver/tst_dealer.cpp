// Deals of an exact difficulty: each is exactly as far from home as asked, proven by solving it
// again, and no deal comes twice in a row.
#include "solver/Dealer.h"
#include "solver/Solver.h"

#include <QDir>
#include <QElapsedTimer>
#include <QTest>
#include <set>

using namespace tobble::solver;

class TestDealer : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void dealIsExactlyThatFar_data();
    void dealIsExactlyThatFar();
    void scrambleGivesNothingAway_data();
    void scrambleGivesNothingAway();
    void proofOfNoShortSolution_data();
    void proofOfNoShortSolution();
    void outOfRangeIsRefused_data();
    void outOfRangeIsRefused();
    void noDealTwiceInARow();
    void randomBoardsAreSolvable();

private:
    PatternDatabase db_;
};

void TestDealer::initTestCase()
{
    // The solver's test keeps its tables in the same place.
    const QString path = QDir::tempPath() + QStringLiteral("/tobble-tst-solver/pattern-tables.bin");
    db_ = PatternDatabase::loadOrBuild(path.toStdString());
    QVERIFY(!db_.empty());
}

namespace {

// Deals of every kind of draw: a walk from home (up to 30 moves) and a random board, near and far.
void tableOfDeals()
{
    QTest::addColumn<int>("moves");
    QTest::addColumn<int>("seed");
    for (int moves : {1, 2, 7, 20, 30, 31, 40, 50, 55, 60})
        for (int seed : {1, 2, 3})
            QTest::addRow("%d moves, seed %d", moves, seed) << moves << seed;
}

}  // namespace

void TestDealer::dealIsExactlyThatFar_data()
{
    tableOfDeals();
}

void TestDealer::dealIsExactlyThatFar()
{
    QFETCH(int, moves);
    QFETCH(int, seed);
    std::mt19937_64 random(static_cast<uint64_t>(seed));
    const std::optional<Deal> deal = dealExactly(db_, moves, random);
    QVERIFY(deal);
    QCOMPARE(deal->moves, moves);
    QVERIFY(positionProblem(deal->tiles).empty());
    const Solution proof = solve(db_, deal->tiles);
    QVERIFY(proof.optimal);
    QCOMPARE(int(proof.presses.size()), moves);
    // Its solution solves it, and played backwards leads from the solved board to it.
    Tiles solved = deal->tiles;
    QCOMPARE(int(deal->solution.size()), moves);
    QVERIFY(applyPresses(solved, deal->solution));
    QCOMPARE(solved, goalTiles());
    Tiles scrambled = goalTiles();
    QVERIFY(applyPresses(scrambled, std::vector<int>(deal->solution.rbegin(), deal->solution.rend())));
    QCOMPARE(scrambled, deal->tiles);
}

void TestDealer::scrambleGivesNothingAway_data()
{
    tableOfDeals();
}

// The scramble ends on the deal, but neither its start nor its end tells the deal's solution: it
// meets the deal only at its last press, and that press undone goes one move farther from home,
// so it is no move of any shortest solution (the scramble was once the solution pressed
// backwards, whose last press undone was always the first hint).
void TestDealer::scrambleGivesNothingAway()
{
    QFETCH(int, moves);
    QFETCH(int, seed);
    std::mt19937_64 random(static_cast<uint64_t>(seed));
    const std::optional<Deal> deal = dealExactly(db_, moves, random);
    QVERIFY(deal);
    QVERIFY(int(deal->scramble.size()) >= moves + 2);
    QVERIFY(int(deal->scramble.size()) <= moves + 2 * kScrambleWalk);
    QVERIFY(int(deal->scramble.size()) <= kMaxScramblePresses);
    Tiles board = goalTiles();
    for (std::size_t i = 0; i < deal->scramble.size(); ++i) {
        QVERIFY2(applyPresses(board, {deal->scramble[i]}), "every press of the scramble moves a tile");
        if (i + 1 < deal->scramble.size())
            QVERIFY2(board != deal->tiles, "the scramble meets the deal before its end");
    }
    QCOMPARE(board, deal->tiles);
    QVERIFY(deal->scramble != std::vector<int>(deal->solution.rbegin(), deal->solution.rend()));

    Tiles undone = deal->tiles;
    QVERIFY(applyPresses(undone, {deal->scramble.back()}));
    SolveLimits noShorter;
    noShorter.longest = moves - 1;
    if (moves > 1) {
        const Solution proof = solve(db_, undone, noShorter);
        QVERIFY2(!proof.found && proof.lowerBound > moves - 1, "the last press undone is a move of a shortest solution");
    }
    if (moves <= 31) {
        const Solution solved = solve(db_, undone);
        QVERIFY(solved.optimal);
        QCOMPARE(int(solved.presses.size()), moves + 1);
    }
}

void TestDealer::proofOfNoShortSolution_data()
{
    QTest::addColumn<int>("moves");
    QTest::addColumn<int>("longest");
    QTest::addColumn<bool>("found");
    QTest::newRow("one short of a 20") << 20 << 19 << false;
    QTest::newRow("two short of a 20") << 20 << 18 << false;
    QTest::newRow("exactly a 20") << 20 << 20 << true;
    QTest::newRow("room to spare") << 20 << 30 << true;
    QTest::newRow("one short of a 45") << 45 << 44 << false;
    QTest::newRow("exactly a 45") << 45 << 45 << true;
}

// A search for the proof alone (SolveLimits::longest): no solution up to that length, and a
// lower bound above it, or the shortest solution when there is one that short.
void TestDealer::proofOfNoShortSolution()
{
    QFETCH(int, moves);
    QFETCH(int, longest);
    QFETCH(bool, found);
    std::mt19937_64 random(static_cast<uint64_t>(moves));
    const std::optional<Deal> deal = dealExactly(db_, moves, random);
    QVERIFY(deal);
    SolveLimits limits;
    limits.longest = longest;
    const Solution proof = solve(db_, deal->tiles, limits);
    QCOMPARE(proof.found, found);
    if (found) {
        QVERIFY(proof.optimal);
        QCOMPARE(int(proof.presses.size()), moves);
    } else {
        QVERIFY(proof.presses.empty());
        QVERIFY(proof.lowerBound > longest);
    }
}

void TestDealer::outOfRangeIsRefused_data()
{
    QTest::addColumn<int>("moves");
    QTest::newRow("none") << 0;
    QTest::newRow("negative") << -3;
    QTest::newRow("beyond the longest") << kMaxDealMoves + 1;
}

void TestDealer::outOfRangeIsRefused()
{
    QFETCH(int, moves);
    std::mt19937_64 random(7);
    QVERIFY(!dealExactly(db_, moves, random));
    QVERIFY(!dealExactly(PatternDatabase{}, 10, random));  // no tables, no proof
}

void TestDealer::noDealTwiceInARow()
{
    // One move from home there are only two boards: a run of deals alternates between them.
    std::mt19937_64 random(11);
    std::optional<Deal> last = dealExactly(db_, 1, random);
    QVERIFY(last);
    std::set<Tiles> seen{last->tiles};
    for (int i = 0; i < 20; ++i) {
        const std::optional<Deal> next = dealExactly(db_, 1, random, &last->tiles);
        QVERIFY(next);
        QVERIFY(next->tiles != last->tiles);
        seen.insert(next->tiles);
        last = next;
    }
    QCOMPARE(int(seen.size()), 2);
    // Farther out, fifty deals are fifty different boards.
    std::set<Tiles> far;
    for (int i = 0; i < 50; ++i)
        far.insert(dealExactly(db_, 25, random)->tiles);
    QCOMPARE(int(far.size()), 50);
}

void TestDealer::randomBoardsAreSolvable()
{
    std::mt19937_64 random(5);
    for (int i = 0; i < 500; ++i)
        QVERIFY(positionProblem(randomSolvable(random)).empty());
}

QTEST_APPLESS_MAIN(TestDealer)
#include "tst_dealer.moc"
