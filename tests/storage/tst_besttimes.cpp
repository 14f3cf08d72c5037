// The records file: damaged or foreign files set aside, never blocking, and records that only
// ever get better when two copies of the game share it.
#include "storage/BestTimes.h"
#include "storage/GameHistory.h"
#include "tests/storage/EarlierFiles.h"
#include "tests/support/Files.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <sys/stat.h>
#include <vector>

using namespace tobble;
using tobble::testing::contentOf;
using tobble::testing::write;

namespace {

}  // namespace

class TestBestTimes : public QObject {
    Q_OBJECT
private slots:
    void damagedFileSetAside_data();
    void damagedFileSetAside();
    void strangeFilesNeverBlock_data();
    void strangeFilesNeverBlock();
    void twoCopiesKeepTheBetter_data();
    void twoCopiesKeepTheBetter();
    void copiesWritingAtOnceLoseNothing_data();
    void copiesWritingAtOnceLoseNothing();
    void failedSaveIsReported();
    void difficultiesKeptApart();
    void dealsFileOfAnotherShapeSetAside_data();
    void dealsFileOfAnotherShapeSetAside();
    void earlierRecordsReadAsTheyWere();
};

void TestBestTimes::damagedFileSetAside_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<int>("kept");  // records still read from it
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
    // of this version but another shape: once read as "no records" and written over
    QTest::newRow("records missing") << QByteArray(R"({"version":1})") << 0;
    QTest::newRow("records misspelt") << QByteArray(R"({"version":1,"recrods":[{"picture":"none","seconds":5,"hits":9}]})") << 0;
    QTest::newRow("records of another type") << QByteArray(R"({"version":1,"records":{"picture":"none"}})") << 0;
    QTest::newRow("second list of another type") << QByteArray(R"({"version":1,"records":[],"withoutHints":5})") << 0;
    // a deal's record has a file of its own: here it would meet the records of games as designed
    QTest::newRow("a deal's record")
        << QByteArray(R"({"version":1,"records":[{"picture":"none","seconds":5,"hits":9,"difficulty":20},)"
                      R"({"picture":"builtin","seconds":30.5,"hits":40}]})")
        << 1;
}

// Fault: a damaged, foreign or over-sized file lost every record at the next win, with no copy
// kept. It is set aside, renamed beside it, what can be read is kept, and a good file follows.
void TestBestTimes::damagedFileSetAside()
{
    QFETCH(QByteArray, content);
    QFETCH(int, kept);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("BestTimes.json"));
    write(path, content);
    BestTimes damaged(path);
    QCOMPARE(int(damaged.records().size()), kept);
    QCOMPARE(damaged.setAsidePath(), path + QStringLiteral(".damaged"));
    QCOMPARE(contentOf(damaged.setAsidePath()), content);
    bool saved = false;
    const BestTimes::Outcome outcome = damaged.add(BestTimes::noPicture(), 42.5, 120, &saved);
    QVERIFY(saved && outcome.first);
    BestTimes reread(path);
    QVERIFY(reread.setAsidePath().isEmpty());
    QCOMPARE(int(reread.records().size()), kept + 1);
    QCOMPARE(reread.records().at(BestTimes::noPicture()).hits, 120);
    QCOMPARE(reread.records().at(BestTimes::noPicture()).seconds, 42.5);
    // a second damaged file does not replace the first one set aside
    write(path, "{{{");
    BestTimes again(path);
    QCOMPARE(again.setAsidePath(), path + QStringLiteral(".damaged-2"));
    QCOMPARE(contentOf(path + QStringLiteral(".damaged")), content);
}

void TestBestTimes::strangeFilesNeverBlock_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("FIFO") << "fifo";
    QTest::newRow("link to /dev/zero") << "zero";
    QTest::newRow("folder") << "folder";
}

// Fault: a FIFO named BestTimes.json kept the window from ever appearing (the read waited for a
// writer), and a link to /dev/zero read on without end. Neither is read; each is set aside.
void TestBestTimes::strangeFilesNeverBlock()
{
    QFETCH(QString, kind);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("BestTimes.json"));
    if (kind == QLatin1String("fifo"))
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    else if (kind == QLatin1String("zero"))
        QVERIFY(QFile::link(QStringLiteral("/dev/zero"), path));
    else
        QVERIFY(QDir().mkdir(path));
    BestTimes strange(path);  // returns at once
    QVERIFY(strange.records().empty());
    QVERIFY(!strange.setAsidePath().isEmpty());
    bool saved = false;
    strange.add(BestTimes::builtInPicture(), 20, 50, &saved);
    QVERIFY(saved);
    QCOMPARE(int(BestTimes(path).records().size()), 1);
}

