// The real game in a real X server, played as a person would: with the mouse, the keyboard and the eyes.
#include "tests/e2e/E2eSupport.h"

#include <QElapsedTimer>
#include <algorithm>
#include <QTemporaryDir>

using namespace tobble::e2e;

namespace {

// The one cell that shows the bare board (the gap), as (column, row); null when not one.
QPoint findGapIn(const QImage& shot)
{
    QPoint gap;
    int found = 0;
    for (int r = 1; r <= 4; ++r)
        for (int c = 1; c <= 4; ++c)
            if (blockIs(shot, cellCentre(r, c), kBoard)) {
                gap = QPoint(c, r);
                ++found;
            }
    return found == 1 ? gap : QPoint();
}

// The box of the white caption inside the "New Game" button (the faces are shades of purple).
QRect newGameCaptionBox(const QImage& shot)
{
    // (clear of the rounded corners, where the white window shows through)
    const QRect inside = kNewGameButton.adjusted(8, 4, -8, -4);
    QRect box;
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x) {
            const QColor c = shot.pixelColor(x, y);
            if (c.red() > 215 && c.green() > 215 && c.blue() > 215)
                box |= QRect(x, y, 1, 1);
        }
    return box;
}

}  // namespace

class TestEndToEnd : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void startsWithSolvedBareBoard();
    void newGameScramblesAndStartsClock();
    void showNumberPrintsOnEveryTile();
    void clickSlidesTileBesideGap();
    void arrowKeySlidesTileWithoutDialog();
    void hideImageCutsWindowAtFrame();
    void exitEndsTheGame();
    void newGameCaptionReturnsWhenWindowRefocused();
    void emptySoundFileDoesNotHangExit();

private:
    QImage grab() const { return grabWindow(m_window); }
    QImage settledGrab() const;
    void click(QPoint at) { clickIn(m_window, at); }
    QPoint findGap(const QImage& shot) const;
    bool waitForChange(const QRect& region, int timeoutMs);

    QTemporaryDir m_home;
    QProcess m_game;
    QString m_window;
};

void TestEndToEnd::initTestCase()
{
    QVERIFY2(startGame(m_game, m_home.path(), &m_window), "the game starts and shows its window");
    QVERIFY(QTest::qWaitFor([&] { return grab().width() == 586 && blockIs(grab(), cellCentre(4, 4), kBoard); }, 10000));
}

void TestEndToEnd::cleanupTestCase()
{
    // The game is ended through Exit by the tests; one still running here is killed only so
    // that no process is left behind, and that is a failure.
    const bool stillRunning = m_game.state() != QProcess::NotRunning;
    if (stillRunning) {
        m_game.kill();
        m_game.waitForFinished(5000);
    }
    QVERIFY2(!stillRunning, "the game was still running at the end of the tests");
}

QPoint TestEndToEnd::findGap(const QImage& shot) const
{
    return findGapIn(shot);
}

// A screenshot taken once the board has stopped changing (two grabs in a row alike), so that
// a repaint of the tiles is never caught half-way. (The clock beside it keeps running.)
QImage TestEndToEnd::settledGrab() const
{
    const QRect board(0, 0, 296, 290);
    QImage last = grab();
    QImage shot;
    // (A board that never settles is taken as it is last seen.)
    (void)QTest::qWaitFor([&] {
        shot = grab();
        const bool same = shot.copy(board) == last.copy(board);
        last = shot;
        return same;
    }, 3000);
    return shot;
}

bool TestEndToEnd::waitForChange(const QRect& region, int timeoutMs)
{
    const QImage before = grab().copy(region);
    return QTest::qWaitFor([&] { return grab().copy(region) != before; }, timeoutMs);
}

void TestEndToEnd::startsWithSolvedBareBoard()
{
    const QImage shot = grab();
    saveShot(shot, "01-start");
    QCOMPARE(shot.size(), QSize(586, 394));
    QCOMPARE(findGap(shot), QPoint(4, 4));
    // Fifteen plain tiles, no faces before the first game.
    for (int r = 1; r <= 4; ++r)
        for (int c = 1; c <= 4; ++c)
            if (r != 4 || c != 4)
                QVERIFY(blockIs(shot, cellCentre(r, c) + QPoint(20, 20), kBareTile));
    // The frame shows the stretched photograph: many colours, not a plain block.
    QSet<QRgb> colours;
    for (int y = 10; y < 280; y += 9)
        for (int x = 300; x < 575; x += 9)
            colours.insert(shot.pixel(x, y));
    QVERIFY(colours.size() > 100);
}

