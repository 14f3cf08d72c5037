// What the game's files take of a game's deal. The files know neither the game nor the solver,
// so they keep the bounds themselves: a value outside them is not one the game wrote.
#pragma once

namespace tobble::deals {

// A game dealt by the eleven scramble scripts: what every file written before deals meant.
constexpr int kDesigned = 0;
// The farthest from home a deal is dealt.
constexpr int kHardest = 64;
// No arrangement of the fifteen tiles needs more moves than this to solve.
constexpr int kLongestSolution = 80;

}  // namespace tobble::deals
