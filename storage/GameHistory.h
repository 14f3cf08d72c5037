// Every finished game, kept in a file of its own beside the best times: picture, time, hits,
// when, and how many hints and undos it took.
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
    };

    // Reads the file at `path`; a missing file is an empty history. A file that cannot be ours
    // is set aside, renamed beside it, and the history starts empty.
    explicit GameHistory(QString path);
    // <settings folder>/History.json.
    static QString pathBeside(const QString& settingsFile);

    // Oldest first.
    const std::vector<Game>& games() const { return m_games; }
    std::vector<Game> gamesOf(const QString& picture) const;

    // Adds a finished game. Under the lock beside the file, the file is read again and merged,
    // so that no game another copy of the game wrote meanwhile is lost; the file is written whole.
    // False with problem() saying why when it could not be written (the game stays in memory).
    bool add(const Game& game);

    QString setAsidePath() const { return m_setAside; }
    QString problem() const { return m_problem; }

    // The newest games kept; older ones give way.
    static constexpr int kMaxGames = 5000;

private:
    void readAndMerge();

    QString m_path;
    std::vector<Game> m_games;
    QString m_setAside;
    QString m_problem;
};

}  // namespace tobble
