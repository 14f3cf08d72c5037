// Both windows and the game's own boxes under a dark desktop palette: every text stands out from
// what is behind it.
#include "controls/Fonts.h"
#include "mainwindow/BestTimesWindow.h"
#include "mainwindow/GameRecords.h"
#include "picturedialog/Form2Window.h"
#include "resources.h"
#include "tests/support/GameFixture.h"
#include "tests/support/TextBox.h"

#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QTableView>
#include <QTest>
#include <cmath>

using namespace tobble;
using namespace tobble::testing;

namespace {

// A dark desktop, as qt6ct's "darker" scheme gives it.
QPalette darkPalette()
{
    QPalette p;
    const QColor window(53, 53, 53), base(42, 42, 42), text(238, 238, 238);
    p.setColor(QPalette::Window, window);
    p.setColor(QPalette::WindowText, text);
    p.setColor(QPalette::Base, base);
    p.setColor(QPalette::AlternateBase, window);
    p.setColor(QPalette::Text, text);
    p.setColor(QPalette::Button, window);
    p.setColor(QPalette::ButtonText, text);
    p.setColor(QPalette::BrightText, Qt::red);
    p.setColor(QPalette::ToolTipBase, base);
    p.setColor(QPalette::ToolTipText, text);
    p.setColor(QPalette::Highlight, QColor(42, 130, 218));
    p.setColor(QPalette::HighlightedText, Qt::black);
    p.setColor(QPalette::PlaceholderText, QColor(160, 160, 160));
    return p;
}

double luminance(QRgb c)
{
    auto channel = [](int v) {
        const double s = v / 255.0;
        return s <= 0.03928 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(qRed(c)) + 0.7152 * channel(qGreen(c)) + 0.0722 * channel(qBlue(c));
}

// The contrast between the most common colour of `image` (what is behind the text) and the
// colour that stands out most from it (the core of the letters), as a ratio from 1 to 21.
double textContrast(const QImage& image)
{
    QMap<QRgb, int> counts;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            ++counts[image.pixel(x, y) | 0xFF000000];
    QRgb background = 0;
    int most = -1;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        if (it.value() > most) {
            most = it.value();
            background = it.key();
        }
    const double lb = luminance(background);
    double best = 1;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        const double l = luminance(it.key());
        best = std::max(best, (std::max(l, lb) + 0.05) / (std::min(l, lb) + 0.05));
    }
    return best;
}

// What the window shows of the control's text: for a check box or an option button only its
// caption, not the box or the circle beside it.
QImage shotOf(QWidget* control)
{
    QWidget* window = control->window();
    const QRect area = textBoxOf(control).rect;
    return window->grab(QRect(control->mapTo(window, area.topLeft()), area.size())).toImage();
}

}  // namespace

class TestContrast : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void textsStandOut_data();
    void textsStandOut();
    void windowsKeepTheirLightLook_data();
    void windowsKeepTheirLightLook();

private:
    QPalette m_light;  // the desktop's palette before the test darkened it: the light look
};

void TestContrast::initTestCase()
{
    tobbleInitResources();
    QApplication::setFont(dialogFont());
    m_light = QApplication::palette();
    QApplication::setPalette(darkPalette());
}

void TestContrast::textsStandOut_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("control");
    for (const char* name : {"Check1", "Check2", "Label1(0)", "Label1(1)", "Text1", "Label2(0)", "Label2(1)", "Label2(2)"})
        QTest::newRow(qPrintable(QStringLiteral("main window: %1").arg(QLatin1String(name)))) << "main" << name;
    for (const char* name : {"Option1", "Option2", "Label3", "Label", "Check1", "Label2(0)", "Label2(1)", "Drive1"})
        QTest::newRow(qPrintable(QStringLiteral("dialog: %1").arg(QLatin1String(name)))) << "dialog" << name;
    QTest::newRow("How to play") << "help" << "HowToPlayText";
    QTest::newRow("Best times") << "best" << "BestTimesTable";
}

// Fault: under a dark palette "Show number", "Hide image", the Hit and Time lines and the
// dialog's " Number colour" were white on white: the game fixed their background and left their
// text to the desktop. Every text shows against what is behind it at a contrast of 3 or more.
void TestContrast::textsStandOut()
{
    QFETCH(QString, window);
    QFETCH(QString, control);
    GameFixture g;
    g.form->Label1(0)->setText(QStringLiteral("Hit            : 12"));
    g.form->Label1(0)->adjustSize();
    g.form->Label1(1)->setText(QStringLiteral("Time         : 3.45"));
    g.form->Label1(1)->adjustSize();
    Form2Window dialog;
    QWidget* found = nullptr;
    if (window == QLatin1String("main")) {
        found = g.form->findChild<QWidget*>(control);
    } else if (window == QLatin1String("dialog")) {
        found = dialog.findChild<QWidget*>(control);
    } else if (window == QLatin1String("help")) {
        g.form->showHowToPlay();
        for (QWidget* top : QApplication::topLevelWidgets())
            if (!found && top->isVisible())
                found = top->findChild<QWidget*>(control);
    } else {
        g.addGame(records::builtInPicture(), 61.25, 140);
        g.form->bestTimes().show();
        g.settle();
        if (auto* table = g.form->bestTimes().window()->findChild<QTableView*>(QStringLiteral("BestTimesTable")))
            found = table->viewport();
    }
    QVERIFY(found);
    const double contrast = textContrast(shotOf(found));
    QVERIFY2(contrast >= 3.0, qPrintable(QString::number(contrast, 'f', 2)));
}

QTEST_MAIN(TestContrast)
#include "tst_contrast.moc"

void TestContrast::windowsKeepTheirLightLook_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<bool>("whileOpen");
    for (const char* window : {"main", "dialog"}) {
        QTest::newRow(qPrintable(QStringLiteral("%1, dark from the start").arg(QLatin1String(window)))) << window << false;
        QTest::newRow(qPrintable(QStringLiteral("%1, turned dark while open").arg(QLatin1String(window)))) << window << true;
    }
}

// Fault: under a dark desktop both windows were half dark: the main window's option boxes became
// dark squares that looked ticked and the credit line dark grey; the dialog turned dark around
// white patches, white corners about OK and Cancel and an option dot that could hardly be seen.
// Both windows draw exactly as they do under a light desktop, whenever the desktop turns dark.
void TestContrast::windowsKeepTheirLightLook()
{
    QFETCH(QString, window);
    QFETCH(bool, whileOpen);
    const auto shot = [&window]() {
        if (window == QLatin1String("main")) {
            GameFixture g;
            g.form->Check2()->setChecked(true);  // a ticked box beside an empty one
            return g.form->grab().toImage();
        }
        Form2Window dialog;
        return dialog.grab().toImage();
    };
    QApplication::setPalette(m_light);
    const QImage light = shot();
    QImage dark;
    if (whileOpen) {
        GameFixture g;
        Form2Window dialog;
        QApplication::setPalette(darkPalette());
        QCoreApplication::processEvents();
        if (window == QLatin1String("main")) {
            g.form->Check2()->setChecked(true);
            dark = g.form->grab().toImage();
        } else {
            dark = dialog.grab().toImage();
        }
    } else {
        QApplication::setPalette(darkPalette());
        dark = shot();
    }
    QCOMPARE(dark.size(), light.size());
    int differ = 0;
    for (int y = 0; y < light.height(); ++y)
        for (int x = 0; x < light.width(); ++x)
            differ += light.pixel(x, y) != dark.pixel(x, y);
    QVERIFY2(differ == 0, qPrintable(QStringLiteral("%1 pixels differ").arg(differ)));
}
