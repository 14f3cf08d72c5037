// Small services the game asks of the machine: sound, the time of day, random numbers, stacking.
#pragma once

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <random>

class QWidget;

namespace tobble {

class SoundService {
public:
    virtual ~SoundService() = default;
    // Starts playing a wave file and returns at once with how long it will play, in
    // milliseconds; 0 when nothing plays (a missing or damaged file, no audio device).
    virtual int64_t playAsync(const QString& path) = 0;
};

class ClockService {
public:
    virtual ~ClockService() = default;
    // Seconds since midnight, with the fraction.
    virtual float secondsSinceMidnight() = 0;
};

class RandomService {
public:
    virtual ~RandomService() = default;
    virtual void reseed() = 0;
    // A uniform draw in [0, 1).
    virtual float uniform() = 0;
};

class StackingService {
public:
    virtual ~StackingService() = default;
    // Puts the window into or out of the always-on-top band, without moving, resizing or
    // activating it.
    virtual void setTopmost(QWidget& window, bool topmost) = 0;
};

// Plays through the game's sound-player plug-in, loaded when the first sound plays, so that
// starting the game does not load the audio libraries. Without the plug-in the game is silent.
class QtSound final : public SoundService {
public:
    // `player`: the plug-in to load instead of the one found beside the program or installed.
    explicit QtSound(QString player = QString());
    ~QtSound() override;
    // Only files that pass the wave-file check reach the audio library.
    int64_t playAsync(const QString& path) override;
    // The desktop's switch for event sounds: off, nothing plays (and nothing is waited for).
    void setEventSoundsEnabled(bool enabled) { m_enabled = enabled; }
    // Called once, as the first sound is asked for and before it is looked at: where the switch
    // is asked after start-up, its answer is waited for there.
    void setBeforeFirstSound(std::function<void()> before) { m_beforeFirst = std::move(before); }
    // Whether the plug-in has been loaded (it is, from the first sound that passes the check).
    bool playerLoaded() const { return m_play != nullptr; }

    // Where the plug-in lies (beside the program, or in the installed game's library folder);
    // empty when it cannot be found.
    static QString playerPath();

    // The path the player was last handed for the sound at `path` (a sealed copy of the checked
    // bytes), for the tests.
    QString handedPath(const QString& path) const
    {
        const auto it = m_copies.find(path);
        return it == m_copies.end() ? QString() : it->second.path;
    }

private:
    bool loadPlayer();
    struct Copy {
        QByteArray bytes;
        QString path;
    };
    std::map<QString, Copy> m_copies;
    QString m_player;
    bool m_tried = false;
    bool m_enabled = true;
    std::function<void()> m_beforeFirst;
    int (*m_play)(const char*) = nullptr;
    void (*m_shutdown)() = nullptr;
};

class SystemClock final : public ClockService {
public:
    float secondsSinceMidnight() override;
};

class SystemRandom final : public RandomService {
public:
    void reseed() override;
    float uniform() override;

private:
    std::mt19937 m_engine{std::random_device{}()};
};

class WindowStacking final : public StackingService {
public:
    void setTopmost(QWidget& window, bool topmost) override;
};

}  // namespace tobble
