// The records and the history of finished games in one SQLite database beside the settings:
// one transaction a finished game, shared by every copy of the game through SQLite's own locks.
#pragma once

#include <QDateTime>
#include <QString>
#include <map>
#include <optional>
#include <utility>
#include <vector>

struct sqlite3;

namespace tobble {

namespace records {

// The key of a picture: "builtin", "none" or the picture file's path.
inline QString builtInPicture()
{
    return QStringLiteral("builtin");
}
inline QString noPicture()
{
    return QStringLiteral("none");
}

// The best of a picture at one difficulty (0: as designed, else a deal's moves from home).
struct Record {
    double seconds = 0;
    int hits = 0;
    bool timeWithHints = false;  // the game that set the time had hints
    bool hitsWithHints = false;  // the game that set the fewest hits had hints
    qint64 played = 0;           // when the picture was last played at it (ms since the epoch, UTC; 0: unknown)
};

// One finished game.
struct Game {
    QString picture;  // "builtin", "none" or the picture file's path
    double seconds = 0;
    int hits = 0;
    QDateTime finished;  // UTC, to the millisecond
    int hints = 0;
    int undos = 0;
    int difficulty = 0;  // 0: as designed; else the moves from home it was dealt (1..64)
    int shortest = 0;    // the fewest moves that solved its deal (0: not known)
    int restarts = 0;
    int redos = 0;
};

// What a finished game did to the record of its picture at its difficulty.
struct Outcome {
    bool first = false;  // no record yet
    bool bestTime = false;
    bool fewestHits = false;
};

// A row of the Best times window: a picture at a difficulty, with its records when it has any
// (a game of the history may outlive them).
struct Row {
    QString picture;
    int difficulty = 0;
    std::optional<Record> all;
    std::optional<Record> withoutHints;
};

// How much the database holds: the records of this many pictures (the least recently played give
// way, each with its records at every difficulty), the newest this many games, in a file of at most
// this many bytes (the oldest give way first when it is full).
struct Limits {
    int pictures = 10000;
    int games = 50000;
    qint64 bytes = 256 * 1024 * 1024;
};

}  // namespace records

class RecordsDatabase {
public:
    // Opens (or makes) `<folder>/Records.db`. Nothing is read before the first call that needs it.
    explicit RecordsDatabase(QString folder, records::Limits limits = {});
    ~RecordsDatabase();
    RecordsDatabase(const RecordsDatabase&) = delete;
    RecordsDatabase& operator=(const RecordsDatabase&) = delete;

    static QString fileName() { return QStringLiteral("Records.db"); }
    QString path() const { return m_path; }

    // Opens the database when it is not open yet: a database that is damaged, or written by a
    // newer version of the game, is set aside (renamed beside it, never deleted) and a new one is
    // made; a new database takes in the records and history that earlier versions kept as JSON in
    // the same folder, leaving those files as they are. False with problem() saying why when no
    // database could be had.
    bool open();

    // Adds a finished game to the history and offers it to its picture's record, in one
    // transaction: the better time and the fewer hits stay, whichever copy of the game wrote them.
    // A game with hints is marked so and does not count for the records without hints.
    // Nothing when it could not be kept (problem() says why).
    std::optional<records::Outcome> add(const records::Game& game);

    // Every picture and difficulty with a record or a game in the history, by picture and then
    // difficulty.
    std::vector<records::Row> rows();
    // The records of one difficulty, and those set without hints.
    std::map<QString, records::Record> records(int difficulty = 0, bool withoutHints = false);
    // The games of a picture at a difficulty, oldest first; every game when `picture` is empty.
    std::vector<records::Game> games(const QString& picture = QString(), std::optional<int> difficulty = std::nullopt);

    // Where this run set a database aside (empty when it did not), and why the last call failed
    // (empty when it succeeded).
    QString setAsidePath() const { return m_setAside; }
    QString problem() const { return m_problem; }

private:
    enum class Opened { Good, SetAside, Failed };
    Opened openFile();
    bool prepareSchema();
    void importEarlierFiles();
    void close();
    // Sets the database aside after a call found it damaged; true when a new one is open.
    bool replaceDamaged();
    bool fail(const char* what);
    bool stillThere() const;
    void rememberFile();
    enum class Trim { Games, All, Full };
    bool trim(Trim how);

    QString m_folder;
    QString m_path;
    records::Limits m_limits;
    sqlite3* m_db = nullptr;
    std::pair<quint64, quint64> m_file;  // the inode and device it was opened at
    QString m_setAside;
    QString m_problem;
    bool m_notOurs = false;  // another program's database, or a newer version's
};

}  // namespace tobble
