// The service layer: twips, virtual-time timers, the settings store and the message box.
#include "platform/Dialogs.h"
#include "platform/Fonts.h"
#include "platform/SettingsStore.h"
#include "platform/Twips.h"
#include "tests/support/ManualScheduler.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QFontInfo>
#include <QMessageBox>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

using namespace tobble;
using namespace tobble::testing;

class TestPlatform : public QObject {
    Q_OBJECT
private slots:
    void twips_data();
    void twips();

    void timerTicksEveryInterval();
    void timerRestartsWhenEnabledOrChanged();
    void timerZeroIntervalNeverTicks();
    void timersFireInDueOrder();
    void handlerCanRearmItsOwnTimer();

    void settingsMissingGivesDefault();
    void settingsRoundTripKeepsCaseAndText();
    void settingsPersistAcrossStores();
    void settingsDefaultFolderFollowsXdg();
    void settingsUnwritableFolderDoesNotStopTheGame();

    void valueFromCodeRaisesChangeOnlyOnChange();

    void messageBoxTitleAndAnswers_data();
    void messageBoxTitleAndAnswers();

    void layoutFontsFindTheirSubstitutes_data();
    void layoutFontsFindTheirSubstitutes();
};

void TestPlatform::twips_data()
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

void TestPlatform::twips()
{
    QFETCH(double, twips);
    QFETCH(int, pixels);
    QCOMPARE(twipsToPx(twips), pixels);
    QCOMPARE(pxToTwips(pixels) / 15, double(pixels));
}

void TestPlatform::timerTicksEveryInterval()
{
    ManualScheduler s;
    auto t = s.createTimer();
    int ticks = 0;
    t->onTick = [&] { ++ticks; };
    t->setInterval(100);
    s.advance(1000);
    QCOMPARE(ticks, 0);  // not enabled
    t->setEnabled(true);
    s.advance(99);
    QCOMPARE(ticks, 0);
    s.advance(1);
    QCOMPARE(ticks, 1);
    s.advance(250);
    QCOMPARE(ticks, 3);
    t->setEnabled(false);
    s.advance(1000);
    QCOMPARE(ticks, 3);
}

void TestPlatform::timerRestartsWhenEnabledOrChanged()
{
    ManualScheduler s;
    auto t = s.createTimer();
    int ticks = 0;
    t->onTick = [&] { ++ticks; };
    t->setInterval(180);
    t->setEnabled(true);
    s.advance(100);
    t->setEnabled(true);  // enabling again restarts the count
    s.advance(100);
    QCOMPARE(ticks, 0);
    s.advance(80);
    QCOMPARE(ticks, 1);
    s.advance(100);
    t->setInterval(50);  // a new interval restarts it too
    s.advance(49);
    QCOMPARE(ticks, 1);
    s.advance(1);
    QCOMPARE(ticks, 2);
}

void TestPlatform::timerZeroIntervalNeverTicks()
{
    ManualScheduler s;
    auto t = s.createTimer();
    int ticks = 0;
    t->onTick = [&] { ++ticks; };
    t->setEnabled(true);
    s.advance(10000);
    QCOMPARE(ticks, 0);
}

void TestPlatform::timersFireInDueOrder()
{
    ManualScheduler s;
    auto a = s.createTimer();
    auto b = s.createTimer();
    QStringList order;
    a->onTick = [&] { order << QStringLiteral("a@%1").arg(s.now()); };
    b->onTick = [&] { order << QStringLiteral("b@%1").arg(s.now()); };
    a->setInterval(30);
    b->setInterval(20);
    a->setEnabled(true);
    b->setEnabled(true);
    s.advance(60);
    QCOMPARE(order, (QStringList{"b@20", "a@30", "b@40", "a@60", "b@60"}));
}

void TestPlatform::handlerCanRearmItsOwnTimer()
{
    ManualScheduler s;
    auto t = s.createTimer();
    QList<qint64> at;
    t->onTick = [&] {
        at << s.now();
        t->setEnabled(false);
        t->setInterval(at.size() % 2 ? 10 : 50);
        t->setEnabled(true);
    };
    t->setInterval(1);
    t->setEnabled(true);
    s.advance(200);
    QCOMPARE(at, (QList<qint64>{1, 11, 61, 71, 121, 131, 181, 191}));
}

void TestPlatform::settingsMissingGivesDefault()
{
    QTemporaryDir dir;
    SettingsStore store(dir.path());
    QCOMPARE(store.read("V15Uzediz", "Color", "Red", "0"), QStringLiteral("0"));
    QCOMPARE(store.read("V15Uzediz", "Dir", "001", "/home"), QStringLiteral("/home"));
    QVERIFY(!QFile::exists(store.filePath("V15Uzediz")));  // reading writes nothing
}

