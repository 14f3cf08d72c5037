// The best times file: JSON, read with care, merged and written atomically under a lock.
#include "storage/BestTimes.h"

#include "platform/UserFile.h"
#include "storage/KeptFile.h"

#include <QDateTime>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace tobble {

namespace {

constexpr int kVersion = 1;

qint64 playedAt(const QJsonValue& v, bool& good)
{
    if (v.isUndefined())
        return 0;  // written before the game kept when a picture was played: the oldest
    const QDateTime at = QDateTime::fromString(v.toString(), Qt::ISODateWithMs);
    good = good && at.isValid();
    return at.isValid() ? at.toMSecsSinceEpoch() : 0;
}

// The records of one list in a file; false when one of them cannot be a real game, which makes
// the file suspect, so that it is kept aside rather than rewritten.
bool parseList(const QJsonArray& list, BestTimes::Table& records)
{
    bool whole = true;
    for (const QJsonValue& v : list) {
        const QJsonObject o = v.toObject();
        const QString picture = o.value("picture").toString();
        const double seconds = o.value("seconds").toDouble(-1);
        const int hits = o.value("hits").toInt(-1);
        bool good = v.isObject() && !picture.isEmpty() && fitsPathLimit(picture) && std::isfinite(seconds)
                    && seconds >= 0 && seconds <= 864000 && hits >= 1;
        const qint64 played = playedAt(o.value("played"), good);
        if (!good) {
            whole = false;
            continue;
        }
        records[picture] = BestTimes::Record{seconds, hits, o.value("timeWithHints").toBool(),
                                             o.value("hitsWithHints").toBool(), played};
    }
    return whole;
}

// The records a file holds; false when the file as a whole is not ours. A file of this version
// has its list of records (and, since the records without hints were kept apart, that list too)
// and nothing else: a list missing, misspelt or of another type is not read as "no records".
bool parse(const QByteArray& bytes, BestTimes::Table& records, BestTimes::Table& withoutHints)
{
    QJsonParseError error{};
    const QJsonDocument doc = QJsonDocument::fromJson(bytes, &error);
    if (error.error != QJsonParseError::NoError || !doc.isObject())
        return false;
    const QJsonObject o = doc.object();
    if (o.value("version") != QJsonValue(kVersion) || !o.value("records").isArray())
        return false;
    if (o.contains("withoutHints") && !o.value("withoutHints").isArray())
        return false;
    for (const QString& key : o.keys())
        if (key != QLatin1String("version") && key != QLatin1String("records") && key != QLatin1String("withoutHints"))
            return false;
    const bool all = parseList(o.value("records").toArray(), records);
    return parseList(o.value("withoutHints").toArray(), withoutHints) && all;
}

QJsonArray listOf(const BestTimes::Table& records)
{
    QJsonArray list;
    for (const auto& [picture, record] : records) {
        QJsonObject o{{"picture", picture}, {"seconds", record.seconds}, {"hits", record.hits}};
        if (record.timeWithHints)
            o.insert("timeWithHints", true);
        if (record.hitsWithHints)
            o.insert("hitsWithHints", true);
        if (record.played > 0)
            o.insert("played", QDateTime::fromMSecsSinceEpoch(record.played, Qt::UTC).toString(Qt::ISODateWithMs));
        list.append(o);
    }
    return list;
}

// Keeps the better time and the fewer hits of `theirs` in `ours`, each with how it was set.
void keepBetter(BestTimes::Table& ours, const BestTimes::Table& theirs)
{
    for (const auto& [picture, record] : theirs) {
        auto it = ours.find(picture);
        if (it == ours.end()) {
            ours[picture] = record;
            continue;
        }
        it->second.played = std::max(it->second.played, record.played);
        if (record.seconds < it->second.seconds) {
            it->second.seconds = record.seconds;
            it->second.timeWithHints = record.timeWithHints;
        }
        if (record.hits < it->second.hits) {
            it->second.hits = record.hits;
            it->second.hitsWithHints = record.hitsWithHints;
        }
    }
}

// Offers one game to a list of records.
BestTimes::Outcome offer(BestTimes::Table& records, const QString& picture, double seconds, int hits, bool hinted,
                         qint64 now)
{
    BestTimes::Outcome outcome;
    auto it = records.find(picture);
    if (it == records.end()) {
        outcome.first = true;
        records[picture] = BestTimes::Record{seconds, hits, hinted, hinted, now};
        return outcome;
    }
    it->second.played = std::max(it->second.played, now);
    outcome.bestTime = seconds < it->second.seconds;
    outcome.fewestHits = hits < it->second.hits;
    if (outcome.bestTime)
        it->second = BestTimes::Record{seconds, it->second.hits, hinted, it->second.hitsWithHints, it->second.played};
    if (outcome.fewestHits) {
        it->second.hits = hits;
        it->second.hitsWithHints = hinted;
    }
    return outcome;
}

}  // namespace