void TestBestTimes::twoCopiesKeepTheBetter_data()
{
    QTest::addColumn<double>("firstSeconds");
    QTest::addColumn<int>("firstHits");
    QTest::addColumn<double>("secondSeconds");
    QTest::addColumn<int>("secondHits");
    QTest::addColumn<double>("seconds");
    QTest::addColumn<int>("hits");
    QTest::addColumn<bool>("secondAnnounced");
    // the case found in play: the later, worse game replaced the better one
    QTest::newRow("later game worse on both") << 57.39 << 27 << 84.35 << 28 << 57.39 << 27 << false;
    QTest::newRow("later game better on both") << 84.35 << 28 << 57.39 << 27 << 57.39 << 27 << true;
    QTest::newRow("each better at one") << 57.0 << 30 << 60.0 << 27 << 57.0 << 27 << true;
}

// Fault: two copies sharing one settings folder lost records: each wrote back what it had read
// at start. Each copy reads the file again under the lock before it writes.
void TestBestTimes::twoCopiesKeepTheBetter()
{
    QFETCH(double, firstSeconds);
    QFETCH(int, firstHits);
    QFETCH(double, secondSeconds);
    QFETCH(int, secondHits);
    QFETCH(double, seconds);
    QFETCH(int, hits);
    QFETCH(bool, secondAnnounced);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("BestTimes.json"));
    BestTimes copyA(path);
    BestTimes copyB(path);  // both started before either finished a game
    copyA.add(BestTimes::builtInPicture(), firstSeconds, firstHits);
    const BestTimes::Outcome later = copyB.add(BestTimes::builtInPicture(), secondSeconds, secondHits);
    QCOMPARE(later.bestTime || later.fewestHits, secondAnnounced);
    QVERIFY(!later.first);
    const BestTimes::Record kept = BestTimes(path).records().at(BestTimes::builtInPicture());
    QCOMPARE(kept.seconds, seconds);
    QCOMPARE(kept.hits, hits);
    QCOMPARE(copyB.records().at(BestTimes::builtInPicture()).seconds, seconds);
}

void TestBestTimes::copiesWritingAtOnceLoseNothing_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("difficulties");  // copy n plays difficulty 20 * (n % difficulties)
    QTest::newRow("two") << 2 << 1;
    QTest::newRow("sixteen") << 16 << 1;
    QTest::newRow("sixteen, as designed and two deals") << 16 << 3;
}

// Copies of the game finishing at the same moment, as separate processes: every one's record and
// game is in the files afterwards, each under its difficulty. Fault: with eight or more, some
// waited for the lock in vain.
void TestBestTimes::copiesWritingAtOnceLoseNothing()
{
    QFETCH(int, count);
    QFETCH(int, difficulties);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("BestTimes.json"));
    const int kCopies = count;
    const auto difficultyOf = [difficulties](int copy) { return 20 * (copy % difficulties); };
    std::vector<std::unique_ptr<QProcess>> copies;
    for (int i = 0; i < kCopies; ++i) {
        auto p = std::make_unique<QProcess>();
        p->start(QCoreApplication::applicationFilePath(),
                 {QStringLiteral("--copy"), path, QStringLiteral("/pictures/%1.jpg").arg(i),
                  QString::number(difficultyOf(i))});
        QVERIFY(p->waitForStarted());
        copies.push_back(std::move(p));
    }
    for (auto& p : copies)  // all of them write now
        p->write("go\n");
    for (auto& p : copies) {
        QVERIFY(p->waitForFinished(60000));
        QCOMPARE(p->exitCode(), 0);
    }
    const BestTimes records(path);
    for (int i = 0; i < kCopies; ++i)
        QVERIFY2(records.records(difficultyOf(i)).count(QStringLiteral("/pictures/%1.jpg").arg(i)),
                 qPrintable(QString::number(i)));
    int kept = 0;
    for (int difficulty : records.difficulties())
        kept += int(records.records(difficulty).size());
    QCOMPARE(kept, kCopies);
    const std::vector<GameHistory::Game> games = GameHistory(GameHistory::pathBeside(path)).games();
    QCOMPARE(int(games.size()), kCopies);
    for (const GameHistory::Game& game : games)
        QCOMPARE(game.difficulty, difficultyOf(QFileInfo(game.picture).baseName().toInt()));
}

