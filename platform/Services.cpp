// Qt behind sound, the clock, random numbers and window stacking.
#include "platform/Services.h"

#include <QFileInfo>
#include <QSoundEffect>
#include <QTime>
#include <QUrl>
#include <QWidget>
#include <QWindow>
#include <chrono>

namespace tobble {

QtSound::QtSound() = default;
QtSound::~QtSound() = default;

void QtSound::playAsync(const QString& path)
{
    if (!QFileInfo(path).isFile())
        return;
    auto it = m_effects.find(path);
    if (it == m_effects.end()) {
        auto effect = std::make_unique<QSoundEffect>();
        effect->setSource(QUrl::fromLocalFile(path));
        it = m_effects.emplace(path, std::move(effect)).first;
    }
    QSoundEffect& effect = *it->second;
    if (effect.status() == QSoundEffect::Error)
        return;
    effect.play();
}

float SystemClock::secondsSinceMidnight()
{
    return static_cast<float>(QTime(0, 0).msecsTo(QTime::currentTime())) / 1000.0f;
}

void SystemRandom::reseed()
{
    const auto ticks = std::chrono::high_resolution_clock::now().time_since_epoch().count();
    m_engine.seed(static_cast<std::mt19937::result_type>(ticks ^ (ticks >> 32)));
}

float SystemRandom::uniform()
{
    std::uniform_real_distribution<float> dist(0.0f, 1.0f);
    float u = dist(m_engine);
    return u < 1.0f ? u : 0.0f;
}

void WindowStacking::setTopmost(QWidget& window, bool topmost)
{
    window.show();
    if (QWindow* handle = window.windowHandle())
        handle->setFlag(Qt::WindowStaysOnTopHint, topmost);
}

}  // namespace tobble