BestTimes::BestTimes(QString path) : BestTimes(std::move(path), Limits()) {}

BestTimes::BestTimes(QString path, Limits limits) : m_path(std::move(path)), m_limits(limits)
{
    readAndMerge(false);
}

QString BestTimes::pathBeside(const QString& settingsFile)
{
    return QFileInfo(settingsFile).absolutePath() + QStringLiteral("/BestTimes.json");
}

void BestTimes::readAndMerge(bool underLock)
{
    // What could be read is kept even from a file that is set aside.
    const KeptFileCheck check = checkKeptFile(m_path, m_limits.bytes, [this](const QByteArray& bytes) {
        Table read, readWithoutHints;
        const bool whole = parse(bytes, read, readWithoutHints);
        keepBetter(m_records, read);
        keepBetter(m_withoutHints, readWithoutHints);
        return whole;
    }, underLock);
    if (!check.setAside.isEmpty())
        m_setAside = check.setAside;
    m_blocked = check.blocked;
    if (!m_blocked.isEmpty())
        m_problem = m_blocked;  // told when the records are next shown
}

BestTimes::Outcome BestTimes::add(const QString& picture, double seconds, int hits, bool* saved, int hints)
{
    const KeptFileLock lock(m_path);
    // What another copy of the game wrote since this one read the file.
    if (lock.locked())
        readAndMerge(true);
    const bool hinted = hints > 0;
    // This game is the most recent one, even when the clock has gone back.
    qint64 now = QDateTime::currentMSecsSinceEpoch();
    for (const auto& entry : m_records)
        now = std::max(now, entry.second.played + 1);
    const Outcome outcome = offer(m_records, picture, seconds, hits, hinted, now);
    if (!hinted)
        offer(m_withoutHints, picture, seconds, hits, false, now);
    // Written after every game: when each picture was last played decides which give way when
    // the file is full.
    bool ok = false;
    if (!lock.locked())
        m_problem = lock.problem();  // writing without it could throw away another copy's record
    else if (!m_blocked.isEmpty())
        m_problem = m_blocked;
    else
        ok = save();
    if (ok)
        m_problem.clear();
    if (saved)
        *saved = ok;
    return outcome;
}

QByteArray BestTimes::trimmedFile()
{
    // A record without hints whose picture has no record at all cannot stand on its own.
    for (auto it = m_withoutHints.begin(); it != m_withoutHints.end();)
        it = m_records.count(it->first) ? std::next(it) : m_withoutHints.erase(it);
    // The pictures in the order they give way: least recently played first, then by name, so
    // that every copy of the game drops the same ones.
    std::vector<std::pair<qint64, QString>> order;
    for (const auto& [picture, record] : m_records)
        order.emplace_back(record.played, picture);
    std::sort(order.begin(), order.end());
    std::size_t dropped = 0;
    const auto drop = [&](std::size_t n) {
        for (; n > 0 && m_records.size() > 1; --n, ++dropped) {
            m_records.erase(order[dropped].second);
            m_withoutHints.erase(order[dropped].second);
        }
    };
    if (int(m_records.size()) > m_limits.pictures)
        drop(m_records.size() - std::size_t(m_limits.pictures));
    for (;;) {
        const QByteArray bytes = QJsonDocument(QJsonObject{{"version", kVersion},
                                                           {"records", listOf(m_records)},
                                                           {"withoutHints", listOf(m_withoutHints)}})
                                     .toJson(QJsonDocument::Compact);
        if (bytes.size() <= m_limits.bytes || m_records.size() <= 1)
            return bytes;
        // Drop about as many pictures as the excess holds, at least one, and measure again.
        const qint64 perPicture = std::max<qint64>(1, bytes.size() / qint64(m_records.size()));
        drop(std::size_t((bytes.size() - m_limits.bytes) / perPicture + 1));
    }
}

bool BestTimes::save()
{
    return writeWholeFile(m_path, trimmedFile(), m_limits.bytes, m_problem);
}

}  // namespace tobble
