// The main window without a mouse: tab order, command buttons, tile keys, shortcuts, "How to play"
// and what assistive technology is told.
#include "controls/CommandButton.h"
#include "mainwindow/BestTimesWindow.h"
#include "mainwindow/Form1Layout.h"
#include "mainwindow/HintController.h"
#include "mainwindow/HowToPlay.h"
#include "mainwindow/KeyboardAccess.h"
#include "tests/support/GameFixture.h"

#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>

using namespace tobble;
using namespace tobble::testing;

namespace {

// What a press of command-bar button `index` leaves behind, whichever way it came.
struct PressTrace {
    int16_t pressed;
    double captionLeft;
    double captionTop;
    int32_t job;
    bool scrambleArmed;
    int dialogRuns;
    QStringList boxes;
    bool unloaded;
    bool operator==(const PressTrace& o) const
    {
        return pressed == o.pressed && captionLeft == o.captionLeft && captionTop == o.captionTop && job == o.job
            && scrambleArmed == o.scrambleArmed && dialogRuns == o.dialogRuns && boxes == o.boxes
            && unloaded == o.unloaded;
    }
};

PressTrace traceOf(GameFixture& g, int index)
{
    QStringList boxes;
    for (const Message& m : g.messages.shown)
        boxes << m.text;
    return {g.form->bookkeeping().PressedButton, g.form->label2Left(index), g.form->label2Top(index), g.form->bookkeeping().Timer3Mode,
            g.form->Timer7().isEnabled(), g.dialog.runs, boxes, g.form->isUnloaded()};
}

// The main window's stops, in their Tab order: the board, the tiles (the gap is no stop), the
// picture, the option boxes, the credit line, the hidden box, the three command buttons.
QList<QWidget*> stopsInTabOrder(Form1& f)
{
    QList<QWidget*> stops = {f.Picture1()};
    for (int16_t i = 0; i < 15; ++i)
        stops << f.Cmd(i);
    stops << f.Picture2() << f.Check1() << f.Check2() << f.Text1() << f.Complete();
    for (int i = 0; i < 3; ++i)
        stops << f.keyboardAccess().button(i);
    return stops;
}

// A tile beside the gap (the lowest index that can move).
int16_t movableTile(const Form1& f)
{
    for (int16_t i = 0; i < 15; ++i) {
        const GridPos c = f.game().board().cellOf(i);
        const GridPos e = f.game().board().EmptyPos;
        if (std::abs(c.Row - e.Row) + std::abs(c.Col - e.Col) == 1)
            return i;
    }
    return -1;
}

QAccessibleInterface* accessible(QWidget* w)
{
    return QAccessible::queryAccessibleInterface(w);
}

// The name tile `index` should carry where it stands now (the gap named as the gap).
QString nameOfTile(const Form1& f, int16_t index)
{
    const GridPos cell = index == 15 ? f.game().board().EmptyPos : f.game().board().cellOf(index);
    return index == 15 ? QStringLiteral("The gap, row %1, column %2").arg(cell.Row).arg(cell.Col)
                       : QStringLiteral("Tile %1, row %2, column %3").arg(index + 1).arg(cell.Row).arg(cell.Col);
}

void activate(QWidget* w)
{
    QApplication::setActiveWindow(w);
}

}  // namespace

class TestKeyboard : public QObject {
    Q_OBJECT
private slots:
    void tabOrder();
    void commandButtonKeys_data();
    void commandButtonKeys();
    void commandButtonFocusMark();
    void everyStopShowsARing();
    void ringOnlyAfterKeyboardFocus_data();
    void ringOnlyAfterKeyboardFocus();
    void clickEndsTheRingTabBringsItBack();
    void tileKeys_data();
    void tileKeys();
    void gapTakesNoPress();
    void shortcuts_data();
    void shortcuts();
    void shortcutsInToolTips();
    void letterKeysFromTextBoxes_data();
    void letterKeysFromTextBoxes();
    void tileNamesAndPressAction();
    void tilesNamedBeforeAnythingAsks_data();
    void tilesNamedBeforeAnythingAsks();
    void pressIsReported();
    void commandButtonsForAssistiveTechnology();
    void hiddenBoxIsNotAnnouncedAsThere();
};

