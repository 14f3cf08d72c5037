// The board's rules, free of any window code.
#include "board/Board.h"

namespace tobble {

GridPos IndexToPos(int16_t index, int16_t gridSize)
{
    return GridPos{static_cast<int16_t>(index / gridSize + 1), static_cast<int16_t>(index % gridSize + 1)};
}

int16_t PosToIndex(GridPos home)
{
    return static_cast<int16_t>((home.Row - 1) * kGridSize + (home.Col - 1));
}

Move NeighbourMove(GridPos cur, GridPos empty)
{
    if (empty.Col == cur.Col && empty.Row == cur.Row + 1)
        return Move{static_cast<int16_t>(cur.Row + 1), 0};
    if (empty.Col == cur.Col && empty.Row == cur.Row - 1)
        return Move{static_cast<int16_t>(cur.Row - 1), 0};
    if (empty.Row == cur.Row && empty.Col == cur.Col + 1)
        return Move{0, static_cast<int16_t>(cur.Col + 1)};
    if (empty.Row == cur.Row && empty.Col == cur.Col - 1)
        return Move{0, static_cast<int16_t>(cur.Col - 1)};
    return Move{};
}

void Board::reset()
{
    for (int16_t r = 1; r <= kGridSize; ++r)
        for (int16_t c = 1; c <= kGridSize; ++c)
            TilePos[r][c] = GridPos{r, c};
    TilePos[0][0] = GridPos{};
    EmptyPos = GridPos{kGridSize, kGridSize};
}

void Board::applyMove(Move move, GridPos home, GridPos cur)
{
    if (!move.moves())
        return;
    at(home) = EmptyPos;
    EmptyPos = cur;
}

bool Board::allHome() const
{
    for (int16_t r = 1; r <= kGridSize; ++r)
        for (int16_t c = 1; c <= kGridSize; ++c)
            if (TilePos[r][c].Row != r || TilePos[r][c].Col != c)
                return false;
    return true;
}

int16_t Board::tileForKey(int16_t keyCode) const
{
    for (int16_t i = 0; i < kTileCount; ++i) {
        const GridPos cur = cellOf(i);
        bool vertical = false;
        if (keyCode == KeyDown && EmptyPos.Col == cur.Col && EmptyPos.Row == cur.Row + 1)
            vertical = true;
        if (keyCode == KeyUp && EmptyPos.Col == cur.Col && EmptyPos.Row == cur.Row - 1)
            vertical = true;
        if (vertical)
            return i;
        if (keyCode == KeyRight && EmptyPos.Row == cur.Row && EmptyPos.Col == cur.Col + 1)
            return i;
        if (keyCode == KeyLeft && EmptyPos.Row == cur.Row && EmptyPos.Col == cur.Col - 1)
            return i;
    }
    return -1;
}

int16_t Board::tileAt(GridPos cell) const
{
    if (cell == EmptyPos)
        return -1;
    // Tile 15 never moves from its record, so visible tiles are searched first.
    for (int16_t i = 0; i < kGapTile; ++i)
        if (cellOf(i) == cell)
            return i;
    return -1;
}

bool operator==(const Board& a, const Board& b)
{
    for (int16_t r = 1; r <= kGridSize; ++r)
        for (int16_t c = 1; c <= kGridSize; ++c)
            if (a.TilePos[r][c] != b.TilePos[r][c])
                return false;
    return a.EmptyPos == b.EmptyPos;
}

}  // namespace tobble
