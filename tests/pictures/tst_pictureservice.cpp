// The picture service: decodes beside the window, the latest request wins, one decode a choice,
// and every hostile file costs no more than the limits allow.
#include "pictures/PictureService.h"
#include "tests/support/Doubles.h"
#include "tests/support/PictureFiles.h"

#include <QBuffer>
#include <QFile>
#include <QImageWriter>
#include <QTemporaryDir>
#include <QtTest>
#include <fcntl.h>
#include <future>
#include <sys/stat.h>
#include <unistd.h>

using namespace tobble;
using namespace tobble::testing;

class TestPictureService : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void latestRequestWins();
    void cachedAnswerCostsNoDecode();
    void cornerDecodedOnlyWhenAsked();
    void changedFileIsDecodedAgain();
    void sameSizeRewriteKeepingTimeIsDecodedAgain();
    void droppedRequestStopsItsDecode();
    void hostileSeeds_data();
    void hostileSeeds();
    void fileCutShortWhileRead();
    void refusalSaysWhy_data();
    void refusalSaysWhy();
    void realWorkerDeliversOnWindowThread();
    void newerChoiceNotHeldBehindAStuckRead();

private:
    QString jpeg(const QString& name, int w = 64, int h = 48);
    QTemporaryDir m_dir;
};

void TestPictureService::initTestCase()
{
    QVERIFY(m_dir.isValid());
}

QString TestPictureService::jpeg(const QString& name, int w, int h)
{
    const QString path = m_dir.filePath(name);
    writeFile(path, jpegBytes(quadrants(w, h)));
    return path;
}

// A burst of requests shows only the last file: earlier answers are dropped, and decodes not
// yet started never run.
void TestPictureService::latestRequestWins()
{
    ManualPictureRunner runner;
    PictureService service(runner);
    QStringList shown;
    const QStringList files = {jpeg("a.jpg"), jpeg("b.jpg"), jpeg("c.jpg"), jpeg("d.jpg")};
    for (const QString& file : files)
        service.request(PictureChannel::Preview, file, service.needs(false),
                        [&shown, file](const PictureResult& r) { shown << (r.picture ? file : QStringLiteral("error")); });
    QVERIFY(service.pending(PictureChannel::Preview));
    runner.finishAll();
    QCOMPARE(shown, QStringList{files.last()});
    QCOMPARE(service.decodes(), 1);
    QVERIFY(!service.pending(PictureChannel::Preview));

    // An answer already decoded but arriving after a newer request is dropped too.
    service.request(PictureChannel::Preview, files[0], service.needs(false),
                    [&shown](const PictureResult&) { shown << QStringLiteral("stale"); });
    service.request(PictureChannel::Frame, files[1], service.needs(false), [](const PictureResult&) {});
    QCOMPARE(runner.waiting(), size_t(2));
    runner.finishNext();  // a.jpg decoded...
    service.request(PictureChannel::Preview, files[2], service.needs(false),
                    [&shown](const PictureResult&) { shown << QStringLiteral("c again"); });
    runner.finishAll();
    QCOMPARE(shown, (QStringList{files.last(), QStringLiteral("stale"), QStringLiteral("c again")}));
}

// Choosing a file, pressing OK and the frame taking it decode the file once.
void TestPictureService::cachedAnswerCostsNoDecode()
{
    ManualPictureRunner runner;
    PictureService service(runner);
    const QString file = jpeg("once.jpg", 1200, 900);
    PicturePtr first;
    service.request(PictureChannel::Preview, file, service.needs(false), [&](const PictureResult& r) { first = r.picture; });
    runner.finishAll();
    QVERIFY(first);
    QVERIFY(service.cached(file, service.needs(false)));
    // Another asker of the same file while it is on its way shares that decode.
    const QString other = jpeg("shared.jpg");
    int answers = 0;
    service.request(PictureChannel::Preview, other, service.needs(false), [&](const PictureResult&) { ++answers; });
    service.request(PictureChannel::Frame, other, service.needs(false), [&](const PictureResult&) { ++answers; });
    runner.finishAll();
    QCOMPARE(answers, 2);
    QCOMPARE(service.decodes(), 2);
    // The frame takes the first file from the cache: the worker looks at the file, unchanged,
    // and decodes nothing.
    PictureResult again;
    service.request(PictureChannel::Frame, file, service.needs(false), [&](const PictureResult& r) { again = r; });
    QCOMPARE(runner.waiting(), size_t(1));  // even a known picture is never looked at by the asker
    runner.finishAll();
    QCOMPARE(again.picture, first);
    QCOMPARE(service.decodes(), 2);
}

