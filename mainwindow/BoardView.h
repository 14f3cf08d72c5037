// The board's tiles: building the sixteen buttons in the board box, moving them as the game says,
// and painting their faces from the picture frame.
#pragma once

#include "board/Board.h"
#include "controls/TileButton.h"
#include "tiles/TileFaces.h"

#include <QColor>
#include <functional>
#include <vector>

namespace tobble {

class PictureBox;

class BoardView {
public:
    // `box` holds the tiles; `wire` connects each tile as it is made; `scratch` is the hidden
    // surface whose size the faces are cut at.
    BoardView(PictureBox* box, PictureBox* scratch, QFont faceFont, std::function<void(TileButton*)> wire);

    TileButton* Cmd(int16_t index) const;
    int16_t count() const { return static_cast<int16_t>(m_cmd.size()); }
    TileButton* at(GridPos home) const { return m_tileButton[home.Row][home.Col]; }

    // The first tile, placed as the layout says.
    void createFirst();
    // Every tile at its home, made when `make` (the first build), the last one hidden; the box
    // shrinks to hold the four rows.
    void build(bool make, int16_t gridSize);
    // The tile whose home is `home` moves to row `newRow`, column `newCol` (0: that one stays).
    void moveTile(int16_t newRow, int16_t newCol, GridPos home, double tileWidth, double tileHeight);
    // Every tile to its cell on `board`.
    void placeAll(const Board& board, double tileWidth, double tileHeight);
    // The tiles made after the first go (the window is unloading).
    void unload(int16_t tileCount);
    // Cuts the fifteen faces from `frame`, numbered in `colour` when `numbered`.
    void paintFaces(const QImage& frame, bool numbered, const QColor& colour);

private:
    TileButton* createTile(int16_t index);

    PictureBox* m_box;
    PictureBox* m_scratchBox;
    TileFaceSurface m_scratch;
    std::function<void(TileButton*)> m_wire;
    std::vector<TileButton*> m_cmd;
    TileButton* m_tileButton[kGridSize + 1][kGridSize + 1] = {};
};

}  // namespace tobble
