// The records kept of the player's games: the best times of each picture and the history of
// every finished game, and what the player is told of them.
#pragma once

#include "storage/BestTimes.h"
#include "storage/GameHistory.h"

#include <QCoreApplication>
#include <QString>

namespace tobble {

class BoardHost;
class MessageBoxService;

class GameRecords {
    Q_DECLARE_TR_FUNCTIONS(tobble::GameRecords)
public:
    // `settingsFile`: the game's settings file; the records live beside it.
    GameRecords(BoardHost& host, MessageBoxService& messages, const QString& settingsFile);

    BestTimes& bestTimes() { return m_bestTimes; }
    GameHistory& history() { return m_history; }

    // A game has just been completed (after the completion message): adds it to the history,
    // keeps a record it beats and says so.
    void gameCompleted(int hits, double seconds, int hints = 0, int undos = 0, int difficulty = 0, int shortest = 0,
                       int restarts = 0, int redos = 0);

    // The picture the game is played with, as the records know it.
    QString currentPicture() const;

    // A records file set aside, or records that cannot be written, are told once a run.
    void tellTroubleOnce();

private:
    BoardHost& m_host;
    MessageBoxService& m_messages;
    BestTimes m_bestTimes;
    GameHistory m_history;
    bool m_toldSetAside = false;
    bool m_toldSaveProblem = false;
    bool m_toldHistorySetAside = false;
};

}  // namespace tobble