void TestKeyboard::tabOrder()
{
    // Tab visits the specified controls in their order, the tiles after the first tile, then
    // the three command buttons; the hidden gap is skipped.
    GameFixture g;
    Form1& f = *g.form;
    const QList<QWidget*> expected = stopsInTabOrder(f);
    QList<QWidget*> order;
    QWidget* w = f.Picture1();
    do {
        if ((w->focusPolicy() & Qt::TabFocus) && !w->isHidden() && w->isEnabled() && w->window() == &f)
            order << w;
        w = w->nextInFocusChain();
    } while (w != f.Picture1() && order.size() < 100);
    QCOMPARE(order, expected);
    // And Tab itself moves there: from "Complete" to "New Game", on to "Exit", round to the board.
    activate(&f);
    f.Complete()->setFocus();
    QTest::keyClick(f.Complete(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), f.keyboardAccess().button(0));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), f.keyboardAccess().button(2));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), f.Picture1());
}

void TestKeyboard::commandButtonKeys_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("key");
    for (int i = 0; i < 3; ++i) {
        QTest::newRow(qPrintable(QStringLiteral("%1 Space").arg(i))) << i << int(Qt::Key_Space);
        QTest::newRow(qPrintable(QStringLiteral("%1 Return").arg(i))) << i << int(Qt::Key_Return);
        QTest::newRow(qPrintable(QStringLiteral("%1 keypad Enter").arg(i))) << i << int(Qt::Key_Enter);
    }
}

void TestKeyboard::commandButtonKeys()
{
    // Space or Enter on a focused command button is a click on its picture: same handler,
    // same caption shift and release job, same box or dialog.
    QFETCH(int, index);
    QFETCH(int, key);
    GameFixture clicked;
    QTest::mouseClick(clicked.form->Image3(index), Qt::LeftButton);
    GameFixture keyed;
    CommandButton* button = keyed.form->keyboardAccess().button(index);
    button->setFocus();
    QTest::keyClick(button, Qt::Key(key));
    const PressTrace byMouse = traceOf(clicked, index);
    const PressTrace byKey = traceOf(keyed, index);
    // ("Change Image" ends by pressing "New Game".)
    QCOMPARE(byKey.pressed, int16_t(index == 1 ? 0 : index));
    QCOMPARE(byKey.dialogRuns, index == 1 ? 1 : 0);
    QCOMPARE(byKey.captionLeft, form1::place(qPrintable(QStringLiteral("Label2(%1)").arg(index))).left + 10.0);
    QVERIFY(byKey == byMouse);
    // A held key presses once.
    GameFixture held;
    QKeyEvent repeat(QEvent::KeyPress, key, Qt::NoModifier, QStringLiteral(" "), true);
    QApplication::sendEvent(held.form->keyboardAccess().button(index), &repeat);
    const QByteArray caption = QStringLiteral("Label2(%1)").arg(index).toLatin1();
    QCOMPARE(held.form->label2Left(index), double(form1::place(caption.constData()).left));
    QVERIFY(!held.form->game().isOn());
}

void TestKeyboard::commandButtonFocusMark()
{
    // The focus mark shows on the purple face only while the button has the focus; the face
    // and caption beneath are untouched.
    GameFixture g;
    Form1& f = *g.form;
    activate(&f);
    CommandButton* button = f.keyboardAccess().button(1);
    QCOMPARE(button->geometry(), f.Image3(1)->geometry());
    const QImage before = f.grab(button->geometry()).toImage();
    button->setFocus(Qt::TabFocusReason);
    QVERIFY(button->hasFocus());
    const QImage focused = f.grab(button->geometry()).toImage();
    QVERIFY(focused != before);
    int whiteish = 0;
    for (int x = 0; x < focused.width(); ++x)
        if (qGray(focused.pixel(x, 4)) > qGray(before.pixel(x, 4)) + 40)
            ++whiteish;
    QVERIFY2(whiteish > focused.width() / 4, "the ring runs along the top of the face");
    f.Picture1()->setFocus();
    QCOMPARE(f.grab(button->geometry()).toImage(), before);
    // A mouse click still reaches the caption beneath the button.
    QTest::mouseClick(f.Label2(1), Qt::LeftButton);
    QCOMPARE(g.dialog.runs, 1);
}

