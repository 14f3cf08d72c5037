// The records kept of the player's games: the best times of each picture and the history of
// every finished game, and what the player is told of them. They live in a database on a thread
// of its own; the window asks and is answered later, never waiting for the disk.
#pragma once

#include "storage/RecordsDatabase.h"
#include "storage/RecordsThread.h"

#include <QCoreApplication>
#include <QObject>
#include <QString>
#include <functional>
#include <vector>

namespace tobble {

class BoardHost;
class MessageBoxService;

class GameRecords {
    Q_DECLARE_TR_FUNCTIONS(tobble::GameRecords)
public:
    // `settingsFile`: the game's settings file; the records live beside it. Nothing is read yet.
    GameRecords(BoardHost& host, MessageBoxService& messages, const QString& settingsFile);

    // Opens the database (and takes in the files of earlier versions) on its thread: once the
    // first frame is on screen.
    void open();

    // A game has just been completed (after the completion message): adds it to the history and
    // to the records of its picture (`picture`, as currentPicture() named it; empty: the picture
    // in play now); a record it beats is said when the database answers.
    void gameCompleted(int hits, double seconds, int hints = 0, int undos = 0, int difficulty = 0, int shortest = 0,
                       int restarts = 0, int redos = 0, const QString& picture = QString());

    // The rows of the Best times window, and the games of one picture at one difficulty (oldest
    // first), handed to `answer` on the window's thread when the database has them.
    void fetchRows(std::function<void(std::vector<records::Row>)> answer);
    void fetchGames(const QString& picture, int difficulty, std::function<void(std::vector<records::Game>)> answer);

    // Waits for every request so far and hands out their answers (the tests' virtual time).
    void settle();

    // The picture the game is played with, as the records know it.
    QString currentPicture() const;
    // The folder of the database.
    QString folder() const { return m_folder; }

    // A records database set aside, or records that cannot be written, are told once a run.
    void tellTroubleOnce();

private:
    // Runs `job` on the database's thread and `answer` with its result back on this one, with
    // what the database last said of its troubles.
    template <typename Result>
    void ask(std::function<Result(RecordsDatabase&)> job, std::function<void(Result)> answer);

    BoardHost& m_host;
    MessageBoxService& m_messages;
    QString m_folder;
    QObject m_answers;  // the answers arrive through its event queue
    QString m_setAside;
    QString m_problem;
    bool m_toldSetAside = false;
    bool m_toldSaveProblem = false;
    // Last, so that it goes first: its jobs are finished before the rest of the records goes.
    RecordsThread m_thread;
};

}  // namespace tobble
