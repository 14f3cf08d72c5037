// The first hint against a later one: H pressed to the tile flashing, in a fresh cache folder with
// the tables made at build time where the installed game keeps them. Each round is a new window
// (nothing loaded yet), interleaved with the later hint of the same window on the same board, so
// the machine's noise falls on both alike. Run offscreen:
//   QT_QPA_PLATFORM=offscreen build-release/bench/FirstHintBench [rounds] [installed tables]
// The installed tables default to the build's own (build-release/pattern-tables.bin).
#include "mainwindow/Form1.h"
#include "mainwindow/HintController.h"
#include "resources.h"
#include "storage/SettingsStore.h"
#include "tests/support/Doubles.h"
#include "tests/support/ManualScheduler.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

using namespace tobble;
using namespace tobble::testing;

namespace {

struct Window {
    ManualScheduler scheduler;
    ScriptedMessageBox messages{&scheduler};
    RecordingSound sound;
    SchedulerClock clock{scheduler, 36000.0};
    FixedRandom random;
    RecordingStacking stacking;
    QTemporaryDir settingsDir;
    SettingsStore settings{settingsDir.path()};
    ScriptedPictureDialog dialog{&scheduler};
    std::unique_ptr<Form1> form;

    Window(const QString& installed, const QString& cache)
    {
        form = std::make_unique<Form1>(Form1Services{scheduler, messages, sound, clock, random, stacking, settings,
                                                     dialog, QStringLiteral("/game")});
        form->Form_Load();
        form->hint().setInstalledTablesPath(installed);
        form->hint().setTablesPath(cache + QStringLiteral("/pattern-tables.bin"));
        random.values = {0.3f};
        form->Image3_Click(0);
        scheduler.advance(300 + 1 + 49 * 60 + 10);  // the scramble plays out
    }

    // Milliseconds from the key to the flash.
    double hint()
    {
        HintController& h = form->hint();
        QEventLoop loop;
        QObject::connect(&h, &HintController::hintShown, &loop, &QEventLoop::quit);
        QTimer::singleShot(60000, &loop, &QEventLoop::quit);
        QElapsedTimer timer;
        timer.start();
        h.requestHint();
        loop.exec();
        const double ms = double(timer.nsecsElapsed()) / 1e6;
        // Let the flash run out so the next hint starts from rest.
        scheduler.advance(HintController::kFlashMs + 10);
        return h.flashingTile() >= 0 || ms < 60000 ? ms : -1;
    }
};

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

}  // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    tobbleInitResources();
    const int rounds = argc > 1 ? std::max(1, atoi(argv[1])) : 9;
    const QString installed = argc > 2 ? QString::fromLocal8Bit(argv[2])
                                       : QCoreApplication::applicationDirPath() + QStringLiteral("/../pattern-tables.bin");
    std::vector<double> first, later;
    for (int r = 0; r < rounds; ++r) {
        QTemporaryDir cache;  // a new player: nothing in the cache
        Window w(installed, cache.path());
        first.push_back(w.hint());
        later.push_back(w.hint());
    }
    // For reference, the first hint of a window whose tables were prepared when it opened (as the
    // game does from start), pressed once they are ready.
    std::vector<double> prepared;
    for (int r = 0; r < rounds; ++r) {
        QTemporaryDir cache;
        Window w(installed, cache.path());
        w.form->hint().prepareTables();
        while (!w.form->hint().tablesReady())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        prepared.push_back(w.hint());
    }
    std::printf("installed tables: %s\n", qPrintable(installed));
    std::printf("first hint (tables read at the key):      median %8.1f ms  min %8.1f  max %8.1f\n", median(first),
                *std::min_element(first.begin(), first.end()), *std::max_element(first.begin(), first.end()));
    std::printf("first hint (tables prepared from start):  median %8.1f ms  min %8.1f  max %8.1f\n", median(prepared),
                *std::min_element(prepared.begin(), prepared.end()), *std::max_element(prepared.begin(), prepared.end()));
    std::printf("later hint (reference):                   median %8.1f ms  min %8.1f  max %8.1f\n", median(later),
                *std::min_element(later.begin(), later.end()), *std::max_element(later.begin(), later.end()));
    std::printf("first / later: %.2f (read at the key), %.2f (prepared); %d rounds\n", median(first) / median(later),
                median(prepared) / median(later), rounds);
    return 0;
}
