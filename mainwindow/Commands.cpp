// The window's keys and the board's menu.
#include "mainwindow/Commands.h"

#include "game/Game.h"
#include "mainwindow/BestTimesWindow.h"
#include "mainwindow/BoardHost.h"
#include "mainwindow/HintController.h"

#include <QContextMenuEvent>
#include <QMenu>
#include <QShortcut>

namespace tobble {

namespace {
// The command-bar buttons the menu stands in for.
constexpr int16_t kNewGame = 0, kChangeImage = 1, kExit = 2;
}

WindowCommands::WindowCommands(BoardHost& host, HintController& hint, BestTimesWindow& bestTimes)
    : m_host(host), m_hint(hint), m_bestTimes(bestTimes)
{
    auto* hintKey = new QShortcut(QKeySequence(Qt::Key_H), host.hostWidget());
    connect(hintKey, &QShortcut::activated, this, [this] { m_hint.requestHint(); });
    auto* bestKey = new QShortcut(QKeySequence(Qt::Key_S), host.hostWidget());
    connect(bestKey, &QShortcut::activated, this, [this] { m_bestTimes.show(); });
    auto* pauseKey = new QShortcut(QKeySequence(Qt::Key_P), host.hostWidget());
    connect(pauseKey, &QShortcut::activated, this, [this] { m_host.togglePause(); });
    auto* resumeKey = new QShortcut(QKeySequence(Qt::Key_R), host.hostWidget());
    connect(resumeKey, &QShortcut::activated, this, [this] { m_host.resumeKeptGame(); });
    auto* undoKey = new QShortcut(QKeySequence::Undo, host.hostWidget());
    connect(undoKey, &QShortcut::activated, this, [this] { m_host.undoMove(); });
    // A right click anywhere on the board (a tile passes it on) opens the menu.
    host.boardBox()->installEventFilter(this);
}

std::unique_ptr<QMenu> WindowCommands::boardMenu()
{
    auto menu = std::make_unique<QMenu>(m_host.hostWidget());
    menu->setObjectName(QStringLiteral("BoardMenu"));
    QAction* hint = menu->addAction(tr("Hint"), this, [this] { m_hint.requestHint(); });
    hint->setShortcut(QKeySequence(Qt::Key_H));
    QAction* best = menu->addAction(tr("Best times"), this, [this] { m_bestTimes.show(); });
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

bool WindowCommands::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::ContextMenu && !m_host.isUnloaded()) {
        auto* e = static_cast<QContextMenuEvent*>(event);
        std::unique_ptr<QMenu> menu = boardMenu();
        menu->exec(e->globalPos());
        return true;
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace tobble
