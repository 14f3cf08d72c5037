// The service layer: twips, virtual-time timers, the settings store and the message box.
#include "platform/Dialogs.h"
#include "platform/Fonts.h"
#include "platform/SettingsStore.h"
#include "platform/Services.h"
#include "platform/Twips.h"
#include "platform/WaveFile.h"
#include "tests/support/ManualScheduler.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QFontInfo>
#include <QMessageBox>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <sys/stat.h>

using namespace tobble;
using namespace tobble::testing;

namespace {

QByteArray le32(quint32 v)
{
    return QByteArray(1, char(v & 0xFF)) + char((v >> 8) & 0xFF) + char((v >> 16) & 0xFF) + char((v >> 24) & 0xFF);
}

QByteArray le16(quint16 v)
{
    return QByteArray(1, char(v & 0xFF)) + char((v >> 8) & 0xFF);
}

QByteArray chunk(const QByteArray& id, const QByteArray& body, qint64 declared = -1)
{
    QByteArray out = id + le32(quint32(declared < 0 ? body.size() : declared)) + body;
    if (body.size() & 1)
        out += '\0';
    return out;
}

QByteArray formatChunk(int format = 1, int channels = 1, int rate = 22050, int bits = 16)
{
    const int align = channels * bits / 8;
    return chunk("fmt ", le16(quint16(format)) + le16(quint16(channels)) + le32(quint32(rate))
                             + le32(quint32(rate * align)) + le16(quint16(align)) + le16(quint16(bits)));
}

QByteArray riff(const QByteArray& chunks, qint64 extraDeclared = 0)
{
    return "RIFF" + le32(quint32(4 + chunks.size() + extraDeclared)) + "WAVE" + chunks;
}

}  // namespace

class TestPlatform : public QObject {
    Q_OBJECT
private slots:
    void twips_data();
    void twips();

    void timerTicksEveryInterval();
    void timerRestartsWhenEnabledOrChanged();
    void timerZeroIntervalNeverTicks();
    void timersFireInDueOrder();
    void handlerCanRearmItsOwnTimer();

    void settingsMissingGivesDefault();
    void settingsRoundTripKeepsCaseAndText();
    void settingsPersistAcrossStores();
    void settingsDefaultFolderFollowsXdg();
    void settingsUnwritableFolderDoesNotStopTheGame();
    void settingsSaveReportsItsOwnResult_data();
    void settingsSaveReportsItsOwnResult();
    void settingsNotAnOrdinaryFile_data();
    void settingsNotAnOrdinaryFile();
    void settingsReadAfresh();

    void valueFromCodeRaisesChangeOnlyOnChange();

    void waveFileCheck_data();
    void waveFileCheck();
    void soundRefusesDamagedWaveFiles();
    void soundPlayerLoadsAtFirstSound();

    void messageBoxTitleAndAnswers_data();
    void messageBoxTitleAndAnswers();

    void layoutFontsFindTheirSubstitutes_data();
    void layoutFontsFindTheirSubstitutes();
};

void TestPlatform::twips_data()
{
    QTest::addColumn<double>("twips");
    QTest::addColumn<int>("pixels");
    QTest::newRow("tile") << 1050.0 << 70;
    QTest::newRow("board box") << 4250.0 << 283;
    QTest::newRow("client width") << 8790.0 << 586;
    QTest::newRow("narrow client") << 4305.0 << 287;
    QTest::newRow("dialog width") << 8865.0 << 591;
    QTest::newRow("dialog height") << 7155.0 << 477;
    QTest::newRow("press shift rounds") << 5410.0 << 361;
}

void TestPlatform::twips()
{
    QFETCH(double, twips);
    QFETCH(int, pixels);
    QCOMPARE(twipsToPx(twips), pixels);
    QCOMPARE(pxToTwips(pixels) / 15, double(pixels));
}

