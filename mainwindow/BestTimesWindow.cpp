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
#include <QAbstractTableModel>
#include <algorithm>
#include <array>
#include <numeric>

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
    return picture == records::builtInPicture() ? BestTimesWindow::tr("Built-in picture")
           : picture == records::noPicture()     ? BestTimesWindow::tr("No picture")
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

// The table's look: rows chosen whole, one at a time, never edited.
template <typename Table>
Table* listTable(QWidget* parent, const QString& name)
{
    auto* table = new Table(parent);
    table->setObjectName(name);
    table->verticalHeader()->hide();
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    return table;
}

void setColumns(QTableView* table)
{
    table->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    table->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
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

// Gives every column but the picture's the width of its widest text among `rows` and margins, and
// returns the width the table needs to show them all beside a picture column of reasonable width.
// A heading is measured bold: the style draws the headings of the chosen row's cells bold.
int fitFigures(QTableView* table, const std::vector<int>& rows)
{
    constexpr int kPictureColumn = 120;
    const QAbstractItemModel* model = table->model();
    const QHeaderView* header = table->horizontalHeader();
    const int margin = 2 * table->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header) + 4;
    QFont bold = header->font();
    bold.setBold(true);
    const QFontMetrics heading(bold);
    const auto title = [model](int c) { return model->headerData(c, Qt::Horizontal).toString(); };
    int needed = std::max(kPictureColumn, textWidth(heading, title(0)) + margin);
    for (int c = 1; c < model->columnCount(); ++c) {
        int width = textWidth(heading, title(c)) + margin;
        for (int row : rows)
            width = std::max(width, textWidth(table->fontMetrics(), model->index(row, c).data().toString()) + margin);
        table->horizontalHeader()->setSectionResizeMode(c, QHeaderView::Fixed);
        table->setColumnWidth(c, width);
        needed += width;
    }
    return needed + 2 * table->frameWidth() + table->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, table);
}

// Rows 0 to n - 1.
std::vector<int> firstRows(int n)
{
    std::vector<int> rows(std::size_t(std::max(0, n)));
    std::iota(rows.begin(), rows.end(), 0);
    return rows;
}

int digits(qint64 n)
{
    int d = 1;
    for (; n >= 10; n /= 10)
        ++d;
    return d;
}

}  // namespace

// The records of every picture at every difficulty. Its texts are made as the view asks for them,
// so that a player with thousands of pictures waits no longer than one with a few.
class BestTimesWindow::RecordsModel : public QAbstractTableModel {
public:
    explicit RecordsModel(QObject* parent) : QAbstractTableModel(parent)
    {
        m_headers = QStringList{BestTimesWindow::tr("Picture"), BestTimesWindow::tr("Best time"), BestTimesWindow::tr("Fewest hits"), BestTimesWindow::tr("Best without hints")};
    }

    void setRows(std::vector<records::Row> rows)
    {
        beginResetModel();
        m_rows = std::move(rows);
        endResetModel();
    }
    // The row's picture and difficulty; nothing on the row that says there are none.
    const records::Row* row(int r) const
    {
        return r >= 0 && r < int(m_rows.size()) ? &m_rows[std::size_t(r)] : nullptr;
    }
    int rowCount(const QModelIndex& parent = {}) const override
    {
        return parent.isValid() ? 0 : std::max(1, int(m_rows.size()));
    }
    int columnCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : int(m_headers.size()); }
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override
    {
        if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section >= 0 && section < m_headers.size())
            return m_headers[section];
        return QAbstractTableModel::headerData(section, orientation, role);
    }
    QVariant data(const QModelIndex& index, int role) const override
    {
        if (role == Qt::ToolTipRole && index.column() == 0 && row(index.row()))
            return row(index.row())->picture;
        if (role != Qt::DisplayRole)
            return {};
        if (m_rows.empty())
            return index.column() == 0 ? BestTimesWindow::tr("No completed games yet") : QString();
        const records::Row* entry = row(index.row());
        if (!entry)
            return {};
        switch (index.column()) {
        case 0:
            return entry->difficulty == kDesignedDeal
                ? pictureName(entry->picture)
                : BestTimesWindow::tr("%1, %2").arg(pictureName(entry->picture), difficultyName(entry->difficulty));
        case 1:
            return entry->all ? timeText(entry->all->seconds, entry->all->timeWithHints) : QString();
        case 2:
            return entry->all ? hitsText(entry->all->hits, entry->all->hitsWithHints) : QString();
        case 3:
            return entry->withoutHints ? BestTimesWindow::tr("%1 s, %n hits", nullptr, entry->withoutHints->hits)
                                             .arg(formatHundredths(entry->withoutHints->seconds))
                                       : QString();
        }
        return {};
    }

    // The rows whose figures are the widest: every row of a short list; of a long one, its first
    // hundred and those with the most digits in each column, marked or not.
    std::vector<int> widestRows() const
    {
        if (m_rows.size() <= 2000)
            return firstRows(rowCount());
        std::vector<int> rows = firstRows(100);
        std::array<std::pair<int, int>, 6> best{};  // (width, row) of each column's candidates
        for (int r = 0; r < int(m_rows.size()); ++r) {
            const records::Row& e = m_rows[std::size_t(r)];
            const auto offer = [&](std::size_t slot, int width) {
                if (width > best[slot].first)
                    best[slot] = {width, r};
            };
            if (e.all) {
                offer(e.all->timeWithHints ? 0 : 1, digits(qint64(e.all->seconds)));
                offer(e.all->hitsWithHints ? 2 : 3, digits(e.all->hits));
            }
            if (e.withoutHints)
                offer(4, digits(qint64(e.withoutHints->seconds)) + digits(e.withoutHints->hits));
        }
        for (const auto& [width, r] : best)
            if (width > 0)
                rows.push_back(r);
        return rows;
    }