// A write that fails says so and why; the game goes on with its records in memory.
void TestBestTimes::failedSaveIsReported()
{
    QTemporaryDir dir;
    write(dir.filePath(QStringLiteral("notafolder")), "x");
    BestTimes records(dir.filePath(QStringLiteral("notafolder/BestTimes.json")));
    bool saved = true;
    const BestTimes::Outcome outcome = records.add(BestTimes::noPicture(), 10, 20, &saved);
    QVERIFY(outcome.first);
    QVERIFY(!saved);
    QVERIFY(!records.problem().isEmpty());
    QCOMPARE(records.records().at(BestTimes::noPicture()).hits, 20);
}

// A deal's record never meets one of a game as designed, nor one of another difficulty; a deal's
// game leaves the designed records' file as it was, byte for byte, and a designed game the deals'.
void TestBestTimes::difficultiesKeptApart()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("BestTimes.json"));
    const QString picture = BestTimes::builtInPicture();
    BestTimes records(path);
    QCOMPARE(records.dealsPath(), dir.filePath(QStringLiteral("BestTimesByDifficulty.json")));
    records.add(picture, 90, 80);
    const QByteArray designed = contentOf(path);
    bool saved = false;
    QVERIFY(records.add(picture, 120, 100, &saved, 0, 20).first);  // worse, yet the first of its kind
    QVERIFY2(saved, qPrintable(records.problem()));
    const BestTimes::Outcome better = records.add(picture, 40, 30, nullptr, 0, 20);
    QVERIFY(better.bestTime && better.fewestHits);
    QVERIFY(!records.add(picture, 50, 25, nullptr, 2, 20).bestTime);  // fewer hits, with hints
    QVERIFY(records.add(picture, 200, 150, nullptr, 0, 35).first);
    QCOMPARE(contentOf(path), designed);

    const BestTimes back(path);
    QVERIFY(back.setAsidePath().isEmpty());
    QCOMPARE(back.difficulties(), (std::vector<int>{0, 20, 35}));
    QCOMPARE(back.records().at(picture).seconds, 90.0);
    QCOMPARE(back.records().at(picture).hits, 80);
    QCOMPARE(back.records(20).at(picture).seconds, 40.0);
    QCOMPARE(back.records(20).at(picture).hits, 25);
    QVERIFY(back.records(20).at(picture).hitsWithHints);
    QCOMPARE(back.recordsWithoutHints(20).at(picture).hits, 30);
    QCOMPARE(back.records(35).at(picture).seconds, 200.0);
    QVERIFY(back.records(34).empty());

    const QByteArray dealt = contentOf(back.dealsPath());
    BestTimes again(path);
    QVERIFY(again.add(picture, 85, 200).bestTime);
    QCOMPARE(contentOf(back.dealsPath()), dealt);
    QCOMPARE(BestTimes(path).records(20).at(picture).seconds, 40.0);
    // a difficulty no deal has is kept nowhere
    QVERIFY(!again.add(picture, 10, 10, &saved, 0, 65).first);
    QVERIFY(!saved);
    QVERIFY(BestTimes(path).records(65).empty());
}

void TestBestTimes::dealsFileOfAnotherShapeSetAside_data()
{
    QTest::addColumn<QByteArray>("entry");  // beside a good record of difficulty 20
    QTest::newRow("no difficulty") << QByteArray(R"({"picture":"none","seconds":5,"hits":9})");
    QTest::newRow("as designed") << QByteArray(R"({"picture":"none","seconds":5,"hits":9,"difficulty":0})");
    QTest::newRow("beyond the hardest") << QByteArray(R"({"picture":"none","seconds":5,"hits":9,"difficulty":65})");
    QTest::newRow("a fraction") << QByteArray(R"({"picture":"none","seconds":5,"hits":9,"difficulty":20.5})");
    QTest::newRow("as text") << QByteArray(R"({"picture":"none","seconds":5,"hits":9,"difficulty":"20"})");
}

