// The hint, best times and the board's context menu, kept out of the main window's handlers.
#include "mainwindow/PlayerHelp.h"

#include "controls/TimesPlot.h"
#include "game/Game.h"
#include "mainwindow/BoardHost.h"
#include "mainwindow/ClockText.h"
#include "mainwindow/HintController.h"
#include "platform/Dialogs.h"

#include <QContextMenuEvent>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QSignalBlocker>
#include <QHeaderView>
#include <QMenu>
#include <QPushButton>
#include <QShortcut>
#include <QStyle>
#include <QTableWidget>
#include <QVBoxLayout>

namespace tobble {

namespace {
// The command-bar buttons the menu stands in for.
constexpr int16_t kNewGame = 0, kChangeImage = 1, kExit = 2;
}

PlayerHelp::PlayerHelp(BoardHost& host, TimerFactory& timers, MessageBoxService& messages, const QString& settingsFile)
    : m_host(host),
      m_messages(messages),
      m_hint(std::make_unique<HintController>(host, timers)),
      m_bestTimes(std::make_unique<BestTimes>(BestTimes::pathBeside(settingsFile))),
      m_history(std::make_unique<GameHistory>(GameHistory::pathBeside(settingsFile)))
{
    auto* hintKey = new QShortcut(QKeySequence(Qt::Key_H), host.hostWidget());
    connect(hintKey, &QShortcut::activated, this, [this] { m_hint->requestHint(); });
    auto* bestKey = new QShortcut(QKeySequence(Qt::Key_S), host.hostWidget());
    connect(bestKey, &QShortcut::activated, this, [this] { showBestTimes(); });
    auto* pauseKey = new QShortcut(QKeySequence(Qt::Key_P), host.hostWidget());
    connect(pauseKey, &QShortcut::activated, this, [this] { m_host.togglePause(); });
    auto* resumeKey = new QShortcut(QKeySequence(Qt::Key_R), host.hostWidget());
    connect(resumeKey, &QShortcut::activated, this, [this] { m_host.resumeKeptGame(); });
    auto* undoKey = new QShortcut(QKeySequence::Undo, host.hostWidget());
    connect(undoKey, &QShortcut::activated, this, [this] { m_host.undoMove(); });
    // A right click anywhere on the board (a tile passes it on) opens the menu.
    host.boardBox()->installEventFilter(this);
}

PlayerHelp::~PlayerHelp()
{
    if (m_window)
        delete m_window;
}

std::unique_ptr<QMenu> PlayerHelp::contextMenu()
{
    auto menu = std::make_unique<QMenu>(m_host.hostWidget());
    menu->setObjectName(QStringLiteral("BoardMenu"));
    QAction* hint = menu->addAction(tr("Hint"), this, [this] { m_hint->requestHint(); });
    hint->setShortcut(QKeySequence(Qt::Key_H));
    QAction* best = menu->addAction(tr("Best times"), this, [this] { showBestTimes(); });
    best->setShortcut(QKeySequence(Qt::Key_S));
    QAction* undo = menu->addAction(tr("Undo move"), this, [this] { m_host.undoMove(); });
    undo->setObjectName(QStringLiteral("UndoAction"));
    undo->setShortcut(QKeySequence::Undo);
    undo->setEnabled(m_host.game().canUndo());
    QAction* pause = menu->addAction(m_host.isPaused() ? tr("Go on") : tr("Pause"), this, [this] { m_host.togglePause(); });
    pause->setObjectName(QStringLiteral("PauseAction"));
    pause->setShortcut(QKeySequence(Qt::Key_P));
    pause->setEnabled(m_host.isPaused() || m_host.game().isInPlay() || m_host.isScrambling());
    if (m_host.hasKeptGame()) {
        QAction* resume = menu->addAction(tr("Resume last game"), this, [this] { m_host.resumeKeptGame(); });
        resume->setObjectName(QStringLiteral("ResumeAction"));
        resume->setShortcut(QKeySequence(Qt::Key_R));
    }
    menu->addSeparator();
    // The same as the command bar's buttons, press look and all.
    menu->addAction(tr("New Game"), this, [this] { m_host.pressCommand(kNewGame); })
        ->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_N));
    menu->addAction(tr("Change Image"), this, [this] { m_host.pressCommand(kChangeImage); })
        ->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_O));
    menu->addAction(tr("How to play"), this, [this] { m_host.showHowToPlay(); })
        ->setShortcut(QKeySequence(Qt::Key_F1));
    menu->addSeparator();
    menu->addAction(tr("Exit"), this, [this] { m_host.pressCommand(kExit); })
        ->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
    return menu;
}

