// The game in Thai: the translation loads for a Thai player, and every translated text fits its
// control at the fixed size, in the fonts the game uses.
#include "controls/Fonts.h"
#include "mainwindow/BestTimesWindow.h"
#include "mainwindow/ClockText.h"
#include "mainwindow/Commands.h"
#include "mainwindow/GameRecords.h"
#include "mainwindow/HowToPlay.h"
#include "picturedialog/Form2Window.h"
#include "platform/Language.h"
#include "resources.h"
#include "storage/RecordsDatabase.h"
#include "tests/support/GameFixture.h"
#include "tests/support/TextFit.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QMenu>
#include <QRegularExpression>
#include <QTableWidget>
#include <QAction>
#include <QLineEdit>
#include <QPainter>
#include <QRadioButton>
#include <QStyleOptionButton>
#include <QHeaderView>
#include <QStyle>
#include <QDateTime>
#include <QTest>
#include <QTranslator>

using namespace tobble;
using namespace tobble::testing;

namespace {

// The control shows Thai (or, where `translated` is false, its English) and none of it is cut off.
void checkFits(QWidget* w, bool translated)
{
    const QString shown = textOf(w);
    QVERIFY(!shown.isEmpty());
    const bool hasThai
        = std::any_of(shown.begin(), shown.end(), [](QChar c) { return c.unicode() >= 0x0E00 && c.unicode() <= 0x0E7F; });
    QCOMPARE(hasThai, translated);
    const QRect outside = inkOutside(w, shown);
    QVERIFY2(outside.isNull(), qPrintable(QStringLiteral("\"%1\" spills out of %2 by %3,%4 %5x%6")
                                              .arg(shown, w->objectName()).arg(outside.x()).arg(outside.y())
                                              .arg(outside.width()).arg(outside.height())));
}

}  // namespace

class TestThaiTexts : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void thaiPlayerGetsThai();
    void mainWindowTextsFit_data();
    void mainWindowTextsFit();
    void dialogTextsFit_data();
    void dialogTextsFit();
    void dialogTooltipStaysThai();
    void measurementSeesClipping();
    void everyTextIsThai();
    void bestTimesFits();

private:
    QTranslator m_thai;
};

void TestThaiTexts::initTestCase()
{
    tobbleInitResources();
    QApplication::setFont(dialogFont());
    QVERIFY(loadTranslation(m_thai, QLocale(QLocale::Thai, QLocale::Thailand)));
    QCoreApplication::installTranslator(&m_thai);
    // A Thai player's dates and figures are Thai too.
    QLocale::setDefault(QLocale(QLocale::Thai, QLocale::Thailand));
}

void TestThaiTexts::thaiPlayerGetsThai()
{
    // A Thai locale finds the Thai translation; English finds only its own plural forms.
    QTranslator english;
    QVERIFY(loadTranslation(english, QLocale(QLocale::English, QLocale::UnitedStates)));
    QCOMPARE(english.language(), QStringLiteral("en"));
    QCOMPARE(english.translate("Form1", "Hide image"), QString());
    GameFixture g;
    QCOMPARE(g.form->windowTitle(), QStringLiteral("เกมต่อภาพของ Tobble"));
    QCOMPARE(g.form->Label2(0)->text(), QStringLiteral("เกมใหม่"));
    QCOMPARE(hitText(3), QStringLiteral("ครั้ง            : 3"));
}

void TestThaiTexts::mainWindowTextsFit_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("text");  // set before measuring; empty keeps the control's own
    QTest::addColumn<bool>("translated");
    for (int i = 0; i < 3; ++i)
    {
        const QString name = QStringLiteral("Label2(%1)").arg(i);
        QTest::newRow(qPrintable(name)) << name << QString() << true;
    }
    // The hidden "Help" and "Score" captions keep their English (see the translation).
    QTest::newRow("Label2(3)") << "Label2(3)" << QString() << false;
    QTest::newRow("Label2(4)") << "Label2(4)" << QString() << false;
    QTest::newRow("Check1") << "Check1" << QString() << true;
    QTest::newRow("Check2") << "Check2" << QString() << true;
    QTest::newRow("Text1") << "Text1" << QString() << true;
    QTest::newRow("hits, most") << "Label1(0)" << hitText(32767) << true;
    QTest::newRow("time, longest") << "Label1(1)" << timePrefix() + formatHundredths(86399.99) << true;
    QTest::newRow("time, reset") << "Label1(1)" << timeReset() << true;
}

void TestThaiTexts::mainWindowTextsFit()
{
    // Fails when a Thai text is cut off by its control (or a read-out grows out of its panel).
    QFETCH(QString, control);
    QFETCH(QString, text);
    QFETCH(bool, translated);
    GameFixture g;
    QWidget* w = g.form->findChild<QWidget*>(control);
    QVERIFY(w);
    if (auto* label = qobject_cast<QLabel*>(w); label && !text.isEmpty()) {
        label->setText(text);
        label->adjustSize();
        // The read-outs grow, but stay inside the outline of their panel.
        QVERIFY(label->geometry().right() < g.form->findChild<QWidget*>(QStringLiteral("Shape1"))->width());
    }
    checkFits(w, translated);
}

