// The records database on a thread of its own: the window hands it work and never waits for the
// disk, another copy of the game or a damaged file.
#pragma once

#include "storage/RecordsDatabase.h"

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace tobble {

class RecordsThread {
public:
    // The database of `folder`, opened by the first job that needs it.
    explicit RecordsThread(QString folder, records::Limits limits = {});
    // Finishes every job handed over (a finished game is never lost by an Exit), then stops.
    ~RecordsThread();
    RecordsThread(const RecordsThread&) = delete;
    RecordsThread& operator=(const RecordsThread&) = delete;

    // Runs `job` on the database's thread, after every job handed over before it.
    void post(std::function<void(RecordsDatabase&)> job);
    // Waits until every job handed over so far has run (for the tests and the benchmarks).
    void waitUntilIdle();

private:
    void run();

    QString m_folder;
    records::Limits m_limits;
    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::deque<std::function<void(RecordsDatabase&)>> m_jobs;
    bool m_busy = false;
    bool m_stopping = false;
    std::thread m_thread;
};

}  // namespace tobble