private:
    QStringList m_headers;
    std::vector<records::Row> m_rows;
};

void BestTimesWindow::build()
{
    m_window = new QDialog(m_host.hostWidget());
    m_window->setObjectName(QStringLiteral("BestTimesWindow"));
    m_window->setWindowTitle(tr("Best times"));
    auto* layout = new QVBoxLayout(m_window);
    m_table = listTable<QTableView>(m_window, QStringLiteral("BestTimesTable"));
    m_model = new RecordsModel(m_table);
    m_table->setModel(m_model);
    setColumns(m_table);
    // Rows of one height: a list of thousands is laid out without measuring each.
    m_table->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    m_table->setAccessibleName(tr("Best times"));
    // As tall as its rows: the room below goes to the plot and the recent games.
    m_table->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
    m_table->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Maximum);
    layout->addWidget(m_table);
    m_plot = new TimesPlot(m_window);
    m_plot->setObjectName(QStringLiteral("TimesPlot"));
    layout->addWidget(m_plot);
    m_recent = listTable<QTableWidget>(m_window, QStringLiteral("RecentGames"));
    const QStringList recentHeaders{tr("Finished"), tr("Time"), tr("Hits"), tr("Shortest"), tr("Hints"), tr("Undos")};
    m_recent->setColumnCount(int(recentHeaders.size()));
    m_recent->setHorizontalHeaderLabels(recentHeaders);
    setColumns(m_recent);
    m_recent->setAccessibleName(tr("Recent games"));
    layout->addWidget(m_recent);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, m_window);
    // Qt's own caption would stay English: the game carries no translation of Qt's texts.
    buttons->button(QDialogButtonBox::Close)->setText(tr("Close"));
    connect(buttons, &QDialogButtonBox::rejected, m_window, &QDialog::close);
    layout->addWidget(buttons);
    connect(m_table->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& current) { showPictureGames(current.row()); });
    m_window->resize(560, 520);
}

void BestTimesWindow::fitColumns()
{
    // The window grows to show every figure whole, in any language; the picture's column takes
    // what is left.
    const int needed = std::max(fitFigures(m_table, m_model->widestRows()), fitFigures(m_recent, firstRows(m_recent->rowCount())));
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
        fill(std::move(rows));
        m_records.tellTroubleOnce();  // what opening the records found
    });
}

void BestTimesWindow::fill(std::vector<records::Row> rows)
{
    // Every picture and difficulty with a record or a game in the history: the designed games' row
    // first, then the picture's deals from the easiest. The row of the game on the board is chosen.
    const QString playing = m_records.currentPicture();
    const int difficulty = m_host.game().difficulty();
    const auto it = std::find_if(rows.begin(), rows.end(), [&](const records::Row& r) {
        return r.difficulty == difficulty && r.picture == playing;
    });
    const int current = it == rows.end() ? 0 : int(it - rows.begin());
    {
        const QSignalBlocker quiet(m_table->selectionModel());
        m_model->setRows(std::move(rows));
        m_table->selectRow(current);
    }
    showPictureGames(current);
    fitColumns();
}

void BestTimesWindow::showPictureGames(int row)
{
    const records::Row* entry = m_model->row(row);
    const QString picture = entry ? entry->picture : QString();
    // The games of that picture at that difficulty: a deal's times are not the designed games'.
    const int difficulty = entry ? entry->difficulty : kDesignedDeal;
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
