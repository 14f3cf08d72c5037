// How quickly the picture dialog previews a 24-megapixel photograph: the player clicks the file
// in the file list (File1_Click loads and checks it) and the preview box shows it, decoded at the
// box's size. (PictureLoadBench times a full decode of the same photograph for comparison.)
//
// Run: ./bench/PreviewBench (build with -DCMAKE_BUILD_TYPE=Release)
#include "bench/BenchSupport.h"
#include "bench/DialogBenchSupport.h"
#include "controls/Fonts.h"
#include "picturedialog/Form2.h"
#include "resources.h"
#include "storage/SettingsEntries.h"

#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

using namespace tobble;

namespace {

// The 24-megapixel photograph alone in a folder of its own, as the player would browse it.
struct Photo {
    QTemporaryDir folder;
    QString path;

    Photo()
    {
        path = folder.path() + QStringLiteral("/photo 24mp.jpg");
        if (!QFile::copy(bench::largeJpeg(6000, 4000), path))
            qFatal("cannot copy the test photograph to %s", qPrintable(path));
    }
};

const Photo& photo()
{
    static const Photo made;
    return made;
}

// state.range(0): 1 previews stretched ("Streach" ticked), 0 at natural size.
void BM_PreviewPhotoInDialog(benchmark::State& state)
{
    const QString folder = QFileInfo(photo().path).path();
    QTemporaryDir storeFolder;
    SettingsStore store(storeFolder.path());
    store.write(settings::kApp, settings::kDir, settings::kKey001, folder);
    store.write(settings::kApp, settings::kHavePic, settings::kKey001, settings::kFalse);
    store.write(settings::kApp, settings::kStreach, settings::kKey001, QString::number(state.range(0)));
    bench::NoMessages messages;
    bench::RunWhileOpen modal;
    Form2 form(store, messages, modal);
    bench::BenchHost host;
    bool shownOk = true;
    modal.body = [&](Form2Window& w) {
        for (auto _ : state) {
            w.File1->setCurrentRow(-1);
            w.File1->setCurrentRow(0);  // the player's click: File1_Click
            const QImage shown = w.Picture2->composed(1.0);  // what the preview box shows
            shownOk = shownOk && w.Picture2->picture() && !shown.isNull();
            benchmark::DoNotOptimize(shown.constBits());
        }
    };
    form.showModal(host);
    if (!shownOk)
        state.SkipWithError("the photograph was not previewed");
    state.SetLabel(state.range(0) ? "stretched" : "natural size");
}
BENCHMARK(BM_PreviewPhotoInDialog)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    bench::useOffscreenUnlessSet();
    QApplication app(argc, argv);
    tobbleInitResources();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
