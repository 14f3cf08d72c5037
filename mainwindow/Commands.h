// The window's commands beyond the command bar's pictures: their keys and the board's menu.
#pragma once

#include <QObject>
#include <memory>

class QMenu;

namespace tobble {

class BestTimesWindow;
class BoardHost;
class HintController;

class WindowCommands : public QObject {
    Q_OBJECT
public:
    // Wires the window's keys; a right click on the board opens its menu.
    WindowCommands(BoardHost& host, HintController& hint, BestTimesWindow& bestTimes);

    // The context menu the board offers (built on demand; for tests).
    std::unique_ptr<QMenu> boardMenu();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    BoardHost& m_host;
    HintController& m_hint;
    BestTimesWindow& m_bestTimes;
};

}  // namespace tobble
