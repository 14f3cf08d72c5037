// QTimer behind the game's timers.
#include "platform/Timers.h"

#include <QTimer>

namespace tobble {
namespace {

class QtGameTimer final : public GameTimer {
public:
    QtGameTimer()
    {
        m_timer.setTimerType(Qt::PreciseTimer);
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            if (onTick)
                onTick();
        });
    }

    void setInterval(int ms) override
    {
        m_interval = ms;
        restart();
    }
    int interval() const override { return m_interval; }

    void setEnabled(bool on) override
    {
        m_enabled = on;
        restart();
    }
    bool isEnabled() const override { return m_enabled; }

private:
    void restart()
    {
        if (m_enabled && m_interval > 0)
            m_timer.start(m_interval);
        else
            m_timer.stop();
    }

    QTimer m_timer;
    int m_interval = 0;
    bool m_enabled = false;
};

}  // namespace

std::unique_ptr<GameTimer> QtTimerFactory::createTimer()
{
    return std::make_unique<QtGameTimer>();
}

}  // namespace tobble