void TestPlatform::timerTicksEveryInterval()
{
    ManualScheduler s;
    auto t = s.createTimer();
    int ticks = 0;
    t->onTick = [&] { ++ticks; };
    t->setInterval(100);
    s.advance(1000);
    QCOMPARE(ticks, 0);  // not enabled
    t->setEnabled(true);
    s.advance(99);
    QCOMPARE(ticks, 0);
    s.advance(1);
    QCOMPARE(ticks, 1);
    s.advance(250);
    QCOMPARE(ticks, 3);
    t->setEnabled(false);
    s.advance(1000);
    QCOMPARE(ticks, 3);
}

void TestPlatform::timerRestartsWhenEnabledOrChanged()
{
    ManualScheduler s;
    auto t = s.createTimer();
    int ticks = 0;
    t->onTick = [&] { ++ticks; };
    t->setInterval(180);
    t->setEnabled(true);
    s.advance(100);
    t->setEnabled(true);  // enabling again restarts the count
    s.advance(100);
    QCOMPARE(ticks, 0);
    s.advance(80);
    QCOMPARE(ticks, 1);
    s.advance(100);
    t->setInterval(50);  // a new interval restarts it too
    s.advance(49);
    QCOMPARE(ticks, 1);
    s.advance(1);
    QCOMPARE(ticks, 2);
}

void TestPlatform::timerZeroIntervalNeverTicks()
{
    ManualScheduler s;
    auto t = s.createTimer();
    int ticks = 0;
    t->onTick = [&] { ++ticks; };
    t->setEnabled(true);
    s.advance(10000);
    QCOMPARE(ticks, 0);
}

void TestPlatform::timersFireInDueOrder()
{
    ManualScheduler s;
    auto a = s.createTimer();
    auto b = s.createTimer();
    QStringList order;
    a->onTick = [&] { order << QStringLiteral("a@%1").arg(s.now()); };
    b->onTick = [&] { order << QStringLiteral("b@%1").arg(s.now()); };
    a->setInterval(30);
    b->setInterval(20);
    a->setEnabled(true);
    b->setEnabled(true);
    s.advance(60);
    QCOMPARE(order, (QStringList{"b@20", "a@30", "b@40", "a@60", "b@60"}));
}

void TestPlatform::handlerCanRearmItsOwnTimer()
{
    ManualScheduler s;
    auto t = s.createTimer();
    QList<qint64> at;
    t->onTick = [&] {
        at << s.now();
        t->setEnabled(false);
        t->setInterval(at.size() % 2 ? 10 : 50);
        t->setEnabled(true);
    };
    t->setInterval(1);
    t->setEnabled(true);
    s.advance(200);
    QCOMPARE(at, (QList<qint64>{1, 11, 61, 71, 121, 131, 181, 191}));
}

void TestPlatform::settingsMissingGivesDefault()
{
    QTemporaryDir dir;
    SettingsStore store(dir.path());
    QCOMPARE(store.read("V15Uzediz", "Color", "Red", "0"), QStringLiteral("0"));
    QCOMPARE(store.read("V15Uzediz", "Dir", "001", "/home"), QStringLiteral("/home"));
    QVERIFY(!QFile::exists(store.filePath("V15Uzediz")));  // reading writes nothing
}

