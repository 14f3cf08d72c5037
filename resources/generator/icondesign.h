// Tobble's Puzzle Time - resource generator: the application icon's design, shared by the
// pixel icons and the scalable one.
#pragma once

#include <QColor>

namespace gen {

// The game's own board in small: 4 x 4 cells, fifteen tiles and the gap bottom right, on a
// 64 x 64 design grid. Tile colours in reading order run round the colour wheel.
inline constexpr int kIconGrid = 4;
inline constexpr int kIconCells = kIconGrid * kIconGrid;
inline constexpr int kIconGap = kIconCells - 1;
inline QColor iconTile(int i) { return QColor::fromHsv((i * 24) % 360, 190, 245); }

} // namespace gen
