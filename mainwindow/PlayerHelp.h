// Help for the player beyond the board: the hint, best times, and the board's context menu.
#pragma once

#include "storage/BestTimes.h"
#include "storage/GameHistory.h"

#include <QDialog>
#include <QObject>
#include <QPointer>
#include <memory>

class QMenu;
class QTableWidget;

namespace tobble {

class BoardHost;
class HintController;
class TimesPlot;
class MessageBoxService;
class TimerFactory;

class PlayerHelp : public QObject {
    Q_OBJECT
public:
    // `settingsFile`: the game's settings file; the best times live beside it.
    PlayerHelp(BoardHost& host, TimerFactory& timers, MessageBoxService& messages, const QString& settingsFile);
    ~PlayerHelp() override;

    HintController& hint() const { return *m_hint; }
    BestTimes& bestTimes() const { return *m_bestTimes; }
    GameHistory& history() const { return *m_history; }

    // A game has just been completed (after the completion message): adds it to the history,
    // keeps a record it beats and says so.
    void gameCompleted(int hits, double seconds, int hints = 0, int undos = 0);

    // A new game has begun: the last game's hint is forgotten.
    void newGame();
    // The board changed or the game ended: the hint's note has had its say.
    void boardChanged();

    // The picture the game is played with, as the best times know it.
    QString currentPicture() const;

    // The records, and for the picture chosen in them a plot of its times and its recent games;
    // built afresh each time it opens.
    void showBestTimes();
    QDialog* bestTimesWindow() const { return m_window; }
    // How many recent games the window lists.
    static constexpr int kRecentGames = 20;

    // The context menu the board offers (built on demand; for tests).
    std::unique_ptr<QMenu> contextMenu();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // A records file set aside, or records that cannot be written, are told once a run.
    void tellRecordsTroubleOnce();
    void buildBestTimesWindow();
    void fitColumns();
    // The plot and the recent games of the picture in row `row` of the records.
    void showPictureGames(int row);

    BoardHost& m_host;
    MessageBoxService& m_messages;
    std::unique_ptr<HintController> m_hint;
    std::unique_ptr<BestTimes> m_bestTimes;
    std::unique_ptr<GameHistory> m_history;
    QPointer<QDialog> m_window;
    QTableWidget* m_table = nullptr;
    TimesPlot* m_plot = nullptr;
    QTableWidget* m_recent = nullptr;
    QStringList m_rowPictures;  // the picture of each row of the records
    bool m_toldSetAside = false;
    bool m_toldSaveProblem = false;
    bool m_toldHistorySetAside = false;
};

}  // namespace tobble
