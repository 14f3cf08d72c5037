// Dealing: the time to a deal of each level and of the hardest deal on one core (median and slowest
// of fifty), its scramble included, beside the time of one optimal solve of a Korf instance measured
// in the same run, interleaved; the scrambles' lengths; and how far from home the eleven designed
// scrambles leave the board, next to the levels.
#include "board/ScrambleScripts.h"
#include "game/Difficulty.h"
#include "game/Game.h"
#include "bench/DealInputs.h"
#include "solver/Dealer.h"
#include "solver/Solver.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

using namespace tobble;
using namespace tobble::solver;
using Clock = std::chrono::steady_clock;

namespace {

double seconds(Clock::duration d) { return std::chrono::duration<double>(d).count(); }

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : (v.size() % 2 ? v[v.size() / 2] : (v[v.size() / 2 - 1] + v[v.size() / 2]) / 2);
}

// The board a designed scramble leaves, played as the game plays it.
Tiles designedBoard(const ScrambleScript& script)
{
    Game game;
    game.beginScramble(0);
    game.setScramble(script);
    for (ReplayTick tick = game.nextReplayStep(); !tick.finished; tick = game.nextReplayStep())
        game.pressTile(tick.tile, 0);
    return game.solverPosition();
}

}  // namespace

int main(int argc, char** argv)
{
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 50;
    tobble::bench::DealInputs inputs;
    if (!inputs.load(TOBBLE_KORF100))
        return 1;
    const auto& korf = inputs.korf;
    const PatternDatabase& tables = inputs.tables;
    // The reference: Korf's instance 16 (42 moves), solved optimally.
    const Tiles reference = korf[15].tiles;

    // The menu's levels, then the hardest deal the command line can ask for.
    std::vector<DifficultyLevel> levels(kDifficultyLevels.begin(), kDifficultyLevels.end());
    levels.push_back({"hardest", kMaxDealMoves});
    std::mt19937_64 random(2026);
    std::vector<std::vector<double>> dealTimes(levels.size());
    std::vector<std::vector<int>> scrambleLengths(levels.size());
    std::vector<int> boardsSolved(levels.size());
    std::vector<double> referenceTimes;
    bool allExact = true;
    for (int run = 0; run < runs; ++run) {
        for (std::size_t level = 0; level < levels.size(); ++level) {
            const auto begin = Clock::now();
            const std::optional<Deal> deal = dealExactly(tables, levels[level].moves, random);
            dealTimes[level].push_back(seconds(Clock::now() - begin));
            allExact = allExact && deal && deal->moves == levels[level].moves;
            boardsSolved[level] += deal ? deal->boardsSolved : 0;
            scrambleLengths[level].push_back(deal ? int(deal->scramble.size()) : 0);
        }
        const auto begin = Clock::now();
        const Solution solved = solve(tables, reference);
        referenceTimes.push_back(seconds(Clock::now() - begin));
        allExact = allExact && solved.optimal && int(solved.presses.size()) == korf[15].optimal;
    }

    std::printf("deals on one core, %d of each level (reference: one optimal solve of Korf #16, %d moves: median %.4f s)\n",
                runs, korf[15].optimal, median(referenceTimes));
    for (std::size_t level = 0; level < levels.size(); ++level) {
        const auto& times = dealTimes[level];
        const double slowest = *std::max_element(times.begin(), times.end());
        auto& lengths = scrambleLengths[level];
        std::sort(lengths.begin(), lengths.end());
        std::printf("  %-7s %2d moves: median %.4f s (%.2fx the reference), slowest %.4f s (%.2fx), %.1f boards solved a deal,"
                    " scrambled in %d to %d presses (median %d)\n",
                    levels[level].name, levels[level].moves, median(times), median(times) / median(referenceTimes), slowest,
                    slowest / median(referenceTimes), double(boardsSolved[level]) / runs, lengths.front(), lengths.back(),
                    lengths[lengths.size() / 2]);
    }

    std::printf("designed scrambles, shortest solutions:");
    std::vector<int> lengths;
    for (const ScrambleScript& script : kScrambleScripts) {
        const Solution solved = solve(tables, designedBoard(script));
        lengths.push_back(int(solved.presses.size()));
        std::printf(" %d", lengths.back());
    }
    std::sort(lengths.begin(), lengths.end());
    std::printf(" (from %d to %d, median %d)\n", lengths.front(), lengths.back(), lengths[lengths.size() / 2]);
    std::printf("levels:");
    for (const DifficultyLevel& level : kDifficultyLevels)
        std::printf(" %s %d", level.name, level.moves);
    std::printf("\nevery deal exactly its level and every reference solve optimal: %s\n", allExact ? "yes" : "NO");
    return allExact ? 0 : 1;
}
