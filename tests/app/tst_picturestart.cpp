// The game started with a picture, as a file manager's "Open with" starts it: the real program,
// offscreen, on a session bus of the test's own. With --check-data it starts, takes or refuses the
// picture, and quits.
#include "storage/SettingsEntries.h"
#include "storage/SettingsStore.h"
#include "tests/support/PictureFiles.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QImageReader>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <csignal>
#include <memory>
#include <fcntl.h>
#include <unistd.h>

using namespace tobble;
using namespace tobble::testing;

namespace {

const QString kEarlier = QStringLiteral("/pictures/earlier.jpg");
const QString kAppId = QStringLiteral("io.github.tobble.PuzzleTime");

struct Run {
    int status = -1;
    QString out;
    QString err;
};

void startGame(QProcess& game, const QStringList& arguments, const QString& config, const QString& bus = QString())
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), config);
    if (!bus.isEmpty())
        env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), bus);
    game.setProcessEnvironment(env);
    game.start(qEnvironmentVariable("TOBBLE_GAME"), arguments);
}

// Runs the game with `arguments` and its settings in `config` (on the session bus at `bus`, when
// given) until it ends.
Run runGame(const QStringList& arguments, const QString& config, const QString& bus = QString())
{
    QProcess game;
    startGame(game, arguments, config, bus);
    Run run;
    if (!game.waitForFinished(60000)) {
        game.kill();
        game.waitForFinished();
        return run;
    }
    run.status = game.exitStatus() == QProcess::NormalExit ? game.exitCode() : -1;
    run.out = QString::fromLocal8Bit(game.readAllStandardOutput());
    run.err = QString::fromLocal8Bit(game.readAllStandardError());
    return run;
}

// The picture the settings keep, as the picture dialog reads it at its next opening.
QString keptPicture(const QString& config)
{
    SettingsStore store(config);
    return store.read(settings::kApp, settings::kOldFilename, settings::kKey001);
}

void keepEarlierPicture(const QString& config)
{
    SettingsStore store(config);
    store.write(settings::kApp, settings::kOldFilename, settings::kKey001, kEarlier);
    QVERIFY(store.sync(settings::kApp));
}

bool nameOwned()
{
    return QDBusConnection::sessionBus().interface()->isServiceRegistered(kAppId);
}

// A game that runs beside the test's starts, with its settings in `config`, until the test ends it.
struct RunningGame {
    explicit RunningGame(const QString& config) { startGame(game, {}, config); }
    ~RunningGame()
    {
        ::kill(pid_t(game.processId()), SIGCONT);
        game.terminate();  // ends in order, as on the session's end
        if (!game.waitForFinished(20000))
            game.kill();
    }
    QProcess game;
};

}  // namespace

class TestPictureStart : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void opensThePicture_data();
    void opensThePicture();
    void opensANameThatIsNoText_data();
    void opensANameThatIsNoText();
    void refusesOtherArguments_data();
    void refusesOtherArguments();
    void handsThePictureToTheRunningGame_data();
    void handsThePictureToTheRunningGame();
};

void TestPictureStart::initTestCase()
{
    QVERIFY2(QFileInfo::exists(qEnvironmentVariable("TOBBLE_GAME")), "TOBBLE_GAME names the game");
}

void TestPictureStart::opensThePicture_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("bytes");  // none: no such file
    QTest::addColumn<QString>("refusal");   // the picture service's words, or empty when it opens
    const QImage image = quadrants(160, 120);
    for (const char* format : {"png", "bmp", "gif", "jpeg"})
        QTest::addRow("%s", format) << QStringLiteral("ภาพ %1.%1").arg(QLatin1String(format))
                                    << pictureBytes(image, format) << QString();
    QTest::newRow("gif without its trailer") << "end.gif" << withoutGifTrailer(pictureBytes(image, "gif")) << QString();
    // WebP where Qt has the plug-in that reads it; without it, a plain refusal.
    const bool webp = QImageReader::supportedImageFormats().contains("webp");
    QTest::newRow("webp") << "one.webp" << webpBytes()
                          << (webp ? QString() : QStringLiteral("\"one.webp\" is not a picture the game can show."));
    const QByteArray png = pictureBytes(image, "png");
    const QByteArray bmp = pictureBytes(image, "bmp");
    QTest::newRow("a damaged PNG") << "cut.png" << png.left(png.size() / 2)
                                   << "The picture \"cut.png\" is damaged and cannot be shown.";
    QTest::newRow("a damaged BMP") << "cut.bmp" << bmp.left(bmp.size() - 100)
                                   << "The picture \"cut.bmp\" is damaged and cannot be shown.";
    QTest::newRow("missing") << "gone.png" << QByteArray() << "The picture \"gone.png\" cannot be found.";
}

