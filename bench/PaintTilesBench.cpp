// One painting pass of the fifteen tile faces, with and without numbers.
#include "bench/BenchSupport.h"
#include "controls/Fonts.h"
#include "mainwindow/Form1.h"
#include "platform/Timers.h"
#include "storage/SettingsStore.h"

#include <QApplication>
#include <QCheckBox>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

using namespace tobble;

namespace {

// Services that do nothing: the benchmark only paints.
struct Quiet : MessageBoxService, SoundService, ClockService, RandomService, StackingService, PictureDialog {
    int show(QWidget*, const Message&) override { return MsgOk; }
    int64_t playAsync(const QString&) override { return 0; }
    float secondsSinceMidnight() override { return 0; }
    void reseed() override {}
    float uniform() override { return 0; }
    void setTopmost(QWidget&, bool) override {}
    void showModal(MainWindowHost&) override {}
    void keepPicture(const QString&) override {}
};

void BM_PaintTiles(benchmark::State& state)
{
    QTemporaryDir dir;
    SettingsStore settings(dir.path());
    QtTimerFactory timers;
    Quiet quiet;
    Form1 form(Form1Services{timers, quiet, quiet, quiet, quiet, quiet, settings, quiet, QString()});
    form.Form_Load();
    form.Check1()->setChecked(state.range(0) != 0);  // "Show number", as the player ticks it
    for (auto _ : state)
        form.PaintTiles();
}
BENCHMARK(BM_PaintTiles)->Arg(0)->Arg(1)->ArgName("numbers")->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv)
{
    bench::useOffscreenUnlessSet();
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