void TestPlatform::settingsRoundTripKeepsCaseAndText()
{
    QTemporaryDir dir;
    SettingsStore store(dir.path());
    store.write("V15Uzediz", "file", "001", "/home/player/My Pictures");
    store.write("V15Uzediz", "STREACH", "001", "1");
    store.write("V15Uzediz", "Color", "Red", "255");
    store.write("V15Uzediz", "OldFilename", "001", QStringLiteral("/home/player/ภาพ, one; two=three.jpg"));
    QVERIFY(store.sync("V15Uzediz"));
    QCOMPARE(store.filePath("V15Uzediz"), dir.path() + "/V15Uzediz/V15Uzediz.ini");
    QFile file(store.filePath("V15Uzediz"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray ini = file.readAll();
    QVERIFY(ini.contains("[STREACH]"));
    QVERIFY(ini.contains("[file]"));
    QVERIFY(ini.contains("[Color]\nRed=255"));
    QCOMPARE(store.read("V15Uzediz", "STREACH", "001"), QStringLiteral("1"));
    QCOMPARE(store.read("V15Uzediz", "streach", "001", "missing"), QStringLiteral("missing"));
    QCOMPARE(store.read("V15Uzediz", "OldFilename", "001"), QStringLiteral("/home/player/ภาพ, one; two=three.jpg"));
}

void TestPlatform::settingsPersistAcrossStores()
{
    QTemporaryDir dir;
    {
        SettingsStore store(dir.path());
        store.write("V15Uzediz", "Color", "Green", "128");
        QVERIFY(store.sync("V15Uzediz"));
    }
    SettingsStore again(dir.path());
    QCOMPARE(again.read("V15Uzediz", "Color", "Green", "0"), QStringLiteral("128"));
}

void TestPlatform::settingsDefaultFolderFollowsXdg()
{
    const QByteArray saved = qgetenv("XDG_CONFIG_HOME");
    qputenv("XDG_CONFIG_HOME", "/tmp/tobble-xdg");
    QCOMPARE(SettingsStore::defaultFolder(), QStringLiteral("/tmp/tobble-xdg"));
    qunsetenv("XDG_CONFIG_HOME");
    QCOMPARE(SettingsStore::defaultFolder(), QDir::homePath() + "/.config");
    if (!saved.isEmpty())
        qputenv("XDG_CONFIG_HOME", saved);
}

// A folder that cannot hold the file (here: a plain file stands where the folder should be)
// makes sync report failure; nothing throws and reads still answer.
void TestPlatform::settingsUnwritableFolderDoesNotStopTheGame()
{
    QTemporaryDir dir;
    QFile blocker(dir.filePath("config"));
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    SettingsStore store(dir.filePath("config"));
    store.write("V15Uzediz", "Color", "Red", "10");
    QVERIFY(!store.sync("V15Uzediz"));
    QCOMPARE(store.read("V15Uzediz", "Color", "Blue", "0"), QStringLiteral("0"));
}

void TestPlatform::settingsSaveReportsItsOwnResult_data()
{
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<bool>("folderBlocked");
    QTest::addColumn<bool>("saved");
    QTest::newRow("a clean file") << QByteArray("[Color]\nRed=1\n") << false << true;
    QTest::newRow("a byte-order mark") << QByteArray("\xEF\xBB\xBF[Color]\nRed=1\n") << false << true;
    QTest::newRow("garbage") << QByteArray("[Col\x01or\n=\n[[[\xFF\xFE junk \\\n") << false << true;
    QTest::newRow("half a section header") << QByteArray("[Dir\n001=/tmp\n") << false << true;
    QTest::newRow("no file") << QByteArray() << false << true;
    QTest::newRow("a file where the folder should be") << QByteArray() << true << false;
}

// Fault: after any earlier error (a malformed file was enough) every later save reported
// failure, although the file was written; each save now reports its own result.
void TestPlatform::settingsSaveReportsItsOwnResult()
{
    QFETCH(QByteArray, before);
    QFETCH(bool, folderBlocked);
    QFETCH(bool, saved);
    QTemporaryDir dir;
    SettingsStore store(dir.path());
    const QString path = store.filePath("V15Uzediz");
    QFile blocker(dir.filePath("V15Uzediz"));
    if (folderBlocked) {
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
    } else if (!before.isEmpty()) {
        QVERIFY(QDir(dir.path()).mkpath("V15Uzediz"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(before);
        file.close();
    }
    store.read("V15Uzediz", "Color", "Red", "0");  // the dialog reads before it writes
    store.write("V15Uzediz", "Color", "Green", "128");
    QCOMPARE(store.sync("V15Uzediz"), saved);
    QCOMPARE(store.problem("V15Uzediz").isEmpty(), saved);
    QCOMPARE(store.read("V15Uzediz", "Color", "Green", "0"), QStringLiteral("128"));  // kept for the run
    if (saved) {
        QCOMPARE(SettingsStore(dir.path()).read("V15Uzediz", "Color", "Green", "0"), QStringLiteral("128"));
        return;
    }
    QVERIFY(store.problem("V15Uzediz").contains(dir.filePath("V15Uzediz")));
    // Once the folder can be made, the next save goes through and says so.
    QVERIFY(blocker.remove());
    store.write("V15Uzediz", "Color", "Blue", "7");
    QVERIFY(store.sync("V15Uzediz"));
    QVERIFY(store.problem("V15Uzediz").isEmpty());
    SettingsStore again(dir.path());
    QCOMPARE(again.read("V15Uzediz", "Color", "Green", "0"), QStringLiteral("128"));
    QCOMPARE(again.read("V15Uzediz", "Color", "Blue", "0"), QStringLiteral("7"));
}

void TestPlatform::settingsNotAnOrdinaryFile_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("a FIFO") << "fifo";
    QTest::newRow("a folder") << "folder";
}

// Fault: a FIFO where the settings file should be blocked the game forever as it was read.
// Such a path is never opened: reads give the defaults, saves fail and say why.
void TestPlatform::settingsNotAnOrdinaryFile()
{
    QFETCH(QString, kind);
    QTemporaryDir dir;
    SettingsStore store(dir.path());
    const QString path = store.filePath("V15Uzediz");
    QVERIFY(QDir(dir.path()).mkpath("V15Uzediz"));
    if (kind == "fifo")
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    else
        QVERIFY(QDir().mkpath(path));
    QCOMPARE(store.read("V15Uzediz", "Color", "Red", "0"), QStringLiteral("0"));
    QVERIFY(store.problem("V15Uzediz").contains(QStringLiteral("not an ordinary file")));
    store.write("V15Uzediz", "Color", "Red", "9");
    QVERIFY(!store.sync("V15Uzediz"));
    QCOMPARE(store.read("V15Uzediz", "Color", "Red", "0"), QStringLiteral("9"));  // the run keeps the choice
    QCOMPARE(QFileInfo(path).isFile(), false);  // left as it was
}

// Fault: each run kept one cached settings object, so a value another running copy saved
// was never seen; every read looks at the file as it is now.
void TestPlatform::settingsReadAfresh()
{
    QTemporaryDir dir;
    SettingsStore mine(dir.path());
    mine.write("V15Uzediz", "Color", "Red", "1");
    QVERIFY(mine.sync("V15Uzediz"));
    QCOMPARE(mine.read("V15Uzediz", "Color", "Red", "0"), QStringLiteral("1"));
    // Another copy of the game rewrites the file.
    QFile file(mine.filePath("V15Uzediz"));
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write("[Color]\nRed=200\nGreen=3\n");
    file.close();
    QCOMPARE(mine.read("V15Uzediz", "Color", "Red", "0"), QStringLiteral("200"));
    QCOMPARE(mine.read("V15Uzediz", "Color", "Green", "0"), QStringLiteral("3"));
}

// The windows rely on this: a value set from code raises the change handler at once, and
// only when the value really changes.
void TestPlatform::valueFromCodeRaisesChangeOnlyOnChange()
{
    QCheckBox box;
    int clicks = 0;
    QObject::connect(&box, &QCheckBox::toggled, [&] { ++clicks; });
    box.setChecked(false);
    QCOMPARE(clicks, 0);
    box.setChecked(true);
    QCOMPARE(clicks, 1);
    box.setChecked(true);
    QCOMPARE(clicks, 1);
    QScrollBar bar(Qt::Horizontal);
    bar.setRange(0, 255);
    int changes = 0;
    QObject::connect(&bar, &QScrollBar::valueChanged, [&] { ++changes; });
    bar.setValue(0);
    bar.setValue(128);
    bar.setValue(128);
    QCOMPARE(changes, 1);
}

void TestPlatform::waveFileCheck_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("playable");
    QTest::addColumn<qint64>("durationMs");
    const QByteArray second(44100, '\x10');  // one second of 22050 Hz 16-bit mono
    QTest::newRow("a second of sound") << riff(formatChunk() + chunk("data", second)) << true << qint64(1000);
    QTest::newRow("a list chunk before the data, odd length padded")
        << riff(formatChunk() + chunk("LIST", "INFOabc") + chunk("data", second)) << true << qint64(1000);
    QTest::newRow("stereo 44.1 kHz, trailing bytes after RIFF")
        << riff(formatChunk(1, 2, 44100, 16) + chunk("data", QByteArray(88200, 0))) + "junk" << true << qint64(500);
    QTest::newRow("empty file") << QByteArray() << false << qint64(0);
    QTest::newRow("a few bytes") << QByteArray("RIFF\0\0") << false << qint64(0);
    QTest::newRow("not RIFF") << QByteArray(100, 'x') << false << qint64(0);
    QTest::newRow("RIFF but not WAVE") << ("RIFF" + le32(92) + "AVI " + QByteArray(88, 0)) << false << qint64(0);
    QTest::newRow("header only, no data chunk") << riff(formatChunk() + chunk("LIST", QByteArray(8, 0))) << false
                                                << qint64(0);
    QTest::newRow("data before fmt") << riff(chunk("data", second) + formatChunk()) << false << qint64(0);
    QTest::newRow("empty data chunk") << riff(formatChunk() + chunk("data", QByteArray()) + QByteArray(8, 0))
                                      << false << qint64(0);
    QTest::newRow("data chunk longer than the file")
        << riff(formatChunk() + chunk("data", second.left(100), 44100), 0) << false << qint64(0);
    QTest::newRow("RIFF length past the end") << riff(formatChunk() + chunk("data", second), 5000) << false
                                              << qint64(0);
    QTest::newRow("compressed (ADPCM)") << riff(formatChunk(2) + chunk("data", second)) << false << qint64(0);
    QTest::newRow("no channels") << riff(formatChunk(1, 0) + chunk("data", second)) << false << qint64(0);
    QTest::newRow("absurd rate") << riff(formatChunk(1, 1, 50) + chunk("data", second)) << false << qint64(0);
    QTest::newRow("12-bit samples") << riff(formatChunk(1, 1, 22050, 12) + chunk("data", second)) << false
                                    << qint64(0);
    QTest::newRow("format chunk too short") << riff(chunk("fmt ", QByteArray(8, 1)) + chunk("data", second))
                                            << false << qint64(0);
}

// Fault: an empty or damaged wave file handed to the audio library hung the game at exit; the
// check refuses everything but plain wave data that lies wholly inside the file.
void TestPlatform::waveFileCheck()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, playable);
    QFETCH(qint64, durationMs);
    QTemporaryDir dir;
    const QString path = dir.filePath("sound.wav");
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    file.close();
    const WaveFileInfo info = inspectWaveFile(path);
    QCOMPARE(info.playable, playable);
    QCOMPARE(info.durationMs, durationMs);
    QCOMPARE(info.problem.isEmpty(), playable);
}

