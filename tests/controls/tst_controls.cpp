// What the controls stand on: twips, change handlers raised from code, the layout's fonts.
#include "controls/Fonts.h"
#include "controls/Twips.h"

#include <QCheckBox>
#include <QFontInfo>
#include <QScrollBar>
#include <QTest>

using namespace tobble;

class TestControls : public QObject {
    Q_OBJECT
private slots:
    void twips_data();
    void twips();
    void valueFromCodeRaisesChangeOnlyOnChange();
    void layoutFontsFindTheirSubstitutes_data();
    void layoutFontsFindTheirSubstitutes();
};

void TestControls::twips_data()
{
    QTest::addColumn<double>("twips");
    QTest::addColumn<int>("pixels");
    QTest::newRow("tile") << 1050.0 << 70;
    QTest::newRow("board box") << 4250.0 << 283;
    QTest::newRow("client width") << 8790.0 << 586;
    QTest::newRow("narrow client") << 4305.0 << 287;
    QTest::newRow("dialog width") << 8865.0 << 591;
    QTest::newRow("dialog height") << 7155.0 << 477;
    QTest::newRow("press shift rounds") << 5410.0 << 361;
}

void TestControls::twips()
{
    QFETCH(double, twips);
    QFETCH(int, pixels);
    QCOMPARE(twipsToPx(twips), pixels);
    QCOMPARE(pxToTwips(pixels) / 15, double(pixels));
}

// The windows rely on this: a value set from code raises the change handler at once, and
// only when the value really changes.
void TestControls::valueFromCodeRaisesChangeOnlyOnChange()
{
    QCheckBox box;
    int clicks = 0;
    QObject::connect(&box, &QCheckBox::toggled, [&] { ++clicks; });
    box.setChecked(false);
    QCOMPARE(clicks, 0);
    box.setChecked(true);
    QCOMPARE(clicks, 1);
    box.setChecked(true);
    QCOMPARE(clicks, 1);
    QScrollBar bar(Qt::Horizontal);
    bar.setRange(0, 255);
    int changes = 0;
    QObject::connect(&bar, &QScrollBar::valueChanged, [&] { ++changes; });
    bar.setValue(0);
    bar.setValue(128);
    bar.setValue(128);
    QCOMPARE(changes, 1);
}

void TestControls::layoutFontsFindTheirSubstitutes_data()
{
    QTest::addColumn<QString>("family");
    QTest::addColumn<QString>("expected");
    QTest::newRow("Calibri") << "Calibri" << "Carlito";
    QTest::newRow("Microsoft Sans Serif") << "Microsoft Sans Serif" << "Liberation Sans";
    QTest::newRow("Microsoft Sans serif") << "Microsoft Sans serif" << "Liberation Sans";
    QTest::newRow("MS Sans Serif") << "MS Sans Serif" << "Liberation Sans";
    QTest::newRow("Tahoma") << "Tahoma" << "Tahoma";  // fonts-wine's, registered when first asked for
}

void TestControls::layoutFontsFindTheirSubstitutes()
{
    QFETCH(QString, family);
    QFETCH(QString, expected);
    installFontSubstitutions();
    QCOMPARE(QFontInfo(namedFont(family, 9.75)).family(), expected);
}

QTEST_MAIN(TestControls)
#include "tst_controls.moc"
