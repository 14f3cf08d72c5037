// The game clock's arithmetic: seconds of play from two times of day.
#pragma once

#include <cstdint>

namespace tobble {

// Seconds elapsed since `startTime` (whole seconds since midnight) at `now`, never negative:
// a game that runs past midnight keeps counting up, and the half second that the rounding of
// the start time can put the first readings below zero shows as 0.
double elapsedSeconds(float now, int32_t startTime);

// Seconds from one time of day to a later one, across midnight when the later reads less.
double secondsBetween(float from, float to);

}  // namespace tobble
