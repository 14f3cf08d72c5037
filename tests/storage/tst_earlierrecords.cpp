// The records and history earlier versions kept as JSON: read as far as they read, never waited
// on, never renamed or written, each record at its own difficulty.
#include "storage/EarlierRecords.h"
#include "tests/storage/EarlierFiles.h"
#include "tests/support/Files.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>
#include <sys/stat.h>

using namespace tobble;
using tobble::testing::contentOf;
using tobble::testing::write;

class TestEarlierRecords : public QObject {
    Q_OBJECT
private slots:
    void damagedFileReadAsFarAsItReads_data();
    void damagedFileReadAsFarAsItReads();
    void strangeFilesNeverBlock_data();
    void strangeFilesNeverBlock();
    void dealsFileTakesOnlyDeals_data();
    void dealsFileTakesOnlyDeals();
    void earlierFilesReadAsTheyWere();
    void historyKeepsEveryGame();
};

void TestEarlierRecords::damagedFileReadAsFarAsItReads_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<int>("kept");  // records read from it
    QTest::newRow("garbage") << QByteArray("\x01\x02 not json at all {{{") << 0;
    QTest::newRow("empty") << QByteArray() << 0;
    QTest::newRow("array") << QByteArray("[1,2,3]") << 0;
    QTest::newRow("other version") << QByteArray(R"({"version":7,"records":[{"picture":"none","seconds":5,"hits":9}]})") << 0;
    QTest::newRow("cut short") << QByteArray(R"({"version":1,"records":[{"picture":"none","seconds":5,"hi)") << 0;
    QTest::newRow("impossible values")
        << QByteArray(R"({"version":1,"records":[{"picture":"none","seconds":-5,"hits":0},)"
                      R"({"picture":"builtin","seconds":30.5,"hits":40}]})")
        << 1;
    QTest::newRow("spaces only") << QByteArray(2 * 1024 * 1024, ' ') << 0;
    QTest::newRow("records misspelt") << QByteArray(R"({"version":1,"recrods":[{"picture":"none","seconds":5,"hits":9}]})") << 0;
    QTest::newRow("records of another type") << QByteArray(R"({"version":1,"records":{"picture":"none"}})") << 0;
    // a deal's record has a file of its own: here it would meet the records of games as designed
    QTest::newRow("a deal's record")
        << QByteArray(R"({"version":1,"records":[{"picture":"none","seconds":5,"hits":9,"difficulty":20},)"
                      R"({"picture":"builtin","seconds":30.5,"hits":40}]})")
        << 1;
}

// What can be read of a damaged or foreign file is taken; the file stays where it is, as it is.
void TestEarlierRecords::damagedFileReadAsFarAsItReads()
{
    QFETCH(QByteArray, content);
    QFETCH(int, kept);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("BestTimes.json"));
    write(path, content);
    const EarlierRecords earlier = readEarlierRecords(dir.path());
    const auto designed = earlier.all.find(0);
    QCOMPARE(designed == earlier.all.end() ? 0 : int(designed->second.size()), kept);
    QVERIFY(earlier.all.count(20) == 0);
    QCOMPARE(contentOf(path), content);
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("BestTimes.json")});
}

void TestEarlierRecords::strangeFilesNeverBlock_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("FIFO") << "fifo";
    QTest::newRow("link to /dev/zero") << "zero";
    QTest::newRow("folder") << "folder";
}

// Fault: a FIFO named BestTimes.json kept the window from ever appearing (the read waited for a
// writer), and a link to /dev/zero read on without end. Neither is read, nor waited on.
void TestEarlierRecords::strangeFilesNeverBlock()
{
    QFETCH(QString, kind);
    QTemporaryDir dir;
    for (const char* name : {"BestTimes.json", "BestTimesByDifficulty.json", "History.json"}) {
        const QString path = dir.filePath(QLatin1String(name));
        if (kind == QLatin1String("fifo"))
            QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        else if (kind == QLatin1String("zero"))
            QVERIFY(QFile::link(QStringLiteral("/dev/zero"), path));
        else
            QVERIFY(QDir().mkdir(path));
    }
    const EarlierRecords earlier = readEarlierRecords(dir.path());  // returns at once
    QVERIFY(earlier.all.empty() && earlier.withoutHints.empty() && earlier.games.empty());
    QCOMPARE(int(QDir(dir.path()).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot).size()), 3);
}

void TestEarlierRecords::dealsFileTakesOnlyDeals_data()
{
    QTest::addColumn<QByteArray>("entry");  // beside a good record of difficulty 20
    QTest::newRow("no difficulty") << QByteArray(R"({"picture":"none","seconds":5,"hits":9})");
    QTest::newRow("as designed") << QByteArray(R"({"picture":"none","seconds":5,"hits":9,"difficulty":0})");
    QTest::newRow("beyond the hardest") << QByteArray(R"({"picture":"none","seconds":5,"hits":9,"difficulty":65})");
    QTest::newRow("a fraction") << QByteArray(R"({"picture":"none","seconds":5,"hits":9,"difficulty":20.5})");
    QTest::newRow("as text") << QByteArray(R"({"picture":"none","seconds":5,"hits":9,"difficulty":"20"})");
}

