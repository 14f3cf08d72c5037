// The command line's face of the solver: no window, no display needed.
#include "app/SolveCommand.h"

#include "solver/Solver.h"
#include "storage/SolverTables.h"

#include <cerrno>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace tobble {

namespace {

// How long --solve searches when not told: long enough for nearly every position to be proven
// shortest, short enough that nobody wonders whether it hangs.
constexpr double kDefaultBudgetSeconds = 10;
constexpr double kMaxBudgetSeconds = 24 * 3600;

// Reads "--budget SECONDS" or "--budget=SECONDS"; false with a message for a bad value.
bool readBudget(int argc, char* argv[], double& seconds, std::string& error)
{
    seconds = kDefaultBudgetSeconds;
    for (int i = 1; i < argc; ++i) {
        const char* value = nullptr;
        if (std::strcmp(argv[i], "--budget") == 0) {
            if (i + 1 >= argc) {
                error = "--budget needs a number of seconds";
                return false;
            }
            value = argv[i + 1];
        } else if (std::strncmp(argv[i], "--budget=", 9) == 0) {
            value = argv[i] + 9;
        } else {
            continue;
        }
        char* end = nullptr;
        errno = 0;
        const double read = std::strtod(value, &end);
        if (end == value || *end != '\0' || errno != 0 || !std::isfinite(read) || read <= 0 || read > kMaxBudgetSeconds) {
            error = std::string("--budget: \"") + value + "\" is not a number of seconds above 0 (and at most a day)";
            return false;
        }
        seconds = read;
    }
    return true;
}

}  // namespace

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

    double budgetSeconds = 0;
    std::string budgetError;
    if (!readBudget(argc, argv, budgetSeconds, budgetError)) {
        std::fprintf(stderr, "tobble-puzzle: %s\n", budgetError.c_str());
        return 2;
    }
    solver::Tiles tiles{};
    std::string error;
    if (!solver::parseTiles(position, tiles, error)) {
        std::fprintf(stderr, "tobble-puzzle: --solve: %s\n", error.c_str());
        return 2;
    }
    // The tables made with the game, else those in the cache, else made now and kept there.
    solver::PatternDatabase::CacheReport report;
    const solver::PatternDatabase tables = solver::PatternDatabase::loadInstalledOrBuild(
        {installedSolverTablesPath().toStdString()}, solverTablesPath().toStdString(), &report, nullptr,
        [] { std::fprintf(stderr, "Making the solver's tables (once, a few seconds)...\n"); });
    if (report.rebuilt && !report.saved)
        std::fprintf(stderr, "tobble-puzzle: could not keep the tables for next time (%s)\n", report.reason.c_str());
    if (tables.empty()) {
        std::fprintf(stderr, "tobble-puzzle: the solver's tables could not be made\n");
        return 1;
    }
    const auto budget = std::chrono::milliseconds(static_cast<long long>(budgetSeconds * 1000));
    const solver::Solution solution = solver::solve(tables, tiles, {budget, nullptr, nullptr});
    if (!solution.found) {
        std::fprintf(stderr, "tobble-puzzle: no solution found within %g seconds (a longer --budget may find one)\n",
                     budgetSeconds);
        return 1;
    }
    if (solution.optimal)
        std::printf("Optimal length: %zu\n", solution.presses.size());
    else
        std::printf("Length: %zu, not proven shortest within %g seconds (no solution is shorter than %d)\n",
                    solution.presses.size(), budgetSeconds, solution.lowerBound);
    std::printf("Tiles to press:");
    for (int tile : solution.presses)
        std::printf(" %d", tile);
    std::printf("\n");
    return 0;
}

}  // namespace tobble