void TestPlatform::settingsRoundTripKeepsCaseAndText()
{
    QTemporaryDir dir;
    SettingsStore store(dir.path());
    store.write("V15Uzediz", "file", "001", "/home/player/My Pictures");
    store.write("V15Uzediz", "STREACH", "001", "1");
    store.write("V15Uzediz", "Color", "Red", "255");
    store.write("V15Uzediz", "OldFilename", "001", QStringLiteral("/home/player/ภาพ, one; two=three.jpg"));
    QVERIFY(store.sync("V15Uzediz"));
    QCOMPARE(store.filePath("V15Uzediz"), dir.path() + "/V15Uzediz/V15Uzediz.ini");
    QFile file(store.filePath("V15Uzediz"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray ini = file.readAll();
    QVERIFY(ini.contains("[STREACH]"));
    QVERIFY(ini.contains("[file]"));
    QVERIFY(ini.contains("[Color]\nRed=255"));
    QCOMPARE(store.read("V15Uzediz", "STREACH", "001"), QStringLiteral("1"));
    QCOMPARE(store.read("V15Uzediz", "streach", "001", "missing"), QStringLiteral("missing"));
    QCOMPARE(store.read("V15Uzediz", "OldFilename", "001"), QStringLiteral("/home/player/ภาพ, one; two=three.jpg"));
}

void TestPlatform::settingsPersistAcrossStores()
{
    QTemporaryDir dir;
    {
        SettingsStore store(dir.path());
        store.write("V15Uzediz", "Color", "Green", "128");
        QVERIFY(store.sync("V15Uzediz"));
    }
    SettingsStore again(dir.path());
    QCOMPARE(again.read("V15Uzediz", "Color", "Green", "0"), QStringLiteral("128"));
}

void TestPlatform::settingsDefaultFolderFollowsXdg()
{
    const QByteArray saved = qgetenv("XDG_CONFIG_HOME");
    qputenv("XDG_CONFIG_HOME", "/tmp/tobble-xdg");
    QCOMPARE(SettingsStore::defaultFolder(), QStringLiteral("/tmp/tobble-xdg"));
    qunsetenv("XDG_CONFIG_HOME");
    QCOMPARE(SettingsStore::defaultFolder(), QDir::homePath() + "/.config");
    if (!saved.isEmpty())
        qputenv("XDG_CONFIG_HOME", saved);
}

// A folder that cannot hold the file (here: a plain file stands where the folder should be)
// makes sync report failure; nothing throws and reads still answer.
void TestPlatform::settingsUnwritableFolderDoesNotStopTheGame()
{
    QTemporaryDir dir;
    QFile blocker(dir.filePath("config"));
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    SettingsStore store(dir.filePath("config"));
    store.write("V15Uzediz", "Color", "Red", "10");
    QVERIFY(!store.sync("V15Uzediz"));
    QCOMPARE(store.read("V15Uzediz", "Color", "Blue", "0"), QStringLiteral("0"));
}

// The windows rely on this: a value set from code raises the change handler at once, and
// only when the value really changes.
void TestPlatform::valueFromCodeRaisesChangeOnlyOnChange()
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

void TestPlatform::messageBoxTitleAndAnswers_data()
{
    QTest::addColumn<bool>("okCancel");
    QTest::addColumn<QString>("press");
    QTest::addColumn<int>("result");
    QTest::newRow("OK/Cancel, OK") << true << "ok" << 1;
    QTest::newRow("OK/Cancel, Cancel") << true << "cancel" << 2;
    QTest::newRow("OK/Cancel, Escape") << true << "escape" << 2;
    QTest::newRow("OK only, Escape still OK") << false << "escape" << 1;
}

void TestPlatform::messageBoxTitleAndAnswers()
{
    QFETCH(bool, okCancel);
    QFETCH(QString, press);
    QFETCH(int, result);
    QString title;
    bool information = false;
    // Answer the box from inside its own nested loop, as a player would.
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        QVERIFY(box);
        title = box->windowTitle();
        information = box->icon() == QMessageBox::Information;
        if (press == "escape")
            QTest::keyClick(box, Qt::Key_Escape);
        else
            box->button(press == "ok" ? QMessageBox::Ok : QMessageBox::Cancel)->click();
    });
    QtMessageBox service;
    Message message{QStringLiteral("Do you want to new game ?"), okCancel ? MsgButtons::OkCancel : MsgButtons::Ok};
    message.informationIcon = !okCancel;
    QCOMPARE(service.show(nullptr, message), result);
    QCOMPARE(title, QStringLiteral("Tobble"));
    QCOMPARE(information, !okCancel);
}

void TestPlatform::layoutFontsFindTheirSubstitutes_data()
{
    QTest::addColumn<QString>("family");
    QTest::addColumn<QString>("expected");
    QTest::newRow("Calibri") << "Calibri" << "Carlito";
    QTest::newRow("Microsoft Sans Serif") << "Microsoft Sans Serif" << "Liberation Sans";
    QTest::newRow("Microsoft Sans serif") << "Microsoft Sans serif" << "Liberation Sans";
    QTest::newRow("MS Sans Serif") << "MS Sans Serif" << "Liberation Sans";
    QTest::newRow("Tahoma") << "Tahoma" << "Tahoma";  // fonts-wine's, registered at start
}

void TestPlatform::layoutFontsFindTheirSubstitutes()
{
    QFETCH(QString, family);
    QFETCH(QString, expected);
    installFontSubstitutions();
    QCOMPARE(QFontInfo(namedFont(family, 9.75)).family(), expected);
}

QTEST_MAIN(TestPlatform)
#include "tst_platform.moc"
