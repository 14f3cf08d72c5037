// The services the game asks of the machine: virtual-time timers, the wave check and the sound
// player, and the message box.
#include "platform/Dialogs.h"
#include "platform/EndSignals.h"
#include "platform/Services.h"
#include "platform/WaveFile.h"
#include "tests/support/ManualScheduler.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFile>
#include <QMessageBox>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <csignal>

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

// WAVE_FORMAT_EXTENSIBLE: the plain format block, 22 more bytes, and the sub-format's GUID,
// whose first two bytes name the real format (1 PCM, 3 float, 2 ADPCM, 0x55 MP3).
QByteArray extensibleChunk(int subFormat, int bits = 16, int validBits = 16, bool standardGuid = true)
{
    const int channels = 1, rate = 22050, align = channels * bits / 8;
    const QByteArray guidTail = standardGuid ? QByteArray("\x00\x00\x00\x00\x10\x00\x80\x00\x00\xAA\x00\x38\x9B\x71", 14)
                                             : QByteArray(14, '\x42');
    return chunk("fmt ", le16(0xFFFE) + le16(quint16(channels)) + le32(quint32(rate)) + le32(quint32(rate * align))
                             + le16(quint16(align)) + le16(quint16(bits)) + le16(22) + le16(quint16(validBits))
                             + le32(4) + le16(quint16(subFormat)) + guidTail);
}

QByteArray riff(const QByteArray& chunks, qint64 extraDeclared = 0)
{
    return "RIFF" + le32(quint32(4 + chunks.size() + extraDeclared)) + "WAVE" + chunks;
}

}  // namespace

class TestPlatform : public QObject {
    Q_OBJECT
private slots:
    void endSignalsLeaveIgnoredSignalsAlone();
    void boxTextIsBounded();
    void timerTicksEveryInterval();
    void timerRestartsWhenEnabledOrChanged();
    void timerZeroIntervalNeverTicks();
    void timersFireInDueOrder();
    void handlerCanRearmItsOwnTimer();

    void waveFileCheck_data();
    void waveFileCheck();
    void soundRefusesDamagedWaveFiles();
    void soundPlayerLoadsAtFirstSound();
    void soundPlaysTheCheckedBytes();

    void messageBoxTitleAndAnswers_data();
    void messageBoxTitleAndAnswers();
};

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
    // Fault: the extensible format passed whatever its sub-format, and "float" with 8 or 16 bits.
    QTest::newRow("extensible PCM") << riff(extensibleChunk(1) + chunk("data", second)) << true << qint64(1000);
    QTest::newRow("extensible float, 32 bits") << riff(extensibleChunk(3, 32, 32) + chunk("data", second + second))
                                               << true << qint64(1000);
    QTest::newRow("extensible ADPCM") << riff(extensibleChunk(2) + chunk("data", second)) << false << qint64(0);
    QTest::newRow("extensible MP3") << riff(extensibleChunk(0x55) + chunk("data", second)) << false << qint64(0);
    QTest::newRow("extensible sub-format 0") << riff(extensibleChunk(0) + chunk("data", second)) << false << qint64(0);
    QTest::newRow("extensible, foreign GUID") << riff(extensibleChunk(1, 16, 16, false) + chunk("data", second))
                                              << false << qint64(0);
    QTest::newRow("extensible, more valid bits than stored") << riff(extensibleChunk(1, 16, 24) + chunk("data", second))
                                                             << false << qint64(0);
    QTest::newRow("extensible, block cut short") << riff(chunk("fmt ", extensibleChunk(1).mid(8, 24)) + chunk("data", second))
                                                 << false << qint64(0);
    QTest::newRow("float, 32 bits") << riff(formatChunk(3, 1, 22050, 32) + chunk("data", second + second)) << true
                                    << qint64(1000);
    QTest::newRow("float, 16 bits") << riff(formatChunk(3, 1, 22050, 16) + chunk("data", second)) << false << qint64(0);
    QTest::newRow("float, 8 bits") << riff(formatChunk(3, 1, 22050, 8) + chunk("data", second)) << false << qint64(0);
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

    // Event sounds switched off on the desktop: nothing plays, nothing is loaded or waited for.
    QtSound quiet(QStringLiteral(TOBBLE_SOUND_PLAYER));
    quiet.setEventSoundsEnabled(false);
    QCOMPARE(quiet.playAsync(QFINDTESTDATA("../../resources/sounds/yipee.wav")), qint64(0));
    QVERIFY(!quiet.playerLoaded());
    // The switch asked as the first sound comes (its answer not in yet at start): the answer
    // silences that very sound; it is asked once.
    QtSound asking(QStringLiteral(TOBBLE_SOUND_PLAYER));
    int asked = 0;
    asking.setBeforeFirstSound([&] {
        ++asked;
        asking.setEventSoundsEnabled(false);
    });
    QCOMPARE(asking.playAsync(QFINDTESTDATA("../../resources/sounds/yipee.wav")), qint64(0));
    QCOMPARE(asking.playAsync(QFINDTESTDATA("../../resources/sounds/yipee.wav")), qint64(0));
    QCOMPARE(asked, 1);
    QVERIFY(!asking.playerLoaded());

    QtSound missing(dir.filePath("libtobble-sound.so"));
    QCOMPARE(missing.playAsync(QFINDTESTDATA("../../resources/sounds/yipee.wav")), qint64(0));
    QVERIFY(!missing.playerLoaded());
}

