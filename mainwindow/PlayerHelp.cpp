// The hint, best times and the board's context menu, kept out of the main window's handlers.
#include "mainwindow/PlayerHelp.h"

#include "mainwindow/BoardHost.h"
#include "mainwindow/ClockText.h"
#include "mainwindow/HintController.h"
#include "platform/Dialogs.h"

#include <QContextMenuEvent>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileInfo>
#include <QHeaderView>
#include <QMenu>
#include <QPushButton>
#include <QShortcut>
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
      m_bestTimes(std::make_unique<BestTimes>(BestTimes::pathBeside(settingsFile)))
{
    auto* hintKey = new QShortcut(QKeySequence(Qt::Key_H), host.hostWidget());
    connect(hintKey, &QShortcut::activated, this, [this] { m_hint->requestHint(); });
    auto* bestKey = new QShortcut(QKeySequence(Qt::Key_S), host.hostWidget());
    connect(bestKey, &QShortcut::activated, this, [this] { showBestTimes(); });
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

QString PlayerHelp::currentPicture() const
{
    if (!m_host.pictureFile().isEmpty())
        return QFileInfo(m_host.pictureFile()).absoluteFilePath();
    return m_host.showsPicture() ? BestTimes::builtInPicture() : BestTimes::noPicture();
}

void PlayerHelp::gameCompleted(int hits, double seconds)
{
    const BestTimes::Outcome outcome = m_bestTimes->add(currentPicture(), seconds, hits);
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
    if (!m_toldSetAside && !m_bestTimes->setAsidePath().isEmpty()) {
        m_toldSetAside = true;
        m_messages.show(m_host.hostWidget(),
                        Message{tr("The best times file could not be read. It has been kept as \"%1\", and a new "
                                   "one is started.")
                                    .arg(QDir::toNativeSeparators(m_bestTimes->setAsidePath())),
                                MsgButtons::Ok, true});
    }
    if (!m_toldSaveProblem && !m_bestTimes->problem().isEmpty()) {
        m_toldSaveProblem = true;
        m_messages.show(m_host.hostWidget(),
                        Message{tr("Your best times cannot be kept for the next time you play: %1.")
                                    .arg(m_bestTimes->problem()),
                                MsgButtons::Ok, true});
    }
}

void PlayerHelp::showBestTimes()
{
    if (m_host.isUnloaded())
        return;
    tellRecordsTroubleOnce();
    if (!m_window) {
        m_window = new QDialog(m_host.hostWidget());
        m_window->setObjectName(QStringLiteral("BestTimesWindow"));
        m_window->setWindowTitle(tr("Best times"));
        auto* layout = new QVBoxLayout(m_window);
        m_table = new QTableWidget(m_window);
        m_table->setColumnCount(3);
        m_table->setHorizontalHeaderLabels({tr("Picture"), tr("Best time"), tr("Fewest hits")});
        m_table->verticalHeader()->hide();
        m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
        m_table->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
        layout->addWidget(m_table);
        auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, m_window);
        // Qt's own caption would stay English: the game carries no translation of Qt's texts.
        buttons->button(QDialogButtonBox::Close)->setText(tr("Close"));
        connect(buttons, &QDialogButtonBox::rejected, m_window, &QDialog::close);
        layout->addWidget(buttons);
        m_window->resize(420, 220);
    }
    const auto& records = m_bestTimes->records();
    m_table->setRowCount(records.empty() ? 1 : int(records.size()));
    int row = 0;
    if (records.empty()) {
        m_table->setItem(0, 0, new QTableWidgetItem(tr("No completed games yet")));
        m_table->setItem(0, 1, new QTableWidgetItem());
        m_table->setItem(0, 2, new QTableWidgetItem());
    }
    for (const auto& [picture, record] : records) {
        QString name = picture == BestTimes::builtInPicture() ? tr("Built-in picture")
                       : picture == BestTimes::noPicture()     ? tr("No picture")
                                                               : QFileInfo(picture).fileName();
        auto* item = new QTableWidgetItem(name);
        item->setToolTip(picture);
        m_table->setItem(row, 0, item);
        m_table->setItem(row, 1, new QTableWidgetItem(tr("%1 s").arg(formatHundredths(record.seconds))));
        m_table->setItem(row, 2, new QTableWidgetItem(QString::number(record.hits)));
        ++row;
    }
    m_window->show();
    m_window->raise();
    m_window->activateWindow();
}

}  // namespace tobble
