// The real game on two headless Wayland compositors: weston frames no windows, so the game draws its
// own frame; sway offers xdg-decoration, so the game asks it for the frame and draws none.
#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <pwd.h>
#include <unistd.h>

namespace {

const QColor kBoard(0xC0, 0xC0, 0xFF);  // the board box, seen in the gap at start
const QSize kClient(586, 394);          // the main window's client area

// A compositor of its own for one run, in a runtime folder of its own, with nothing to show on
// and no input devices.
struct Compositor {
    QTemporaryDir runtime;
    QProcess process;
    QString socket;

    ~Compositor()
    {
        process.terminate();
        if (!process.waitForFinished(5000))
            process.kill();
        process.waitForFinished(5000);
    }

    QProcessEnvironment environment() const
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.remove("DISPLAY");
        env.insert("XDG_RUNTIME_DIR", runtime.path());
        env.insert("HOME", runtime.path());
        return env;
    }

    // True once it listens; false with `why` filled when it cannot start here.
    bool start(const QString& name, QString* why)
    {
        QFile::setPermissions(runtime.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QProcessEnvironment env = environment();
        QString program;
        QStringList args;
        if (name == "weston") {
            program = "weston";
            // --debug lets weston-screenshooter take a picture of the screen.
            args = {"--backend=headless-backend.so", "--use-pixman", "--socket=tobble-weston", "--idle-time=0",
                    "--width=1024", "--height=768", "--debug"};
        } else {
            QFile config(runtime.path() + "/sway.conf");
            if (!config.open(QIODevice::WriteOnly) || config.write("xwayland disable\n") < 0)
                return false;
            config.close();
            env.insert("WLR_BACKENDS", "headless");
            env.insert("WLR_LIBINPUT_NO_DEVICES", "1");
            env.insert("WLR_RENDERER", "pixman");
            program = "sway";
            args = {"-c", config.fileName()};
            // sway refuses to run as root (it could take root back); as root it runs as nobody.
            if (::geteuid() == 0) {
                const passwd* nobody = ::getpwnam("nobody");
                if (!nobody || ::chown(QFile::encodeName(runtime.path()).constData(), nobody->pw_uid, nobody->pw_gid) != 0
                    || ::chown(QFile::encodeName(config.fileName()).constData(), nobody->pw_uid, nobody->pw_gid) != 0) {
                    *why = "no user nobody to run sway as";
                    return false;
                }
                args = QStringList{"--reuid=" + QString::number(nobody->pw_uid),
                                   "--regid=" + QString::number(nobody->pw_gid), "--clear-groups", program}
                       + args;
                program = "setpriv";
            }
        }
        process.setProcessEnvironment(env);
        process.setProcessChannelMode(QProcess::MergedChannels);
        process.start(program, args);
        const bool listening = QTest::qWaitFor([&] {
            if (process.state() == QProcess::NotRunning)
                return true;
            const QStringList sockets = QDir(runtime.path()).entryList({"wayland-*", "tobble-*"}, QDir::System);
            for (const QString& s : sockets)
                if (!s.endsWith(".lock"))
                    socket = s;
            return !socket.isEmpty();
        }, 15000);
        if (listening && process.state() != QProcess::NotRunning && !socket.isEmpty())
            return true;
        *why = name + " did not start: " + QString::fromLocal8Bit(process.readAll()).right(600);
        return false;
    }

    // The whole screen, or a null image.
    QImage screenshot(const QString& name)
    {
        QProcess shooter;
        QProcessEnvironment env = environment();
        env.insert("WAYLAND_DISPLAY", socket);
        shooter.setProcessEnvironment(env);
        const QString file = runtime.path() + "/shot.png";
        QFile::remove(file);
        if (name == "weston") {
            // It names its picture by the time, in the folder it runs in.
            QTemporaryDir folder;
            shooter.setWorkingDirectory(folder.path());
            shooter.start("weston-screenshooter", {});
            shooter.waitForFinished(10000);
            const QStringList shots = QDir(folder.path()).entryList({"*.png"});
            return shots.isEmpty() ? QImage() : QImage(folder.path() + "/" + shots.first());
        }
        shooter.start("grim", {file});
        shooter.waitForFinished(10000);
        return QImage(file);
    }
};

// How many pixels of `image` are `colour`.
int count(const QImage& image, const QColor& colour)
{
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            n += image.pixelColor(x, y) == colour;
    return n;
}

}  // namespace

