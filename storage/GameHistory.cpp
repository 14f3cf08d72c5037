// The history file: JSON, merged under a lock so that two copies of the game lose no game.
#include "storage/GameHistory.h"

#include "platform/UserFile.h"
#include "storage/DealLimits.h"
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

// Which game it is. How it was dealt is left out: an earlier version that wrote the file again
// kept the game but not its deal, and the copy that knows the deal keeps it (`fuller`).
auto key(const GameHistory::Game& g)
{
    return std::make_tuple(g.finished.toMSecsSinceEpoch(), g.picture, g.seconds, g.hits, g.hints, g.undos);
}

// The game that knows more of its deal first among those that are one game.
auto fuller(const GameHistory::Game& g)
{
    return std::tuple_cat(key(g), std::make_tuple(-g.difficulty, -g.shortest, -g.restarts, -g.redos));
}

// The games a file holds; false when the file, or a game in it, cannot be ours. A file of this
// version holds its list of games and nothing else: a list missing, misspelt or of another type
// is not read as "no games".
bool parse(const QByteArray& bytes, std::vector<GameHistory::Game>& games)
{
    QJsonParseError error{};
    const QJsonDocument doc = QJsonDocument::fromJson(bytes, &error);
    if (error.error != QJsonParseError::NoError || !doc.isObject())
        return false;
    const QJsonObject file = doc.object();
    if (file.value("version") != QJsonValue(kVersion) || !file.value("games").isArray() || file.size() != 2)
        return false;
    bool whole = true;
    for (const QJsonValue& v : file.value("games").toArray()) {
        const QJsonObject o = v.toObject();
        GameHistory::Game g;
        g.picture = o.value("picture").toString();
        g.seconds = o.value("seconds").toDouble(-1);
        g.hits = o.value("hits").toInt(-1);
        g.finished = QDateTime::fromString(o.value("finished").toString(), Qt::ISODateWithMs);
        g.hints = o.value("hints").toInt(-1);
        g.undos = o.value("undos").toInt(-1);
        // A game of a version before deals was dealt as designed, its shortest solution unknown.
        const auto difficulty =
            wholeNumberOr(o.value("difficulty"), deals::kDesigned, deals::kDesigned, deals::kHardest);
        const auto shortest = wholeNumberOr(o.value("shortest"), 0, 0, deals::kLongestSolution);
        // Restarts and redos came with deals: none before them.
        const auto restarts = wholeNumberOr(o.value("restarts"), 0, 0, 32767);
        const auto redos = wholeNumberOr(o.value("redos"), 0, 0, 32767);
        if (!v.isObject() || g.picture.isEmpty() || !fitsPathLimit(g.picture) || !std::isfinite(g.seconds) || g.seconds < 0 || g.seconds > 864000 || g.hits < 1
            || !g.finished.isValid() || g.hints < 0 || g.undos < 0 || !difficulty || !shortest || !restarts || !redos) {
            whole = false;
            continue;
        }
        g.difficulty = *difficulty;
        g.shortest = *shortest;
        g.restarts = *restarts;
        g.redos = *redos;
        games.push_back(g);
    }
    return whole;
}

// `ours` and `theirs` together, each game once, oldest first, the newest `most`.
void merge(std::vector<GameHistory::Game>& ours, const std::vector<GameHistory::Game>& theirs, int most)
{
    ours.insert(ours.end(), theirs.begin(), theirs.end());
    std::sort(ours.begin(), ours.end(), [](const auto& a, const auto& b) { return fuller(a) < fuller(b); });
    ours.erase(std::unique(ours.begin(), ours.end(), [](const auto& a, const auto& b) { return key(a) == key(b); }),
               ours.end());
    if (ours.size() > std::size_t(most))
        ours.erase(ours.begin(), ours.end() - most);
}

}  // namespace

GameHistory::GameHistory(QString path) : GameHistory(std::move(path), Limits()) {}

GameHistory::GameHistory(QString path, Limits limits) : m_path(std::move(path)), m_limits(limits)
{
    readAndMerge(false);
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

std::vector<GameHistory::Game> GameHistory::readAsItIs(const QString& path)
{
    // Every game the file holds, even two that look alike but for their deal.
    std::vector<Game> games;
    const UserFileRead read = readUserFile(path, Limits().bytes);
    if (read.ok())
        parse(read.bytes, games);
    std::stable_sort(games.begin(), games.end(), [](const Game& a, const Game& b) { return a.finished < b.finished; });
    return games;
}

void GameHistory::readAndMerge(bool underLock)
{
    const KeptFileCheck check = checkKeptFile(m_path, m_limits.bytes, [this](const QByteArray& bytes) {
        std::vector<Game> read;
        const bool whole = parse(bytes, read);
        merge(m_games, read, m_limits.games);
        return whole;
    }, underLock);
    if (!check.setAside.isEmpty())
        m_setAside = check.setAside;
    m_blocked = check.blocked;
    if (!m_blocked.isEmpty())
        m_problem = m_blocked;  // told when the records are next shown
}

bool GameHistory::add(const Game& game)
{
    const KeptFileLock lock(m_path);
    if (lock.locked())
        readAndMerge(true);
    merge(m_games, {game}, m_limits.games);
    if (!lock.locked()) {
        // Writing without the lock could throw away another copy's game.
        m_problem = lock.problem();
        return false;
    }
    if (!m_blocked.isEmpty()) {
        m_problem = m_blocked;
        return false;
    }
    if (!writeWholeFile(m_path, trimmedFile(), m_limits.bytes, m_problem))
        return false;
    m_problem.clear();
    return true;
}

QByteArray GameHistory::trimmedFile()
{
    for (;;) {
        QJsonArray list;
        for (const Game& g : m_games) {
            QJsonObject o{{"picture", g.picture},
                          {"seconds", g.seconds},
                          {"hits", g.hits},
                          {"finished", g.finished.toUTC().toString(Qt::ISODateWithMs)},
                          {"hints", g.hints},
                          {"undos", g.undos}};
            // Only what is known: a game as designed reads as it did before there were deals.
            if (g.difficulty != deals::kDesigned)
                o.insert("difficulty", g.difficulty);
            if (g.shortest > 0)
                o.insert("shortest", g.shortest);
            if (g.restarts > 0)
                o.insert("restarts", g.restarts);
            if (g.redos > 0)
                o.insert("redos", g.redos);
            list.append(o);
        }
        const QByteArray bytes =
            QJsonDocument(QJsonObject{{"version", kVersion}, {"games", list}}).toJson(QJsonDocument::Compact);
        if (bytes.size() <= m_limits.bytes || m_games.size() <= 1)
            return bytes;
        // Drop about as many of the oldest games as the excess holds, at least one, and measure again.
        const qint64 perGame = std::max<qint64>(1, bytes.size() / qint64(m_games.size()));
        const qint64 n = std::min<qint64>((bytes.size() - m_limits.bytes) / perGame + 1, qint64(m_games.size()) - 1);
        m_games.erase(m_games.begin(), m_games.begin() + n);
    }
}

}  // namespace tobble
