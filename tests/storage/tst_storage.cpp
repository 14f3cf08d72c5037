// The settings store: defaults, round trips, the folder it lives in, and writes that fail or succeed honestly.
#include "storage/SettingsStore.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <sys/stat.h>

using namespace tobble;

class TestStorage : public QObject {
    Q_OBJECT
private slots:
    void settingsMissingGivesDefault();
    void settingsRoundTripKeepsCaseAndText();
    void settingsPersistAcrossStores();
    void settingsDefaultFolderFollowsXdg();
    void settingsUnwritableFolderDoesNotStopTheGame();
    void settingsSaveReportsItsOwnResult_data();
    void settingsSaveReportsItsOwnResult();
    void settingsNotAnOrdinaryFile_data();
    void settingsNotAnOrdinaryFile();
    void settingsReadAfresh();
};

void TestStorage::settingsMissingGivesDefault()
{
    QTemporaryDir dir;
    SettingsStore store(dir.path());
    QCOMPARE(store.read("V15Uzediz", "Color", "Red", "0"), QStringLiteral("0"));
    QCOMPARE(store.read("V15Uzediz", "Dir", "001", "/home"), QStringLiteral("/home"));
    QVERIFY(!QFile::exists(store.filePath("V15Uzediz")));  // reading writes nothing
}

void TestStorage::settingsRoundTripKeepsCaseAndText()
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

void TestStorage::settingsPersistAcrossStores()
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

void TestStorage::settingsDefaultFolderFollowsXdg()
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
void TestStorage::settingsUnwritableFolderDoesNotStopTheGame()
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

void TestStorage::settingsSaveReportsItsOwnResult_data()
{
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<bool>("folderBlocked");
    QTest::addColumn<bool>("saved");
    QTest::newRow("a clean file") << QByteArray("[Color]\nRed=1\n") << false << true;
    QTest::newRow("a byte-order mark") << QByteArray("\xEF\xBB\xBF[Color]\nRed=1\n") << false << true;
    QTest::newRow("garbage") << QByteArray("[Col\x01or\n=\n[[[\xFF\xFE junk \\\n") << false << true;
    QTest::newRow("half a section header") << QByteArray("[Dir\n001=/tmp\n") << false << true;
    QTest::newRow("no file") << QByteArray() << false << true;
    QTest::newRow("a file where the folder should be") << QByteArray() << true << false;
}

// Fault: after any earlier error (a malformed file was enough) every later save reported
// failure, although the file was written; each save now reports its own result.
void TestStorage::settingsSaveReportsItsOwnResult()
{
    QFETCH(QByteArray, before);
    QFETCH(bool, folderBlocked);
    QFETCH(bool, saved);
    QTemporaryDir dir;
    SettingsStore store(dir.path());
    const QString path = store.filePath("V15Uzediz");
    QFile blocker(dir.filePath("V15Uzediz"));
    if (folderBlocked) {
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
    } else if (!before.isEmpty()) {
        QVERIFY(QDir(dir.path()).mkpath("V15Uzediz"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(before);
        file.close();
    }
    store.read("V15Uzediz", "Color", "Red", "0");  // the dialog reads before it writes
    store.write("V15Uzediz", "Color", "Green", "128");
    QCOMPARE(store.sync("V15Uzediz"), saved);
    QCOMPARE(store.problem("V15Uzediz").isEmpty(), saved);
    QCOMPARE(store.read("V15Uzediz", "Color", "Green", "0"), QStringLiteral("128"));  // kept for the run
    if (saved) {
        QCOMPARE(SettingsStore(dir.path()).read("V15Uzediz", "Color", "Green", "0"), QStringLiteral("128"));
        return;
    }
    QVERIFY(store.problem("V15Uzediz").contains(dir.filePath("V15Uzediz")));
    // Once the folder can be made, the next save goes through and says so.
    QVERIFY(blocker.remove());
    store.write("V15Uzediz", "Color", "Blue", "7");
    QVERIFY(store.sync("V15Uzediz"));
    QVERIFY(store.problem("V15Uzediz").isEmpty());
    SettingsStore again(dir.path());
    QCOMPARE(again.read("V15Uzediz", "Color", "Green", "0"), QStringLiteral("128"));
    QCOMPARE(again.read("V15Uzediz", "Color", "Blue", "0"), QStringLiteral("7"));
}

void TestStorage::settingsNotAnOrdinaryFile_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("a FIFO") << "fifo";
    QTest::newRow("a folder") << "folder";
}

// Fault: a FIFO where the settings file should be blocked the game forever as it was read.
// Such a path is never opened: reads give the defaults, saves fail and say why.
void TestStorage::settingsNotAnOrdinaryFile()
{
    QFETCH(QString, kind);
    QTemporaryDir dir;
    SettingsStore store(dir.path());
    const QString path = store.filePath("V15Uzediz");
    QVERIFY(QDir(dir.path()).mkpath("V15Uzediz"));
    if (kind == "fifo")
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    else
        QVERIFY(QDir().mkpath(path));
    QCOMPARE(store.read("V15Uzediz", "Color", "Red", "0"), QStringLiteral("0"));
    QVERIFY(store.problem("V15Uzediz").contains(QStringLiteral("not an ordinary file")));
    store.write("V15Uzediz", "Color", "Red", "9");
    QVERIFY(!store.sync("V15Uzediz"));
    QCOMPARE(store.read("V15Uzediz", "Color", "Red", "0"), QStringLiteral("9"));  // the run keeps the choice
    QCOMPARE(QFileInfo(path).isFile(), false);  // left as it was
}

// Fault: each run kept one cached settings object, so a value another running copy saved
// was never seen; every read looks at the file as it is now.
void TestStorage::settingsReadAfresh()
{
    QTemporaryDir dir;
    SettingsStore mine(dir.path());
    mine.write("V15Uzediz", "Color", "Red", "1");
    QVERIFY(mine.sync("V15Uzediz"));
    QCOMPARE(mine.read("V15Uzediz", "Color", "Red", "0"), QStringLiteral("1"));
    // Another copy of the game rewrites the file.
    QFile file(mine.filePath("V15Uzediz"));
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write("[Color]\nRed=200\nGreen=3\n");
    file.close();
    QCOMPARE(mine.read("V15Uzediz", "Color", "Red", "0"), QStringLiteral("200"));
    QCOMPARE(mine.read("V15Uzediz", "Color", "Green", "0"), QStringLiteral("3"));
}

QTEST_MAIN(TestStorage)
#include "tst_storage.moc"
