// Pictures brought to the main window from outside the picture dialog (a file dropped on the
// window, the command line's, another start's): each opened as the dialog's OK opens one, and one
// that cannot be shown changes nothing.
#include "tests/support/GameFixture.h"
#include "tests/support/PictureFiles.h"

#include <QDialog>
#include <QDropEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>
#include <cstdio>
#include <functional>
#include <memory>
#include <sys/stat.h>

using namespace tobble;
using namespace tobble::testing;

namespace {

// What the window had before a picture came, to see that a refused one changed none of it.
struct Before {
    explicit Before(GameFixture& g)
        : picture(g.form->Picture2()->picture()), stretched(g.form->Image1()->picture()), phase(g.form->session().phase()), hits(g.form->game().hits()),
          file(g.form->PicFileName)
    {
    }
    void unchanged(GameFixture& g) const
    {
        QCOMPARE(g.form->Picture2()->picture(), picture);
        QCOMPARE(g.form->Image1()->picture(), stretched);
        QCOMPARE(g.form->PicFileName, file);
        QCOMPARE(g.form->session().phase(), phase);
        QCOMPARE(g.form->game().hits(), hits);
        QVERIFY(!g.form->Timer7().isEnabled());  // no new game
        QVERIFY(g.dialog.kept.isEmpty());        // nor anything kept in the settings
    }
    PicturePtr picture;
    PicturePtr stretched;
    Phase phase;
    int hits;
    QString file;
};

// A game under way, two moves in.
void playSome(GameFixture& g)
{
    g.newGame(1);
    for (int16_t tile = 0; tile < 16 && g.form->game().hits() < 2; ++tile)
        g.press(tile);
    QCOMPARE(g.form->game().hits(), 2);
}

// The picture came as OK brings one: shown in the frame, kept by the dialog, and a new game.
void opened(GameFixture& g, const QString& path)
{
    QVERIFY(g.messages.shown.empty());
    QCOMPARE(g.form->Picture2()->picture()->path(), path);
    QCOMPARE(g.form->Image1()->picture()->path(), path);
    QCOMPARE(g.form->PicFileName, path);
    QCOMPARE(g.dialog.kept, QStringList{path});
    QCOMPARE(g.dialog.runs, 0);
    QVERIFY(g.form->Timer7().isEnabled());
    QCOMPARE(g.form->session().phase(), Phase::Scrambling);
}

QString write(const QTemporaryDir& dir, const QString& name, const QByteArray& bytes)
{
    const QString path = dir.filePath(name);
    return writeFile(path, bytes) ? path : QString();
}

QString picture(const QTemporaryDir& dir, const char* format)
{
    return write(dir, QStringLiteral("picture.") + QLatin1String(format), pictureBytes(quadrants(120, 90), format));
}

void saveShot(Form1& form, const QString& name)
{
    const QString folder = qEnvironmentVariable("TOBBLE_SHOTS");
    if (!folder.isEmpty() && QDir().mkpath(folder))
        form.grab().save(folder + QLatin1Char('/') + name + QStringLiteral(".png"));
}

}  // namespace

class TestPictureOpen : public QObject {
    Q_OBJECT
private slots:
    void drop_data();
    void drop();
    void refusedPictureChangesNothing_data();
    void refusedPictureChangesNothing();
    void waitsForABoxOrTheDialog_data();
    void waitsForABoxOrTheDialog();
    void pathFlippedToAFifoNeverStopsTheWindow();
    void waitGivenUp_data();
    void waitGivenUp();
    void resumeGoesOnWhenThePictureComes_data();
    void resumeGoesOnWhenThePictureComes();
};

