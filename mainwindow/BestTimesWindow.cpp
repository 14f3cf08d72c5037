// The Best times window, filled from the records each time it opens.
#include "mainwindow/BestTimesWindow.h"

#include "controls/TimesPlot.h"
#include "game/Difficulty.h"
#include "game/Game.h"
#include "mainwindow/BoardHost.h"
#include "mainwindow/ClockText.h"
#include "mainwindow/GameRecords.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QHeaderView>
#include <QLocale>
#include <QPointer>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStyle>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>

namespace tobble {

BestTimesWindow::BestTimesWindow(BoardHost& host, GameRecords& records) : m_host(host), m_records(records) {}

BestTimesWindow::~BestTimesWindow()
{
    if (m_window)
        delete m_window;
}

namespace {

QString pictureName(const QString& picture)
{
    return picture == BestTimes::builtInPicture() ? BestTimesWindow::tr("Built-in picture")
           : picture == BestTimes::noPicture()     ? BestTimesWindow::tr("No picture")
                                                   : QFileInfo(picture).fileName();
}

QString timeText(double seconds, bool withHints)
{
    const QString time = BestTimesWindow::tr("%1 s").arg(formatHundredths(seconds));
    return withHints ? BestTimesWindow::tr("%1 (hints)").arg(time) : time;
}

QString hitsText(int hits, bool withHints)
{
    return withHints ? BestTimesWindow::tr("%1 (hints)").arg(hits) : QString::number(hits);
}

QTableWidget* listTable(QWidget* parent, const QString& name, const QStringList& headers)
{
    auto* table = new QTableWidget(parent);
    table->setObjectName(name);
    table->setColumnCount(int(headers.size()));
    table->setHorizontalHeaderLabels(headers);
    table->verticalHeader()->hide();
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    table->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    table->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    return table;
}

void setRow(QTableWidget* table, int row, const QStringList& cells)
{
    for (int c = 0; c < int(cells.size()); ++c)
        table->setItem(row, c, new QTableWidgetItem(cells[c]));
}

// The room a text takes: its ink where Thai marks reach past the letters' advance, its advance
// where a wide bracket ends in blank (the Japanese and Chinese "（ヒント）" of a time with hints).
int textWidth(const QFontMetrics& metrics, const QString& text)
{
    return std::max(metrics.boundingRect(text).width(), metrics.horizontalAdvance(text));
}

// Gives every column but the picture's the width of its widest text and margins, and returns the
// width the table needs to show them all beside a picture column of reasonable width. A heading
// is measured bold: the style draws the headings of the chosen row's cells bold.
int fitFigures(QTableWidget* table)
{
    constexpr int kPictureColumn = 120;
    const QHeaderView* header = table->horizontalHeader();
    const int margin = 2 * table->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header) + 4;
    QFont bold = header->font();
    bold.setBold(true);
    const QFontMetrics heading(bold);
    int needed = std::max(kPictureColumn, textWidth(heading, table->horizontalHeaderItem(0)->text()) + margin);
    for (int c = 1; c < table->columnCount(); ++c) {
        int width = textWidth(heading, table->horizontalHeaderItem(c)->text()) + margin;
        for (int row = 0; row < table->rowCount(); ++row)
            if (const QTableWidgetItem* item = table->item(row, c))
                width = std::max(width, textWidth(table->fontMetrics(), item->text()) + margin);
        table->horizontalHeader()->setSectionResizeMode(c, QHeaderView::Fixed);
        table->setColumnWidth(c, width);
        needed += width;
    }
    return needed + 2 * table->frameWidth() + table->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, table);
}

}  // namespace

void BestTimesWindow::build()
{
    m_window = new QDialog(m_host.hostWidget());
    m_window->setObjectName(QStringLiteral("BestTimesWindow"));
    m_window->setWindowTitle(tr("Best times"));
    auto* layout = new QVBoxLayout(m_window);
    m_table = listTable(m_window, QStringLiteral("BestTimesTable"),
                        {tr("Picture"), tr("Best time"), tr("Fewest hits"), tr("Best without hints")});
    m_table->setAccessibleName(tr("Best times"));
    // As tall as its rows: the room below goes to the plot and the recent games.
    m_table->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
    m_table->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Maximum);
    layout->addWidget(m_table);
    m_plot = new TimesPlot(m_window);
    m_plot->setObjectName(QStringLiteral("TimesPlot"));
    layout->addWidget(m_plot);
    m_recent = listTable(m_window, QStringLiteral("RecentGames"),
                         {tr("Finished"), tr("Time"), tr("Hits"), tr("Shortest"), tr("Hints"), tr("Undos")});
    m_recent->setAccessibleName(tr("Recent games"));
    layout->addWidget(m_recent);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, m_window);
    // Qt's own caption would stay English: the game carries no translation of Qt's texts.
    buttons->button(QDialogButtonBox::Close)->setText(tr("Close"));
    connect(buttons, &QDialogButtonBox::rejected, m_window, &QDialog::close);
    layout->addWidget(buttons);
    connect(m_table, &QTableWidget::currentCellChanged, this, [this](int row) { showPictureGames(row); });
    m_window->resize(560, 520);
}

