// The next deal, made on a thread of its own.
#include "mainwindow/DealMaker.h"

#include "solver/Solver.h"

#include <chrono>

namespace tobble {

DealMaker::DealMaker(std::function<SharedTables()> tables, std::function<void()> ready)
    : m_tables(std::move(tables)), m_ready(std::move(ready)), m_random(std::random_device{}())
{
}

namespace {

// A kept game's start is proven in the background while it is played: a board as far as the
// hardest deal takes a few seconds at most, a far one is let go.
constexpr std::chrono::seconds kProofBudget{30};

}  // namespace

DealMaker::~DealMaker()
{
    stop();
    if (m_proofCancel)
        *m_proofCancel = true;
    if (m_proof.valid())
        m_proof.wait();
}

void DealMaker::prove(const solver::Tiles& start, std::function<void(std::optional<int>)> proven)
{
    if (m_proofCancel)
        *m_proofCancel = true;
    if (m_proof.valid())
        m_proof.wait();
    m_proofCancel = std::make_shared<std::atomic<bool>>(false);
    m_proof = std::async(std::launch::async, [tables = m_tables(), start, cancel = m_proofCancel,
                                              proven = std::move(proven)] {
        const std::shared_ptr<const solver::PatternDatabase> db = tables.valid() ? tables.get() : nullptr;
        std::optional<int> distance;
        if (db && !*cancel) {
            solver::SolveLimits limits{kProofBudget, cancel.get(), nullptr};
            limits.longest = solver::kMaxDealMoves;
            const solver::Solution proof = solver::solve(*db, start, limits);
            if (proof.found && proof.optimal)
                distance = int(proof.presses.size());
        }
        if (!*cancel)
            proven(distance);
    });
}

void DealMaker::stop()
{
    if (m_cancel)
        *m_cancel = true;
    if (m_job.valid())
        m_job.wait();
    m_job = {};
    m_next = {};
}

void DealMaker::prepare(int moves)
{
    if (moves <= 0 || (m_next.valid() && m_moves == moves))
        return;
    stop();
    m_moves = moves;
    m_failed = false;
    m_cancel = std::make_shared<std::atomic<bool>>(false);
    const std::optional<solver::Tiles> avoid = m_last;
    const uint64_t seed = m_random();
    std::promise<std::optional<solver::Deal>> made;
    m_next = made.get_future();
    m_job = std::async(std::launch::async, [tables = m_tables(), moves, avoid, seed, cancel = m_cancel,
                                            made = std::move(made), ready = m_ready]() mutable {
        const std::shared_ptr<const solver::PatternDatabase> db = tables.valid() ? tables.get() : nullptr;
        std::optional<solver::Deal> deal;
        if (db && !*cancel) {
            std::mt19937_64 random(seed);
            deal = solver::dealExactly(*db, moves, random, avoid ? &*avoid : nullptr, cancel.get());
        }
        // Ready to take first, then told: whoever is told finds it there.
        made.set_value(std::move(deal));
        if (ready && !*cancel)
            ready();
    });
}

std::optional<solver::Deal> DealMaker::take(int moves)
{
    prepare(moves);
    if (m_next.wait_for(std::chrono::seconds(0)) != std::future_status::ready)
        return std::nullopt;
    std::optional<solver::Deal> deal = m_next.get();
    m_next = {};
    m_job = {};  // done: its thread ends with the promise kept
    if (!deal) {
        m_failed = true;
        return std::nullopt;
    }
    m_last = deal->tiles;
    prepare(moves);  // the next game's, while this one is played
    return deal;
}

}  // namespace tobble
