// The game's own window frame (drawn under Wayland where the compositor frames no windows): the main
// window inside it keeps its one size and its keys, the frame offers minimise and close, never
// maximise, and its title bar wears the desktop's colours and the window's icon.
#include "controls/WindowFrame.h"
#include "resources.h"
#include "tests/support/GameFixture.h"

#include <QCheckBox>
#include <QLabel>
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
    void titleBarWearsThePalette_data();
    void titleBarWearsThePalette();
    void titleBarShowsTheWindowIcon();
};

namespace {

// Whether any pixel of `image` is `colour`.
bool shows(const QImage& image, const QColor& colour)
{
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, y) == colour)
                return true;
    return false;
}

QIcon plainIcon(const QColor& colour)
{
    QPixmap pixmap(16, 16);
    pixmap.fill(colour);
    return QIcon(pixmap);
}

}  // namespace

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
    QCOMPARE(g.form->game().hits(), int16_t(4));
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

// The bar was one fixed grey whatever the desktop's colours, and the same whether the window was
// active or not.
void TestWindowFrame::titleBarWearsThePalette_data()
{
    QTest::addColumn<bool>("active");
    QTest::addColumn<QColor>("back");
    QTest::addColumn<QColor>("text");
    QTest::newRow("active") << true << QColor(0x12, 0x34, 0x56) << QColor(0xFE, 0xDC, 0xBA);
    QTest::newRow("inactive") << false << QColor(0xA0, 0xB0, 0xC0) << QColor(0x40, 0x50, 0x60);
}

void TestWindowFrame::titleBarWearsThePalette()
{
    QFETCH(bool, active);
    QFETCH(QColor, back);
    QFETCH(QColor, text);
    QWidget client;
    client.setWindowTitle(QStringLiteral("Framed"));
    client.resize(300, 100);
    WindowFrame frame(&client);
    QPalette desktop = frame.palette();
    desktop.setColor(QPalette::Active, QPalette::Highlight, QColor(0x12, 0x34, 0x56));
    desktop.setColor(QPalette::Active, QPalette::HighlightedText, QColor(0xFE, 0xDC, 0xBA));
    desktop.setColor(QPalette::Inactive, QPalette::Window, QColor(0xA0, 0xB0, 0xC0));
    desktop.setColor(QPalette::Disabled, QPalette::WindowText, QColor(0x40, 0x50, 0x60));
    frame.setPalette(desktop);
    client.show();
    QWidget other;
    other.resize(50, 50);
    other.show();
    QWidget* focused = active ? static_cast<QWidget*>(&frame) : &other;
    focused->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(focused));
    const QImage bar = frame.titleBar()->grab().toImage();
    QCOMPARE(bar.pixelColor(3, 3), back);
    QLabel* title = nullptr;
    for (QLabel* label : frame.titleBar()->findChildren<QLabel*>())
        if (label->text() == QStringLiteral("Framed"))
            title = label;
    QVERIFY(title);
    QCOMPARE(title->palette().color(title->foregroundRole()), text);
}

// The bar showed no icon: the window's own, and a new one when the window changes it.
void TestWindowFrame::titleBarShowsTheWindowIcon()
{
    QWidget client;
    client.resize(300, 100);
    client.setWindowIcon(plainIcon(Qt::red));
    WindowFrame frame(&client);
    client.show();
    QVERIFY(shows(frame.titleBar()->grab().toImage(), Qt::red));
    client.setWindowIcon(plainIcon(Qt::blue));
    const QImage bar = frame.titleBar()->grab().toImage();
    QVERIFY(shows(bar, Qt::blue));
    QVERIFY(!shows(bar, Qt::red));
}

QTEST_MAIN(TestWindowFrame)
#include "tst_windowframe.moc"