namespace {

// Going in from the middle of one side of `image` (0 top, 1 right, 2 bottom, 3 left), whether
// the first eight pixels hold a light band and then a dark band, each at least two wide.
bool ringAt(const QImage& image, int side)
{
    const int w = image.width(), h = image.height();
    int light = 0, dark = 0;
    bool lightDone = false;
    for (int i = 0; i < 8; ++i) {
        const QPoint p = side == 0 ? QPoint(w / 2, i) : side == 1 ? QPoint(w - 1 - i, h / 2)
                       : side == 2 ? QPoint(w / 2, h - 1 - i) : QPoint(i, h / 2);
        const int grey = qGray(image.pixel(p));
        if (!lightDone && grey >= 225) {
            ++light;
        } else if (light >= 2 && grey <= 50) {
            lightDone = true;
            ++dark;
        } else if (lightDone) {
            break;
        }
    }
    return light >= 2 && dark >= 2;
}

}  // namespace

// Fault: nothing was drawn when the picture or the hidden "Complete" box had the focus, and on a
// picture tile the ring was a faint one-pixel dotted line. Every stop shows a ring of two colours,
// each at least two pixels wide, on all four sides.
void TestKeyboard::everyStopShowsARing()
{
    GameFixture g;
    Form1& f = *g.form;
    g.newGame(4);  // the tiles wear their picture
    activate(&f);
    for (QWidget* stop : stopsInTabOrder(f)) {
        QWidget* shown = stop == f.Complete() ? f.Picture2() : stop;  // the box lies out of sight
        const QRect area(shown->mapTo(&f, QPoint(0, 0)), shown->size());
        // the focus somewhere that draws nothing over this stop
        QWidget* elsewhere = f.Picture1()->isAncestorOf(stop) || stop == f.Picture1() ? static_cast<QWidget*>(f.Check2())
                                                                                      : f.Picture1();
        elsewhere->setFocus();
        const QImage before = f.grab(area).toImage();
        stop->setFocus(Qt::TabFocusReason);
        QVERIFY(stop->hasFocus());
        const QImage after = f.grab(area).toImage();
        QVERIFY2(after != before, qPrintable(stop->objectName()));
        for (int side = 0; side < 4; ++side)
            QVERIFY2(ringAt(after, side), qPrintable(QStringLiteral("%1, side %2").arg(stop->objectName()).arg(side)));
    }
}

void TestKeyboard::ringOnlyAfterKeyboardFocus_data()
{
    QTest::addColumn<int>("reason");
    QTest::addColumn<bool>("ring");
    QTest::newRow("Tab") << int(Qt::TabFocusReason) << true;
    QTest::newRow("Shift+Tab") << int(Qt::BacktabFocusReason) << true;
    QTest::newRow("a shortcut") << int(Qt::ShortcutFocusReason) << true;
    QTest::newRow("a mouse click") << int(Qt::MouseFocusReason) << false;
    QTest::newRow("the window opening") << int(Qt::OtherFocusReason) << false;
    QTest::newRow("the window active again") << int(Qt::ActiveWindowFocusReason) << false;
}