// Fault: the check read the file, then the audio library read it again by its path, so what
// played need not be what passed. The library is handed a sealed copy of the checked bytes.
void TestPlatform::soundPlaysTheCheckedBytes()
{
    QtSound sound(QStringLiteral(TOBBLE_SOUND_PLAYER));
    QTemporaryDir dir;
    const QString path = dir.filePath("yipee.wav");
    QVERIFY(QFile::copy(QFINDTESTDATA("../../resources/sounds/yipee.wav"), path));
    QFile original(path);
    QVERIFY(original.open(QIODevice::ReadOnly));
    const QByteArray checked = original.readAll();
    original.close();
    sound.playAsync(path);
    const QString handed = sound.handedPath(path);
    QVERIFY(!handed.isEmpty());
    QVERIFY(handed != path);
    QFile copy(handed);
    QVERIFY(copy.open(QIODevice::ReadOnly));
    QCOMPARE(copy.readAll(), checked);
    copy.close();
    // The file changes afterwards: the copy does not, and nothing can write to it.
    QFile changed(path);
    QVERIFY(changed.open(QIODevice::WriteOnly | QIODevice::Truncate));
    changed.write("RIFF but not a sound any more");
    changed.close();
    QVERIFY(copy.open(QIODevice::ReadOnly));
    QCOMPARE(copy.readAll(), checked);
    copy.close();
    QFile writer(handed);
    QVERIFY(!writer.open(QIODevice::ReadWrite) || writer.write("x") != 1 || !writer.flush());
    // Played again, the changed file is checked again and refused.
    QCOMPARE(sound.playAsync(path), qint64(0));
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

// Told to stop, the game ends in order; a signal it was started ignoring (nohup, a background
// job) stays ignored, and at the end every signal does again what it did before. A SIGTERM sent
// to the game reaches it as a call on its own thread.
void TestPlatform::endSignalsLeaveIgnoredSignalsAlone()
{
    const auto handlerOf = [](int sig) {
        struct sigaction now {};
        ::sigaction(sig, nullptr, &now);
        return now.sa_handler;
    };
    ::signal(SIGHUP, SIG_IGN);
    ::signal(SIGTERM, SIG_DFL);
    int ends = 0;
    {
        EndSignals told([&ends] { ++ends; });
        QVERIFY(handlerOf(SIGHUP) == SIG_IGN);
        QVERIFY(handlerOf(SIGTERM) != SIG_DFL);
        ::raise(SIGTERM);
        QTRY_COMPARE(ends, 1);
    }
    QVERIFY(handlerOf(SIGTERM) == SIG_DFL);
    QVERIFY(handlerOf(SIGHUP) == SIG_IGN);
    ::signal(SIGHUP, SIG_DFL);

    // Fault: a second Ctrl+C while the game was ending killed it with the signal's status. Once
    // the end is under way, stop signals change nothing, to the very end of the process.
    {
        EndSignals told([&ends] { ++ends; });
        told.holdUntilExit();
        ::raise(SIGINT);
        ::raise(SIGTERM);
    }
    QVERIFY(handlerOf(SIGINT) == SIG_IGN);
    QVERIFY(handlerOf(SIGTERM) == SIG_IGN);
    QCOMPARE(ends, 1);
    ::signal(SIGINT, SIG_DFL);
    ::signal(SIGTERM, SIG_DFL);
}

// Fault: a kept game naming a 900,000-character picture froze the window for seconds when its
// whole path went into a box. A box shows the two ends of a long line, and only so many lines.
void TestPlatform::boxTextIsBounded()
{
    const QString path = QStringLiteral("/start-") + QString(900000, QLatin1Char('a')) + QStringLiteral("-end.jpg");
    QString shown;
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        QVERIFY(box);
        shown = box->text();
        box->button(QMessageBox::Ok)->click();
    });
    QtMessageBox service;
    service.show(nullptr, Message{QStringLiteral("The picture \"%1\" cannot be opened.").arg(path), MsgButtons::Ok});
    QVERIFY(shown.size() < 1000);
    QVERIFY(shown.startsWith(QStringLiteral("The picture \"/start-")));
    QVERIFY(shown.endsWith(QStringLiteral("-end.jpg\" cannot be opened.")));
    const QString many = QStringLiteral("line\n").repeated(100000);
    QVERIFY(boundedBoxText(many).size() < 1000);
    QCOMPARE(boundedBoxText(QStringLiteral("Do you want to new game ?")), QStringLiteral("Do you want to new game ?"));
}

QTEST_MAIN(TestPlatform)
#include "tst_platform.moc"