// The natural-size corner is decoded only when a natural-size view shows; asking for it later
// keeps the stretched copy already made.
void TestPictureService::cornerDecodedOnlyWhenAsked()
{
    ManualPictureRunner runner;
    PictureService service(runner);
    const QString file = jpeg("corner.jpg", 900, 700);
    PicturePtr stretched;
    service.request(PictureChannel::Preview, file, service.needs(false), [&](const PictureResult& r) { stretched = r.picture; });
    runner.finishAll();
    QVERIFY(stretched && !stretched->hasCorner());
    QVERIFY(!service.cached(file, service.needs(true)));
    PicturePtr natural;
    service.request(PictureChannel::Preview, file, service.needs(true), [&](const PictureResult& r) { natural = r.picture; });
    runner.finishAll();
    QVERIFY(natural && natural->hasCorner());
    QCOMPARE(natural->topLeft(QSize(283, 283)).size(), QSize(283, 283));
    QVERIFY(near(natural->topLeft(QSize(10, 10)).pixelColor(5, 5), Qt::red));
    QCOMPARE(natural->stretchedCopy().cacheKey(), stretched->stretchedCopy().cacheKey());
}

// A file rewritten since it was decoded is decoded again, not taken from the cache.
void TestPictureService::changedFileIsDecodedAgain()
{
    ManualPictureRunner runner;
    PictureService service(runner);
    const QString file = jpeg("changes.jpg", 64, 48);
    service.request(PictureChannel::Preview, file, service.needs(false), [](const PictureResult&) {});
    runner.finishAll();
    QVERIFY(writeFile(file, jpegBytes(quadrants(80, 40))));
    QVERIFY(!service.cached(file, service.needs(false)));
    QSize size;
    service.request(PictureChannel::Preview, file, service.needs(false), [&](const PictureResult& r) { size = r.picture->size(); });
    runner.finishAll();
    QCOMPARE(size, QSize(80, 40));
    QCOMPARE(service.decodes(), 2);
}

// Fault: a rewrite of the same size that keeps the modification time (FAT's 2-second clock,
// cp -p, rsync -t, tar) was served the old picture from the cache.
void TestPictureService::sameSizeRewriteKeepingTimeIsDecodedAgain()
{
    ManualPictureRunner runner;
    PictureService service(runner);
    const QString file = jpeg("kept-time.jpg", 64, 48);
    struct stat before {};
    QCOMPARE(::stat(QFile::encodeName(file).constData(), &before), 0);
    service.request(PictureChannel::Preview, file, service.needs(false), [](const PictureResult&) {});
    runner.finishAll();
    QVERIFY(service.cached(file, service.needs(false)));
    // the same number of bytes written in place (a changed byte near the end of the scan),
    // its time set back
    QFile f(file);
    QVERIFY(f.open(QIODevice::ReadWrite));
    QByteArray bytes = f.readAll();
    bytes[bytes.size() - 3] = char(bytes[bytes.size() - 3] ^ 0x5A);
    QVERIFY(f.seek(0));
    QCOMPARE(f.write(bytes), qint64(bytes.size()));
    f.close();
    const struct timespec times[2] = {{0, UTIME_OMIT}, before.st_mtim};
    QCOMPARE(::utimensat(AT_FDCWD, QFile::encodeName(file).constData(), times, 0), 0);
    struct stat after {};
    QCOMPARE(::stat(QFile::encodeName(file).constData(), &after), 0);
    QCOMPARE(after.st_mtim.tv_sec, before.st_mtim.tv_sec);
    QCOMPARE(after.st_mtim.tv_nsec, before.st_mtim.tv_nsec);
    QCOMPARE(after.st_size, before.st_size);
    QVERIFY(!service.cached(file, service.needs(false)));
}