// Fault: the ring showed on the board as the window opened and on every tile a player clicked.
// It shows only where the keyboard moved the focus, on the board and on a tile alike.
void TestKeyboard::ringOnlyAfterKeyboardFocus()
{
    QFETCH(int, reason);
    QFETCH(bool, ring);
    GameFixture g;
    Form1& f = *g.form;
    g.newGame(4);
    activate(&f);
    for (QWidget* stop : {static_cast<QWidget*>(f.Picture1()), static_cast<QWidget*>(f.Cmd(5))}) {
        const QRect area(stop->mapTo(&f, QPoint(0, 0)), stop->size());
        f.Text1()->setFocus(Qt::OtherFocusReason);
        const QImage before = f.grab(area).toImage();
        stop->setFocus(Qt::FocusReason(reason));
        QVERIFY(stop->hasFocus());
        const QImage after = f.grab(area).toImage();
        if (!ring)
            QVERIFY2(after == before, qPrintable(stop->objectName()));
        for (int side = 0; side < 4; ++side)
            QVERIFY2(ringAt(after, side) == ring, qPrintable(QStringLiteral("%1, side %2").arg(stop->objectName()).arg(side)));
    }
}

// Fault: a tile clicked with the mouse wore the ring. A click puts the ring away even on the stop
// the keyboard had brought it to, and the next Tab shows it again.
void TestKeyboard::clickEndsTheRingTabBringsItBack()
{
    GameFixture g;
    Form1& f = *g.form;
    g.newGame(4);
    activate(&f);
    const auto shotOf = [&f](QWidget* w) { return f.grab(QRect(w->mapTo(&f, QPoint(0, 0)), w->size())).toImage(); };
    const auto ringed = [](const QImage& shot) {
        for (int side = 0; side < 4; ++side)
            if (!ringAt(shot, side))
                return false;
        return true;
    };
    QWidget* tile = f.Cmd(2);
    f.Cmd(1)->setFocus(Qt::OtherFocusReason);
    QTest::keyClick(f.Cmd(1), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), tile);
    QVERIFY(ringed(shotOf(tile)));
    QTest::mouseClick(tile, Qt::LeftButton);
    QVERIFY(tile->hasFocus());
    QVERIFY(!ringed(shotOf(tile)));
    QTest::mouseClick(f.Cmd(7), Qt::LeftButton);
    QVERIFY(f.Cmd(7)->hasFocus());
    QVERIFY(!ringed(shotOf(f.Cmd(7))));
    QTest::keyClick(f.Cmd(7), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), f.Cmd(8));
    QVERIFY(ringed(shotOf(f.Cmd(8))));
}

void TestKeyboard::tileKeys_data()
{
    QTest::addColumn<int>("key");
    QTest::newRow("Space") << int(Qt::Key_Space);
    QTest::newRow("Return") << int(Qt::Key_Return);
    QTest::newRow("keypad Enter") << int(Qt::Key_Enter);
}

void TestKeyboard::tileKeys()
{
    // Space or Enter on a focused tile is a tile press: a counted hit that slides it into the gap.
    QFETCH(int, key);
    GameFixture g;
    g.newGame(3);
    Form1& f = *g.form;
    const int16_t tile = movableTile(f);
    QVERIFY(tile >= 0);
    const GridPos gap = f.game().board().EmptyPos;
    f.Cmd(tile)->setFocus();
    QTest::keyClick(f.Cmd(tile), Qt::Key(key));
    QCOMPARE(f.game().hits(), int16_t(1));
    QCOMPARE(f.game().board().cellOf(tile), gap);
    QVERIFY(f.Label1(0)->text().endsWith(QStringLiteral("1")));
    // A tile that cannot move still counts the press, as a click does.
    int16_t stuck = -1;
    for (int16_t i = 0; i < 15 && stuck < 0; ++i) {
        const GridPos c = f.game().board().cellOf(i);
        const GridPos e = f.game().board().EmptyPos;
        if (std::abs(c.Row - e.Row) + std::abs(c.Col - e.Col) > 1)
            stuck = i;
    }
    const GridPos stuckAt = f.game().board().cellOf(stuck);
    QTest::keyClick(f.Cmd(stuck), Qt::Key(key));
    QCOMPARE(f.game().hits(), int16_t(2));
    QCOMPARE(f.game().board().cellOf(stuck), stuckAt);
    // Before any game the key offers a new game, as a click does.
    GameFixture fresh;
    fresh.messages.answer(MsgCancel);
    QTest::keyClick(fresh.form->Cmd(14), Qt::Key(key));
    QCOMPARE(fresh.messages.shown.size(), size_t(1));
    QCOMPARE(fresh.messages.shown[0].text, QStringLiteral("Do you want to new game ?"));
}

