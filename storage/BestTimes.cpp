// The best times file: JSON, read with care, merged and written atomically under a lock.
#include "storage/BestTimes.h"

#include "platform/UserFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLockFile>
#include <QSaveFile>
#include <cmath>

namespace tobble {

namespace {

constexpr int kVersion = 1;
// A best-times file is a few lines a picture; anything this large is not ours.
constexpr qint64 kMaxBytes = 1024 * 1024;
// How long a copy of the game waits for another to finish writing.
constexpr int kLockWaitMs = 5000;

// The records a file holds; false when the file as a whole is not ours. A record that cannot be
// a real game makes the file suspect too, so that it is kept aside rather than rewritten.
bool parse(const QByteArray& bytes, std::map<QString, BestTimes::Record>& records)
{
    QJsonParseError error{};
    const QJsonDocument doc = QJsonDocument::fromJson(bytes, &error);
    if (error.error != QJsonParseError::NoError || !doc.isObject() || doc.object().value("version").toInt() != kVersion)
        return false;
    bool whole = true;
    for (const QJsonValue& v : doc.object().value("records").toArray()) {
        const QJsonObject o = v.toObject();
        const QString picture = o.value("picture").toString();
        const double seconds = o.value("seconds").toDouble(-1);
        const int hits = o.value("hits").toInt(-1);
        if (picture.isEmpty() || !std::isfinite(seconds) || seconds < 0 || seconds > 864000 || hits < 1) {
            whole = false;
            continue;
        }
        records[picture] = BestTimes::Record{seconds, hits};
    }
    return whole;
}

// Keeps the better time and the fewer hits of `theirs` in `ours`.
void keepBetter(std::map<QString, BestTimes::Record>& ours, const std::map<QString, BestTimes::Record>& theirs)
{
    for (const auto& [picture, record] : theirs) {
        auto it = ours.find(picture);
        if (it == ours.end()) {
            ours[picture] = record;
            continue;
        }
        it->second.seconds = std::min(it->second.seconds, record.seconds);
        it->second.hits = std::min(it->second.hits, record.hits);
    }
}

// A free name beside `path` for a file set aside: BestTimes.json.damaged, .damaged-2, ...
QString asideName(const QString& path)
{
    QString name = path + QStringLiteral(".damaged");
    for (int n = 2; QFileInfo::exists(name) || QFileInfo(name).isSymLink(); ++n)
        name = path + QStringLiteral(".damaged-%1").arg(n);
    return name;
}

}  // namespace

BestTimes::BestTimes(QString path) : m_path(std::move(path))
{
    readAndMerge(m_records);
}

QString BestTimes::pathBeside(const QString& settingsFile)
{
    return QFileInfo(settingsFile).absolutePath() + QStringLiteral("/BestTimes.json");
}

void BestTimes::readAndMerge(std::map<QString, Record>& records)
{
    const UserFileRead file = readUserFile(m_path, kMaxBytes);
    if (file.problem == UserFileProblem::Missing)
        return;
    std::map<QString, Record> read;
    if (file.ok() && parse(file.bytes, read)) {
        keepBetter(records, read);
        return;
    }
    // Not ours as it stands: keep what can be read, and set the file aside so nothing is lost
    // when the next record is written.
    keepBetter(records, read);
    const QString aside = asideName(m_path);
    if (QFile::rename(m_path, aside))
        m_setAside = aside;
}

BestTimes::Outcome BestTimes::add(const QString& picture, double seconds, int hits, bool* saved)
{
    Outcome outcome;
    const QString folder = QFileInfo(m_path).absolutePath();
    const bool haveFolder = QDir().mkpath(folder);
    QLockFile lock(m_path + QStringLiteral(".lock"));
    const bool locked = haveFolder && lock.tryLock(kLockWaitMs);
    // What another copy of the game wrote since this one read the file.
    if (locked)
        readAndMerge(m_records);
    auto it = m_records.find(picture);
    if (it == m_records.end()) {
        outcome.first = true;
        m_records[picture] = Record{seconds, hits};
    } else {
        outcome.bestTime = seconds < it->second.seconds;
        outcome.fewestHits = hits < it->second.hits;
        if (outcome.bestTime)
            it->second.seconds = seconds;
        if (outcome.fewestHits)
            it->second.hits = hits;
    }
    const bool changed = outcome.first || outcome.bestTime || outcome.fewestHits;
    bool ok = true;
    if (changed && locked) {
        ok = save();
    } else if (changed) {
        // Writing without the lock could throw away another copy's record.
        ok = false;
        m_problem = !haveFolder ? QStringLiteral("the folder \"%1\" cannot be made").arg(QDir::toNativeSeparators(folder))
                    : lock.error() == QLockFile::LockFailedError
                        ? QStringLiteral("another copy of the game keeps \"%1\" busy").arg(QDir::toNativeSeparators(m_path))
                        : QStringLiteral("the folder \"%1\" cannot be written").arg(QDir::toNativeSeparators(folder));
    }
    if (ok)
        m_problem.clear();
    if (saved)
        *saved = ok;
    return outcome;
}

bool BestTimes::save()
{
    QJsonArray list;
    for (const auto& [picture, record] : m_records)
        list.append(QJsonObject{{"picture", picture}, {"seconds", record.seconds}, {"hits", record.hits}});
    const QJsonDocument doc(QJsonObject{{"version", kVersion}, {"records", list}});
    QSaveFile file(m_path);
    if (!file.open(QIODevice::WriteOnly)) {
        m_problem = file.errorString();
        return false;
    }
    file.write(doc.toJson());
    if (!file.commit()) {
        m_problem = file.errorString();
        return false;
    }
    return true;
}

}  // namespace tobble
