// The rules of one game, step by step as it is played.
#include "game/Game.h"

#include "game/GameClock.h"

#include <cmath>

namespace tobble {

bool operator==(const GameState& a, const GameState& b)
{
    return a.board == b.board && a.HitCount == b.HitCount && a.blnGameOn == b.blnGameOn
        && a.blnCheckComplete == b.blnCheckComplete && a.StartTime == b.StartTime
        && a.ShuffleMoves == b.ShuffleMoves && a.ReplayStep == b.ReplayStep && a.WinTime == b.WinTime
        && a.ElapsedBefore == b.ElapsedBefore && a.PausedSeconds == b.PausedSeconds && a.PausedAt == b.PausedAt
        && a.HintsUsed == b.HintsUsed && a.Undos == b.Undos && a.Trail == b.Trail;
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
    // Nothing of the last game carries over: no pause, hints, undos or moves to take back.
    m_s.ElapsedBefore = 0;
    m_s.PausedSeconds = 0;
    m_s.PausedAt = -1;
    m_s.HintsUsed = 0;
    m_s.Undos = 0;
    m_s.Trail.clear();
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
        m_s.Trail.clear();
        return ReplayTick{true, -1};
    }
    return ReplayTick{false, ShuffleMove(m_s.ReplayStep)};
}

TilePress Game::pressTile(int16_t index, float now)
{
    if (!m_s.blnGameOn || isPaused() || index < 0 || index >= kTileCount)
        return TilePress{};
    const TilePress press = slide(index, now);
    // The player's moves are kept for undo; the scramble's are not.
    if (m_s.blnCheckComplete && press.move.moves())
        m_s.Trail.push_back(index);
    return press;
}

TilePress Game::undo(float now)
{
    if (!canUndo())
        return TilePress{};
    const int16_t index = m_s.Trail.back();
    m_s.Trail.pop_back();
    m_s.Undos = nextHitCount(m_s.Undos);
    return slide(index, now);
}

TilePress Game::slide(int16_t index, float now)
{
    TilePress press;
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

bool Game::pause(float now)
{
    if (!isInPlay() || isPaused())
        return false;
    m_s.PausedAt = now;
    return true;
}

bool Game::goOn(float now)
{
    if (!isPaused())
        return false;
    m_s.PausedSeconds += secondsBetween(m_s.PausedAt, now);
    m_s.PausedAt = -1;
    return true;
}

double Game::elapsedAt(float now) const
{
    // A paused clock reads what it read when the pause began.
    const float reading = isPaused() ? m_s.PausedAt : now;
    const double elapsed = m_s.ElapsedBefore + elapsedSeconds(reading, m_s.StartTime) - m_s.PausedSeconds;
    return elapsed < 0 ? 0.0 : elapsed;
}

double Game::winningSeconds() const
{
    return m_s.WinTime < 0 ? -1.0 : elapsedAt(m_s.WinTime);
}

SavedPlay Game::saved(float now) const
{
    SavedPlay kept;
    kept.tiles = solverPosition();
    kept.hits = m_s.HitCount;
    kept.seconds = elapsedAt(now);
    kept.hints = m_s.HintsUsed;
    kept.undos = m_s.Undos;
    for (int16_t index : m_s.Trail)
        kept.trail.push_back(index + 1);
    return kept;
}

std::optional<Game> Game::resumed(const SavedPlay& kept, float now, std::string& problem)
{
    problem = solver::positionProblem(kept.tiles);
    if (problem.empty() && kept.tiles == solver::goalTiles())
        problem = "the board is already solved";
    const auto inRange = [](double v, double top) { return v >= 0 && v <= top; };
    if (problem.empty()
        && (!inRange(kept.hits, INT16_MAX) || !inRange(kept.hints, INT16_MAX) || !inRange(kept.undos, INT16_MAX)
            || !(kept.seconds >= 0 && kept.seconds < 86400.0 * 365) || kept.trail.size() > std::size_t(INT16_MAX)))
        problem = "a count or the clock is out of range";
    if (problem.empty()) {
        // Undo walks these moves back: each, from the last, must lie beside the gap.
        solver::Tiles back = kept.tiles;
        const std::vector<int> reversed(kept.trail.rbegin(), kept.trail.rend());
        if (!solver::applyPresses(back, reversed))
            problem = "the moves kept for undo do not fit the board";
    }
    if (!problem.empty())
        return std::nullopt;

    GameState s;
    s.board.reset();
    for (int cell = 0; cell < 16; ++cell) {
        const GridPos pos{int16_t(cell / kGridSize + 1), int16_t(cell % kGridSize + 1)};
        const int tile = kept.tiles[std::size_t(cell)];
        if (tile == 0)
            s.board.EmptyPos = pos;
        else
            s.board.at(IndexToPos(int16_t(tile - 1))) = pos;
    }
    s.HitCount = int16_t(kept.hits);
    s.blnGameOn = true;
    s.blnCheckComplete = true;
    // The clock counts from the whole second before `now` (never after it: a start after `now`
    // reads as zero, which would lose the fraction), and carries what it read before.
    s.StartTime = static_cast<int32_t>(std::floor(now));
    s.ElapsedBefore = kept.seconds - elapsedSeconds(now, s.StartTime);
    s.HintsUsed = int16_t(kept.hints);
    s.Undos = int16_t(kept.undos);
    for (int tile : kept.trail)
        s.Trail.push_back(int16_t(tile - 1));
    return Game(s);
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