// A decode nobody waits for any more stops at its next chance and is never delivered.
void TestPictureService::droppedRequestStopsItsDecode()
{
    const QString file = jpeg("dropped.jpg", 2000, 1500);
    std::atomic<bool> cancel{true};
    const PictureResult stopped = decodePictureFile(file, PictureNeeds::withCorner(), &cancel);
    QCOMPARE(int(stopped.problem), int(PictureProblem::Cancelled));
    QVERIFY(!stopped.picture);

    ManualPictureRunner runner;
    PictureService service(runner);
    bool delivered = false;
    service.request(PictureChannel::Preview, file, service.needs(false), [&](const PictureResult&) { delivered = true; });
    service.drop(PictureChannel::Preview);
    runner.finishAll();
    QVERIFY(!delivered);
    QCOMPARE(service.decodes(), 0);
    QVERIFY(!service.cached(file, service.needs(false)));
}

void TestPictureService::hostileSeeds_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("refusal");
    const QString folder = m_dir.filePath(QStringLiteral("seeds"));
    QDir().mkpath(folder);
    for (const HostileSeed& seed : writeHostileSeeds(folder))
        QTest::newRow(qPrintable(seed.name)) << seed.name << seed.refusal;
}

// Each hostile file is refused with words that say what is wrong with it, or shown; the memory
// each costs is measured by the preview benchmark.
void TestPictureService::hostileSeeds()
{
    QFETCH(QString, name);
    QFETCH(QString, refusal);
    const QString path = m_dir.filePath(QStringLiteral("seeds/") + name);
    const PictureResult result = decodePictureFile(path, PictureNeeds::withCorner());
    if (refusal.isEmpty()) {
        QVERIFY2(result.picture, qPrintable(result.message));
        QVERIFY(!result.picture->scaled(QSize(283, 283)).isNull());
    } else {
        QVERIFY(!result.picture);
        QVERIFY2(result.message.contains(refusal), qPrintable(result.message));
        QVERIFY(result.message.contains(name));
    }
}

// A file that another program cuts short while the game reads it gives a message, not a crash.
void TestPictureService::fileCutShortWhileRead()
{
    const QString path = jpeg("shrinks.jpg", 800, 600);
    pictureBeforeReadHook = [](const QString& file) { QFile(file).resize(QFile(file).size() / 3); };
    const PictureResult result = decodePictureFile(path, PictureNeeds::withCorner());
    pictureBeforeReadHook = nullptr;
    QVERIFY(!result.picture);
    QVERIFY2(result.message.contains(QStringLiteral("changed while it was being read")), qPrintable(result.message));
}

namespace {

// A PNG of 16 bits a sample whose header announces `width` x `height` (its few pixels stay as
// they are): what matters is what the header makes the decoder hold.
QByteArray sixteenBitPngAnnouncing(int width, int height, bool interlaced)
{
    QImage image(16, 16, QImage::Format_RGBA64);
    image.fill(QColor(10, 200, 30));
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter(&buffer, "png").write(image);
    return withPngHeader(png, width, height, interlaced);
}

// A BMP header announcing `width` x `height` (24 bits a pixel, uncompressed, unless told), with a
// few bytes of pixels.
QByteArray bmpAnnouncing(int width, int height, int bits = 24, int compression = 0)
{
    QByteArray bmp(54 + 64, '\0');
    auto put32 = [&bmp](int at, quint32 v) {
        for (int i = 0; i < 4; ++i)
            bmp[at + i] = char(v >> (8 * i));
    };
    bmp[0] = 'B';
    bmp[1] = 'M';
    put32(2, quint32(bmp.size()));
    put32(10, 54);
    put32(14, 40);
    put32(18, quint32(width));
    put32(22, quint32(height));
    bmp[26] = 1;
    bmp[28] = char(bits);
    bmp[30] = char(compression);
    return bmp;
}

QByteArray written(const QImage& image, const char* format)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter(&buffer, format).write(image);
    return bytes;
}

}  // namespace