// The deals' file holds deals only: a record it cannot place is no record of the game's, and the
// file is set aside with what could be read kept, as the designed records' file is.
void TestBestTimes::dealsFileOfAnotherShapeSetAside()
{
    QFETCH(QByteArray, entry);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("BestTimes.json"));
    const QString deals = BestTimes::dealsPathOf(path);
    const QByteArray content = R"({"version":1,"records":[)" + entry
                               + R"(,{"picture":"builtin","seconds":30.5,"hits":40,"difficulty":20}]})";
    write(deals, content);
    BestTimes records(path);
    QCOMPARE(records.setAsidePath(), deals + QStringLiteral(".damaged"));
    QCOMPARE(contentOf(records.setAsidePath()), content);
    QCOMPARE(records.difficulties(), (std::vector<int>{20}));
    QCOMPARE(int(records.records(20).size()), 1);
    bool saved = false;
    records.add(BestTimes::noPicture(), 12, 30, &saved, 0, 20);
    QVERIFY(saved);
    QVERIFY(!QFileInfo::exists(path));
    const BestTimes reread(path);
    QVERIFY(reread.setAsidePath().isEmpty());
    QCOMPARE(int(reread.records(20).size()), 2);
}

// A records file as the game wrote it before there were deals reads as it did; a deal's game
// leaves it as it is, and a game as designed writes it back in the shape earlier versions read
// (any other key there, or a record they cannot tell from a designed one, would cost a player
// going back to one of them the records).
void TestBestTimes::earlierRecordsReadAsTheyWere()
{
    QTemporaryDir dir;
    const QString path = testing::earlierFile(dir, QStringLiteral("BestTimes.json"));
    QVERIFY(!path.isEmpty());
    const QByteArray earlier = contentOf(path);
    BestTimes records(path);
    QVERIFY(records.setAsidePath().isEmpty());
    QCOMPARE(records.difficulties(), (std::vector<int>{0}));
    const BestTimes::Record builtIn = records.records().at(BestTimes::builtInPicture());
    QCOMPARE(builtIn.seconds, 71.5);
    QCOMPARE(builtIn.hits, 141);
    QVERIFY(builtIn.timeWithHints && !builtIn.hitsWithHints);
    const BestTimes::Record balloons = records.records().at(QStringLiteral("/home/player/Pictures/balloons.jpg"));
    QCOMPARE(balloons.seconds, 120.75);
    QVERIFY(balloons.timeWithHints && balloons.hitsWithHints);
    QCOMPARE(int(records.recordsWithoutHints().size()), 1);
    QCOMPARE(records.recordsWithoutHints().at(BestTimes::builtInPicture()).seconds, 93.25);

    records.add(BestTimes::builtInPicture(), 60, 100, nullptr, 0, 20);
    QCOMPARE(contentOf(path), earlier);
    QVERIFY(records.add(BestTimes::builtInPicture(), 70, 140).bestTime);
    const QJsonObject written = QJsonDocument::fromJson(contentOf(path)).object();
    QCOMPARE(written.keys(), (QStringList{"records", "version", "withoutHints"}));
    for (const char* list : {"records", "withoutHints"})
        for (const QJsonValue& record : written.value(QLatin1String(list)).toArray())
            QVERIFY2(!record.toObject().contains(QLatin1String("difficulty")), list);
    QCOMPARE(BestTimes(path).records().at(BestTimes::builtInPicture()).seconds, 70.0);
}

// The test program doubles as one copy of the game: --copy FILE PICTURE DIFFICULTY reads the
// records and the history beside them, waits for a line on its standard input, then finishes one
// game.
int main(int argc, char** argv)
{
    if (argc == 5 && QByteArray(argv[1]) == "--copy") {
        QCoreApplication app(argc, argv);
        const QString path = QString::fromLocal8Bit(argv[2]), picture = QString::fromLocal8Bit(argv[3]);
        const int difficulty = QByteArray(argv[4]).toInt();
        BestTimes records(path);
        GameHistory history(GameHistory::pathBeside(path));
        QFile in;
        if (!in.open(stdin, QIODevice::ReadOnly) || in.readLine().isEmpty())
            return 2;
        bool saved = false;
        records.add(picture, 30, 60, &saved, 0, difficulty);
        const bool kept = history.add(
            GameHistory::Game{picture, 30, 60, QDateTime::currentDateTimeUtc(), 0, 0, difficulty, difficulty});
        return saved && kept ? 0 : 1;
    }
    QCoreApplication app(argc, argv);
    TestBestTimes test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_besttimes.moc"
