// The best times file: JSON, read with care, merged and written atomically under a lock.
#include "storage/BestTimes.h"

#include "platform/UserFile.h"
#include "storage/KeptFile.h"

#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <cmath>

namespace tobble {

namespace {

constexpr int kVersion = 1;
// A best-times file is a few lines a picture; anything this large is not ours.
constexpr qint64 kMaxBytes = 1024 * 1024;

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
        if (picture.isEmpty() || !std::isfinite(seconds) || seconds < 0 || seconds > 864000 || hits < 1) {
            whole = false;
            continue;
        }
        records[picture] = BestTimes::Record{seconds, hits, o.value("timeWithHints").toBool(),
                                             o.value("hitsWithHints").toBool()};
    }
    return whole;
}

// The records a file holds; false when the file as a whole is not ours.
bool parse(const QByteArray& bytes, BestTimes::Table& records, BestTimes::Table& withoutHints)
{
    QJsonParseError error{};
    const QJsonDocument doc = QJsonDocument::fromJson(bytes, &error);
    if (error.error != QJsonParseError::NoError || !doc.isObject() || doc.object().value("version").toInt() != kVersion)
        return false;
    const bool all = parseList(doc.object().value("records").toArray(), records);
    return parseList(doc.object().value("withoutHints").toArray(), withoutHints) && all;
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
BestTimes::Outcome offer(BestTimes::Table& records, const QString& picture, double seconds, int hits, bool hinted)
{
    BestTimes::Outcome outcome;
    auto it = records.find(picture);
    if (it == records.end()) {
        outcome.first = true;
        records[picture] = BestTimes::Record{seconds, hits, hinted, hinted};
        return outcome;
    }
    outcome.bestTime = seconds < it->second.seconds;
    outcome.fewestHits = hits < it->second.hits;
    if (outcome.bestTime)
        it->second = BestTimes::Record{seconds, it->second.hits, hinted, it->second.hitsWithHints};
    if (outcome.fewestHits) {
        it->second.hits = hits;
        it->second.hitsWithHints = hinted;
    }
    return outcome;
}

}  // namespace

BestTimes::BestTimes(QString path) : m_path(std::move(path))
{
    readAndMerge();
}

QString BestTimes::pathBeside(const QString& settingsFile)
{
    return QFileInfo(settingsFile).absolutePath() + QStringLiteral("/BestTimes.json");
}

void BestTimes::readAndMerge()
{
    const UserFileRead file = readUserFile(m_path, kMaxBytes);
    if (file.problem == UserFileProblem::Missing)
        return;
    Table read, readWithoutHints;
    const bool whole = file.ok() && parse(file.bytes, read, readWithoutHints);
    keepBetter(m_records, read);
    keepBetter(m_withoutHints, readWithoutHints);
    if (whole)
        return;
    // Not ours as it stands: what could be read is kept, and the file is set aside so nothing
    // is lost when the next record is written.
    if (const QString aside = setFileAside(m_path); !aside.isEmpty())
        m_setAside = aside;
}

BestTimes::Outcome BestTimes::add(const QString& picture, double seconds, int hits, bool* saved, int hints)
{
    const KeptFileLock lock(m_path);
    // What another copy of the game wrote since this one read the file.
    if (lock.locked())
        readAndMerge();
    const bool hinted = hints > 0;
    const Outcome outcome = offer(m_records, picture, seconds, hits, hinted);
    bool plainChanged = false;
    if (!hinted) {
        const Outcome plain = offer(m_withoutHints, picture, seconds, hits, false);
        plainChanged = plain.first || plain.bestTime || plain.fewestHits;
    }
    const bool changed = outcome.first || outcome.bestTime || outcome.fewestHits || plainChanged;
    bool ok = true;
    if (changed && lock.locked()) {
        ok = save();
    } else if (changed) {
        // Writing without the lock could throw away another copy's record.
        ok = false;
        m_problem = lock.problem();
    }
    if (ok)
        m_problem.clear();
    if (saved)
        *saved = ok;
    return outcome;
}

bool BestTimes::save()
{
    const QJsonDocument doc(
        QJsonObject{{"version", kVersion}, {"records", listOf(m_records)}, {"withoutHints", listOf(m_withoutHints)}});
    return writeWholeFile(m_path, doc.toJson(), m_problem);
}

}  // namespace tobble