void TestKeyboard::gapTakesNoPress()
{
    // The hidden gap is no tile: pressing it by assistive technology moves and counts nothing.
    GameFixture g;
    g.newGame(1);
    Form1& f = *g.form;
    const auto before = f.game().board();
    accessible(f.Cmd(15))->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QCoreApplication::processEvents();  // the press runs once the request is answered
    QCOMPARE(f.game().hits(), int16_t(0));
    QVERIFY(f.game().board().EmptyPos == before.EmptyPos);
}

void TestKeyboard::shortcuts_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<int>("button");  // the command-bar button it stands for, -1 for none
    QTest::newRow("Ctrl+N new game") << int(Qt::Key_N) << int(Qt::ControlModifier) << 0;
    QTest::newRow("Ctrl+O change image") << int(Qt::Key_O) << int(Qt::ControlModifier) << 1;
    QTest::newRow("Ctrl+Q exit") << int(Qt::Key_Q) << int(Qt::ControlModifier) << 2;
    QTest::newRow("F1 how to play") << int(Qt::Key_F1) << int(Qt::NoModifier) << -1;
}

void TestKeyboard::shortcuts()
{
    // Each shortcut does what its button does (Ctrl+Q asks with the exit box); F1 opens the rules.
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(int, button);
    GameFixture keyed;
    activate(keyed.form.get());
    keyed.form->Picture1()->setFocus();
    QTest::keyClick(keyed.form.get(), Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    if (button < 0) {
        QDialog* help = keyed.form->howToPlay().window();
        QVERIFY(help && help->isVisible());
        const QString text = help->findChild<QLabel*>(QStringLiteral("HowToPlayText"))->text();
        for (const char* k : {"Ctrl+N", "Ctrl+O", "Ctrl+Q", "F1", "Space", "Arrow keys"})
            QVERIFY2(text.contains(QLatin1String(k)), k);
        // Fault: the rules said the clock ran from the end of the scramble until every tile was
        // home. It starts with the scramble and runs on under the completion message; a record
        // counts up to the winning press.
        QVERIFY(!text.contains(QLatin1String("end of the scramble")));
        QVERIFY(text.contains(QLatin1String("The clock starts with the scramble")));
        QVERIFY(text.contains(QLatin1String("your last press")));
        QCOMPARE(keyed.form->bookkeeping().PressedButton, int16_t(0));
        QVERIFY(!keyed.form->game().isOn());
        return;
    }
    GameFixture clicked;
    clicked.form->Image3_Click(static_cast<int16_t>(button));
    QCOMPARE(keyed.form->bookkeeping().PressedButton, int16_t(button == 1 ? 0 : button));
    QCOMPARE(keyed.dialog.runs, button == 1 ? 1 : 0);
    QVERIFY(traceOf(keyed, button) == traceOf(clicked, button));
    if (button == 2) {
        QCOMPARE(keyed.messages.shown.at(0).text, QStringLiteral("Do you want to exit "));
        QVERIFY(keyed.form->isUnloaded());
    }
}

void TestKeyboard::letterKeysFromTextBoxes_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<int>("key");
    QTest::newRow("H in the credit line") << "Text1" << int(Qt::Key_H);
    QTest::newRow("S in the credit line") << "Text1" << int(Qt::Key_S);
    QTest::newRow("H in the Complete box") << "Complete" << int(Qt::Key_H);
    QTest::newRow("S in the Complete box") << "Complete" << int(Qt::Key_S);
}

