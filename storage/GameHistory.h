// Every finished game, kept in a file of its own beside the best times: picture, time, hits,
// when, how many hints and undos it took, and how it was dealt.
#pragma once

#include <QDateTime>
#include <QString>
#include <vector>

namespace tobble {

class GameHistory {
public:
    struct Game {
        QString picture;  // as the best times name it
        double seconds = 0;
        int hits = 0;
        QDateTime finished;  // UTC, to the millisecond
        int hints = 0;
        int undos = 0;
        int difficulty = 0;  // 0: as designed; else the moves from home it was dealt (1..64)
        int shortest = 0;    // the fewest moves that solved its deal (0: not known)
        int restarts = 0;    // times it was started again from its start
        int redos = 0;       // undos taken back
    };

    // How much the file holds: the newest this many games, in a file of at most this many bytes,
    // the same figure for reading and for writing; older games give way.
    struct Limits {
        int games = 5000;
        qint64 bytes = 24 * 1024 * 1024;  // 5,000 games with paths as long as the system allows
    };

    // Reads the file at `path`; a missing file is an empty history. A file that cannot be ours
    // is set aside, renamed beside it, and the history starts empty. A file the player may not
    // read, or one that cannot be set aside, is left as it is and never written.
    explicit GameHistory(QString path);
    GameHistory(QString path, Limits limits);
    // <settings folder>/History.json.
    static QString pathBeside(const QString& settingsFile);

    // The games of the file at `path`, as far as it reads, oldest first, the file left exactly as it
    // is (what a new records database takes in from it).
    static std::vector<Game> readAsItIs(const QString& path);

    // Oldest first.
    const std::vector<Game>& games() const { return m_games; }
    std::vector<Game> gamesOf(const QString& picture) const;

    // Adds a finished game. Under the lock beside the file, the file is read again and merged,
    // so that no game another copy of the game wrote meanwhile is lost; the file is written whole.
    // False with problem() saying why when it could not be written (the game stays in memory).
    bool add(const Game& game);

    QString setAsidePath() const { return m_setAside; }
    QString problem() const { return m_problem; }

private:
    void readAndMerge(bool underLock);

    // The games as the file holds them, older ones dropped until it fits the limit.
    QByteArray trimmedFile();

    QString m_path;
    Limits m_limits;
    std::vector<Game> m_games;
    QString m_setAside;
    QString m_problem;
    QString m_blocked;  // why the file is not written now (it could not be read or set aside)
};

}  // namespace tobble
