// Everything the main window remembers about the game in progress, as plain data.
#pragma once

#include "board/Board.h"
#include "board/ScrambleScripts.h"

#include <cstdint>

namespace tobble {

// Jobs of the main window's single deferred-job timer.
enum Timer3Job : int32_t {
    JobNone = 0,
    JobStop = 1,           // a tile took the focus: just stop the timer
    JobPressRelease = 2,   // second half of a command-bar press
    JobReplayPress = 3,    // one press of the scramble replay
    JobReplayRearm = 4,    // the pause between two replay presses
};

// The main window's state; every member starts at zero, false or empty.
struct GameState {
    int16_t GridSize = 0;
    int16_t TileCount = 0;
    float TileWidth = 0;   // twips
    float TileHeight = 0;  // twips
    Board board;           // TilePos and EmptyPos
    bool blnBoardLoaded = false;
    bool blnGameOn = false;
    bool blnCheckComplete = false;
    int16_t HitCount = 0;
    int32_t StartTime = 0;  // whole seconds since midnight when the last scramble began
    bool blnKeysEnabled = false;
    int16_t ShuffleMoves[kScriptLength + 1] = {};  // positions 1..49
    int16_t ReplayStep = 0;
    int32_t Timer3Mode = JobNone;
    int16_t PressedButton = 0;
    bool blnShowNumber = false;
};

// The hit counter stops at the top of its 16-bit range instead of wrapping round.
inline int16_t nextHitCount(int16_t hits) { return hits < INT16_MAX ? static_cast<int16_t>(hits + 1) : hits; }

}  // namespace tobble
