// The Best times window: the records of every picture, and for the picture chosen in them a plot
// of its times and its recent games.
#pragma once

#include <QDialog>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <vector>

#include "storage/RecordsDatabase.h"

class QTableView;
class QTableWidget;

namespace tobble {

class BoardHost;
class GameRecords;
class TimesPlot;

class BestTimesWindow : public QObject {
    Q_OBJECT
public:
    // Its window is the main window's; opening it pauses the game in play, closing it goes on.
    BestTimesWindow(BoardHost& host, GameRecords& records);
    ~BestTimesWindow() override;

    // One window, made on first use, filled afresh and raised each time it is asked for.
    void show();
    QDialog* window() const { return m_window; }
    // How many recent games the window lists.
    static constexpr int kRecentGames = 20;

private:
    void build();
    void fitColumns();
    class RecordsModel;

    // The rows of the records as the database answered them.
    void fill(std::vector<records::Row> rows);
    // The plot and the recent games of the picture in row `row` of the records, when they come.
    void showPictureGames(int row);
    void fillGames(const QString& picture, const std::vector<records::Game>& games);

    BoardHost& m_host;
    GameRecords& m_records;
    QPointer<QDialog> m_window;
    QTableView* m_table = nullptr;
    RecordsModel* m_model = nullptr;
    TimesPlot* m_plot = nullptr;
    QTableWidget* m_recent = nullptr;
    int m_rowsAsked = 0;   // only the latest answer is shown
    int m_gamesAsked = 0;
};

}  // namespace tobble
