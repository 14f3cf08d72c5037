// The picture service: a worker decodes, the window's thread hands over requests and takes results.
#include "pictures/PictureService.h"

#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QMetaObject>
#include <QThreadPool>
#include <QtMath>
#include <algorithm>
#include <sys/stat.h>

namespace tobble {

ThreadPictureRunner::ThreadPictureRunner()
    : m_pool(std::make_unique<QThreadPool>()), m_receiver(std::make_unique<QObject>())
{
    m_pool->setMaxThreadCount(1);
}

ThreadPictureRunner::~ThreadPictureRunner()
{
    m_pool->waitForDone();
}

void ThreadPictureRunner::run(std::function<void()> work, std::function<void()> done)
{
    QObject* receiver = m_receiver.get();
    m_pool->start([work = std::move(work), done = std::move(done), receiver]() mutable {
        work();
        QMetaObject::invokeMethod(receiver, std::move(done), Qt::QueuedConnection);
    });
}

void ThreadPictureRunner::waitForIdle()
{
    m_pool->waitForDone();
}

PictureService::PictureService(PictureRunner& runner)
    : m_runner(runner)
{
}

PictureService::~PictureService()
{
    *m_alive = false;
    for (const auto& job : m_running)
        job->cancel = true;
}

PictureService::Key PictureService::keyFor(const QString& path)
{
    Key key;
    if (path.isEmpty())
        return key;
    const QFileInfo info(path);
    key.path = path.startsWith(QLatin1Char(':')) ? path : QDir::cleanPath(info.absoluteFilePath());
    if (info.exists() && info.isFile()) {
        key.size = info.size();
        key.modified = info.lastModified().toMSecsSinceEpoch();
        struct stat st {};
        if (::stat(QFile::encodeName(info.absoluteFilePath()).constData(), &st) == 0) {
            key.inode = quint64(st.st_ino);
            key.changedNs = qint64(st.st_ctim.tv_sec) * 1000000000 + st.st_ctim.tv_nsec;
        }
        // The first and last 16 KB: a JPEG's tables and the start and end of its scan.
        constexpr qint64 kSample = 16 * 1024;
        QFile file(info.absoluteFilePath());
        if (file.open(QIODevice::ReadOnly)) {
            QByteArray ends = file.read(kSample);
            if (key.size > kSample && file.seek(std::max(kSample, key.size - kSample)))
                ends += file.read(kSample);  // a file under 32 KB is hashed whole
            key.sample = qHashBits(ends.constData(), size_t(ends.size()));
        }
    }
    return key;
}

PictureNeeds PictureService::needs(bool corner) const
{
    const int side = qCeil(340 * std::max<qreal>(1.0, m_dpr));
    PictureNeeds needs{QSize(side, side), QSize()};
    if (corner)
        needs.corner = QSize(PictureNeeds::kCornerSide, PictureNeeds::kCornerSide);
    return needs;
}

const PictureResult* PictureService::cached(const QString& path, const PictureNeeds& needs) const
{
    const Key key = keyFor(path);
    if (!key.valid())
        return nullptr;
    for (const auto& [k, result] : m_cache) {
        if (!(k == key))
            continue;
        if (!result.picture || result.picture->covers(needs))
            return &result;
        return nullptr;
    }
    return nullptr;
}

void PictureService::detach(PictureChannel channel, const Job* keep)
{
    auto it = m_waitingOn.find(channel);
    if (it == m_waitingOn.end())
        return;
    const std::shared_ptr<Job> job = it->second;
    m_waitingOn.erase(it);
    auto& waiters = job->waiters;
    waiters.erase(std::remove_if(waiters.begin(), waiters.end(),
                                 [channel](const Waiter& w) { return w.channel == channel; }),
                  waiters.end());
    if (waiters.empty() && job.get() != keep)
        job->cancel = true;  // nobody wants it any more: the decode stops at its next chance
}

void PictureService::drop(PictureChannel channel)
{
    ++m_generation[channel];
    detach(channel, nullptr);
}

PictureResult PictureService::obtain(PictureChannel channel, const QString& path, const PictureNeeds& needs)
{
    PictureResult out;
    bool arrived = false;
    QEventLoop loop;
    request(channel, path, needs, [&](const PictureResult& result) {
        out = result;
        arrived = true;
        loop.quit();
    });
    if (!arrived)
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    return out;
}

bool PictureService::pending(PictureChannel channel) const
{
    return m_waitingOn.count(channel) != 0;
}

void PictureService::request(PictureChannel channel, const QString& path, const PictureNeeds& needs, Callback done)
{
    const Key key = keyFor(path);
    // The same file already on its way, with all that is needed: wait for that decode.
    std::shared_ptr<Job> same;
    for (const auto& job : m_running) {
        if (key.valid() && job->key == key && !job->cancel
            && job->needs.stretch.expandedTo(needs.stretch) == job->needs.stretch
            && (needs.corner.isEmpty() || !job->needs.corner.isEmpty()))
            same = job;
    }
    const quint64 generation = ++m_generation[channel];
    detach(channel, same.get());

    if (const PictureResult* known = cached(path, needs)) {
        const PictureResult copy = *known;
        done(copy);
        return;
    }
    if (same) {
        same->waiters.push_back({channel, generation, std::move(done)});
        m_waitingOn[channel] = same;
        return;
    }

    auto job = std::make_shared<Job>();
    job->key = key;
    job->needs = needs;
    job->needs.stretch = job->needs.stretch.expandedTo(needs.stretch);
    // A file decoded earlier for the stretched views only needs its corner now.
    for (const auto& [k, result] : m_cache)
        if (k == key && result.picture)
            job->reuse = result.picture;
    job->waiters.push_back({channel, generation, std::move(done)});
    m_waitingOn[channel] = job;
    m_running.push_back(job);

    std::shared_ptr<std::atomic<int>> decodes = m_decodes;
    std::weak_ptr<bool> alive = m_alive;
    const QString file = path;
    m_runner.run(
        [job, decodes, file] {
            if (job->cancel) {
                job->result.problem = PictureProblem::Cancelled;
                return;
            }
            ++*decodes;
            job->result = decodePictureFile(file, job->needs, &job->cancel, job->reuse);
        },
        [this, job, alive] {
            if (alive.lock() && *alive.lock())
                finished(job);
        });
}

void PictureService::remember(const Key& key, const PictureResult& result)
{
    if (!key.valid())
        return;
    switch (result.problem) {
    case PictureProblem::None:
    case PictureProblem::TooLarge:
    case PictureProblem::Damaged:
    case PictureProblem::NotAPicture:
        break;
    default:
        return;  // may be different next time (permissions, a file being written, a cancelled decode)
    }
    m_cache.erase(std::remove_if(m_cache.begin(), m_cache.end(), [&key](const auto& e) { return e.first == key; }),
                  m_cache.end());
    m_cache.emplace_front(key, result);
    if (m_cache.size() > kCacheEntries)
        m_cache.pop_back();
}

void PictureService::finished(const std::shared_ptr<Job>& job)
{
    m_running.erase(std::remove(m_running.begin(), m_running.end(), job), m_running.end());
    if (job->result.problem == PictureProblem::Cancelled)
        return;
    remember(job->key, job->result);
    const std::vector<Waiter> waiters = std::move(job->waiters);
    job->waiters.clear();
    for (const Waiter& waiter : waiters) {
        auto it = m_waitingOn.find(waiter.channel);
        if (it != m_waitingOn.end() && it->second == job)
            m_waitingOn.erase(it);
    }
    for (const Waiter& waiter : waiters)
        if (m_generation[waiter.channel] == waiter.generation)
            waiter.done(job->result);
}

}  // namespace tobble
