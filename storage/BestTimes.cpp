// The best times file: JSON, read with care, written atomically.
#include "storage/BestTimes.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>
#include <cmath>

namespace tobble {

namespace {
constexpr int kVersion = 1;
}

BestTimes::BestTimes(QString path) : m_path(std::move(path))
{
    QFile file(m_path);
    if (!file.exists())
        return;
    // a best-times file is a few lines; anything huge is not ours
    if (file.size() > 1024 * 1024 || !file.open(QIODevice::ReadOnly)) {
        m_damaged = true;
        return;
    }
    QJsonParseError error{};
    const QJsonDocument doc = QJsonDocument::fromJson(file.readAll(), &error);
    if (error.error != QJsonParseError::NoError || !doc.isObject() || doc.object().value("version").toInt() != kVersion) {
        m_damaged = true;
        return;
    }
    std::map<QString, Record> records;
    for (const QJsonValue& v : doc.object().value("records").toArray()) {
        const QJsonObject o = v.toObject();
        const QString picture = o.value("picture").toString();
        const double seconds = o.value("seconds").toDouble(-1);
        const int hits = o.value("hits").toInt(-1);
        // a record that cannot be a real game is dropped, the rest kept
        if (picture.isEmpty() || !std::isfinite(seconds) || seconds < 0 || seconds > 864000 || hits < 1) {
            m_damaged = true;
            continue;
        }
        records[picture] = Record{seconds, hits};
    }
    m_records = std::move(records);
}

QString BestTimes::pathBeside(const QString& settingsFile)
{
    return QFileInfo(settingsFile).absolutePath() + QStringLiteral("/BestTimes.json");
}

BestTimes::Outcome BestTimes::add(const QString& picture, double seconds, int hits, bool* saved)
{
    Outcome outcome;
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
    const bool ok = changed ? save() : true;
    if (saved)
        *saved = ok;
    return outcome;
}

bool BestTimes::save() const
{
    QJsonArray list;
    for (const auto& [picture, record] : m_records)
        list.append(QJsonObject{{"picture", picture}, {"seconds", record.seconds}, {"hits", record.hits}});
    const QJsonDocument doc(QJsonObject{{"version", kVersion}, {"records", list}});
    QDir().mkpath(QFileInfo(m_path).absolutePath());
    QSaveFile file(m_path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.write(doc.toJson());
    return file.commit();
}

}  // namespace tobble
