// How the picture dialog behaves while large and hostile pictures are decoded beside it: the
// longest time the window's thread is blocked, click-to-preview and OK times against a plain
// full decode of the same file (measured in the same run, interleaved), decodes per choice, and
// the peak memory each hostile seed costs above the idle dialog.
//
// Run: ./bench/PictureServiceBench [runs] (build with -DCMAKE_BUILD_TYPE=Release)
#include "bench/BenchSupport.h"
#include "bench/DialogBenchSupport.h"
#include "controls/Fonts.h"
#include "picturedialog/Form2.h"
#include "pictures/PictureService.h"
#include "resources.h"
#include "storage/SettingsEntries.h"
#include "tests/support/PictureFiles.h"

#include <QApplication>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <vector>

using namespace tobble;

namespace {

// Records the longest gap between ticks of a 1 ms timer on the window's thread: how long the
// thread was kept from its events.
class LatencyProbe {
public:
    LatencyProbe()
    {
        m_timer.setInterval(1);
        m_timer.setTimerType(Qt::PreciseTimer);
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            m_longest = std::max(m_longest, m_clock.nsecsElapsed() - m_last);
            m_last = m_clock.nsecsElapsed();
        });
    }
    void start()
    {
        m_longest = 0;
        m_clock.start();
        m_last = 0;
        m_timer.start();
    }
    double stopMs()
    {
        m_timer.stop();
        m_longest = std::max(m_longest, m_clock.nsecsElapsed() - m_last);
        return m_longest / 1e6;
    }

private:
    QTimer m_timer;
    QElapsedTimer m_clock;
    qint64 m_last = 0;
    qint64 m_longest = 0;
};

// Runs the event loop until `done` holds (or 60 s pass). The thread sleeps between events, as
// the game's does: processEvents() with a time limit would return at once and spin, keeping a
// whole core busy beside the decoding threads.
template <typename F>
void spinUntil(F done)
{
    QElapsedTimer clock;
    clock.start();
    QTimer wake;  // looks at `done` again at least every 5 ms
    wake.start(5);
    while (!done() && clock.elapsed() < 60000)
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
}

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

struct Figures {
    std::vector<double> preview, okTime, blocked, okBlocked, plain;
    int decodesPerChoice = 0;
    double peakMiB = 0;
    QString outcome;
};

// One choice of `file`, as a player makes it: open the dialog, click the file, wait for the
// preview, press OK, and let the main window take the picture.
void choose(const QString& file, Figures& f, bool stretched, bool onWorker = true)
{
    const QString folder = QFileInfo(file).path();
    QTemporaryDir storeFolder;
    SettingsStore store(storeFolder.path());
    store.write(settings::kApp, settings::kDir, settings::kKey001, folder);
    store.write(settings::kApp, settings::kHavePic, settings::kKey001, settings::kFalse);
    store.write(settings::kApp, settings::kStreach, settings::kKey001, stretched ? "1" : "0");
    bench::NoMessages messages;
    bench::RunWhileOpen modal;
    ThreadPictureRunner worker;
    InPlacePictureRunner inPlace;
    PictureService pictures(onWorker ? static_cast<PictureRunner&>(worker) : inPlace);
    Form2 form(store, messages, modal, &pictures);
    bench::BenchHost host;
    modal.body = [&](Form2Window& w) {
        int row = -1;
        for (int i = 0; i < w.File1->count(); ++i)
            if (folder + QLatin1Char('/') + w.File1->entryText(i) == file)
                row = i;
        LatencyProbe probe;
        QElapsedTimer clock;
        bench::resetPeakRss();
        const double idle = bench::peakRssMiB();
        probe.start();
        clock.start();
        w.File1->setCurrentRow(row);
        spinUntil([&] { return !pictures.pending(PictureChannel::Preview); });
        f.preview.push_back(clock.nsecsElapsed() / 1e6);
        f.blocked.push_back(probe.stopMs());
        f.peakMiB = std::max(f.peakMiB, bench::peakRssMiB() - idle);
        f.outcome = w.Picture2->picture() ? QStringLiteral("shown") : w.previewMessageText().left(70);
        if (!w.Picture2->picture())
            return;  // refused: OK would only repeat the message
        probe.start();
        clock.start();
        form.Image3_Click(0);
        spinUntil([&] { return !w.isVisible(); });
        f.okTime.push_back(clock.nsecsElapsed() / 1e6);
        f.okBlocked.push_back(probe.stopMs());
    };
    form.showModal(host);
    if (!host.pic.isEmpty()) {
        bool framed = false;
        pictures.request(PictureChannel::Frame, host.pic, pictures.needs(!stretched),
                         [&framed](const PictureResult&) { framed = true; });
        spinUntil([&] { return framed; });
    }
    f.decodesPerChoice = pictures.decodes();
}

