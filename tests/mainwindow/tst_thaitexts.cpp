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
#include "storage/BestTimes.h"
#include "storage/GameHistory.h"
#include "tests/support/GameFixture.h"
#include "tests/support/TextBox.h"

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

QString textOf(QWidget* w)
{
    if (auto* label = qobject_cast<QLabel*>(w))
        return label->text();
    if (auto* button = qobject_cast<QAbstractButton*>(w))
        return button->text();
    if (auto* edit = qobject_cast<QLineEdit*>(w))
        return edit->text();
    return QString();
}

// Draws the text as the control would but without cutting it off, and returns the part of the
// drawn letters that the control would cut off (empty when it fits): what falls outside the
// control, or for a line edit outside its frame.
QRect inkOutside(QWidget* w, const QString& text)
{
    const TextBox box = textBoxOf(w);
    const QRect visible = qobject_cast<QLineEdit*>(w) ? box.rect : w->rect();
    const int pad = 60;
    QImage canvas(box.rect.size() + QSize(2 * pad, 2 * pad), QImage::Format_RGB32);
    canvas.fill(Qt::white);
    {
        QPainter painter(&canvas);
        painter.setFont(w->font());
        painter.setPen(Qt::black);
        painter.drawText(QRect(QPoint(pad, pad), box.rect.size()), box.flags | Qt::TextDontClip, text);
    }
    const QRect inside = visible.translated(QPoint(pad, pad) - box.rect.topLeft());
    QRect outside;
    for (int y = 0; y < canvas.height(); ++y)
        for (int x = 0; x < canvas.width(); ++x)
            if (qGray(canvas.pixel(x, y)) < 160 && !inside.contains(x, y))
                outside |= QRect(x - pad + box.rect.x(), y - pad + box.rect.y(), 1, 1);
    return outside;
}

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
}

void TestThaiTexts::thaiPlayerGetsThai()
{
    // A Thai locale finds the Thai translation; English needs none.
    QTranslator english;
    QVERIFY(!loadTranslation(english, QLocale(QLocale::English, QLocale::UnitedStates)));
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

// Every text a player can see or hear of `root` and its children: captions, titles, tooltips,
// accessible names and descriptions, menu entries and table headings.
QStringList textsOf(QWidget* root)
{
    QStringList texts;
    QList<QWidget*> widgets = root->findChildren<QWidget*>();
    widgets.prepend(root);
    for (QWidget* w : widgets) {
        texts << textOf(w) << w->toolTip() << w->accessibleName() << w->accessibleDescription();
        if (w->isWindow())
            texts << w->windowTitle();
        for (QAction* a : w->actions())
            texts << a->text() << a->toolTip();
        if (auto* table = qobject_cast<QTableWidget*>(w)) {
            for (int c = 0; c < table->columnCount(); ++c)
                if (table->horizontalHeaderItem(c))
                    texts << table->horizontalHeaderItem(c)->text();
            for (int r = 0; r < table->rowCount(); ++r)
                for (int c = 0; c < table->columnCount(); ++c)
                    if (table->item(r, c))
                        texts << table->item(r, c)->text();
        }
    }
    return texts;
}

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
    g.form->records().bestTimes().add(BestTimes::builtInPicture(), 12.5, 40);
    g.form->bestTimes().show();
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

namespace {

// The x of the plot's time axis: the leftmost column with a long run of the axis's grey.
int axisOf(const QImage& plot)
{
    for (int x = 0; x < plot.width(); ++x) {
        int run = 0;
        for (int y = 0; y < plot.height(); ++y) {
            const QRgb p = plot.pixel(x, y);
            run = qRed(p) == qGreen(p) && qGreen(p) == qBlue(p) && qGray(p) < 0xC0 ? run + 1 : 0;
            if (run >= 40)
                return x;
        }
    }
    return -1;
}

}  // namespace

// Fault: in Thai the Best times window cut off its "best without hints" header and the undo
// column, and the plot's time label ran into the axis. Every header and figure shows whole, and
// the label stands clear of the axis.
void TestThaiTexts::bestTimesFits()
{
    GameFixture g;
    // The widest figures: the best time and the fewest hits set with hints, and another record
    // without them.
    for (int n = 0; n < 12; ++n) {
        const int hints = n < 2 ? 1 : 0;
        g.form->records().history().add(GameHistory::Game{BestTimes::builtInPicture(), 99.5 - n * 3, 1000 - n,
                                                          QDateTime::currentDateTimeUtc().addSecs(n), hints, n % 3});
        g.form->records().bestTimes().add(BestTimes::builtInPicture(), 99.5 - (11 - n) * 3, 1000 - (11 - n), nullptr, hints);
    }
    g.form->bestTimes().show();
    QWidget* window = nullptr;
    for (QWidget* top : QApplication::topLevelWidgets())
        if (top->objectName() == QLatin1String("BestTimesWindow"))
            window = top;
    QVERIFY(window && window->isVisible());
    QApplication::processEvents();
    for (const char* name : {"BestTimesTable", "RecentGames"}) {
        auto* table = window->findChild<QTableWidget*>(QLatin1String(name));
        QVERIFY(table);
        const QHeaderView* header = table->horizontalHeader();
        for (int c = 0; c < table->columnCount(); ++c) {
            const QString title = table->horizontalHeaderItem(c)->text();
            // the ink of the title (Thai marks reach past the letters' advance) and the section's margins
            const int titleWidth = header->fontMetrics().boundingRect(title).width()
                                   + 2 * header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
            QVERIFY2(header->sectionSize(c) >= titleWidth,
                     qPrintable(QStringLiteral("%1: \"%2\" needs %3, has %4").arg(name, title).arg(titleWidth).arg(header->sectionSize(c))));
            QVERIFY2(header->sectionViewportPosition(c) + header->sectionSize(c) <= table->viewport()->width(),
                     qPrintable(QStringLiteral("%1: \"%2\" runs out of sight").arg(name, title)));
            for (int row = 0; c > 0 && row < table->rowCount(); ++row)  // a picture's name may be cut short; figures never
                if (const QTableWidgetItem* item = table->item(row, c))
                    QVERIFY2(header->sectionSize(c) >= table->fontMetrics().boundingRect(item->text()).width() + 8,
                             qPrintable(QStringLiteral("%1: \"%2\" is cut off").arg(name, item->text())));
        }
    }
    QWidget* plot = window->findChild<QWidget*>(QStringLiteral("TimesPlot"));
    QVERIFY(plot);
    const QImage shot = plot->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const int axis = axisOf(shot);
    QVERIFY(axis > 2);
    // The label's ink is black or grey; the first game's blue dot may sit on the axis.
    for (int y = 0; y < shot.height(); ++y)
        for (int x = axis - 2; x < axis; ++x) {
            const QRgb p = shot.pixel(x, y);
            const bool labelInk = qGray(p) <= 200 && std::abs(qRed(p) - qBlue(p)) < 40;
            QVERIFY2(!labelInk, qPrintable(QStringLiteral("ink at %1,%2 beside the axis").arg(x).arg(y)));
        }
}

QTEST_MAIN(TestThaiTexts)
#include "tst_thaitexts.moc"