void BestTimesWindow::fitColumns()
{
    // The window grows to show every figure whole, in any language; the picture's column takes
    // what is left.
    const int needed = std::max(fitFigures(m_table), fitFigures(m_recent));
    const QMargins margins = m_window->layout()->contentsMargins();
    const int width = needed + margins.left() + margins.right();
    m_window->setMinimumWidth(width);
    if (m_window->width() < width)
        m_window->resize(width, m_window->height());
}

void BestTimesWindow::show()
{
    if (m_host.isUnloaded())
        return;
    m_records.tellTroubleOnce();
    if (!m_window) {
        build();
        // Looking at the records is no time on the clock: the game waits while they are open.
        connect(m_window, &QDialog::finished, this, [this, window = m_window.data()] { m_host.goOnAfterWindow(window); });
    }
    if (!m_window->isVisible())
        m_host.pauseForWindow(m_window);
    m_window->show();
    m_window->raise();
    m_window->activateWindow();
    // Filled when the records answer: the window never waits for the disk.
    const int asked = ++m_rowsAsked;
    m_records.fetchRows([this, asked, window = QPointer<QDialog>(m_window)](std::vector<records::Row> rows) {
        if (!window || asked != m_rowsAsked)
            return;
        fill(rows);
        m_records.tellTroubleOnce();  // what opening the records found
    });
}

void BestTimesWindow::fill(const std::vector<records::Row>& rows)
{
    // Every picture and difficulty with a record or a game in the history: the designed games' row
    // first, then the picture's deals from the easiest.
    const QSignalBlocker quiet(m_table);
    m_table->clearContents();
    m_table->setRowCount(rows.empty() ? 1 : int(rows.size()));
    m_rowPictures.clear();
    m_rowDifficulties.clear();
    if (rows.empty())
        setRow(m_table, 0, {tr("No completed games yet"), QString(), QString(), QString()});
    int row = 0, current = 0;
    const QString playing = m_records.currentPicture();
    for (const records::Row& entry : rows) {
        const QString& picture = entry.picture;
        const int difficulty = entry.difficulty;
        const QString name = difficulty == kDesignedDeal ? pictureName(picture)
                                                         : tr("%1, %2").arg(pictureName(picture), difficultyName(difficulty));
        QStringList cells{name, QString(), QString(), QString()};
        if (entry.all) {
            cells[1] = timeText(entry.all->seconds, entry.all->timeWithHints);
            cells[2] = hitsText(entry.all->hits, entry.all->hitsWithHints);
        }
        if (entry.withoutHints)
            cells[3] = tr("%1 s, %n hits", nullptr, entry.withoutHints->hits).arg(formatHundredths(entry.withoutHints->seconds));
        setRow(m_table, row, cells);
        m_table->item(row, 0)->setToolTip(picture);
        if (picture == playing && difficulty == m_host.game().difficulty())
            current = row;
        m_rowPictures << picture;
        m_rowDifficulties << difficulty;
        ++row;
    }
    m_table->selectRow(current);
    showPictureGames(current);
    fitColumns();
}

void BestTimesWindow::showPictureGames(int row)
{
    const bool any = row >= 0 && row < int(m_rowPictures.size());
    const QString picture = any ? m_rowPictures[row] : QString();
    // The games of that picture at that difficulty: a deal's times are not the designed games'.
    const int difficulty = any ? m_rowDifficulties[row] : kDesignedDeal;
    const int asked = ++m_gamesAsked;
    const auto show = [this, asked, picture, window = QPointer<QDialog>(m_window)](std::vector<records::Game> games) {
        if (window && asked == m_gamesAsked)
            fillGames(picture, games);
    };
    if (picture.isEmpty())
        show({});
    else
        m_records.fetchGames(picture, difficulty, show);
}

void BestTimesWindow::fillGames(const QString& picture, const std::vector<records::Game>& games)
{
    std::vector<TimesPlot::Point> points;
    for (const records::Game& g : games)
        points.push_back({g.seconds, g.hints > 0});
    m_plot->setGames(points, picture.isEmpty() ? tr("Your times will be drawn here, game by game.")
                                               : tr("No games of this picture in the history yet."));
    const int shown = std::min(int(games.size()), kRecentGames);
    m_recent->clearContents();
    m_recent->setRowCount(shown);
    for (int r = 0; r < shown; ++r) {
        const records::Game& g = games[games.size() - 1 - std::size_t(r)];  // newest first
        setRow(m_recent, r,
               {QLocale().toString(g.finished.toLocalTime(), QLocale::ShortFormat), tr("%1 s").arg(formatHundredths(g.seconds)),
                QString::number(g.hits), g.shortest > 0 ? QString::number(g.shortest) : QString(),
                QString::number(g.hints), QString::number(g.undos)});
    }
    fitColumns();
}

}  // namespace tobble
