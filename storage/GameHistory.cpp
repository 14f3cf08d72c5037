// The history file: JSON, merged under a lock so that two copies of the game lose no game.
#include "storage/GameHistory.h"

#include "platform/UserFile.h"
#include "storage/KeptFile.h"

#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <algorithm>
#include <cmath>
#include <tuple>

namespace tobble {

namespace {

constexpr int kVersion = 1;
// About a hundred bytes a game.
constexpr qint64 kMaxBytes = 4 * 1024 * 1024;

auto key(const GameHistory::Game& g)
{
    return std::make_tuple(g.finished.toMSecsSinceEpoch(), g.picture, g.seconds, g.hits, g.hints, g.undos);
}

// The games a file holds; false when the file, or a game in it, cannot be ours.
bool parse(const QByteArray& bytes, std::vector<GameHistory::Game>& games)
{
    QJsonParseError error{};
    const QJsonDocument doc = QJsonDocument::fromJson(bytes, &error);
    if (error.error != QJsonParseError::NoError || !doc.isObject() || doc.object().value("version").toInt() != kVersion)
        return false;
    bool whole = true;
    for (const QJsonValue& v : doc.object().value("games").toArray()) {
        const QJsonObject o = v.toObject();
        GameHistory::Game g;
        g.picture = o.value("picture").toString();
        g.seconds = o.value("seconds").toDouble(-1);
        g.hits = o.value("hits").toInt(-1);
        g.finished = QDateTime::fromString(o.value("finished").toString(), Qt::ISODateWithMs);
        g.hints = o.value("hints").toInt(-1);
        g.undos = o.value("undos").toInt(-1);
        if (g.picture.isEmpty() || !std::isfinite(g.seconds) || g.seconds < 0 || g.seconds > 864000 || g.hits < 1
            || !g.finished.isValid() || g.hints < 0 || g.undos < 0) {
            whole = false;
            continue;
        }
        games.push_back(g);
    }
    return whole;
}

// `ours` and `theirs` together, each game once, oldest first, the newest kMaxGames.
void merge(std::vector<GameHistory::Game>& ours, const std::vector<GameHistory::Game>& theirs)
{
    ours.insert(ours.end(), theirs.begin(), theirs.end());
    std::sort(ours.begin(), ours.end(), [](const auto& a, const auto& b) { return key(a) < key(b); });
    ours.erase(std::unique(ours.begin(), ours.end(), [](const auto& a, const auto& b) { return key(a) == key(b); }),
               ours.end());
    if (ours.size() > std::size_t(GameHistory::kMaxGames))
        ours.erase(ours.begin(), ours.end() - GameHistory::kMaxGames);
}

}  // namespace

GameHistory::GameHistory(QString path) : m_path(std::move(path))
{
    readAndMerge();
}

QString GameHistory::pathBeside(const QString& settingsFile)
{
    return QFileInfo(settingsFile).absolutePath() + QStringLiteral("/History.json");
}

std::vector<GameHistory::Game> GameHistory::gamesOf(const QString& picture) const
{
    std::vector<Game> out;
    std::copy_if(m_games.begin(), m_games.end(), std::back_inserter(out),
                 [&picture](const Game& g) { return g.picture == picture; });
    return out;
}

void GameHistory::readAndMerge()
{
    const UserFileRead file = readUserFile(m_path, kMaxBytes);
    if (file.problem == UserFileProblem::Missing)
        return;
    std::vector<Game> read;
    const bool whole = file.ok() && parse(file.bytes, read);
    merge(m_games, read);
    if (!whole)
        if (const QString aside = setFileAside(m_path); !aside.isEmpty())
            m_setAside = aside;
}

bool GameHistory::add(const Game& game)
{
    const KeptFileLock lock(m_path);
    if (lock.locked())
        readAndMerge();
    merge(m_games, {game});
    if (!lock.locked()) {
        // Writing without the lock could throw away another copy's game.
        m_problem = lock.problem();
        return false;
    }
    QJsonArray list;
    for (const Game& g : m_games)
        list.append(QJsonObject{{"picture", g.picture},
                                {"seconds", g.seconds},
                                {"hits", g.hits},
                                {"finished", g.finished.toUTC().toString(Qt::ISODateWithMs)},
                                {"hints", g.hints},
                                {"undos", g.undos}});
    if (!writeWholeFile(m_path, QJsonDocument(QJsonObject{{"version", kVersion}, {"games", list}}).toJson(), m_problem))
        return false;
    m_problem.clear();
    return true;
}

}  // namespace tobble
