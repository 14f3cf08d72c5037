// The records' thread: one job after another, in the order they were handed over.
#include "storage/RecordsThread.h"

namespace tobble {

RecordsThread::RecordsThread(QString folder, records::Limits limits)
    : m_folder(std::move(folder)), m_limits(limits), m_thread([this] { run(); })
{
}

RecordsThread::~RecordsThread()
{
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        m_stopping = true;
    }
    m_changed.notify_all();
    m_thread.join();
}

void RecordsThread::post(std::function<void(RecordsDatabase&)> job)
{
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        m_jobs.push_back(std::move(job));
    }
    m_changed.notify_all();
}

void RecordsThread::waitUntilIdle()
{
    std::unique_lock<std::mutex> lock(m_mutex);
    m_changed.wait(lock, [this] { return m_jobs.empty() && !m_busy; });
}

void RecordsThread::run()
{
    // The database lives and dies on this thread: its connection is never shared.
    RecordsDatabase database(m_folder, m_limits);
    std::unique_lock<std::mutex> lock(m_mutex);
    for (;;) {
        m_changed.wait(lock, [this] { return !m_jobs.empty() || m_stopping; });
        if (m_jobs.empty())
            return;
        auto job = std::move(m_jobs.front());
        m_jobs.pop_front();
        m_busy = true;
        lock.unlock();
        job(database);
        lock.lock();
        m_busy = false;
        m_changed.notify_all();
    }
}

}  // namespace tobble