// A picture on the command line is opened as the picture dialog's OK opens one, and kept in the
// settings as OK keeps it; one that cannot be shown is said why and changes nothing. Either way the
// game starts.
void TestPictureStart::opensThePicture()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, refusal);
    QTemporaryDir dir;
    const QString path = dir.filePath(name);
    if (!bytes.isEmpty())
        QVERIFY(writeFile(path, bytes));
    const QString config = dir.filePath(QStringLiteral("config"));
    keepEarlierPicture(config);
    const Run run = runGame({path, QStringLiteral("--check-data")}, config);
    QCOMPARE(run.status, 0);
    QVERIFY2(run.out.startsWith(QStringLiteral("sounds: ")), qPrintable(run.out + run.err));
    if (refusal.isEmpty()) {
        QVERIFY2(!run.err.contains(QStringLiteral("tobble-puzzle:")), qPrintable(run.err));
        QCOMPARE(keptPicture(config), path);
    } else {
        QVERIFY2(run.err.contains(QStringLiteral("tobble-puzzle: ") + refusal + QLatin1Char('\n')), qPrintable(run.err));
        QCOMPARE(keptPicture(config), kEarlier);
    }
}

void TestPictureStart::opensANameThatIsNoText_data()
{
    QTest::addColumn<bool>("running");  // a game runs already, and is handed the picture
    QTest::newRow("a window of its own") << false;
    QTest::newRow("handed to the running game") << true;
}

// Fault: the command line was read as text, so the bytes of a name that is not UTF-8 were lost
// and the picture "could not be found", by the start or by the running game it was handed to.
// The shell hands the name over as a file manager would, byte for byte.
void TestPictureStart::opensANameThatIsNoText()
{
    QFETCH(bool, running);
    QTemporaryDir dir;
    const QByteArray name = QFile::encodeName(dir.path()) + "/caf\xe9.png";
    const QByteArray png = pictureBytes(quadrants(160, 120), "png");
    const int fd = ::open(name.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    QVERIFY(fd >= 0);
    QCOMPARE(::write(fd, png.constData(), std::size_t(png.size())), ssize_t(png.size()));
    ::close(fd);
    const QString first = dir.filePath(QStringLiteral("first"));
    std::unique_ptr<RunningGame> game;
    if (running) {
        QVERIFY2(QDBusConnection::sessionBus().isConnected(), "the test runs under dbus-run-session");
        game = std::make_unique<RunningGame>(first);
        QTRY_VERIFY_WITH_TIMEOUT(nameOwned(), 20000);
    }
    QProcess start;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), dir.filePath(QStringLiteral("second")));
    start.setProcessEnvironment(env);
    start.start(QStringLiteral("/bin/sh"), {QStringLiteral("-c"), QStringLiteral("exec \"$0\" \"$1$(printf '\\351').png\" --check-data"),
                                           qEnvironmentVariable("TOBBLE_GAME"), dir.filePath(QStringLiteral("caf"))});
    QVERIFY(start.waitForFinished(60000));
    const QString out = QString::fromLocal8Bit(start.readAllStandardOutput());
    const QString err = QString::fromLocal8Bit(start.readAllStandardError());
    QCOMPARE(start.exitCode(), 0);
    if (running) {
        QCOMPARE(out, QString());  // handed over: no window of its own
        // The running game took it (a refused picture is kept nowhere); the settings keep its
        // name as text, the stray byte as U+FFFD.
        QTRY_COMPARE_WITH_TIMEOUT(keptPicture(first), dir.filePath(QStringLiteral("caf\uFFFD.png")), 20000);
    } else {
        QVERIFY2(out.startsWith(QStringLiteral("sounds: ")), qPrintable(out + err));
        QVERIFY2(!err.contains(QStringLiteral("tobble-puzzle:")), qPrintable(err));
    }
    game.reset();
    ::unlink(name.constData());  // a name Qt's own removal cannot spell
    if (running)
        QTRY_VERIFY(!nameOwned());
}

