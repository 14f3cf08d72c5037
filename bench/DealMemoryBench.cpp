// The memory a deal's thread keeps: the anonymous resident memory (RssAnon: the tables are a mapped
// file and do not count) that stays after a few dozen deals of Expert, made one thread after another
// as the window's DealMaker makes them, and after as many of the solver's weighted searches at their
// largest, beside a reference measured in the same run: as many threads that each fill and free
// the same half a million positions in the ordinary heap, as the weighted search kept them before.
// Each figure comes from a fresh process (forked), the kinds interleaved round by round; medians.
// Beside each, the median time of one thread's work, so that the memory given back is seen not
// to cost the search its speed.
#include "bench/DealInputs.h"
#include "solver/Dealer.h"
#include "solver/Solver.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <future>
#include <random>
#include <string>
#include <unordered_map>
#include <vector>

#include <sys/wait.h>
#include <unistd.h>

using namespace tobble::solver;

namespace {

// The process's anonymous resident memory in kB.
long rssAnonKb()
{
    std::ifstream status("/proc/self/status");
    std::string key;
    long value = 0;
    while (status >> key) {
        if (key == "RssAnon:") {
            status >> value;
            return value;
        }
        status.ignore(1 << 10, '\n');
    }
    return -1;
}

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : (v.size() % 2 ? v[v.size() / 2] : (v[v.size() / 2 - 1] + v[v.size() / 2]) / 2);
}

enum Kind { Deals, WeightedSearches, PlainHeap, KindCount };
const char* const kNames[KindCount] = {
    "deals of Expert (60 moves)",
    "weighted searches at their largest",
    "reference: the same positions in the ordinary heap",
};

// One thread's work of the given kind, as DealMaker starts one for each deal.
void work(Kind kind, const PatternDatabase& tables, const Tiles& hard, uint64_t seed)
{
    switch (kind) {
    case Deals: {
        std::mt19937_64 random(seed);
        dealExactly(tables, 60, random);
        break;
    }
    case WeightedSearches:
        // A weight close to one looks at positions until the search's limit of half a million.
        solveQuickly(tables, hard, std::chrono::steady_clock::now() + std::chrono::seconds(20), nullptr, 11);
        break;
    case PlainHeap: {
        struct Node {
            uint64_t state;
            uint32_t parent;
            uint16_t g;
        };
        std::vector<Node> nodes;
        std::unordered_map<uint64_t, uint32_t> seen;
        std::mt19937_64 random(seed);
        for (uint32_t i = 0; i < 500'000; ++i) {
            const uint64_t state = random();
            nodes.push_back({state, i, 0});
            seen.emplace(state, i);
        }
        break;
    }
    default:
        break;
    }
}

struct Figures {
    double grownMb = -1;
    double medianSeconds = -1;
};

// In a fresh process: the growth of RssAnon (MB) over `count` threads of one kind, one after
// another, and the median time of one.
Figures measure(Kind kind, int count, const PatternDatabase& tables, const Tiles& hard, uint64_t seed)
{
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0)
        return Figures{};
    const pid_t child = fork();
    if (child == 0) {
        close(pipeEnds[0]);
        const long before = rssAnonKb();
        std::vector<double> times;
        for (int i = 0; i < count; ++i) {
            const auto begin = std::chrono::steady_clock::now();
            std::async(std::launch::async, [&, i] { work(kind, tables, hard, seed + uint64_t(i)); }).wait();
            times.push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count());
        }
        const Figures figures{double(rssAnonKb() - before) / 1024.0, median(times)};
        const ssize_t written = write(pipeEnds[1], &figures, sizeof figures);
        _exit(written == sizeof figures ? 0 : 1);
    }
    close(pipeEnds[1]);
    Figures figures;
    if (read(pipeEnds[0], &figures, sizeof figures) != sizeof figures)
        figures = Figures{};
    close(pipeEnds[0]);
    int status = 0;
    waitpid(child, &status, 0);
    return figures;
}

}  // namespace

int main(int argc, char** argv)
{
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 3;
    const int count = argc > 2 ? std::max(1, std::atoi(argv[2])) : 30;
    tobble::bench::DealInputs inputs;
    if (!inputs.load(TOBBLE_KORF100))
        return 1;
    const auto& korf = inputs.korf;
    const PatternDatabase& tables = inputs.tables;
    // Korf's instance 88, one of the hardest (65 moves).
    const Tiles hard = korf[87].tiles;

    std::vector<std::vector<double>> grown(KindCount), times(KindCount);
    for (int round = 0; round < rounds; ++round)
        for (int kind = 0; kind < KindCount; ++kind) {
            const Figures figures = measure(Kind(kind), count, tables, hard, uint64_t(1000 * round + 1));
            grown[kind].push_back(figures.grownMb);
            times[kind].push_back(figures.medianSeconds);
        }

    std::printf("anonymous resident memory kept after %d threads, one after another (median of %d fresh processes):\n",
                count, rounds);
    for (int kind = 0; kind < KindCount; ++kind) {
        std::printf("  %-52s %7.1f MB (", kNames[kind], median(grown[kind]));
        for (std::size_t i = 0; i < grown[kind].size(); ++i)
            std::printf("%s%.1f", i ? " " : "", grown[kind][i]);
        std::printf("), %.3f s a thread\n", median(times[kind]));
    }
    return 0;
}