// The deals' file holds deals only: a record it cannot place is no record of the game's.
void TestEarlierRecords::dealsFileTakesOnlyDeals()
{
    QFETCH(QByteArray, entry);
    QTemporaryDir dir;
    write(dir.filePath(QStringLiteral("BestTimesByDifficulty.json")),
          R"({"version":1,"records":[)" + entry + R"(,{"picture":"builtin","seconds":30.5,"hits":40,"difficulty":20}]})");
    const EarlierRecords earlier = readEarlierRecords(dir.path());
    QCOMPARE(int(earlier.all.size()), 1);
    QCOMPARE(int(earlier.all.at(20).size()), 1);
    QCOMPARE(earlier.all.at(20).at(records::builtInPicture()).hits, 40);
}

// The files as the game wrote them before there were deals read as they did.
void TestEarlierRecords::earlierFilesReadAsTheyWere()
{
    QTemporaryDir dir;
    QVERIFY(!testing::earlierFile(dir, QStringLiteral("BestTimes.json")).isEmpty());
    QVERIFY(!testing::earlierFile(dir, QStringLiteral("History.json")).isEmpty());
    const EarlierRecords earlier = readEarlierRecords(dir.path());
    QCOMPARE(int(earlier.all.size()), 1);
    const records::Record builtIn = earlier.all.at(0).at(records::builtInPicture());
    QCOMPARE(builtIn.seconds, 71.5);
    QCOMPARE(builtIn.hits, 141);
    QVERIFY(builtIn.timeWithHints && !builtIn.hitsWithHints);
    const records::Record balloons = earlier.all.at(0).at(QStringLiteral("/home/player/Pictures/balloons.jpg"));
    QCOMPARE(balloons.seconds, 120.75);
    QVERIFY(balloons.timeWithHints && balloons.hitsWithHints);
    QCOMPARE(int(earlier.withoutHints.at(0).size()), 1);
    QCOMPARE(earlier.withoutHints.at(0).at(records::builtInPicture()).seconds, 93.25);
    QCOMPARE(int(earlier.games.size()), 2);
    const records::Game first = earlier.games.front();
    QCOMPARE(first.picture, records::builtInPicture());
    QCOMPARE(first.hits, 141);
    QCOMPARE(first.undos, 3);
    QCOMPARE(first.difficulty, 0);  // dealt as designed, its shortest solution unknown
    QCOMPARE(first.shortest, 0);
    QCOMPARE(first.finished, QDateTime::fromString(QStringLiteral("2026-05-28T20:26:40.123Z"), Qt::ISODateWithMs));
    QCOMPARE(earlier.games.back().hints, 2);
}

// Fault: two games alike in all but their deal were read as one, and one was lost. Every game the
// history holds is taken, oldest first; one that cannot be a game is left out.
void TestEarlierRecords::historyKeepsEveryGame()
{
    QTemporaryDir dir;
    const QByteArray games =
        R"({"version":1,"games":[)"
        R"({"picture":"builtin","seconds":50,"hits":80,"finished":"2026-06-01T10:00:00.000Z","hints":0,"undos":0,"difficulty":30,"shortest":30},)"
        R"({"picture":"builtin","seconds":50,"hits":80,"finished":"2026-06-01T10:00:00.000Z","hints":0,"undos":0,"difficulty":10,"shortest":10},)"
        R"({"picture":"builtin","seconds":40,"hits":60,"finished":"2026-05-01T10:00:00.000Z","hints":1,"undos":2,"restarts":1,"redos":3},)"
        R"({"picture":"builtin","seconds":-1,"hits":60,"finished":"2026-05-01T10:00:00.000Z","hints":0,"undos":0},)"
        R"({"picture":"builtin","seconds":40,"hits":60,"finished":"2026-05-01T10:00:00.000Z","hints":0,"undos":0,"difficulty":65}]})";
    write(dir.filePath(QStringLiteral("History.json")), games);
    const EarlierRecords earlier = readEarlierRecords(dir.path());
    QCOMPARE(int(earlier.games.size()), 3);
    QCOMPARE(earlier.games[0].restarts, 1);
    QCOMPARE(earlier.games[0].redos, 3);
    QCOMPARE(earlier.games[1].difficulty + earlier.games[2].difficulty, 40);
    QCOMPARE(contentOf(dir.filePath(QStringLiteral("History.json"))), games);
}

QTEST_GUILESS_MAIN(TestEarlierRecords)
#include "tst_earlierrecords.moc"