bool PlayerHelp::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::ContextMenu && !m_host.isUnloaded()) {
        auto* e = static_cast<QContextMenuEvent*>(event);
        std::unique_ptr<QMenu> menu = contextMenu();
        menu->exec(e->globalPos());
        return true;
    }
    return QObject::eventFilter(watched, event);
}

void PlayerHelp::newGame()
{
    m_hint->newGame();
}

void PlayerHelp::boardChanged()
{
    m_hint->boardChanged();
}

QString PlayerHelp::currentPicture() const
{
    if (!m_host.pictureFile().isEmpty())
        return QFileInfo(m_host.pictureFile()).absoluteFilePath();
    return m_host.showsPicture() ? BestTimes::builtInPicture() : BestTimes::noPicture();
}

void PlayerHelp::gameCompleted(int hits, double seconds, int hints, int undos)
{
    const QString picture = currentPicture();
    m_history->add(GameHistory::Game{picture, seconds, hits, QDateTime::currentDateTimeUtc(), hints, undos});
    const BestTimes::Outcome outcome = m_bestTimes->add(picture, seconds, hits, nullptr, hints);
    QStringList lines;
    if (outcome.bestTime)
        lines << tr("A new best time for this picture: %1 seconds.").arg(formatHundredths(seconds));
    if (outcome.fewestHits)
        lines << tr("A new record for this picture: %1 hits.").arg(hits);
    if (!lines.isEmpty())
        m_messages.show(m_host.hostWidget(), Message{lines.join(QLatin1Char('\n')), MsgButtons::Ok, true});
    tellRecordsTroubleOnce();
}

void PlayerHelp::tellRecordsTroubleOnce()
{
    // Once a run each: the game goes on, and the records hold in memory until it ends.
    const auto tellOnce = [this](bool& told, bool trouble, const QString& text) {
        if (told || !trouble)
            return;
        told = true;
        m_messages.show(m_host.hostWidget(), Message{text, MsgButtons::Ok, true});
    };
    const QString bestAside = QDir::toNativeSeparators(m_bestTimes->setAsidePath());
    tellOnce(m_toldSetAside, !bestAside.isEmpty(),
             tr("The best times file could not be read. It has been kept as \"%1\", and a new one is started.")
                 .arg(bestAside));
    const QString historyAside = QDir::toNativeSeparators(m_history->setAsidePath());
    tellOnce(m_toldHistorySetAside, !historyAside.isEmpty(),
             tr("The history of your games could not be read. It has been kept as \"%1\", and a new one is "
                "started.")
                 .arg(historyAside));
    const QString problem = !m_bestTimes->problem().isEmpty() ? m_bestTimes->problem() : m_history->problem();
    tellOnce(m_toldSaveProblem, !problem.isEmpty(),
             tr("Your best times cannot be kept for the next time you play: %1.").arg(problem));
}

namespace {

QString pictureName(const QString& picture)
{
    return picture == BestTimes::builtInPicture() ? PlayerHelp::tr("Built-in picture")
           : picture == BestTimes::noPicture()     ? PlayerHelp::tr("No picture")
                                                   : QFileInfo(picture).fileName();
}

QString timeText(double seconds, bool withHints)
{
    const QString time = PlayerHelp::tr("%1 s").arg(formatHundredths(seconds));
    return withHints ? PlayerHelp::tr("%1 (hints)").arg(time) : time;
}

QString hitsText(int hits, bool withHints)
{
    return withHints ? PlayerHelp::tr("%1 (hints)").arg(hits) : QString::number(hits);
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

// Gives every column but the picture's the width of its widest text, ink and margins (Thai marks
// reach past the letters' advance), and returns the width the table needs to show them all
// beside a picture column of reasonable width.
int fitFigures(QTableWidget* table)
{
    constexpr int kPictureColumn = 120;
    const QHeaderView* header = table->horizontalHeader();
    const int margin = 2 * table->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header) + 4;
    int needed = std::max(kPictureColumn, header->fontMetrics().boundingRect(table->horizontalHeaderItem(0)->text()).width() + margin);
    for (int c = 1; c < table->columnCount(); ++c) {
        int width = header->fontMetrics().boundingRect(table->horizontalHeaderItem(c)->text()).width() + margin;
        for (int row = 0; row < table->rowCount(); ++row)
            if (const QTableWidgetItem* item = table->item(row, c))
                width = std::max(width, table->fontMetrics().boundingRect(item->text()).width() + margin);
        table->horizontalHeader()->setSectionResizeMode(c, QHeaderView::Fixed);
        table->setColumnWidth(c, width);
        needed += width;
    }
    return needed + 2 * table->frameWidth() + table->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, table);
}

}  // namespace