void TestThaiTexts::dialogTextsFit_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<bool>("translated");
    QTest::newRow("Option1") << "Option1" << true;
    QTest::newRow("Option2") << "Option2" << true;
    QTest::newRow("Check1") << "Check1" << true;
    QTest::newRow("Label3") << "Label3" << true;
    QTest::newRow("lblDisplayFont") << "lblDisplayFont" << true;
    QTest::newRow("Label") << "Label" << true;
    // Fault: "OK" stayed English; its caption grows over its button face for the Thai.
    QTest::newRow("Label2(0)") << "Label2(0)" << true;
    QTest::newRow("Label2(1)") << "Label2(1)" << true;
    QTest::newRow("Loading") << "previewMessage" << true;
}

void TestThaiTexts::dialogTextsFit()
{
    // Fails when a Thai text is cut off by its control in the dialog.
    QFETCH(QString, control);
    QFETCH(bool, translated);
    Form2Window w;
    QWidget* c = w.findChild<QWidget*>(control);
    QVERIFY(c);
    if (control == QLatin1String("previewMessage"))
        w.setPreviewMessage(QCoreApplication::translate("Form2", "Loading..."));
    checkFits(c, translated);
}

void TestThaiTexts::dialogTooltipStaysThai()
{
    // The preview's own Thai tooltip is the same in every language; the dialog's title is Thai.
    Form2Window w;
    QCOMPARE(w.Picture2->toolTip(), QStringLiteral("คลิกเพื่อเปลี่ยนรูป"));
    QCOMPARE(w.windowTitle(), QStringLiteral("เปลี่ยนภาพ"));
}

void TestThaiTexts::measurementSeesClipping()
{
    // The measurement itself: a vowel below the line in a 13-pixel caption, and a word wider
    // than its caption, are seen as cut off.
    GameFixture g;
    QLabel* caption = g.form->Label2(1);
    QVERIFY(!inkOutside(caption, QStringLiteral("เปลี่ยนรูป")).isNull());
    QVERIFY(inkOutside(caption, QStringLiteral("เปลี่ยนภาพ")).isNull());
    QVERIFY(!inkOutside(g.form->Label2(3), QStringLiteral("ช่วยเหลือ")).isNull());
}

namespace {

// The English words a Thai player may still meet: the game's name, key names, and the captions
// the translation keeps on purpose (the hidden "Help" and "Score", the dialog's narrow "OK").
QStringList englishLeftIn(const QStringList& texts)
{
    static const QRegularExpression tags(QStringLiteral("<[^>]*>|&[a-z]+;"));
    static const QRegularExpression word(QStringLiteral("[A-Za-z]{2,}"));
    static const QStringList kept = {QStringLiteral("Tobble"), QStringLiteral("Ctrl"), QStringLiteral("Shift"),
                                     QStringLiteral("Tab"), QStringLiteral("Space"), QStringLiteral("Enter"),
                                     QStringLiteral("Esc"), QStringLiteral("Help"), QStringLiteral("Score"),
                                     QStringLiteral("OK"), QStringLiteral("JPG"), QStringLiteral("JPEG")};
    QStringList left;
    for (QString text : texts) {
        text.remove(tags);
        for (auto it = word.globalMatch(text); it.hasNext();) {
            const QString w = it.next().captured();
            if (!kept.contains(w))
                left << text.simplified();
        }
    }
    left.removeDuplicates();
    return left;
}

}  // namespace

// Fault: the Best times window's "Close" stayed English. Every window of the game, opened in
// Thai, says nothing in English beyond names and keys.
void TestThaiTexts::everyTextIsThai()
{
    GameFixture g;
    g.addGame(records::builtInPicture(), 12.5, 40);
    g.form->bestTimes().show();
    g.settle();
    g.form->showHowToPlay();
    std::unique_ptr<QMenu> menu = g.form->commands().boardMenu();
    QStringList texts = textsOf(g.form.get()) + textsOf(menu.get());
    for (QWidget* top : QApplication::topLevelWidgets())
        if (top != g.form.get() && top->isVisible())
            texts += textsOf(top);
    Form2Window dialog;
    texts += textsOf(&dialog);
    const QStringList left = englishLeftIn(texts);
    QVERIFY2(left.isEmpty(), qPrintable(left.join(QStringLiteral(" | "))));
}

// Fault: in Thai the Best times window cut off its "best without hints" header and the undo
// column, and the plot's time label ran into the axis. Every header and figure shows whole, and
// the label stands clear of the axis.
void TestThaiTexts::bestTimesFits()
{
    GameFixture g;
    g.addWidestRecords();
    g.form->bestTimes().show();
    g.settle();
    QWidget* window = nullptr;
    for (QWidget* top : QApplication::topLevelWidgets())
        if (top->objectName() == QLatin1String("BestTimesWindow"))
            window = top;
    QVERIFY(window && window->isVisible());
    QApplication::processEvents();
    const QStringList problems = bestTimesProblems(window);
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QStringLiteral(" | "))));
}

QTEST_MAIN(TestThaiTexts)
#include "tst_thaitexts.moc"
