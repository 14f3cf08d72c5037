// Deals of an exact difficulty.
#include "solver/Dealer.h"

#include "solver/Solver.h"

#include <algorithm>
#include <chrono>
#include <numeric>

namespace tobble::solver {

namespace {

constexpr std::chrono::milliseconds kProofBudget{1500};

// Random walks of this many moves (no move straight back) reach far enough for short deals and
// are solved in no time; longer deals start from a random board of all the solvable ones.
int walkLengthFor(int moves)
{
    return moves <= 30 ? 2 * moves + 10 : 0;
}

Tiles randomWalk(int length, std::mt19937_64& random)
{
    Tiles tiles = goalTiles();
    int last = 0;
    for (int i = 0; i < length; ++i) {
        std::vector<int> tilesBeside = pressableTiles(tiles);
        tilesBeside.erase(std::remove(tilesBeside.begin(), tilesBeside.end(), last), tilesBeside.end());
        const int tile = tilesBeside[std::uniform_int_distribution<std::size_t>(0, tilesBeside.size() - 1)(random)];
        applyPresses(tiles, {tile});
        last = tile;
    }
    return tiles;
}

// Among a few random boards, the one the tables reckon farthest from home: for the longest deals
// most random boards are too near, and solving one costs far more than drawing it.
Tiles farBoard(int moves, const PatternDatabase& tables, std::mt19937_64& random)
{
    const int draws = moves >= 56 ? 12 : moves >= 50 ? 4 : 1;
    Tiles best = randomSolvable(random);
    int bestBound = tables.heuristic(best);
    for (int i = 1; i < draws; ++i) {
        const Tiles other = randomSolvable(random);
        const int bound = tables.heuristic(other);
        if (bound > bestBound) {
            best = other;
            bestBound = bound;
        }
    }
    return best;
}

}  // namespace

Tiles randomSolvable(std::mt19937_64& random)
{
    Tiles tiles{};
    std::iota(tiles.begin(), tiles.end(), uint8_t(0));
    std::shuffle(tiles.begin(), tiles.end(), random);
    if (!positionProblem(tiles).empty()) {
        // Half of all arrangements cannot be solved; swapping two tiles (never the gap) turns
        // one into a solvable one.
        const auto first = std::find_if(tiles.begin(), tiles.end(), [](uint8_t t) { return t != 0; });
        const auto second = std::find_if(first + 1, tiles.end(), [](uint8_t t) { return t != 0; });
        std::iter_swap(first, second);
    }
    return tiles;
}

std::optional<Deal> dealExactly(const PatternDatabase& tables, int moves, std::mt19937_64& random, const Tiles* avoid,
                                const std::atomic<bool>* cancel)
{
    if (moves < kMinDealMoves || moves > kMaxDealMoves || tables.empty())
        return std::nullopt;
    Deal deal;
    deal.moves = moves;
    for (;;) {
        if (cancel && cancel->load())
            return std::nullopt;
        const int walk = walkLengthFor(moves);
        const Tiles start = walk > 0 ? randomWalk(walk, random) : farBoard(moves, tables, random);
        // A board whose shortest solution takes long to prove is put back and another drawn: the
        // odd hard one would hold a deal up for half a minute, and a fresh board costs nothing.
        const Solution solution = solve(tables, start, SolveLimits{kProofBudget, cancel, nullptr});
        ++deal.boardsSolved;
        if (!solution.found || !solution.optimal || int(solution.presses.size()) < moves)
            continue;
        // Along the shortest solution until `moves` are left.
        Tiles tiles = start;
        const std::vector<int> path(solution.presses.begin(),
                                    solution.presses.begin() + std::ptrdiff_t(solution.presses.size() - std::size_t(moves)));
        applyPresses(tiles, path);
        if (avoid && tiles == *avoid)
            continue;
        deal.tiles = tiles;
        deal.solution.assign(solution.presses.end() - std::ptrdiff_t(moves), solution.presses.end());
        return deal;
    }
}

}  // namespace tobble::solver
