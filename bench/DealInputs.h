// What the dealing benchmarks start from: Korf's hundred instances and the solver's tables, the
// tables kept in the temporary folder between runs (the solver benchmark makes the same file).
#pragma once

#include "solver/PatternDatabase.h"
#include "tests/solver/Korf100.h"

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

namespace tobble::bench {

struct DealInputs {
    std::vector<solver::KorfInstance> korf;
    solver::PatternDatabase tables;
    // False, having said why, when either could not be had.
    bool load(const char* korfPath)
    {
        korf = solver::readKorf100(korfPath);
        if (korf.size() != 100) {
            std::fprintf(stderr, "cannot read Korf's instances from %s\n", korfPath);
            return false;
        }
        tables = solver::PatternDatabase::loadOrBuild(
            (std::filesystem::temp_directory_path() / "tobble-solverbench-tables.bin").string());
        if (tables.empty()) {
            std::fprintf(stderr, "the solver's tables could not be had\n");
            return false;
        }
        return true;
    }
};

}  // namespace tobble::bench
