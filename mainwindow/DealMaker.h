// Deals the next game of the chosen difficulty in the background while a game is played, so that
// New Game never waits for the solver in practice.
#pragma once

#include "solver/Dealer.h"
#include "solver/PatternDatabase.h"

#include <atomic>
#include <functional>
#include <future>
#include <memory>
#include <optional>
#include <random>

namespace tobble {

using SharedTables = std::shared_future<std::shared_ptr<const solver::PatternDatabase>>;

class DealMaker {
public:
    // `tables` hands over the solver's tables (on their way or ready) when the first deal is asked
    // for. `ready` is called on the dealing thread the moment a deal is ready to take (or has
    // failed): the window turns it into a queued call to its own thread, so a New Game that waits
    // for its deal takes it at once instead of asking again and again.
    explicit DealMaker(std::function<SharedTables()> tables, std::function<void()> ready = {});
    ~DealMaker();
    DealMaker(const DealMaker&) = delete;
    DealMaker& operator=(const DealMaker&) = delete;

    // Starts dealing a game of exactly `moves` moves, unless one is ready or on its way already.
    void prepare(int moves);
    // The deal of `moves` moves when it is ready (the next one then starts); nothing while it is
    // still being dealt, or when the solver's tables cannot be had (`failed`).
    std::optional<solver::Deal> take(int moves);
    bool failed() const { return m_failed; }
    // Proves on a thread of its own, once the tables are there, how far `start` is from home when
    // it is no farther than a deal can be; `proven` is called on that thread with the distance, or
    // nothing (farther, not proven within the budget, no tables). A later call or the end of the
    // window calls the proof on its way off.
    void prove(const solver::Tiles& start, std::function<void(std::optional<int>)> proven);
    // Where the next deal's tables come from (for tests: tables that come when the test says).
    void setTables(std::function<SharedTables()> tables) { m_tables = std::move(tables); }
    // Blocks until the deal on its way is made (for tests: the game itself never waits here).
    void waitReady() const
    {
        if (m_job.valid())
            m_job.wait();
        if (m_proof.valid())
            m_proof.wait();
    }

private:
    void stop();

    std::function<SharedTables()> m_tables;
    std::function<void()> m_ready;
    std::mt19937_64 m_random;
    int m_moves = 0;
    // The deal, ready as soon as it is made (before `ready` is called), and the thread making it.
    std::future<std::optional<solver::Deal>> m_next;
    std::future<void> m_job;
    std::future<void> m_proof;
    std::shared_ptr<std::atomic<bool>> m_proofCancel;
    std::shared_ptr<std::atomic<bool>> m_cancel;
    std::optional<solver::Tiles> m_last;  // never the same deal twice in a row
    bool m_failed = false;
};

}  // namespace tobble
