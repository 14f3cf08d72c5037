// How hard a new game's deal is: as the game was designed (one of the eleven scramble scripts),
// or a random board exactly so many moves from home, proven by the solver.
#pragma once

#include <array>

namespace tobble {

// 0 stands for "as designed"; any other value is the exact number of moves of a deal.
constexpr int kDesignedDeal = 0;

// The levels the board's menu offers, from the easiest; the command line takes any distance the
// dealer supports.
struct DifficultyLevel {
    const char* name;  // the level's name (translated with the main window's texts)
    int moves;
};
constexpr std::array<DifficultyLevel, 4> kDifficultyLevels = {{
    {"Easy", 20},
    {"Medium", 35},
    {"Hard", 50},
    {"Expert", 60},
}};

}  // namespace tobble