// Fault: with the focus on the credit line or the hidden "Complete" box, H and S typed into the
// box ("by Tohbble" for the rest of the run) instead of asking for a hint or the best times.
// Both boxes are text nothing changes: read-only, still in the Tab order.
void TestKeyboard::letterKeysFromTextBoxes()
{
    QFETCH(QString, box);
    QFETCH(int, key);
    GameFixture g;
    activate(g.form.get());
    QLineEdit* edit = box == QLatin1String("Text1") ? g.form->Text1() : g.form->Complete();
    const QString before = edit->text();
    edit->setFocus();
    QCOMPARE(QApplication::focusWidget(), edit);
    QTest::keyClick(edit, Qt::Key(key));
    QTest::keyClicks(edit, QStringLiteral("x"));
    QCOMPARE(edit->text(), before);
    QVERIFY(edit->isReadOnly());
    QVERIFY(edit->focusPolicy() & Qt::TabFocus);
    if (key == Qt::Key_H) {
        // no game on: the hint's note says so, which shows the key arrived
        QVERIFY(g.form->hint().note()->isVisible());
    } else {
        QVERIFY(g.form->bestTimes().window());
        QVERIFY(g.form->bestTimes().window()->isVisible());
    }
}

void TestKeyboard::shortcutsInToolTips()
{
    // The command bar's pictures and captions name their shortcut.
    GameFixture g;
    const char* keys[3] = {"Ctrl+N", "Ctrl+O", "Ctrl+Q"};
    for (int i = 0; i < 3; ++i) {
        QVERIFY(g.form->Image3(i)->toolTip().contains(QLatin1String(keys[i])));
        QCOMPARE(g.form->Label2(i)->toolTip(), g.form->Image3(i)->toolTip());
    }
    // The frame keeps its own tooltip.
    QCOMPARE(g.form->Picture2()->toolTip(), QStringLiteral("click for change image"));
}

void TestKeyboard::tileNamesAndPressAction()
{
    // Every cell is named by its number and place (the gap as the gap), and the Press action of
    // each tile is a counted tile press.
    GameFixture g;
    g.newGame(5);
    Form1& f = *g.form;
    for (int16_t i = 0; i < 16; ++i) {
        QAccessibleInterface* a = accessible(f.Cmd(i));
        QVERIFY(a);
        QCOMPARE(a->role(), QAccessible::Button);
        QCOMPARE(a->text(QAccessible::Name), nameOfTile(f, i));
        QVERIFY(a->actionInterface());
        QVERIFY(a->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()));
    }
    // Press every tile once through its Press action: fifteen hits, and a tile beside the gap moves.
    int moved = 0;
    for (int16_t i = 0; i < 15; ++i) {
        const GridPos before = f.game().board().cellOf(i);
        accessible(f.Cmd(i))->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QCoreApplication::processEvents();  // the press runs once the request is answered
        QCOMPARE(f.game().hits(), int16_t(i + 1));
        if (!(f.game().board().cellOf(i) == before)) {
            ++moved;
            const GridPos now = f.game().board().cellOf(i);
            QCOMPARE(accessible(f.Cmd(i))->text(QAccessible::Name),
                     QStringLiteral("Tile %1, row %2, column %3").arg(i + 1).arg(now.Row).arg(now.Col));
            QCOMPARE(accessible(f.Cmd(15))->text(QAccessible::Name),
                     QStringLiteral("The gap, row %1, column %2").arg(before.Row).arg(before.Col));
        }
    }
    QVERIFY(moved > 0);
}

void TestKeyboard::tilesNamedBeforeAnythingAsks_data()
{
    QTest::addColumn<QString>("first");  // what comes first after the window opens
    QTest::newRow("the first frame") << "frame";
    QTest::newRow("a key, before the first frame") << "key";
    QTest::newRow("a screen reader starts listening") << "reader";
}

// The window opens with its tiles' names to come: they are given once the first frame is on
// screen, and sooner when a key is on its way to the board or a screen reader starts listening,
// so that whatever asks first finds every tile named by its number and place.
void TestKeyboard::tilesNamedBeforeAnythingAsks()
{
    QFETCH(QString, first);
    GameFixture g;
    Form1& f = *g.form;
    QSignalSpy shown(&f, &Form1::firstFrameShown);
    if (first == QLatin1String("frame")) {
        QVERIFY(shown.wait(5000));
    } else if (first == QLatin1String("key")) {
        QTest::keyClick(&f, Qt::Key_Up);
        QCOMPARE(shown.count(), 0);
    } else {
        QAccessible::setActive(true);
        QAccessible::setActive(false);
        QCOMPARE(shown.count(), 0);
    }
    for (int16_t i = 0; i < 16; ++i)
        QCOMPARE(accessible(f.Cmd(i))->text(QAccessible::Name), nameOfTile(f, i));
}

