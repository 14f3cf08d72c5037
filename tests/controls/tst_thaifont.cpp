// The picture dialog's Thai tooltip is drawn with real Thai letters, not empty boxes.
#include "controls/Fonts.h"

#include <QGlyphRun>
#include <QGuiApplication>
#include <QRawFont>
#include <QTest>
#include <QTextLayout>

using namespace tobble;

class TestThaiFont : public QObject {
    Q_OBJECT
private slots:
    void thaiTooltipHasAGlyphForEveryLetter_data();
    void thaiTooltipHasAGlyphForEveryLetter();
};

void TestThaiFont::thaiTooltipHasAGlyphForEveryLetter_data()
{
    QTest::addColumn<QString>("family");
    QTest::addColumn<double>("points");
    // The tooltip takes the application's font; the dialog's sample text uses Tahoma.
    QTest::newRow("dialog font") << QStringLiteral("Microsoft Sans Serif") << 8.25;
    QTest::newRow("Tahoma") << QStringLiteral("Tahoma") << 9.75;
}

void TestThaiFont::thaiTooltipHasAGlyphForEveryLetter()
{
    // Fails when no installed font covers Thai (the set-up script installs a TLWG font):
    // glyph 0 is the font's "missing" box.
    QFETCH(QString, family);
    QFETCH(double, points);
    const QString tooltip = QStringLiteral("คลิกเพื่อเปลี่ยนรูป");
    QTextLayout layout(tooltip, namedFont(family, points));
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();

    int glyphs = 0;
    QStringList families;
    for (const QGlyphRun& run : layout.glyphRuns()) {
        families << run.rawFont().familyName();
        for (quint32 index : run.glyphIndexes()) {
            QVERIFY2(index != 0, qPrintable("a box in " + run.rawFont().familyName()));
            ++glyphs;
        }
    }
    QVERIFY(glyphs > 0);
    qInfo("Thai drawn with %s", qPrintable(families.join(", ")));
}

QTEST_MAIN(TestThaiFont)
#include "tst_thaifont.moc"