void TestEndToEnd::newGameScramblesAndStartsClock()
{
    const QImage before = grab().copy(kTimeLine);
    QElapsedTimer clock;
    clock.start();
    click(kNewGame);
    QVERIFY2(QTest::qWaitFor([&] { return grab().copy(kTimeLine) != before; }, 10000), "the clock starts");
    const qint64 untilClock = clock.elapsed();
    qInfo("New Game to the clock's first reading: %lld ms (nominal 300 ms + 2950 ms + the first 100 ms tick)",
          untilClock);
    QVERIFY(untilClock > 3000);  // not before the scramble has played out
    const QImage shot = grab();
    saveShot(shot, "02-scrambled");
    const QPoint gap = findGap(shot);
    QVERIFY(!gap.isNull());
    QVERIFY(gap != QPoint(4, 4));  // no script ends with the gap back in its corner
    // The tiles now carry picture faces: each shows one square of the frame, all fifteen
    // squares are there, and the gap shows none.
    const QList<int> faces = facesOnBoard(shot);
    QCOMPARE(faces.at((gap.y() - 1) * 4 + gap.x() - 1), -1);
    QList<int> sorted = faces;
    std::sort(sorted.begin(), sorted.end());
    QCOMPARE(sorted, (QList<int>{-1, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14}));
    // The time line keeps running.
    QVERIFY(waitForChange(kTimeLine, 2000));
}

// Ticking "Show number" prints each tile's number, in black with no colour stored, a little
// below the top of the tile; clearing it takes the numbers away again.
void TestEndToEnd::showNumberPrintsOnEveryTile()
{
    const QImage before = settledGrab();
    const QPoint gap = findGap(before);
    QVERIFY(!gap.isNull());
    click(kShowNumber);
    QVERIFY(QTest::qWaitFor([&] { return grab().copy(cellRect(1, 1)) != before.copy(cellRect(1, 1))
                                        || grab().copy(cellRect(1, 2)) != before.copy(cellRect(1, 2)); },
                            3000));
    const QImage numbered = settledGrab();
    saveShot(numbered, "03-numbers");
    for (int r = 1; r <= 4; ++r)
        for (int c = 1; c <= 4; ++c) {
            if (QPoint(c, r) == gap)
                continue;
            // The outer four pixels of a tile are left out: the board's focus ring lies there, and
            // the click on the box takes the focus from the board.
            const QRect cell = cellRect(r, c);
            const QRect inner = cell.adjusted(4, 4, -4, -4);
            int changed = 0, dark = 0, outsideTextLine = 0;
            for (int y = inner.top(); y <= inner.bottom(); ++y)
                for (int x = inner.left(); x <= inner.right(); ++x) {
                    if (numbered.pixel(x, y) == before.pixel(x, y))
                        continue;
                    ++changed;
                    dark += qGray(numbered.pixel(x, y)) < 90 ? 1 : 0;
                    outsideTextLine += (y - cell.top() < 18 || y - cell.top() > 50) ? 1 : 0;
                }
            QVERIFY2(changed > 10 && dark > 5, qPrintable(QStringLiteral("tile at row %1, column %2").arg(r).arg(c)));
            QVERIFY2(outsideTextLine <= 4, qPrintable(QStringLiteral("tile at row %1, column %2").arg(r).arg(c)));
        }
    click(kShowNumber);
    const QRect inner11 = cellRect(1, 1).adjusted(4, 4, -4, -4), inner12 = cellRect(1, 2).adjusted(4, 4, -4, -4);
    QVERIFY(QTest::qWaitFor([&] { return grab().copy(inner11) == before.copy(inner11)
                                        && grab().copy(inner12) == before.copy(inner12); },
                            3000));
}

void TestEndToEnd::clickSlidesTileBesideGap()
{
    const QImage shot = grab();
    const QPoint gap = findGap(shot);
    QVERIFY(!gap.isNull());
    const QPoint from = gap.x() > 1 ? gap - QPoint(1, 0) : gap + QPoint(1, 0);
    const QImage face = shot.copy(QRect(cellCentre(from.y(), from.x()) - QPoint(20, 20), QSize(40, 40)));
    const QImage hitsBefore = shot.copy(kHitLine);
    click(cellCentre(from.y(), from.x()));
    QVERIFY(QTest::qWaitFor([&] { return findGap(grab()) == from; }, 3000));
    const QImage after = grab();
    saveShot(after, "04-after-click");
    QCOMPARE(after.copy(QRect(cellCentre(gap.y(), gap.x()) - QPoint(20, 20), QSize(40, 40))), face);
    QVERIFY(after.copy(kHitLine) != hitsBefore);  // the hit line counted
}

