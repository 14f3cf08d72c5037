// Loading a 24-megapixel photograph into the picture frame: check, stretched view, natural-size corner.
#include "bench/BenchSupport.h"
#include "pictures/Picture.h"

#include <benchmark/benchmark.h>
#include <cstdio>

using namespace tobble;

namespace {

const QSize kFrame(283, 283);

void BM_LoadIntoFrame(benchmark::State& state)
{
    const QString path = bench::largeJpeg(6000, 4000);
    for (auto _ : state) {
        PicturePtr picture = Picture::load(path);
        if (!picture) {
            state.SkipWithError("the photograph did not load");
            break;
        }
        QImage stretched = picture->scaled(kFrame);
        QImage corner = picture->topLeft(kFrame);
        benchmark::DoNotOptimize(stretched.constBits());
        benchmark::DoNotOptimize(corner.constBits());
    }
}
BENCHMARK(BM_LoadIntoFrame)->Unit(benchmark::kMillisecond);

// For comparison: what a plain full-size decode of the same file costs.
void BM_FullDecode(benchmark::State& state)
{
    const QString path = bench::largeJpeg(6000, 4000);
    for (auto _ : state) {
        QImage full(path);
        benchmark::DoNotOptimize(full.constBits());
    }
}
BENCHMARK(BM_FullDecode)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    bench::useOffscreenUnlessSet();
    QGuiApplication app(argc, argv);
    const QString path = bench::largeJpeg(6000, 4000);
    // Peak memory of one load on its own, before any full decode has run (and not counting
    // the making of the photograph).
    if (!bench::resetPeakRss())
        std::printf("(the peak below may include making the test photograph)\n");
    const double before = bench::peakRssMiB();
    {
        QString error;
        PicturePtr picture = Picture::load(path, &error);
        if (!picture)
            qFatal("the photograph did not load: %s", qPrintable(error));
        QImage stretched = picture->scaled(kFrame);
        QImage corner = picture->topLeft(kFrame);
        std::printf("one load of a 6000 x 4000 JPEG into a %d x %d frame: peak RSS %.1f MiB (%.1f MiB before)\n",
                    kFrame.width(), kFrame.height(), bench::peakRssMiB(), before);
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
