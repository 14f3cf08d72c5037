// The hit and time read-outs: "##.00" in the player's locale and the captions.
#include "mainwindow/ClockText.h"

#include <QTest>

using namespace tobble;

// Runs hundredths() once for each row that hundredths_data() adds, with the row's own locale
// passed to the formatter, and has texts() compare the captions character by character, spaces
// included.
class TestClockText : public QObject {
    Q_OBJECT
private slots:
    void hundredths_data();
    void hundredths();
    void texts();
};

void TestClockText::hundredths_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("text");
    QTest::newRow("under a second: no leading zero") << 0.5 << "C" << ".50";
    QTest::newRow("zero") << 0.0 << "C" << ".00";
    QTest::newRow("rounds to two places") << 3.456 << "C" << "3.46";
    QTest::newRow("over 100 seconds") << 123.4 << "C" << "123.40";
    // Rounding carries into the whole seconds: .999 becomes 1.00, so 7384 turns into 7385.
    QTest::newRow("hours of play") << 7384.999 << "C" << "7385.00";
    QTest::newRow("negative") << -2.5 << "C" << "-2.50";
    QTest::newRow("negative under a second") << -0.25 << "C" << "-.25";
    QTest::newRow("locale decimal comma") << 12.5 << "de_DE" << "12,50";
    QTest::newRow("locale comma under a second") << 0.75 << "fr_FR" << ",75";
}

void TestClockText::hundredths()
{
    // Name and type must match a column added in hundredths_data(), or the fetch fails at run
    // time.
    QFETCH(double, value);
    QFETCH(QString, locale);
    QFETCH(QString, text);
    QCOMPARE(formatHundredths(value, QLocale(locale)), text);
}

void TestClockText::texts()
{
    QCOMPARE(hitText(0), QStringLiteral("Hit            : 0"));
    QCOMPARE(hitText(1234), QStringLiteral("Hit            : 1234"));
    QCOMPARE(timePrefix(), QStringLiteral("Time         : "));
    // Ends at the colon, without the trailing space of timePrefix().
    QCOMPARE(timeReset(), QStringLiteral("Time         :"));
}

// Creates no application object, so the functions tested here must work without one.
QTEST_APPLESS_MAIN(TestClockText)
#include "tst_clocktext.moc"