void TestPictureOpen::drop_data()
{
    QTest::addColumn<QString>("carries");  // what the drag holds
    QTest::addColumn<QString>("over");     // the control under the pointer
    QTest::addColumn<int>("actions");      // what the program the drag comes from offers
    QTest::addColumn<bool>("taken");       // the cursor says the window takes it
    QTest::addColumn<QString>("outcome");  // "opened", "told why" or "nothing"
    const int copy = Qt::CopyAction;
    const int any = Qt::CopyAction | Qt::MoveAction | Qt::LinkAction;
    QTest::newRow("PNG over a tile") << "png" << "tile" << copy << true << "opened";
    QTest::newRow("BMP over the credit line") << "bmp" << "credit" << any << true << "opened";
    QTest::newRow("GIF over the picture") << "gif" << "frame" << any << true << "opened";
    QTest::newRow("JPEG, linked") << "jpeg" << "tile" << int(Qt::LinkAction) << true << "opened";
    QTest::newRow("a damaged PNG") << "damaged" << "tile" << copy << true << "told why";
    QTest::newRow("a picture that can only be moved") << "png" << "tile" << int(Qt::MoveAction) << false << "nothing";
    QTest::newRow("text") << "text" << "frame" << any << false << "nothing";
    QTest::newRow("two pictures") << "two" << "frame" << any << false << "nothing";
    QTest::newRow("a folder") << "folder" << "frame" << any << false << "nothing";
    QTest::newRow("a picture on the web") << "web" << "frame" << any << false << "nothing";
}

// One local file dropped anywhere on the window is opened; anything else is refused by the cursor
// as it enters, and its drop does nothing.
void TestPictureOpen::drop()
{
    QFETCH(QString, carries);
    QFETCH(QString, over);
    QFETCH(int, actions);
    QFETCH(bool, taken);
    QFETCH(QString, outcome);
    QTemporaryDir dir;
    QMimeData data;
    QString path;
    if (carries == "text") {
        data.setText(QStringLiteral("a picture of the sea"));
    } else if (carries == "two") {
        data.setUrls({QUrl::fromLocalFile(picture(dir, "png")), QUrl::fromLocalFile(picture(dir, "gif"))});
    } else if (carries == "folder") {
        data.setUrls({QUrl::fromLocalFile(dir.path())});
    } else if (carries == "web") {
        data.setUrls({QUrl(QStringLiteral("https://example.org/sea.png"))});
    } else if (carries == "damaged") {
        const QByteArray png = pictureBytes(quadrants(120, 90), "png");
        path = write(dir, QStringLiteral("damaged.png"), png.left(png.size() / 2));
        data.setUrls({QUrl::fromLocalFile(path)});
    } else {
        path = picture(dir, carries.toLatin1().constData());
        data.setUrls({QUrl::fromLocalFile(path)});
    }

    GameFixture g;
    Form1& f = *g.form;
    playSome(g);
    const Before before(g);
    QWidget* target = over == "tile" ? static_cast<QWidget*>(f.Cmd(5)) : over == "credit" ? static_cast<QWidget*>(f.Text1())
                                                                                           : f.Image1();
    const QPoint at = target->mapTo(&f, target->rect().center());
    QWindow* window = f.windowHandle();
    QVERIFY(window);
    // As the desktop delivers a drag: to the window, which hands it to the control under the pointer.
    QDragEnterEvent enter(at, Qt::DropActions(actions), &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(window, &enter);
    QCOMPARE(enter.isAccepted(), taken);
    if (taken)
        QVERIFY(enter.dropAction() == Qt::CopyAction || enter.dropAction() == Qt::LinkAction);
    QDragMoveEvent move(at + QPoint(1, 1), Qt::DropActions(actions), &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(window, &move);
    QCOMPARE(move.isAccepted(), taken);
    QDropEvent drop(at + QPoint(1, 1), Qt::DropActions(actions), &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(window, &drop);
    QCOMPARE(drop.isAccepted(), taken);
    QCoreApplication::processEvents();  // the picture is opened once the drop is over

    if (outcome == "opened") {
        opened(g, path);
        g.scheduler.advance(300 + 1 + 49 * 60 + 10);  // the scramble, with the picture's faces
        saveShot(f, QStringLiteral("drop-") + carries);
    } else {
        before.unchanged(g);
        if (outcome == "nothing") {
            QVERIFY(g.messages.shown.empty());
        } else {
            // The picture service's own words, and that the picture in play stays.
            QCOMPARE(g.messages.shown.size(), size_t(1));
            const QString why = decodePictureFile(path, PictureNeeds()).message;
            QVERIFY(!why.isEmpty());
            QCOMPARE(g.messages.shown[0].text, why + QStringLiteral("\nThe current picture is kept."));
        }
    }
}

void TestPictureOpen::refusedPictureChangesNothing_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("bytes");  // none: no such file
    const QByteArray jpeg = jpegBytes(quadrants(120, 90));
    const QByteArray gif = pictureBytes(quadrants(120, 90), "gif");
    QTest::newRow("missing") << "missing.png" << QByteArray();
    QTest::newRow("a GIF cut short") << "cut.gif" << gif.left(gif.size() * 2 / 3);
    QTest::newRow("too large") << "huge.jpg" << withAnnouncedSize(jpeg, 60000, 60000);
    QTest::newRow("not a picture") << "notes.png" << QByteArray("a list of things to do, not a picture");
}

// The command line's picture and another start's go the same way: one that cannot be shown leaves
// the picture, the game under way and the settings as they were, and the player is told why.
void TestPictureOpen::refusedPictureChangesNothing()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, bytes);
    QTemporaryDir dir;
    const QString path = bytes.isEmpty() ? dir.filePath(name) : write(dir, name, bytes);
    GameFixture g;
    playSome(g);
    const Before before(g);
    QSignalSpy told(g.form.get(), &Form1::pictureFromOutside);
    g.form->openPicture(path);
    before.unchanged(g);
    const QString why = decodePictureFile(path, PictureNeeds()).message;
    QVERIFY(!why.isEmpty());
    QCOMPARE(g.messages.shown.size(), size_t(1));
    QCOMPARE(g.messages.shown[0].text, why + QStringLiteral("\nThe current picture is kept."));
    QCOMPARE(told.size(), 1);
    QCOMPARE(told[0], (QVariantList{path, why}));
}

