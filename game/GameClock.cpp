// The game clock's arithmetic.
#include "game/GameClock.h"

namespace tobble {

double elapsedSeconds(float now, int32_t startTime)
{
    const double elapsed = static_cast<double>(now) - static_cast<double>(startTime);
    // Both readings are times of day, and the start time is rounded to the whole second: the
    // first readings of a game may lie up to half a second below zero, which is a game just
    // begun and shows as 0. Any reading further below zero means the game crossed midnight.
    if (elapsed < -0.5)
        return elapsed + 86400.0;
    if (elapsed < 0)
        return 0.0;
    return elapsed;
}

double secondsBetween(float from, float to)
{
    const double seconds = static_cast<double>(to) - static_cast<double>(from);
    return seconds < 0 ? seconds + 86400.0 : seconds;
}

}  // namespace tobble
