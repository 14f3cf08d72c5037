// A signal handler may do almost nothing: it writes a byte into a socket the event loop watches.
#include "platform/EndSignals.h"

#include <QSocketNotifier>
#include <array>
#include <atomic>
#include <csignal>
#include <utility>
#include <sys/socket.h>
#include <unistd.h>

namespace tobble {

namespace {

// The end the handler writes to (read by the event loop from g_wakeRead); atomic, since the
// handler may run on any thread while the game lets go of it.
std::atomic<int> g_wakeWrite{-1};
int g_wakeRead = -1;
static_assert(std::atomic<int>::is_always_lock_free);
constexpr std::array<int, 3> kSignals = {SIGTERM, SIGINT, SIGHUP};
// What each signal did before, given back at the end; a signal the game was started ignoring
// (nohup, a shell's background job) stays ignored.
std::array<struct sigaction, 3> g_before{};
std::array<bool, 3> g_taken{};

void wake(int)
{
    const int saved = errno;
    const char byte = 1;
    if (const int fd = g_wakeWrite.load(); fd >= 0)
        [[maybe_unused]] const ssize_t n = ::write(fd, &byte, 1);
    errno = saved;
}

}  // namespace

EndSignals::EndSignals(std::function<void()> onEnd, QObject* parent) : QObject(parent), m_onEnd(std::move(onEnd))
{
    int pair[2] = {-1, -1};
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0, pair) != 0)
        return;  // the signals keep their usual effect
    g_wakeRead = pair[1];
    g_wakeWrite.store(pair[0]);
    m_notifier = new QSocketNotifier(g_wakeRead, QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, [this] {
        char bytes[16];
        while (::read(g_wakeRead, bytes, sizeof bytes) > 0) {
        }
        if (m_onEnd)
            m_onEnd();
    });
    struct sigaction action {};
    action.sa_handler = wake;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (std::size_t i = 0; i < kSignals.size(); ++i) {
        g_taken[i] = ::sigaction(kSignals[i], nullptr, &g_before[i]) == 0 && g_before[i].sa_handler != SIG_IGN
                     && ::sigaction(kSignals[i], &action, nullptr) == 0;
    }
}

void EndSignals::holdUntilExit()
{
    for (std::size_t i = 0; i < kSignals.size(); ++i) {
        if (g_taken[i])
            ::signal(kSignals[i], SIG_IGN);
        g_taken[i] = false;  // nothing to give back: the process is ending
    }
}

EndSignals::~EndSignals()
{
    for (std::size_t i = 0; i < kSignals.size(); ++i) {
        if (g_taken[i])
            ::sigaction(kSignals[i], &g_before[i], nullptr);
        g_taken[i] = false;
    }
    if (g_wakeRead >= 0) {
        delete m_notifier;
        // A handler still in place must not write into whatever file takes the number next.
        ::close(g_wakeWrite.exchange(-1));
        ::close(std::exchange(g_wakeRead, -1));
    }
}

}  // namespace tobble