void TestKeyboard::pressIsReported()
{
    // After a player's press the tile's name and description tell where it stands and the hit
    // count (the change events reach AT-SPI; see the real-window test); the scramble's presses
    // leave no report behind.
    GameFixture g;
    g.newGame(4);
    Form1& f = *g.form;
    for (int16_t i = 0; i < 16; ++i)
        QVERIFY(f.Cmd(i)->accessibleDescription().isEmpty());
    const int16_t tile = movableTile(f);
    const GridPos gap = f.game().board().EmptyPos;
    g.press(tile);
    QCOMPARE(f.Cmd(tile)->accessibleDescription(),
             QStringLiteral("Now at row %1, column %2. Hits: 1").arg(gap.Row).arg(gap.Col));
    QCOMPARE(accessible(f.Cmd(tile))->text(QAccessible::Name),
             QStringLiteral("Tile %1, row %2, column %3").arg(tile + 1).arg(gap.Row).arg(gap.Col));
    // The next press moves the report to the next tile.
    const int16_t next = movableTile(f) == tile ? -1 : movableTile(f);
    if (next >= 0) {
        g.press(next);
        QVERIFY(f.Cmd(tile)->accessibleDescription().isEmpty());
        QVERIFY(f.Cmd(next)->accessibleDescription().endsWith(QStringLiteral("Hits: 2")));
    }
}

void TestKeyboard::commandButtonsForAssistiveTechnology()
{
    // The command buttons are push buttons named by their captions; Press presses them.
    GameFixture g;
    Form1& f = *g.form;
    const QStringList captions = {"New Game", "Change Image", "Exit"};
    for (int i = 0; i < 3; ++i) {
        QAccessibleInterface* a = accessible(f.keyboardAccess().button(i));
        QCOMPARE(a->role(), QAccessible::Button);
        QCOMPARE(a->text(QAccessible::Name), captions[i]);
        QVERIFY(a->text(QAccessible::Description).contains(QStringLiteral("Ctrl+")));
    }
    accessible(f.keyboardAccess().button(0))->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QCoreApplication::processEvents();  // the press runs once the request is answered
    QCOMPARE(f.bookkeeping().PressedButton, int16_t(0));
    QVERIFY(f.Timer7().isEnabled());
    QCOMPARE(f.label2Left(0), form1::place("Label2(0)").left + 10.0);
    // The board and the frame have names too.
    QCOMPARE(accessible(f.Picture1())->text(QAccessible::Name), QStringLiteral("Board"));
    QCOMPARE(accessible(f.Picture2())->text(QAccessible::Name), QStringLiteral("Picture"));
    QCOMPARE(accessible(f.Check1())->text(QAccessible::Name), QStringLiteral("Show number"));
}

// Fault: the "Complete" box, out of sight outside the picture frame, was read out as "Complete"
// in the middle of an unsolved game. It keeps its Tab stop, but says it is out of sight and
// offers no text to read out.
void TestKeyboard::hiddenBoxIsNotAnnouncedAsThere()
{
    GameFixture g;
    g.newGame(2);
    QAccessibleInterface* box = QAccessible::queryAccessibleInterface(g.form->Complete());
    QVERIFY(box);
    QVERIFY(!box->text(QAccessible::Name).contains(QStringLiteral("Complete")));
    QVERIFY(!box->text(QAccessible::Value).contains(QStringLiteral("Complete")));
    QVERIFY(!box->textInterface());
    QVERIFY(box->state().invisible);
    QVERIFY(box->state().offscreen);
    QVERIFY(box->state().focusable);
    QCOMPARE(g.form->Complete()->text(), QStringLiteral("Complete"));  // the box itself is as it was
}

QTEST_MAIN(TestKeyboard)
#include "tst_keyboard.moc"