void TestPictureService::refusalSaysWhy_data()
{
    QTest::addColumn<QByteArray>("name");   // the file's name as bytes
    QTest::addColumn<QString>("kind");      // what lies there: "file", "fifo", "folder", "loop", "none"
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("said");      // the sentence the player gets, or empty when it is shown ("%1": the name)
    const QImage small = quadrants(32, 24);
    const QString notShown = QStringLiteral("\"%1\" is not a picture the game can show.");
    QTest::newRow("a FIFO") << QByteArray("pipe.jpg") << "fifo" << QByteArray() << "\"%1\" is not a picture file.";
    QTest::newRow("a folder") << QByteArray("folder.png") << "folder" << QByteArray() << "\"%1\" is not a picture file.";
    // Interlaced, it is read pass by pass within its memory (Qt's reader would decode it whole, 8
    // bytes a pixel and as many again for its scaling: 550 MB): only its missing pixels are wrong.
    QTest::newRow("16-bit interlaced PNG read by passes, cut short") << QByteArray("deep.png") << "file"
                                                    << sixteenBitPngAnnouncing(6000, 6000, true)
                                                    << "The picture \"%1\" is damaged and cannot be shown.";
    QTest::newRow("16-bit PNG past the pixels allowed") << QByteArray("wide.png") << "file"
                                                        << sixteenBitPngAnnouncing(20000, 20000, false)
                                                        << "The picture \"%1\" is too large (20000 x 20000 pixels).";
    // Qt's reader refuses a BMP past 16384 pixels a side as no BMP at all: its header says why.
    QTest::newRow("BMP too large by pixels") << QByteArray("wide.bmp") << "file" << bmpAnnouncing(20000, 20000)
                                             << "The picture \"%1\" is too large (20000 x 20000 pixels).";
    // Of 16 bits a pixel, Qt's reader decodes it whole: too large to decode, whatever else is wrong.
    QTest::newRow("BMP too large to decode") << QByteArray("deep.bmp") << "file" << bmpAnnouncing(12000, 12000, 16, 0)
                                             << "The picture \"%1\" is too large to open: its 12000 x 12000 "
                                                "pixels are stored in a way that needs 550 MB to decode, and "
                                                "the game allows 256 MB.";
    // Uncompressed, it is read a row at a time within its memory: only its missing rows are wrong.
    QTest::newRow("BMP read by rows, cut short") << QByteArray("short.bmp") << "file" << bmpAnnouncing(12000, 12000)
                                                 << "The picture \"%1\" is damaged and cannot be shown.";
    // Formats Qt reads that the game does not show, refused by what the file holds.
    for (const char* format : {"ppm", "pgm", "pbm", "xpm", "xbm", "ico"})
        QTest::addRow("%s", format) << (QByteArray("picture.") + format) << "file" << written(small, format) << notShown;
    // TIFF and WBMP, whether Qt has their plug-in or not.
    QTest::newRow("tiff") << QByteArray("picture.tif") << "file"
                          << (QImageWriter::supportedImageFormats().contains("tiff")
                                  ? written(small, "tiff")
                                  : QByteArray::fromHex("49492a00080000000000"))
                          << notShown;
    QTest::newRow("wbmp") << QByteArray("picture.wbmp") << "file"
                          << (QImageWriter::supportedImageFormats().contains("wbmp") ? written(small, "wbmp")
                                                                                      : QByteArray::fromHex("00000404f0f0f0f0"))
                          << notShown;
    QTest::newRow("a name that is not UTF-8, opened") << QByteArray("caf\xe9 \xff.png") << "file"
                                                      << pictureBytes(small, "png") << QString();
    QTest::newRow("a name too long") << QByteArray(300, 'a') + ".png" << "none" << QByteArray()
                                     << "The picture \"%1\" cannot be opened: its name or the path of its folder is too long.";
    QTest::newRow("a loop of links") << QByteArray("loop.png") << "loop" << QByteArray()
                                     << "The picture \"%1\" cannot be opened: its path runs through links that lead back to each other.";
    QTest::newRow("missing") << QByteArray("gone.png") << "none" << QByteArray() << "The picture \"%1\" cannot be found.";
}

