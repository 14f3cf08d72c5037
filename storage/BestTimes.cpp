// The best times file: JSON, read with care, merged and written atomically under a lock.
#include "storage/BestTimes.h"

#include "platform/UserFile.h"
#include "storage/DealLimits.h"
#include "storage/KeptFile.h"

#include <QDateTime>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <algorithm>
#include <cmath>
#include <tuple>
#include <utility>
#include <vector>

namespace tobble {

namespace {

constexpr int kVersion = 1;

// The records of each difficulty.
using Shelves = std::map<int, BestTimes::Table>;

qint64 playedAt(const QJsonValue& v, bool& good)
{
    if (v.isUndefined())
        return 0;  // written before the game kept when a picture was played: the oldest
    const QDateTime at = QDateTime::fromString(v.toString(), Qt::ISODateWithMs);
    good = good && at.isValid();
    return at.isValid() ? at.toMSecsSinceEpoch() : 0;
}

void keepBetter(BestTimes::Table& ours, const BestTimes::Table& theirs);

// The records of one list in a file whose difficulties run from `lowest` to `highest`; a record
// without one is of a game as designed. False when one of them cannot be a real game, or not of
// this file, which makes the file suspect, so that it is kept aside rather than rewritten.
bool parseList(const QJsonArray& list, int lowest, int highest, Shelves& records)
{
    bool whole = true;
    for (const QJsonValue& v : list) {
        const QJsonObject o = v.toObject();
        const QString picture = o.value("picture").toString();
        const double seconds = o.value("seconds").toDouble(-1);
        const int hits = o.value("hits").toInt(-1);
        const std::optional<int> difficulty = wholeNumberOr(o.value("difficulty"), deals::kDesigned, lowest, highest);
        bool good = v.isObject() && !picture.isEmpty() && fitsPathLimit(picture) && std::isfinite(seconds)
                    && seconds >= 0 && seconds <= 864000 && hits >= 1 && difficulty;
        const qint64 played = playedAt(o.value("played"), good);
        if (!good) {
            whole = false;
            continue;
        }
        // Two records of one picture (a file joined by hand, say) keep the better of each.
        keepBetter(records[*difficulty], {{picture, BestTimes::Record{seconds, hits, o.value("timeWithHints").toBool(),
                                                                      o.value("hitsWithHints").toBool(), played}}});
    }
    return whole;
}

// The records a file holds; false when the file as a whole is not ours. A file of this version
// has its list of records (and, since the records without hints were kept apart, that list too)
// and nothing else: a list missing, misspelt or of another type is not read as "no records".
// Earlier versions read the records of games as designed so, and set aside a file with more.
bool parse(const QByteArray& bytes, int lowest, int highest, Shelves& records, Shelves& withoutHints)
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
    const bool all = parseList(o.value("records").toArray(), lowest, highest, records);
    return parseList(o.value("withoutHints").toArray(), lowest, highest, withoutHints) && all;
}

// The tables of the difficulties from `lowest` to `highest`.
template <typename SomeShelves>
auto shelvesIn(SomeShelves& shelves, int lowest, int highest)
{
    return std::make_pair(shelves.lower_bound(lowest), shelves.upper_bound(highest));
}

// A list as the file keeps it: a record of a game as designed says no difficulty, so that it
// reads as it did before there were others.
QJsonArray listOf(const Shelves& shelves, int lowest, int highest)
{
    QJsonArray list;
    for (auto [it, end] = shelvesIn(shelves, lowest, highest); it != end; ++it) {
        for (const auto& [picture, record] : it->second) {
            QJsonObject o{{"picture", picture}, {"seconds", record.seconds}, {"hits", record.hits}};
            if (it->first != deals::kDesigned)
                o.insert("difficulty", it->first);
            if (record.timeWithHints)
                o.insert("timeWithHints", true);
            if (record.hitsWithHints)
                o.insert("hitsWithHints", true);
            if (record.played > 0)
                o.insert("played", QDateTime::fromMSecsSinceEpoch(record.played, Qt::UTC).toString(Qt::ISODateWithMs));
            list.append(o);
        }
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

void keepBetter(Shelves& ours, const Shelves& theirs)
{
    for (const auto& [difficulty, table] : theirs)
        keepBetter(ours[difficulty], table);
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

BestTimes::BestTimes(QString path, Limits limits)
    : m_limits(limits),
      m_files{File{path, deals::kDesigned, deals::kDesigned, {}},
              File{dealsPathOf(path), deals::kDesigned + 1, deals::kHardest, {}}}
{
    for (File& file : m_files)
        readAndMerge(file, false);
}

QString BestTimes::pathBeside(const QString& settingsFile)
{
    return QFileInfo(settingsFile).absolutePath() + QStringLiteral("/BestTimes.json");
}

QString BestTimes::dealsPathOf(const QString& path)
{
    const QFileInfo file(path);
    const QString suffix = file.suffix().isEmpty() ? QString() : QStringLiteral(".") + file.suffix();
    return file.path() + QStringLiteral("/") + file.completeBaseName() + QStringLiteral("ByDifficulty") + suffix;
}

const BestTimes::Table& BestTimes::records(int difficulty) const
{
    static const Table none;
    const auto it = m_records.find(difficulty);
    return it == m_records.end() ? none : it->second;
}

const BestTimes::Table& BestTimes::recordsWithoutHints(int difficulty) const
{
    static const Table none;
    const auto it = m_withoutHints.find(difficulty);
    return it == m_withoutHints.end() ? none : it->second;
}

std::vector<int> BestTimes::difficulties() const
{
    std::vector<int> out;
    for (const auto& [difficulty, table] : m_records)
        if (!table.empty())
            out.push_back(difficulty);
    return out;
}

void BestTimes::readAsItIs(const QString& path, std::map<int, Table>& records, std::map<int, Table>& withoutHints)
{
    const struct {
        QString path;
        int lowest, highest;
    } files[] = {{path, deals::kDesigned, deals::kDesigned}, {dealsPathOf(path), deals::kDesigned + 1, deals::kHardest}};
    for (const auto& file : files) {
        const UserFileRead read = readUserFile(file.path, Limits().bytes);
        if (!read.ok())
            continue;
        Shelves all, plain;
        parse(read.bytes, file.lowest, file.highest, all, plain);
        keepBetter(records, all);
        keepBetter(withoutHints, plain);
    }
}

void BestTimes::readAndMerge(File& file, bool underLock)
{
    // What could be read is kept even from a file that is set aside.
    const KeptFileCheck check = checkKeptFile(file.path, m_limits.bytes, [this, &file](const QByteArray& bytes) {
        Shelves read, readWithoutHints;
        const bool whole = parse(bytes, file.lowest, file.highest, read, readWithoutHints);
        keepBetter(m_records, read);
        keepBetter(m_withoutHints, readWithoutHints);
        return whole;
    }, underLock);
    if (!check.setAside.isEmpty())
        m_setAside = check.setAside;
    file.blocked = check.blocked;
    if (!file.blocked.isEmpty())
        m_problem = file.blocked;  // told when the records are next shown
}

BestTimes::Outcome BestTimes::add(const QString& picture, double seconds, int hits, bool* saved, int hints,
                                  int difficulty)
{
    if (saved)
        *saved = false;
    if (difficulty < deals::kDesigned || difficulty > deals::kHardest) {
        m_problem = QStringLiteral("a game of difficulty %1 has no records").arg(difficulty);
        return Outcome{};
    }
    File& file = m_files[difficulty == deals::kDesigned ? 0 : 1];
    const KeptFileLock lock(file.path);
    // What another copy of the game wrote since this one read the file.
    if (lock.locked())
        readAndMerge(file, true);
    const bool hinted = hints > 0;
    // This game is the most recent one of its file, even when the clock has gone back.
    qint64 now = QDateTime::currentMSecsSinceEpoch();
    for (auto [it, end] = shelvesIn(m_records, file.lowest, file.highest); it != end; ++it)
        for (const auto& entry : it->second)
            now = std::max(now, entry.second.played + 1);
    const Outcome outcome = offer(m_records[difficulty], picture, seconds, hits, hinted, now);
    if (!hinted)
        offer(m_withoutHints[difficulty], picture, seconds, hits, false, now);
    // Written after every game: when each picture was last played decides which give way when
    // the file is full.
    bool ok = false;
    if (!lock.locked())
        m_problem = lock.problem();  // writing without it could throw away another copy's record
    else if (!file.blocked.isEmpty())
        m_problem = file.blocked;
    else
        ok = save(file);
    if (ok)
        m_problem.clear();
    if (saved)
        *saved = ok;
    return outcome;
}

QByteArray BestTimes::trimmedFile(const File& file)
{
    const int lowest = file.lowest, highest = file.highest;
    // A record without hints whose picture has no record at all cannot stand on its own.
    for (auto [shelf, end] = shelvesIn(m_withoutHints, lowest, highest); shelf != end; ++shelf) {
        const Table& all = records(shelf->first);
        for (auto it = shelf->second.begin(); it != shelf->second.end();)
            it = all.count(it->first) ? std::next(it) : shelf->second.erase(it);
    }
    // The pictures in the order they give way: least recently played first, then by difficulty
    // and name, so that every copy of the game drops the same ones.
    std::vector<std::tuple<qint64, int, QString>> order;
    for (auto [shelf, end] = shelvesIn(m_records, lowest, highest); shelf != end; ++shelf)
        for (const auto& [picture, record] : shelf->second)
            order.emplace_back(record.played, shelf->first, picture);
    std::sort(order.begin(), order.end());
    std::size_t kept = order.size(), dropped = 0;
    const auto drop = [&](std::size_t n) {
        for (; n > 0 && kept > 1; --n, --kept, ++dropped) {
            const auto& [played, difficulty, picture] = order[dropped];
            m_records[difficulty].erase(picture);
            m_withoutHints[difficulty].erase(picture);
        }
    };
    if (kept > std::size_t(m_limits.pictures))
        drop(kept - std::size_t(m_limits.pictures));
    for (;;) {
        const QByteArray bytes = QJsonDocument(QJsonObject{{"version", kVersion},
                                                           {"records", listOf(m_records, lowest, highest)},
                                                           {"withoutHints", listOf(m_withoutHints, lowest, highest)}})
                                     .toJson(QJsonDocument::Compact);
        if (bytes.size() <= m_limits.bytes || kept <= 1)
            return bytes;
        // Drop about as many pictures as the excess holds, at least one, and measure again.
        const qint64 perPicture = std::max<qint64>(1, bytes.size() / qint64(kept));
        drop(std::size_t((bytes.size() - m_limits.bytes) / perPicture + 1));
    }
}

bool BestTimes::save(File& file)
{
    return writeWholeFile(file.path, trimmedFile(file), m_limits.bytes, m_problem);
}

}  // namespace tobble