class TestWaylandFrame : public QObject {
    Q_OBJECT
private slots:
    void frameIsTheCompositorsWhereOffered_data();
    void frameIsTheCompositorsWhereOffered();
};

// The game drew its own frame even where the compositor offered to frame its window.
void TestWaylandFrame::frameIsTheCompositorsWhereOffered_data()
{
    QTest::addColumn<QString>("compositor");
    QTest::addColumn<bool>("offers");
    QTest::newRow("weston") << "weston" << false;
    QTest::newRow("sway") << "sway" << true;
}

void TestWaylandFrame::frameIsTheCompositorsWhereOffered()
{
    QFETCH(QString, compositor);
    QFETCH(bool, offers);
    Compositor server;
    QString why;
    if (!server.start(compositor, &why))
        QSKIP(qPrintable(why));

    // The game, telling what it says to the compositor and hears from it.
    QTemporaryDir home;
    QProcess game;
    QProcessEnvironment env = server.environment();
    env.insert("HOME", home.path());
    env.insert("XDG_CONFIG_HOME", home.path() + "/config");
    env.insert("XDG_CACHE_HOME", home.path() + "/cache");
    env.insert("WAYLAND_DISPLAY", server.socket);
    env.insert("QT_QPA_PLATFORM", "wayland");
    env.insert("WAYLAND_DEBUG", "client");
    game.setProcessEnvironment(env);
    game.setWorkingDirectory(home.path());
    game.start(qEnvironmentVariable("TOBBLE_GAME"), {});
    QVERIFY2(game.waitForStarted(10000), "the game starts");
    QString trace;
    const QRegularExpression minSize(R"(-> xdg_toplevel@\d+\.set_min_size\((\d+), (\d+)\))");
    const auto toplevelSize = [&] {
        trace += QString::fromLocal8Bit(game.readAllStandardError());
        QRegularExpressionMatch last;
        for (const QRegularExpressionMatch& m : minSize.globalMatch(trace))
            last = m;
        return last.hasMatch() ? QSize(last.captured(1).toInt(), last.captured(2).toInt()) : QSize();
    };

    // Shown and drawn: the board is on the screen.
    QImage shot;
    const bool drawn = QTest::qWaitFor([&] {
        shot = server.screenshot(compositor);
        return toplevelSize().isValid() && count(shot, kBoard) > 1000;
    }, 20000);
    if (!shot.isNull() && !qEnvironmentVariableIsEmpty("TOBBLE_SHOTS")) {
        QDir().mkpath(qEnvironmentVariable("TOBBLE_SHOTS"));
        shot.save(qEnvironmentVariable("TOBBLE_SHOTS") + "/wayland-" + compositor + ".png");
    }
    QVERIFY2(drawn, "the game's window is on the screen");
    const QSize size = toplevelSize();
    const bool asked = trace.contains(QRegularExpression(R"(-> zxdg_decoration_manager_v1@\d+\.get_toplevel_decoration)"));
    const bool serverSide = trace.contains(QRegularExpression(R"(zxdg_toplevel_decoration_v1@\d+\.configure\(2\))"));
    game.kill();
    game.waitForFinished(5000);

    if (offers) {
        // The window is the client area alone, and the compositor took its frame on.
        QCOMPARE(size, kClient);
        QVERIFY2(asked, "the game asks the compositor for the frame");
        QVERIFY2(serverSide, "the compositor frames the window");
    } else {
        // The game's frame: as wide as the client area (not Qt's, which has borders), a title bar on top.
        QCOMPARE(size.width(), kClient.width());
        QVERIFY(size.height() > kClient.height());
        QVERIFY(!asked);
    }
}

QTEST_GUILESS_MAIN(TestWaylandFrame)
#include "tst_e2e_wayland.moc"
