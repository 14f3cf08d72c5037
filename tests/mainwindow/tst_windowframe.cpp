// The game's own window frame (drawn under Wayland): the main window inside it keeps its one size
// and its keys, and the frame offers minimise and close, never maximise.
#include "controls/WindowFrame.h"
#include "resources.h"
#include "tests/support/GameFixture.h"

#include <QCheckBox>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

using namespace tobble;
using namespace tobble::testing;

class TestWindowFrame : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { tobbleInitResources(); }
    void framesTheWindowAtItsSize();
    void keysStillReachTheBoard();
    void closeEndsTheGame();
    void minimisingTheFramePauses();
};

void TestWindowFrame::framesTheWindowAtItsSize()
{
    GameFixture g;
    WindowFrame frame(g.form.get());
    g.form->show();
    QVERIFY(frame.isVisible());
    QVERIFY(frame.windowFlags() & Qt::FramelessWindowHint);  // no frame of the toolkit's own
    QCOMPARE(frame.windowTitle(), QStringLiteral("Tobble's Puzzle Time"));
    QCOMPARE(g.form->size(), QSize(586, 394));  // the specified client area, unchanged
    QCOMPARE(frame.size(), QSize(586, 394 + frame.titleBar()->height()));
    QCOMPARE(g.form->pos(), QPoint(0, frame.titleBar()->height()));
    QCOMPARE(frame.minimumSize(), frame.maximumSize());
    // Minimise and close; nothing that maximises.
    const QList<QToolButton*> buttons = frame.titleBar()->findChildren<QToolButton*>();
    QCOMPARE(buttons.size(), 2);
    QVERIFY(buttons.contains(frame.minimiseButton()) && buttons.contains(frame.closeButton()));
    frame.setWindowState(Qt::WindowMaximized);
    QCOMPARE(frame.windowState(), Qt::WindowStates());
    // "Hide image" narrows the window: the frame follows.
    g.form->Check2()->setChecked(true);
    QCOMPARE(frame.width(), g.form->width());
    QVERIFY(frame.width() < 586);
}

void TestWindowFrame::keysStillReachTheBoard()
{
    GameFixture g;
    WindowFrame frame(g.form.get());
    g.form->show();
    g.newGame(4);  // its scramble leaves the gap inside the board: each arrow slides a tile
    const auto before = g.form->game().solverPosition();
    for (int key : {Qt::Key_Left, Qt::Key_Right, Qt::Key_Up, Qt::Key_Down})
        QTest::keyClick(g.form->Picture1(), Qt::Key(key));
    QCOMPARE(g.form->game().HitCount(), int16_t(4));
    QVERIFY(g.form->game().solverPosition() == before);  // left then right, up then down
}

void TestWindowFrame::closeEndsTheGame()
{
    GameFixture g;
    WindowFrame frame(g.form.get());
    g.form->show();
    QSignalSpy ended(g.form.get(), &Form1::unloaded);
    frame.closeButton()->click();
    QCOMPARE(ended.count(), 1);
    QVERIFY(g.form->isUnloaded());
    QVERIFY(!frame.isVisible());
}

void TestWindowFrame::minimisingTheFramePauses()
{
    GameFixture g;
    WindowFrame frame(g.form.get());
    g.form->show();
    g.newGame(2);
    frame.setWindowState(Qt::WindowMinimized);
    QVERIFY(g.form->isPaused());
    frame.setWindowState(Qt::WindowNoState);
    QVERIFY(!g.form->isPaused());
}

QTEST_MAIN(TestWindowFrame)
#include "tst_windowframe.moc"
