// The next deal, made on a thread of its own.
#include "mainwindow/DealMaker.h"

#include <chrono>

namespace tobble {

// Keeps at most one deal in the making on a background thread: prepare() starts it, take() polls
// for it and starts the next. The members are not locked, so calls belong on one thread; the
// worker shares only the cancel flag.
DealMaker::DealMaker(std::function<SharedTables()> tables)
    : m_tables(std::move(tables)), m_random(std::random_device{}())
{
}

DealMaker::~DealMaker()
{
    stop();
}

void DealMaker::stop()
{
    // Raised before the wait, so that the worker can give up early.
    if (m_cancel)
        *m_cancel = true;
    if (m_next.valid())
        m_next.wait();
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
    // Drawn on the caller's thread: the worker never touches m_random.
    const uint64_t seed = m_random();
    m_next = std::async(std::launch::async, [tables = m_tables(), moves, avoid, seed, cancel = m_cancel] {
        const std::shared_ptr<const solver::PatternDatabase> db = tables.valid() ? tables.get() : nullptr;
        if (!db || *cancel)
            return std::optional<solver::Deal>();
        std::mt19937_64 random(seed);
        return solver::dealExactly(*db, moves, random, avoid ? &*avoid : nullptr, cancel.get());
    });
}

std::optional<solver::Deal> DealMaker::take(int moves)
{
    // Replaces work begun for another distance; moves must be positive, or there may be no future
    // to poll.
    prepare(moves);
    if (m_next.wait_for(std::chrono::seconds(0)) != std::future_status::ready)
        return std::nullopt;
    std::optional<solver::Deal> deal = m_next.get();
    m_next = {};
    if (!deal) {
        m_failed = true;
        return std::nullopt;
    }
    // Stored before prepare(), which copies it as the deal to avoid.
    m_last = deal->tiles;
    prepare(moves);  // the next game's, while this one is played
    return deal;
}

}  // namespace tobble
