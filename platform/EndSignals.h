// Being told to stop: the desktop session ending, `kill`, Ctrl+C in a terminal.
#pragma once

#include <QObject>
#include <functional>

class QSocketNotifier;

namespace tobble {

// While it lives, SIGTERM, SIGINT and SIGHUP no longer end the game on the spot: `onEnd` runs on
// the main thread instead, so that the game can keep what it must and end in order.
class EndSignals : public QObject {
    Q_OBJECT
public:
    explicit EndSignals(std::function<void()> onEnd, QObject* parent = nullptr);
    ~EndSignals() override;

    // The game is ending: from now until the process is gone, a further stop signal changes
    // nothing (the game in play is kept already, and the end is under way). Without this, a
    // second Ctrl+C during the last steps would end the game with the signal's status.
    void holdUntilExit();

private:
    std::function<void()> m_onEnd;
    QSocketNotifier* m_notifier = nullptr;
};

}  // namespace tobble