void plainDecode(const QString& file, Figures& f)
{
    QElapsedTimer clock;
    clock.start();
    QImage full(file);
    f.plain.push_back(clock.nsecsElapsed() / 1e6);
}

}  // namespace

int main(int argc, char** argv)
{
    bench::useOffscreenUnlessSet();
    QApplication app(argc, argv);
    tobbleInitResources();
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    const int runs = argc > 1 ? std::max(1, atoi(argv[1])) : 5;

    QTemporaryDir folder;
    const QString seeds = folder.path() + QStringLiteral("/seeds");
    QDir().mkpath(seeds);
    struct Case {
        QString label;
        QString file;
    };
    std::vector<Case> cases;
    auto copied = [&](const QString& from, const QString& name) {
        const QString to = folder.path() + QLatin1Char('/') + name;
        QFile::copy(from, to);
        return to;
    };
    cases.push_back({"24 MP baseline", copied(bench::largeJpeg(6000, 4000), "baseline-24mp.jpg")});
    cases.push_back({"24 MP progressive", copied(bench::largeJpeg(6000, 4000, true), "progressive-24mp.jpg")});
    for (const testing::HostileSeed& seed : testing::writeHostileSeeds(seeds))
        cases.push_back({QStringLiteral("seed ") + seed.name, seeds + QLatin1Char('/') + seed.name});

    std::printf("Each figure is the median of %d runs; 'plain decode' is QImage(file) of the same file,\n"
                "timed in the same run between the choices. Stretched view (the dialog's default).\n\n",
                runs);
    std::printf("%-34s %10s %10s %12s %10s %10s %8s %9s  %s\n", "file", "preview", "OK", "plain dec.",
                "blocked", "OK block", "decodes", "peak MiB", "outcome");
    for (const Case& c : cases) {
        Figures f;
        const bool big = c.label.startsWith(QStringLiteral("24 MP"));
        for (int i = 0; i < (big ? runs : 1); ++i) {
            choose(c.file, f, true);
            if (big)
                plainDecode(c.file, f);
        }
        std::printf("%-34s %8.1fms %8.1fms %10.1fms %8.1fms %8.1fms %8d %9.1f  %s\n", qPrintable(c.label),
                    median(f.preview), median(f.okTime), big ? median(f.plain) : 0.0, median(f.blocked),
                    median(f.okBlocked), f.decodesPerChoice, f.peakMiB, qPrintable(f.outcome));
    }
    // For comparison, the same decodes run on the window's thread.
    for (const Case& c : {cases[0], cases[1], cases[2]}) {
        Figures f;
        for (int i = 0; i < runs; ++i)
            choose(c.file, f, true, false);
        std::printf("%-34s %8.1fms %8.1fms %12s %8.1fms %8.1fms %8d %9.1f  %s\n",
                    qPrintable(c.label + QStringLiteral(" in place")), median(f.preview), median(f.okTime), "-",
                    median(f.blocked), median(f.okBlocked), f.decodesPerChoice, f.peakMiB, qPrintable(f.outcome));
    }
    // The natural-size view: the corner is decoded too, once.
    for (const Case& c : {cases[0], cases[1]}) {
        Figures f;
        for (int i = 0; i < runs; ++i) {
            choose(c.file, f, false);
            plainDecode(c.file, f);
        }
        std::printf("%-34s %8.1fms %8.1fms %10.1fms %8.1fms %8.1fms %8d %9.1f  %s\n",
                    qPrintable(c.label + QStringLiteral(" natural")), median(f.preview), median(f.okTime),
                    median(f.plain), median(f.blocked), median(f.okBlocked), f.decodesPerChoice, f.peakMiB,
                    qPrintable(f.outcome));
    }
    return 0;
}
