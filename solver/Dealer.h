// Deals of an exact difficulty: random boards whose shortest solution is exactly so many moves,
// proven by the solver.
#pragma once

#include "solver/PatternDatabase.h"
#include "solver/Puzzle.h"

#include <atomic>
#include <cstdint>
#include <optional>
#include <random>
#include <vector>

namespace tobble::solver {

// The distances a deal can be asked for.
constexpr int kMinDealMoves = 1;
constexpr int kMaxDealMoves = 64;

struct Deal {
    Tiles tiles{};
    int moves = 0;          // the shortest solution's length: exactly what was asked
    int boardsSolved = 0;   // how many random boards were solved to find it
    std::vector<int> solution;  // a shortest solution: the tiles to press, `moves` of them
};


// A random board exactly `moves` moves from the solved one. A random board at least that far is
// solved optimally and followed along its shortest solution until `moves` are left: every board
// on a shortest path is exactly one move nearer home than the one before it. Never returns
// `avoid` (the last deal, so that no deal comes twice in a row). Nothing when `moves` is out of
// range, the tables are empty or `cancel` was set.
std::optional<Deal> dealExactly(const PatternDatabase& tables, int moves, std::mt19937_64& random,
                                const Tiles* avoid = nullptr, const std::atomic<bool>* cancel = nullptr);

// A uniformly random solvable board.
Tiles randomSolvable(std::mt19937_64& random);

}  // namespace tobble::solver