// The game's own sounds pass the check with their lengths; folders, missing files and empty
// files are refused, and the sound service plays nothing for them.
void TestPlatform::soundRefusesDamagedWaveFiles()
{
    const QString yipee = QFINDTESTDATA("../../resources/sounds/yipee.wav");
    QVERIFY(!yipee.isEmpty());
    QCOMPARE(inspectWaveFile(yipee).durationMs, qint64(1200));
    QVERIFY(inspectWaveFile(QFINDTESTDATA("../../resources/sounds/letsgo.wav")).playable);
    QTemporaryDir dir;
    QFile empty(dir.filePath("letsgo.wav"));
    QVERIFY(empty.open(QIODevice::WriteOnly));
    empty.close();
    QDir(dir.path()).mkdir("start.wav");
    QtSound sound;
    for (const QString name : {"letsgo.wav", "start.wav", "missing.wav"}) {
        QVERIFY2(!inspectWaveFile(dir.filePath(name)).playable, qPrintable(name));
        QCOMPARE(sound.playAsync(dir.filePath(name)), qint64(0));
    }
}

// The audio libraries are loaded with the sound player plug-in when the first playable sound
// is asked for, never at start, and never for a file that fails the check.
void TestPlatform::soundPlayerLoadsAtFirstSound()
{
    QtSound sound(QStringLiteral(TOBBLE_SOUND_PLAYER));
    QVERIFY(!sound.playerLoaded());
    QTemporaryDir dir;
    QFile empty(dir.filePath("empty.wav"));
    QVERIFY(empty.open(QIODevice::WriteOnly));
    empty.close();
    QCOMPARE(sound.playAsync(empty.fileName()), qint64(0));
    QVERIFY(!sound.playerLoaded());
    const qint64 played = sound.playAsync(QFINDTESTDATA("../../resources/sounds/yipee.wav"));
    QVERIFY(sound.playerLoaded());
    QVERIFY(played == 0 || played == 1200);  // 0 where the machine has no audio device

    QtSound missing(dir.filePath("libtobble-sound.so"));
    QCOMPARE(missing.playAsync(QFINDTESTDATA("../../resources/sounds/yipee.wav")), qint64(0));
    QVERIFY(!missing.playerLoaded());
}