void PlayerHelp::buildBestTimesWindow()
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
                         {tr("Finished"), tr("Time"), tr("Hits"), tr("Hints"), tr("Undos")});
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

void PlayerHelp::fitColumns()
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

void PlayerHelp::showBestTimes()
{
    if (m_host.isUnloaded())
        return;
    tellRecordsTroubleOnce();
    if (!m_window) {
        buildBestTimesWindow();
        // Looking at the records is no time on the clock: the game waits while they are open.
        connect(m_window, &QDialog::finished, this, [this, window = m_window.data()] { m_host.goOnAfterWindow(window); });
    }
    if (!m_window->isVisible())
        m_host.pauseForWindow(m_window);
    // Every picture with a record or a game in the history.
    std::map<QString, bool> pictures;
    for (const auto& entry : m_bestTimes->records())
        pictures[entry.first] = true;
    for (const GameHistory::Game& g : m_history->games())
        pictures[g.picture] = true;
    const QSignalBlocker quiet(m_table);
    m_table->clearContents();
    m_table->setRowCount(pictures.empty() ? 1 : int(pictures.size()));
    m_rowPictures.clear();
    if (pictures.empty())
        setRow(m_table, 0, {tr("No completed games yet"), QString(), QString(), QString()});
    int row = 0, current = 0;
    for (const auto& entry : pictures) {
        const QString& picture = entry.first;
        const auto& all = m_bestTimes->records();
        const auto& plain = m_bestTimes->recordsWithoutHints();
        QStringList cells{pictureName(picture), QString(), QString(), QString()};
        if (auto it = all.find(picture); it != all.end()) {
            cells[1] = timeText(it->second.seconds, it->second.timeWithHints);
            cells[2] = hitsText(it->second.hits, it->second.hitsWithHints);
        }
        if (auto it = plain.find(picture); it != plain.end())
            cells[3] = tr("%1 s, %2 hits").arg(formatHundredths(it->second.seconds)).arg(it->second.hits);
        setRow(m_table, row, cells);
        m_table->item(row, 0)->setToolTip(picture);
        if (picture == currentPicture())
            current = row;
        m_rowPictures << picture;
        ++row;
    }
    m_table->selectRow(current);
    showPictureGames(current);
    fitColumns();
    m_window->show();
    m_window->raise();
    m_window->activateWindow();
}

void PlayerHelp::showPictureGames(int row)
{
    const QString picture = row >= 0 && row < int(m_rowPictures.size()) ? m_rowPictures[row] : QString();
    const std::vector<GameHistory::Game> games = m_history->gamesOf(picture);
    std::vector<TimesPlot::Point> points;
    for (const GameHistory::Game& g : games)
        points.push_back({g.seconds, g.hints > 0});
    m_plot->setGames(points, picture.isEmpty() ? tr("Your times will be drawn here, game by game.")
                                               : tr("No games of this picture in the history yet."));
    const int shown = std::min(int(games.size()), kRecentGames);
    m_recent->clearContents();
    m_recent->setRowCount(shown);
    for (int r = 0; r < shown; ++r) {
        const GameHistory::Game& g = games[games.size() - 1 - std::size_t(r)];  // newest first
        setRow(m_recent, r,
               {QLocale().toString(g.finished.toLocalTime(), QLocale::ShortFormat), tr("%1 s").arg(formatHundredths(g.seconds)),
                QString::number(g.hits), QString::number(g.hints), QString::number(g.undos)});
    }
}

}  // namespace tobble