void TestPictureStart::refusesOtherArguments_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("said");
    QTest::newRow("two pictures") << QStringList{"a.png", "b.png"}
                                  << "tobble-puzzle: the game takes one picture file and no other argument: b.png "
                                     "(try --help)\n";
    QTest::newRow("an empty name") << QStringList{""}
                                   << "tobble-puzzle: the game takes one picture file and no other argument: \"\" "
                                      "(try --help)\n";
    QTest::newRow("an unknown option") << QStringList{"a.png", "--shuffle"}
                                       << "tobble-puzzle: Unknown option 'shuffle'. (try --help)\n";
}

// Anything beyond the one picture is refused in one line, with status 1, before anything is done.
void TestPictureStart::refusesOtherArguments()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, said);
    QTemporaryDir dir;
    QVERIFY(writeFile(dir.filePath(QStringLiteral("a.png")), pictureBytes(quadrants(40, 30), "png")));
    for (QString& argument : arguments)
        if (!argument.isEmpty() && !argument.startsWith(QLatin1Char('-')))
            argument = dir.filePath(argument);
    said.replace(QStringLiteral(": b.png"), QStringLiteral(": ") + dir.filePath(QStringLiteral("b.png")));
    const QString config = dir.filePath(QStringLiteral("config"));
    const Run run = runGame(arguments, config);
    QCOMPARE(run.status, 1);
    QCOMPARE(run.out, QString());
    QCOMPARE(run.err, said);
    QVERIFY(!QFileInfo::exists(config));
}

void TestPictureStart::handsThePictureToTheRunningGame_data()
{
    QTest::addColumn<bool>("picture");    // the start names a picture
    QTest::addColumn<QString>("bus");     // the session bus the start finds: "ours", "none"
    QTest::addColumn<bool>("answering");  // the running game answers
    QTest::addColumn<bool>("handedOver");
    QTest::newRow("a picture") << true << "ours" << true << true;
    QTest::newRow("no picture: a window of its own") << false << "ours" << true << false;
    QTest::newRow("a picture, no session bus") << true << "none" << true << false;
    QTest::newRow("a picture, the running game does not answer") << true << "ours" << false << false;
}

// While a game runs, a start with a picture hands the picture to it and ends at once with status
// 0; the running game opens it as its own. Any other start opens a window of its own, and so does
// one that cannot reach the running game or gets no answer in time.
void TestPictureStart::handsThePictureToTheRunningGame()
{
    QFETCH(bool, picture);
    QFETCH(QString, bus);
    QFETCH(bool, answering);
    QFETCH(bool, handedOver);
    QVERIFY2(QDBusConnection::sessionBus().isConnected(), "the test runs under dbus-run-session");
    QVERIFY(!nameOwned());
    QTemporaryDir dir;
    const QString first = dir.filePath(QStringLiteral("first"));
    const QString second = dir.filePath(QStringLiteral("second"));
    const QString path = dir.filePath(QStringLiteral("ภาพ #1, 100% ทะเล.png"));  // a name a URI must carry whole
    QVERIFY(writeFile(path, pictureBytes(quadrants(160, 120), "png")));
    {
        RunningGame running(first);
        QTRY_VERIFY_WITH_TIMEOUT(nameOwned(), 20000);
        if (!answering)
            QCOMPARE(::kill(pid_t(running.game.processId()), SIGSTOP), 0);
        QStringList arguments{QStringLiteral("--check-data")};
        if (picture)
            arguments.prepend(path);
        const Run run = runGame(arguments, second, bus == "none" ? QStringLiteral("unix:path=/nonexistent") : QString());
        QCOMPARE(run.status, 0);
        if (handedOver) {
            QCOMPARE(run.out, QString());  // no window, so no --check-data either
            QTRY_COMPARE_WITH_TIMEOUT(keptPicture(first), path, 20000);
            QVERIFY(!QFileInfo::exists(second));
        } else {
            QVERIFY2(run.out.startsWith(QStringLiteral("sounds: ")), qPrintable(run.out + run.err));
            QCOMPARE(keptPicture(second), picture ? path : QString());
            QCOMPARE(keptPicture(first), QString());
        }
        QCOMPARE(running.game.state(), QProcess::Running);
    }
    QTRY_VERIFY(!nameOwned());
}

QTEST_MAIN(TestPictureStart)
#include "tst_picturestart.moc"