// Fault: a folder or FIFO was opened before being looked at (and a FIFO waited on), a 16-bit PNG was
// counted at 4 bytes a pixel and decoded far past the limit, TIFF, ICO, PBM/PGM/PPM, XBM, XPM
// and WBMP were shown though the game names none, a name that is not UTF-8 "could not be
// found", and a name too long or a loop of links said only that the file could not be read.
void TestPictureService::refusalSaysWhy()
{
    QFETCH(QByteArray, name);
    QFETCH(QString, kind);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, said);
    QTemporaryDir dir;
    const QByteArray full = QFile::encodeName(dir.path()) + '/' + name;
    if (kind == "file") {
        const int fd = ::open(full.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
        QVERIFY(fd >= 0);
        QCOMPARE(::write(fd, bytes.constData(), std::size_t(bytes.size())), ssize_t(bytes.size()));
        ::close(fd);
    } else if (kind == "fifo") {
        QCOMPARE(::mkfifo(full.constData(), 0600), 0);  // never written: opening it must not wait
    } else if (kind == "folder") {
        QVERIFY(QDir().mkpath(QFile::decodeName(full)));
    } else if (kind == "loop") {
        const QByteArray other = QFile::encodeName(dir.path()) + "/other.png";
        QCOMPARE(::symlink(other.constData(), full.constData()), 0);
        QCOMPARE(::symlink(full.constData(), other.constData()), 0);
    }
    const QString path = pathFromBytes(full);
    QCOMPARE(pathBytes(path), full);  // the name's bytes come through whole
    const PictureResult result = decodePictureFile(path, PictureNeeds::withCorner());
    if (kind == "file")
        ::unlink(full.constData());  // a name Qt's own removal cannot spell
    if (said.isEmpty()) {
        QVERIFY2(result.picture, qPrintable(result.message));
        QCOMPARE(result.picture->size(), QSize(32, 24));
    } else {
        QVERIFY(!result.picture);
        QString shownName = QFileInfo(path).fileName();
        for (QChar& c : shownName)
            if (c.unicode() >= 0xDC80 && c.unicode() <= 0xDCFF)
                c = QChar::ReplacementCharacter;
        QCOMPARE(result.message, said.arg(shownName));
    }
}

// The game's worker decodes off the window's thread and delivers on it.
void TestPictureService::realWorkerDeliversOnWindowThread()
{
    ThreadPictureRunner runner;
    PictureService service(runner);
    const QString file = jpeg("threaded.jpg", 640, 480);
    QThread* deliveredOn = nullptr;
    PicturePtr picture;
    service.request(PictureChannel::Preview, file, service.needs(true), [&](const PictureResult& r) {
        deliveredOn = QThread::currentThread();
        picture = r.picture;
    });
    QVERIFY(!picture);  // not decoded in the asking call
    QTRY_VERIFY(picture);
    QCOMPARE(deliveredOn, QThread::currentThread());
    QCOMPARE(service.decodes(), 1);
}

// Fault: a decode stuck in a read that never returns (a network or FUSE file that does not
// answer) held every later picture behind it for good. The service tells the worker of the decodes
// it gave up, and the worker lets a newer one run beside them.
void TestPictureService::newerChoiceNotHeldBehindAStuckRead()
{
    ManualPictureRunner manual;
    PictureService service(manual);
    service.request(PictureChannel::Frame, jpeg("first.jpg"), service.needs(false), [](const PictureResult&) {});
    service.request(PictureChannel::Frame, jpeg("second.jpg"), service.needs(false), [](const PictureResult&) {});
    service.request(PictureChannel::Preview, jpeg("third.jpg"), service.needs(false), [](const PictureResult&) {});
    QCOMPARE(manual.abandoned, (std::vector<int>{0, 1, 1}));  // the first, given up, has not ended
    manual.finishAll();
    service.request(PictureChannel::Frame, jpeg("fourth.jpg"), service.needs(false), [](const PictureResult&) {});
    QCOMPARE(manual.abandoned.back(), 0);  // it has now

    ThreadPictureRunner runner;
    std::promise<void> answer;
    std::shared_future<void> answered = answer.get_future().share();
    runner.run([answered] { answered.wait(); }, [] {}, 0);  // a read that does not come back
    std::promise<void> ran;
    std::future<void> newer = ran.get_future();
    runner.run([&ran] { ran.set_value(); }, [] {}, 1);
    const bool besideIt = newer.wait_for(std::chrono::seconds(30)) == std::future_status::ready;
    answer.set_value();  // the stuck read comes back at last
    runner.waitForIdle();
    QVERIFY(besideIt);
}

QTEST_MAIN(TestPictureService)
#include "tst_pictureservice.moc"
