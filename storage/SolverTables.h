// Where the solver keeps its pattern tables: a file of its own in the user's cache folder.
#pragma once

#include <QString>

namespace tobble {

// The application name the game runs under; the cache folder is named after it.
QString applicationName();

// <cache folder>/pattern-tables.bin, the cache folder being QStandardPaths::CacheLocation for
// the game's name (~/.cache/Tobble's Puzzle Time unless XDG_CACHE_HOME says otherwise).
QString solverTablesPath();

// The tables made when the game was built: pattern-tables.bin in the game's data folder (beside
// the program in the build tree, or where the game is installed); empty when there is none.
QString installedSolverTablesPath();

}  // namespace tobble
