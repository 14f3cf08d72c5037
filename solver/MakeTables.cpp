// Makes the solver's pattern tables once, when the game is built, so that the first hint of a
// new player need not wait for them. Usage: tobble-make-tables <file>
#include "solver/PatternDatabase.h"

#include <cstdio>

int main(int argc, char* argv[])
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <file>\n", argv[0]);
        return 2;
    }
    const tobble::solver::PatternDatabase tables = tobble::solver::PatternDatabase::build();
    std::string error;
    if (tables.empty() || !tables.save(argv[1], error)) {
        std::fprintf(stderr, "%s: the tables could not be made: %s\n", argv[0], error.c_str());
        return 1;
    }
    return 0;
}