void TestPictureOpen::waitsForABoxOrTheDialog_data()
{
    QTest::addColumn<QString>("meanwhile");
    QTest::addColumn<bool>("opensAfter");
    QTest::newRow("a box, answered") << "box" << true;
    QTest::newRow("a box, and the player leaves the game") << "box, exit" << false;
    QTest::newRow("the picture dialog, cancelled") << "dialog, cancel" << true;
    QTest::newRow("the picture dialog, another picture chosen with OK") << "dialog, OK" << false;
}

// A picture that arrives while a box or the picture dialog waits for the player waits in its turn,
// and comes when it has closed, unless the player then ends the game or chooses another picture.
void TestPictureOpen::waitsForABoxOrTheDialog()
{
    QFETCH(QString, meanwhile);
    QFETCH(bool, opensAfter);
    QTemporaryDir dir;
    const QString path = picture(dir, "png");
    const QString chosen = picture(dir, "jpeg");
    GameFixture g;
    Form1& f = *g.form;
    playSome(g);
    QSignalSpy unloaded(&f, &Form1::unloaded);
    if (meanwhile.startsWith("box")) {
        QDialog box(&f);
        box.setWindowModality(Qt::ApplicationModal);
        box.show();
        f.openPicture(path);
        QCOMPARE(f.waitingPicture(), path);
        g.scheduler.advance(2000);
        QVERIFY(g.dialog.kept.isEmpty());
        if (meanwhile.endsWith("exit")) {
            g.messages.answer(MsgOk);
            f.Image3_Click(2);
        }
        box.hide();
    } else {
        g.dialog.then([&](MainWindowHost& host) {
            f.openPicture(path);
            QCOMPARE(f.waitingPicture(), path);
            if (meanwhile.endsWith("OK")) {
                host.setChangePicture(true);
                host.setPicFileName(chosen);
            }
        });
        f.Image3_Click(1);
    }
    g.scheduler.advance(500);
    QVERIFY(f.waitingPicture().isEmpty());
    if (opensAfter) {
        QCOMPARE(f.Picture2()->picture()->path(), path);
        QCOMPARE(g.dialog.kept, QStringList{path});
        QVERIFY(f.Timer7().isEnabled());
    } else {
        QVERIFY(g.dialog.kept.isEmpty());
        QCOMPARE(unloaded.isEmpty(), !meanwhile.endsWith("exit"));
        if (meanwhile.endsWith("OK"))
            QCOMPARE(f.Picture2()->picture()->path(), chosen);
    }
}

