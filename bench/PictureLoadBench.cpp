// Loading a 24-megapixel photograph into the picture frame: check, stretched view, natural-size
// corner; and the peak memory of the game's decode of large PNGs (one interlaced), GIFs and BMPs
// (one run-length coded) beside Qt's plain scaled read of the same file.
#include "bench/BenchSupport.h"
#include "pictures/Picture.h"
#include "tests/support/PictureFiles.h"

#include <QImageReader>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <functional>
#include <malloc.h>
#include <vector>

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

// A large PNG made from the test photograph: 24-bit, its grain kept, as a camera's PNG export
// or a screenshot of a photograph would be.
QString largePng()
{
    const QString path = QDir::tempPath() + QStringLiteral("/tobble-bench-photo-6000x4000.png");
    if (QFileInfo::exists(path))
        return path;
    const QImage photo = QImage(bench::largeJpeg(6000, 4000)).convertToFormat(QImage::Format_RGB888);
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || !QImageWriter(&file, "png").write(photo) || !file.commit())
        qFatal("cannot write %s", qPrintable(path));
    return path;
}

// The same photograph as a BMP (uncompressed, 24 bits): Qt's reader decodes a BMP whole before
// it scales it; the game reads it a row at a time.
QString largeBmp()
{
    const QString path = QDir::tempPath() + QStringLiteral("/tobble-bench-photo-4000x3000.bmp");
    if (QFileInfo::exists(path))
        return path;
    const QImage photo = QImage(bench::largeJpeg(6000, 4000)).scaled(4000, 3000).convertToFormat(QImage::Format_RGB888);
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || !QImageWriter(&file, "bmp").write(photo) || !file.commit())
        qFatal("cannot write %s", qPrintable(path));
    return path;
}

// A PNG of 16 bits a sample and 6000 x 6000 pixels: a smooth gradient, so the file is small while
// its pixels are many (what a 16-bit scan or render can be). Interlaced (Adam7), as libpng writes
// it: Qt's reader decodes it whole; the game reads it pass by pass.
QString deepPng(bool interlaced)
{
    const QString path = QDir::tempPath()
        + QStringLiteral("/tobble-bench-deep-6000x6000%1.png").arg(interlaced ? "-interlaced" : "");
    if (QFileInfo::exists(path))
        return path;
    QImage deep(6000, 6000, QImage::Format_RGBA64);
    for (int y = 0; y < deep.height(); ++y) {
        auto* line = reinterpret_cast<QRgba64*>(deep.scanLine(y));
        for (int x = 0; x < deep.width(); ++x)
            line[x] = QRgba64::fromRgba64(quint16(x * 10), quint16(y * 10), 40000, 65535);
    }
    QSaveFile file(path);
    const bool written = interlaced ? file.open(QIODevice::WriteOnly) && file.write(testing::interlacedPngBytes(deep)) > 0
                                    : file.open(QIODevice::WriteOnly) && QImageWriter(&file, "png").write(deep);
    if (!written || !file.commit())
        qFatal("cannot write %s", qPrintable(path));
    return path;
}

// The same photograph in 256 colours as a run-length coded BMP (RLE8), by the tests' own writer.
QString runLengthBmp()
{
    const QString path = QDir::tempPath() + QStringLiteral("/tobble-bench-photo-4000x3000-rle8.bmp");
    if (QFileInfo::exists(path))
        return path;
    const QImage photo = QImage(bench::largeJpeg(6000, 4000)).scaled(4000, 3000).convertToFormat(QImage::Format_Indexed8);
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(testing::pictureBytes(photo, "rle8")) <= 0 || !file.commit())
        qFatal("cannot write %s", qPrintable(path));
    return path;
}

// The photograph as a GIF of 6000 x 4000 in 256 colours (Qt's own reduction, dithered), written
// by giflib, plain or interlaced: Qt's reader decodes a GIF whole, its screen at 32 bits a pixel;
// the game reads it a line at a time.
QString largeGif(bool interlaced)
{
    const QString path = QDir::tempPath()
        + QStringLiteral("/tobble-bench-photo-6000x4000%1.gif").arg(interlaced ? "-interlaced" : "");
    if (QFileInfo::exists(path))
        return path;
    const QImage photo = QImage(bench::largeJpeg(6000, 4000)).convertToFormat(QImage::Format_Indexed8);
    testing::GifLayout layout;
    layout.interlaced = interlaced;
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(testing::gifFileBytes(photo, layout)) <= 0 || !file.commit())
        qFatal("cannot write %s", qPrintable(path));
    return path;
}

// Peak resident memory above what was in use as `work` began, in MiB. Freed blocks go back to the
// system at once (see main), so that one measurement does not hide the next.
double peakAbove(const std::function<void()>& work)
{
    malloc_trim(0);
    bench::resetPeakRss();
    const double before = bench::peakRssMiB();
    work();
    return bench::peakRssMiB() - before;
}

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

// The game's decode as the frame asks for it, beside Qt's plain read scaled to the same stretched
// copy (QImageReader::setScaledSize from the file), interleaved.
void comparePeaks(const char* what, const QString& path, int rounds)
{
    const PictureNeeds stretchedOnly{QSize(340, 340), QSize()};
    std::vector<double> game;
    std::vector<double> gameCorner;
    std::vector<double> qt;
    QString outcome;
    for (int round = 0; round < rounds; ++round) {
        game.push_back(peakAbove([&] {
            const PictureResult r = decodePictureFile(path, stretchedOnly);
            outcome = r.picture ? QStringLiteral("shown") : r.message;
        }));
        qt.push_back(peakAbove([&] {
            QImageReader reader(path);
            reader.setAllocationLimit(0);
            reader.setScaledSize(reader.size().scaled(QSize(340, 340), Qt::KeepAspectRatioByExpanding));
            const QImage image = reader.read();
            benchmark::DoNotOptimize(image.constBits());
        }));
        gameCorner.push_back(peakAbove([&] { decodePictureFile(path, PictureNeeds::withCorner()); }));
    }
    std::printf("%s (%.1f MB file): peak above idle, median of %d interleaved rounds:\n"
                "  game, stretched view        %7.1f MiB  (%s)\n"
                "  game, stretched and corner  %7.1f MiB\n"
                "  Qt's plain scaled read      %7.1f MiB\n",
                what, QFileInfo(path).size() / 1e6, rounds, median(game), qPrintable(outcome), median(gameCorner),
                median(qt));
}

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
    // Large blocks are mapped and given back when freed, whatever sizes came before.
    mallopt(M_MMAP_THRESHOLD, 256 * 1024);
    mallopt(M_TRIM_THRESHOLD, 1 << 20);
    const int rounds = qEnvironmentVariableIntValue("TOBBLE_BENCH_ROUNDS") > 0 ? qEnvironmentVariableIntValue("TOBBLE_BENCH_ROUNDS") : 5;
    comparePeaks("a 6000 x 4000 PNG, 24-bit", largePng(), rounds);
    comparePeaks("a 6000 x 6000 PNG, 16-bit", deepPng(false), rounds);
    comparePeaks("a 6000 x 6000 PNG, 16-bit, interlaced", deepPng(true), rounds);
    comparePeaks("a 4000 x 3000 BMP, 24-bit", largeBmp(), rounds);
    comparePeaks("a 4000 x 3000 BMP, run-length 8-bit", runLengthBmp(), rounds);
    comparePeaks("a 6000 x 4000 GIF", largeGif(false), rounds);
    comparePeaks("a 6000 x 4000 GIF, interlaced", largeGif(true), rounds);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
