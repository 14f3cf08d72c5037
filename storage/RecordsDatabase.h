// The records and the history of finished games in one SQLite database beside the settings:
// one transaction a finished game, shared by every copy of the game through SQLite's own locks.
#pragma once

#include "storage/Records.h"

#include <QString>
#include <map>
#include <optional>
#include <utility>
#include <vector>

struct sqlite3;

namespace tobble {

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
    // Opens the file at the path and readies its tables: false when it is busy for good, damaged
    // or not the game's (m_notOurs), with the connection left open to tell which.
    bool connect();
    // Renames the file at the path (and its log) beside it.
    bool setAside();
    bool prepareSchema();
    void importEarlierFiles();
    void closeConnection();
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