void TestEndToEnd::arrowKeySlidesTileWithoutDialog()
{
    const QPoint gap = findGap(grab());
    QVERIFY(!gap.isNull());
    // Down moves the tile above the gap down; Up the tile below it up.
    const bool down = gap.y() > 1;
    const QPoint mover = down ? gap - QPoint(0, 1) : gap + QPoint(0, 1);
    keyIn(m_window, QPoint(450, 150), {down ? "Down" : "Up"});
    QVERIFY(QTest::qWaitFor([&] { return findGap(grab()) == mover; }, 3000));
    saveShot(grab(), "05-after-arrow");
    // A dialog opened by the key would have held the tile's move back until it closed.
    QVERIFY(windowsNamed("Change Image").isEmpty());
}

void TestEndToEnd::hideImageCutsWindowAtFrame()
{
    click(kHideImage);
    QVERIFY(QTest::qWaitFor([&] { return grab().width() == 287; }, 3000));
    saveShot(grab(), "06-hidden-image");
    click(kHideImage);
    QVERIFY(QTest::qWaitFor([&] { return grab().width() == 586; }, 3000));
}

void TestEndToEnd::exitEndsTheGame()
{
    QVERIFY2(exitGame(m_game, m_window), "Exit ends the game by itself, normally");
}

// Fault: with a click-to-focus window manager, the focus handed back to the tile as the
// "Do you want to new game ?" box closed cancelled the release of "New Game", whose caption
// then stayed shifted. Here the main window is focused as the box closes, as such a window
// manager does.
void TestEndToEnd::newGameCaptionReturnsWhenWindowRefocused()
{
    QTemporaryDir home;
    QProcess game;
    QString window;
    QVERIFY2(startGame(game, home.path(), &window), "the game starts and shows its window");
    QVERIFY(QTest::qWaitFor([&] { return blockIs(grabWindow(window), cellCentre(4, 4), kBoard); }, 10000));
    const QRect rest = newGameCaptionBox(grabWindow(window));
    QVERIFY(!rest.isEmpty());
    // No game is on: a tile asks for a new one.
    clickIn(window, cellCentre(4, 3));
    QVERIFY(QTest::qWaitFor([] { return !windowsNamed("Tobble").isEmpty(); }, 5000));
    const QString box = windowsNamed("Tobble").first();
    // The box takes the keyboard once it has the X input focus.
    QVERIFY(QTest::qWaitFor([&] { return xdotool({"getwindowfocus"}) == box; }, 5000));
    saveShot(grabWindow(window), "07-ask-new-game");
    keyIn(box, QPoint(20, 20), {"Return"});
    xdotool({"windowfocus", "--sync", window});
    QVERIFY2(QTest::qWaitFor([&] { return newGameCaptionBox(grabWindow(window)) == rest; }, 1000),
             "the caption returns to its place within a second");
    saveShot(grabWindow(window), "08-caption-back");
    // ... and stays there once the scramble has run.
    QVERIFY(QTest::qWaitFor([&] { return findGapIn(grabWindow(window)) != QPoint(4, 4); }, 6000));
    QCOMPARE(newGameCaptionBox(grabWindow(window)), rest);
    QVERIFY2(exitGame(game, window), "Exit ends the game by itself, normally");
}

// Fault: with an empty "letsgo.wav" beside the game, the window closed on Exit but the
// process never ended. The game is copied beside such a file and ended three times.
void TestEndToEnd::emptySoundFileDoesNotHangExit()
{
    const QString program = qEnvironmentVariable("TOBBLE_GAME");
    const QString from = QFileInfo(program).absolutePath();
    QTemporaryDir folder;
    const QString copy = folder.filePath("tobble-puzzle");
    QVERIFY(QFile::copy(program, copy));
    QVERIFY(QFile::setPermissions(copy, QFile::permissions(program)));
    for (const QString name : {"start.wav", "yipee.wav"})
        QVERIFY(QFile::copy(from + "/" + name, folder.filePath(name)));
    QFile empty(folder.filePath("letsgo.wav"));
    QVERIFY(empty.open(QIODevice::WriteOnly));
    empty.close();
    for (int run = 1; run <= 3; ++run) {
        QTemporaryDir home;
        QProcess game;
        QString window;
        QVERIFY2(startGame(game, home.path(), &window, copy), "the game starts and shows its window");
        QVERIFY(QTest::qWaitFor([&] { return blockIs(grabWindow(window), cellCentre(4, 4), kBoard); }, 10000));
        clickIn(window, kNewGame);  // the scramble plays "letsgo.wav"
        QVERIFY(QTest::qWaitFor([&] { return findGapIn(grabWindow(window)) != QPoint(4, 4); }, 6000));
        const bool ended = exitGame(game, window);
        if (!ended) {
            game.kill();
            game.waitForFinished(5000);
        }
        QVERIFY2(ended, qPrintable(QStringLiteral("run %1: Exit ends the game by itself").arg(run)));
    }
}

QTEST_MAIN(TestEndToEnd)
#include "tst_e2e.moc"
