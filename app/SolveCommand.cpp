// The command line's face of the solver: no window, no display needed.
#include "app/SolveCommand.h"

#include "solver/Solver.h"
#include "storage/SolverTables.h"

#include <cstdio>
#include <cstring>
#include <string>

namespace tobble {

int runSolveCommand(int argc, char* argv[])
{
    std::string position;
    bool asked = false;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--solve") == 0) {
            asked = true;
            if (i + 1 < argc)
                position = argv[i + 1];
            else {
                std::fprintf(stderr, "tobble-puzzle: --solve needs a position: --solve \"t0 t1 ... t15\" "
                                     "(the cells row by row, 0 for the gap)\n");
                return 2;
            }
            break;
        }
        if (std::strncmp(argv[i], "--solve=", 8) == 0) {
            asked = true;
            position = argv[i] + 8;
            break;
        }
    }
    if (!asked)
        return -1;

    solver::Tiles tiles{};
    std::string error;
    if (!solver::parseTiles(position, tiles, error)) {
        std::fprintf(stderr, "tobble-puzzle: --solve: %s\n", error.c_str());
        return 2;
    }
    const std::string path = solverTablesPath().toStdString();
    solver::PatternDatabase tables;
    std::string reason;
    if (!solver::PatternDatabase::load(path, tables, reason)) {
        std::fprintf(stderr, "Making the solver's tables (once, a few seconds)...\n");
        tables = solver::PatternDatabase::build();
        std::string error;
        if (!tables.empty() && !tables.save(path, error))
            std::fprintf(stderr, "tobble-puzzle: could not keep the tables for next time (%s)\n", error.c_str());
    }
    if (tables.empty()) {
        std::fprintf(stderr, "tobble-puzzle: the solver's tables could not be made\n");
        return 1;
    }
    const solver::Solution solution = solver::solve(tables, tiles);
    if (!solution.found) {
        std::fprintf(stderr, "tobble-puzzle: no solution found\n");
        return 1;
    }
    std::printf("Optimal length: %zu\n", solution.presses.size());
    std::printf("Tiles to press:");
    for (int tile : solution.presses)
        std::printf(" %d", tile);
    std::printf("\n");
    return 0;
}

}  // namespace tobble
