// The kept game's file: JSON with its own name and version, read with care, written whole.
#include "storage/SavedGame.h"

#include "platform/UserFile.h"
#include "storage/KeptFile.h"

#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <cmath>

namespace tobble {

namespace {

constexpr int kVersion = 1;
const QString kFormat = QStringLiteral("tobble-saved-game");
// A board, a few counts and at most 32767 moves: anything larger is not ours.
constexpr qint64 kMaxBytes = 1024 * 1024;

// A whole number in [low, high] stored as a JSON number; nothing otherwise.
std::optional<int> wholeNumber(const QJsonValue& v, int low, int high)
{
    if (!v.isDouble())
        return std::nullopt;
    const double d = v.toDouble();
    if (!(d >= low && d <= high) || d != std::floor(d))
        return std::nullopt;
    return int(d);
}

std::optional<SavedGame> parse(const QByteArray& bytes)
{
    QJsonParseError error{};
    const QJsonDocument doc = QJsonDocument::fromJson(bytes, &error);
    if (error.error != QJsonParseError::NoError || !doc.isObject())
        return std::nullopt;
    const QJsonObject o = doc.object();
    if (o.value("format").toString() != kFormat || o.value("version") != QJsonValue(kVersion))
        return std::nullopt;
    SavedGame game;
    game.picture = o.value("picture").toString();
    const QJsonValue showNumber = o.value("showNumber"), hideImage = o.value("hideImage");
    const QJsonValue seconds = o.value("seconds");
    const QJsonArray tiles = o.value("tiles").toArray();
    const auto hits = wholeNumber(o.value("hits"), 0, INT16_MAX);
    const auto hints = wholeNumber(o.value("hints"), 0, INT16_MAX);
    const auto undos = wholeNumber(o.value("undos"), 0, INT16_MAX);
    if (game.picture.isEmpty() || !showNumber.isBool() || !hideImage.isBool() || !seconds.isDouble()
        || !std::isfinite(seconds.toDouble()) || seconds.toDouble() < 0 || tiles.size() != 16 || !hits || !hints
        || !undos || !o.value("trail").isArray())
        return std::nullopt;
    game.showNumber = showNumber.toBool();
    game.hideImage = hideImage.toBool();
    game.seconds = seconds.toDouble();
    game.hits = *hits;
    game.hints = *hints;
    game.undos = *undos;
    for (int cell = 0; cell < 16; ++cell) {
        const auto tile = wholeNumber(tiles[cell], 0, 15);
        if (!tile)
            return std::nullopt;
        game.tiles[std::size_t(cell)] = uint8_t(*tile);
    }
    const QJsonArray trail = o.value("trail").toArray();
    if (trail.size() > INT16_MAX)
        return std::nullopt;
    for (const QJsonValue& v : trail) {
        const auto tile = wholeNumber(v, 1, 15);
        if (!tile)
            return std::nullopt;
        game.trail.push_back(*tile);
    }
    return game;
}

}  // namespace

QString SavedGameFile::pathBeside(const QString& settingsFile)
{
    return QFileInfo(settingsFile).absolutePath() + QStringLiteral("/SavedGame.json");
}

std::optional<SavedGame> SavedGameFile::read()
{
    const UserFileRead file = readUserFile(m_path, kMaxBytes);
    if (file.problem == UserFileProblem::Missing)
        return std::nullopt;
    std::optional<SavedGame> game = file.ok() ? parse(file.bytes) : std::nullopt;
    if (!game)
        setAside();
    return game;
}

bool SavedGameFile::write(const SavedGame& game)
{
    QJsonArray tiles, trail;
    for (uint8_t tile : game.tiles)
        tiles.append(int(tile));
    for (int tile : game.trail)
        trail.append(tile);
    const QJsonObject o{{"format", kFormat},         {"version", kVersion},       {"picture", game.picture},
                        {"showNumber", game.showNumber}, {"hideImage", game.hideImage}, {"tiles", tiles},
                        {"hits", game.hits},         {"seconds", game.seconds},   {"hints", game.hints},
                        {"undos", game.undos},       {"trail", trail}};
    const KeptFileLock lock(m_path);
    if (!lock.locked()) {
        m_problem = lock.problem();
        return false;
    }
    return writeWholeFile(m_path, QJsonDocument(o).toJson(QJsonDocument::Compact), m_problem);
}

void SavedGameFile::remove()
{
    QFile::remove(m_path);
}

void SavedGameFile::setAside()
{
    if (const QString aside = setFileAside(m_path); !aside.isEmpty())
        m_setAside = aside;
}

}  // namespace tobble
