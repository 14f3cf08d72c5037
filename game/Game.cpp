// The rules of one game, step by step as it is played.
#include "game/Game.h"

#include "game/GameClock.h"

#include <cmath>

namespace tobble {

bool operator==(const GameState& a, const GameState& b)
{
    return a.board == b.board && a.HitCount == b.HitCount && a.blnGameOn == b.blnGameOn
        && a.blnCheckComplete == b.blnCheckComplete && a.StartTime == b.StartTime
        && a.ShuffleMoves == b.ShuffleMoves && a.ReplayStep == b.ReplayStep && a.WinTime == b.WinTime;
}

void Game::beginScramble(float now)
{
    // On first: a game finished in the moment before this scramble must not turn the replay's
    // presses into questions about a new game.
    m_s.blnGameOn = true;
    m_s.board.reset();
    m_s.blnCheckComplete = false;
    m_s.StartTime = static_cast<int32_t>(std::nearbyint(now));
    // Every replay starts from its first press.
    m_s.ReplayStep = 0;
    m_s.WinTime = -1;
}

void Game::SetShuffleMoves(const ScrambleScript& moves)
{
    for (int i = 0; i < kScriptLength; ++i)
        m_s.ShuffleMoves[static_cast<std::size_t>(i + 1)] = moves[static_cast<std::size_t>(i)];
}

ReplayTick Game::nextReplayStep()
{
    m_s.ReplayStep = static_cast<int16_t>(m_s.ReplayStep + 1);
    if (m_s.ReplayStep == kScriptLength + 1) {
        // The scramble's presses were hits like any other; play starts from none, and from now
        // on a solved board finishes the game.
        m_s.ReplayStep = 0;
        m_s.HitCount = 0;
        m_s.blnCheckComplete = true;
        return ReplayTick{true, -1};
    }
    return ReplayTick{false, ShuffleMove(m_s.ReplayStep)};
}

TilePress Game::pressTile(int16_t index, float now)
{
    TilePress press;
    if (!m_s.blnGameOn || index < 0 || index >= kTileCount)
        return press;
    press.counted = true;
    m_s.HitCount = nextHitCount(m_s.HitCount);
    press.home = IndexToPos(index);
    press.from = m_s.board.at(press.home);
    press.move = NeighbourMove(press.from, m_s.board.EmptyPos);
    m_s.board.applyMove(press.move, press.home, press.from);
    press.completes = m_s.blnCheckComplete && m_s.board.allHome();
    if (press.completes)
        m_s.WinTime = now;
    return press;
}

double Game::elapsedAt(float now) const
{
    return elapsedSeconds(now, m_s.StartTime);
}

double Game::winningSeconds() const
{
    return m_s.WinTime < 0 ? -1.0 : elapsedAt(m_s.WinTime);
}

solver::Tiles Game::solverPosition() const
{
    solver::Tiles tiles{};
    for (int16_t i = 0; i < 15; ++i) {
        const GridPos cell = m_s.board.cellOf(i);
        tiles[std::size_t((cell.Row - 1) * kGridSize + (cell.Col - 1))] = uint8_t(i + 1);
    }
    const GridPos gap = m_s.board.EmptyPos;
    tiles[std::size_t((gap.Row - 1) * kGridSize + (gap.Col - 1))] = 0;
    return tiles;
}

}  // namespace tobble
