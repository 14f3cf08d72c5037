// Qt behind sound, the clock, random numbers and window stacking.
#include "platform/Services.h"

#include "platform/DataFolder.h"
#include "platform/WaveFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLibrary>
#include <QTime>
#include <QWidget>
#include <QWindow>
#include <cerrno>
#include <chrono>
#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>
#include <utility>

namespace tobble {

QtSound::QtSound(QString player)
    : m_player(std::move(player))
{
}

QtSound::~QtSound()
{
    if (m_shutdown)
        m_shutdown();
}

QString QtSound::playerPath()
{
    // Beside the program (the build tree), else in the installed game's private library folder.
    const QString name = QStringLiteral("libtobble-sound.so");
    const QString folder = findDataFolder(
        dataFolderCandidates(QCoreApplication::applicationDirPath(), QStringLiteral(TOBBLE_PLUGIN_FROM_PROGRAM), {}, {}),
        {name});
    return folder.isEmpty() ? QString() : folder + QLatin1Char('/') + name;
}

bool QtSound::loadPlayer()
{
    if (m_tried)
        return m_play != nullptr;
    m_tried = true;
    const QString path = m_player.isEmpty() ? playerPath() : m_player;
    if (path.isEmpty() || !QFileInfo(path).isFile())
        return false;
    QLibrary library(path);
    if (!library.load())
        return false;
    m_play = reinterpret_cast<int (*)(const char*)>(library.resolve("tobble_sound_play_file"));
    m_shutdown = reinterpret_cast<void (*)()>(library.resolve("tobble_sound_shutdown"));
    if (!m_play || !m_shutdown) {
        m_play = nullptr;
        m_shutdown = nullptr;
        return false;
    }
    return true;
}

namespace {

// A sealed in-memory copy of checked sound, named by a path that any reader in this process can
// open; empty when none can be made. The copy lives as long as the game.
QString sealedCopy(const QByteArray& bytes)
{
    const int fd = ::memfd_create("tobble-sound", MFD_CLOEXEC | MFD_ALLOW_SEALING);
    if (fd < 0)
        return QString();
    const char* at = bytes.constData();
    qint64 left = bytes.size();
    while (left > 0) {
        const ssize_t put = ::write(fd, at, size_t(left));
        if (put < 0 && errno == EINTR)
            continue;
        if (put <= 0) {
            ::close(fd);
            return QString();
        }
        at += put;
        left -= put;
    }
    ::fcntl(fd, F_ADD_SEALS, F_SEAL_SHRINK | F_SEAL_GROW | F_SEAL_WRITE | F_SEAL_SEAL);
    return QStringLiteral("/proc/self/fd/%1").arg(fd);
}

}  // namespace

int64_t QtSound::playAsync(const QString& path)
{
    // A file that is not sound the game can play (empty, cut short, not wave data) is never
    // handed to the audio library, whose loader can hang on it; and what the library gets is the
    // bytes that passed the check, not the file again, which could have changed since.
    if (const std::function<void()> before = std::exchange(m_beforeFirst, nullptr))
        before();
    if (!m_enabled)
        return 0;
    const CheckedWave wave = readWaveFile(path);
    if (!wave.info.playable || !loadPlayer())
        return 0;
    Copy& copy = m_copies[path];
    if (copy.path.isEmpty() || copy.bytes != wave.bytes)
        copy = Copy{wave.bytes, sealedCopy(wave.bytes)};
    if (copy.path.isEmpty())
        return 0;
    return m_play(QFile::encodeName(copy.path).constData()) ? wave.info.durationMs : 0;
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