void TestPlatform::messageBoxTitleAndAnswers_data()
{
    QTest::addColumn<bool>("okCancel");
    QTest::addColumn<QString>("press");
    QTest::addColumn<int>("result");
    QTest::newRow("OK/Cancel, OK") << true << "ok" << 1;
    QTest::newRow("OK/Cancel, Cancel") << true << "cancel" << 2;
    QTest::newRow("OK/Cancel, Escape") << true << "escape" << 2;
    QTest::newRow("OK only, Escape still OK") << false << "escape" << 1;
}

void TestPlatform::messageBoxTitleAndAnswers()
{
    QFETCH(bool, okCancel);
    QFETCH(QString, press);
    QFETCH(int, result);
    QString title;
    bool information = false;
    // Answer the box from inside its own nested loop, as a player would.
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        QVERIFY(box);
        title = box->windowTitle();
        information = box->icon() == QMessageBox::Information;
        if (press == "escape")
            QTest::keyClick(box, Qt::Key_Escape);
        else
            box->button(press == "ok" ? QMessageBox::Ok : QMessageBox::Cancel)->click();
    });
    QtMessageBox service;
    Message message{QStringLiteral("Do you want to new game ?"), okCancel ? MsgButtons::OkCancel : MsgButtons::Ok};
    message.informationIcon = !okCancel;
    QCOMPARE(service.show(nullptr, message), result);
    QCOMPARE(title, QStringLiteral("Tobble"));
    QCOMPARE(information, !okCancel);
}

void TestPlatform::layoutFontsFindTheirSubstitutes_data()
{
    QTest::addColumn<QString>("family");
    QTest::addColumn<QString>("expected");
    QTest::newRow("Calibri") << "Calibri" << "Carlito";
    QTest::newRow("Microsoft Sans Serif") << "Microsoft Sans Serif" << "Liberation Sans";
    QTest::newRow("Microsoft Sans serif") << "Microsoft Sans serif" << "Liberation Sans";
    QTest::newRow("MS Sans Serif") << "MS Sans Serif" << "Liberation Sans";
    QTest::newRow("Tahoma") << "Tahoma" << "Tahoma";  // fonts-wine's, registered when first asked for
}

void TestPlatform::layoutFontsFindTheirSubstitutes()
{
    QFETCH(QString, family);
    QFETCH(QString, expected);
    installFontSubstitutions();
    QCOMPARE(QFontInfo(namedFont(family, 9.75)).family(), expected);
}

QTEST_MAIN(TestPlatform)
#include "tst_platform.moc"