// Fault: the window looked at the path and then opened it, blocking, on its own thread (and the
// worker did the same while the window waited with input shut out), so a path that turned into a
// FIFO between the look and the open froze the window for good. Here the path flips between a
// picture and a FIFO that nobody ever writes, handed over again and again as another start hands
// it over: each hand-over returns at once, the window's event loop goes on, and each comes as it is.
void TestPictureOpen::pathFlippedToAFifoNeverStopsTheWindow()
{
    ThreadPictureRunner worker;
    PictureService pictures(worker);
    GameFixture g(36000.0, &pictures);
    Form1& f = *g.form;
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("flip.png"));
    const QByteArray png = pictureBytes(quadrants(120, 90), "png");
    QSignalSpy told(&f, &Form1::pictureFromOutside);
    for (int round = 0; round < 6; ++round) {
        const bool fifo = round % 2 == 1;
        QFile::remove(path);
        if (fifo)
            QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        else
            QVERIFY(writeFile(path, png));
        g.messages.answer(MsgOk);
        f.openPicture(path);  // returns at once: the file is the worker's to open
        QTRY_COMPARE(told.size(), round + 1);  // the window's own loop delivers the answer
        const QString problem = told.last().at(1).toString();
        if (fifo) {
            QCOMPARE(problem, QStringLiteral("\"flip.png\" is not a picture file."));
        } else {
            QVERIFY2(problem.isEmpty(), qPrintable(problem));
            QCOMPARE(f.Picture2()->picture()->path(), path);
        }
    }
    // After the open, the path no longer matters: the descriptor reads the file that was opened,
    // even when a FIFO takes its place before it is read.
    QFile::remove(path);
    QVERIFY(writeFile(path, png));
    pictureBeforeReadHook = [](const QString& file) {
        QFile::remove(file);
        ::mkfifo(QFile::encodeName(file).constData(), 0600);
    };
    f.openPicture(path);
    QTRY_COMPARE(told.size(), 7);
    pictureBeforeReadHook = nullptr;
    QCOMPARE(told.last().at(1).toString(), QString());
}

void TestPictureOpen::waitGivenUp_data()
{
    QTest::addColumn<QString>("then");  // what the player or the desktop does while the picture is on its way
    QTest::newRow("Exit") << "exit";
    QTest::newRow("a stop signal") << "stop";
    QTest::newRow("a newer picture from outside") << "newer";
    QTest::newRow("Change Image, another picture chosen") << "change";
}

