// Help for the player beyond the board: the hint, best times, and the board's context menu.
#pragma once

#include "storage/BestTimes.h"

#include <QDialog>
#include <QObject>
#include <QPointer>
#include <memory>

class QMenu;
class QTableWidget;

namespace tobble {

class BoardHost;
class HintController;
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

    // A game has just been completed (after the completion message): keeps a record it beats
    // and says so.
    void gameCompleted(int hits, double seconds);

    // A new game has begun: the last game's hint is forgotten.
    void newGame();

    // The picture the game is played with, as the best times know it.
    QString currentPicture() const;

    // The short list of records; built afresh each time it opens.
    void showBestTimes();
    QDialog* bestTimesWindow() const { return m_window; }

    // The context menu the board offers (built on demand; for tests).
    std::unique_ptr<QMenu> contextMenu();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // A records file set aside, or records that cannot be written, are told once a run.
    void tellRecordsTroubleOnce();

    BoardHost& m_host;
    MessageBoxService& m_messages;
    std::unique_ptr<HintController> m_hint;
    std::unique_ptr<BestTimes> m_bestTimes;
    QPointer<QDialog> m_window;
    QTableWidget* m_table = nullptr;
    bool m_toldSetAside = false;
    bool m_toldSaveProblem = false;
};

}  // namespace tobble