// While a picture is on its way to the frame the window takes input (a tile moves), and the wait is
// given up by Exit, a stop signal (EndSignals ends the window through endNow) or a newer choice:
// the picture that was on its way never comes.
void TestPictureOpen::waitGivenUp()
{
    QFETCH(QString, then);
    QTemporaryDir dir;
    const QString path = picture(dir, "png");
    const QString newer = picture(dir, "jpeg");
    ManualPictureRunner worker;  // nothing is decoded until the test says so
    PictureService pictures(worker);
    GameFixture g(36000.0, &pictures);
    Form1& f = *g.form;
    playSome(g);
    QSignalSpy told(&f, &Form1::pictureFromOutside);
    QSignalSpy unloaded(&f, &Form1::unloaded);
    f.openPicture(path);
    QCOMPARE(worker.waiting(), size_t(1));
    // The window answers meanwhile: a press of the player's moves a tile.
    for (int16_t tile = 0; tile < 16 && f.game().hits() < 3; ++tile)
        QTest::mouseClick(f.Cmd(tile), Qt::LeftButton);
    QCOMPARE(f.game().hits(), 3);
    if (then == "exit") {
        g.messages.answer(MsgOk);
        f.Image3_Click(2);
    } else if (then == "stop") {
        f.endNow();
    } else if (then == "newer") {
        f.openPicture(newer);
    } else {
        g.dialog.then([&](MainWindowHost& host) {
            host.setChangePicture(true);
            host.setPicFileName(newer);
        });
        f.Image3_Click(1);
    }
    worker.finishAll();
    g.scheduler.advance(1000);
    for (const QList<QVariant>& said : told)
        QVERIFY(said.at(0).toString() != path);
    QVERIFY(!f.Picture2()->picture() || f.Picture2()->picture()->path() != path);
    QVERIFY(!g.dialog.kept.contains(path));
    if (then == "exit" || then == "stop") {
        QVERIFY(f.isUnloaded());
        QCOMPARE(unloaded.size(), 1);
    } else {
        QCOMPARE(f.Picture2()->picture()->path(), newer);
        QCOMPARE(f.PicFileName, newer);
        // Nothing is left holding later pictures back: the next one opens.
        g.messages.answer(MsgOk);
        f.openPicture(path);
        QVERIFY(f.waitingPicture().isEmpty());
        worker.finishAll();
        QCOMPARE(f.PicFileName, path);
    }
}

void TestPictureOpen::resumeGoesOnWhenThePictureComes_data()
{
    QTest::addColumn<bool>("newGameMeanwhile");
    QTest::newRow("resumed when the picture comes") << false;
    QTest::newRow("a new game pressed meanwhile: nothing resumed") << true;
}

// Resuming the kept game needs its picture first: the window does not wait for it in a loop of
// its own, it goes on with the resume when the picture comes, and a new game begun meanwhile gives
// the kept game up as it always does.
void TestPictureOpen::resumeGoesOnWhenThePictureComes()
{
    QFETCH(bool, newGameMeanwhile);
    QTemporaryDir dir;
    const QString path = picture(dir, "png");
    GameFixture g;
    g.form->openPicture(path);
    g.scheduler.advance(300 + 1 + 49 * 60 + 10);
    for (int16_t tile = 0; tile < 16 && g.form->game().hits() < 1; ++tile)
        g.press(tile);
    const int16_t hits = g.form->game().hits();
    QCOMPARE(hits, int16_t(1));
    g.form->close();  // the game in play is kept, with its picture

    ManualPictureRunner worker;
    PictureService pictures(worker);
    Form1 next(Form1Services{g.scheduler, g.messages, g.sound, g.clock, g.random, g.stacking, g.settings, g.dialog,
                             QStringLiteral("/game"), &pictures});
    next.Form_Load();
    QVERIFY(next.hasKeptGame());
    next.resumeKeptGame();
    QCOMPARE(worker.waiting(), size_t(1));  // the picture is on its way
    QVERIFY(next.hasKeptGame());
    QVERIFY(!next.game().isOn());
    if (newGameMeanwhile) {
        next.Image3_Click(0);
        QVERIFY(!next.hasKeptGame());
    }
    worker.finishAll();
    if (newGameMeanwhile) {
        QCOMPARE(next.game().hits(), int16_t(0));
        QVERIFY(next.Picture2()->picture() == nullptr || next.Picture2()->picture()->path() != path);
    } else {
        QVERIFY(!next.hasKeptGame());
        QVERIFY(next.game().isInPlay());
        QCOMPARE(next.game().hits(), hits);
        QCOMPARE(next.Picture2()->picture()->path(), path);
        QCOMPARE(next.PicFileName, path);
    }
}

QTEST_MAIN(TestPictureOpen)
#include "tst_pictureopen.moc"
