// The records database: the earlier files taken in once and left as they were, a damaged or newer
// database set aside, records that only get better, every game kept, many copies writing at once,
// a copy killed while it writes, and the limits that keep the player's folder from filling.
#include "storage/RecordsDatabase.h"
#include "tests/storage/EarlierFiles.h"
#include "tests/support/Files.h"
#include "tests/support/NoOverride.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>
#include <csignal>
#include <cstring>
#include <sqlite3.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <vector>

using namespace tobble;
using tobble::testing::contentOf;
using tobble::testing::write;

namespace {

QDateTime at(qint64 msecs)
{
    return QDateTime::fromMSecsSinceEpoch(msecs, Qt::UTC);
}

records::Game game(const QString& picture, double seconds, int hits, int hints = 0, int difficulty = 0,
                   qint64 finished = 1767225600000)
{
    return records::Game{picture, seconds, hits, at(finished), hints, 0, difficulty, difficulty, 0, 0};
}

// What SQLite itself says of a database file: "ok" when it is whole.
QString integrityOf(const QString& path)
{
    sqlite3* db = nullptr;
    QString answer;
    if (sqlite3_open_v2(QFile::encodeName(path).constData(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* s = nullptr;
        if (sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &s, nullptr) == SQLITE_OK && sqlite3_step(s) == SQLITE_ROW)
            answer = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(s, 0)));
        sqlite3_finalize(s);
    }
    sqlite3_close(db);
    return answer;
}

// A database file of another program, or of a newer version of the game.
void makeForeignDatabase(const QString& path, const char* sql)
{
    sqlite3* db = nullptr;
    QCOMPARE(sqlite3_open(QFile::encodeName(path).constData(), &db), SQLITE_OK);
    QCOMPARE(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(db);
}

// The copies of the game the concurrency tests start: this program, asked to write.
constexpr const char* kWriterArgument = "--write-games";

int writeGames(const QString& folder, int copy, int games)
{
    RecordsDatabase db(folder);
    for (int n = 0; n < games; ++n) {
        // Every copy's games differ; copy 7's second game is the fastest, copy 11's the fewest hits.
        const double seconds = copy == 7 && n == 1 ? 10.0 : 100.0 + copy + n;
        const int hits = copy == 11 && n == 1 ? 20 : 200 + copy + n;
        if (!db.add(game(QStringLiteral("builtin"), seconds, hits, 0, 0, 1767225600000 + copy * 1000 + n))) {
            std::fprintf(stderr, "%s\n", qPrintable(db.problem()));
            return 1;
        }
        std::printf("%d\n", n + 1);  // this game is on the disk
        std::fflush(stdout);
    }
    return 0;
}

}  // namespace

class TestRecords : public QObject {
    Q_OBJECT
private slots:
    void earlierFilesTakenInOnce();
    void damagedEarlierFileTakenInAsFarAsItReads();
    void farFutureStampTakenAsNow();
    void unusableDatabaseSetAside_data();
    void unusableDatabaseSetAside();
    void recordOnlyGetsBetter_data();
    void recordOnlyGetsBetter();
    void gamesAlikeButForTheirDealBothKept();
    void copiesFinishingAtOnceLoseNothing();
    void killedWhileWritingLosesAtMostThatGame();
    void limitsKept();
    void fullFileMakesRoom();
    void troubleLeavesTheDatabaseAsItIs_data();
    void troubleLeavesTheDatabaseAsItIs();
    void fullDiskSaysSo();
};

// Every record and game of the earlier files is there after, the files byte for byte as they were,
// and a second start takes nothing in again.
void TestRecords::earlierFilesTakenInOnce()
{
    QTemporaryDir dir;
    const QString best = testing::earlierFile(dir, QStringLiteral("BestTimes.json"));
    const QString history = testing::earlierFile(dir, QStringLiteral("History.json"));
    const QString deals = dir.filePath(QStringLiteral("BestTimesByDifficulty.json"));
    write(deals, R"({"version":1,"records":[{"picture":"builtin","seconds":30.5,"hits":25,"difficulty":20,)"
                 R"("played":"2026-12-20T10:00:00.000Z"}],"withoutHints":[]})");
    QVERIFY(!best.isEmpty() && !history.isEmpty());
    const QByteArray before[] = {contentOf(best), contentOf(history), contentOf(deals)};
    {
        RecordsDatabase db(dir.path());
        QVERIFY2(db.open(), qPrintable(db.problem()));
        const auto designed = db.records(0);
        QCOMPARE(int(designed.size()), 2);
        const records::Record balloons = designed.at(QStringLiteral("/home/player/Pictures/balloons.jpg"));
        QCOMPARE(balloons.seconds, 120.75);
        QCOMPARE(balloons.hits, 201);
        QVERIFY(balloons.timeWithHints && balloons.hitsWithHints);
        const records::Record builtIn = designed.at(QStringLiteral("builtin"));
        QCOMPARE(builtIn.seconds, 71.5);
        QVERIFY(builtIn.timeWithHints && !builtIn.hitsWithHints);
        QCOMPARE(builtIn.played, QDateTime::fromString(QStringLiteral("2026-12-17T10:55:53.406Z"), Qt::ISODateWithMs)
                                     .toMSecsSinceEpoch());
        const auto plain = db.records(0, true);
        QCOMPARE(int(plain.size()), 1);
        QCOMPARE(plain.at(QStringLiteral("builtin")).seconds, 93.25);
        QCOMPARE(db.records(20).at(QStringLiteral("builtin")).hits, 25);
        const std::vector<records::Game> games = db.games();
        QCOMPARE(int(games.size()), 2);
        QCOMPARE(games[0].undos, 3);
        QCOMPARE(games[1].hints, 2);
        QCOMPARE(games[1].finished, QDateTime::fromString(QStringLiteral("2026-05-28T20:36:40.456Z"), Qt::ISODateWithMs));
        QVERIFY(db.add(game(QStringLiteral("builtin"), 60, 300)));
    }
    QCOMPARE(contentOf(best), before[0]);
    QCOMPARE(contentOf(history), before[1]);
    QCOMPARE(contentOf(deals), before[2]);
    RecordsDatabase again(dir.path());
    QCOMPARE(int(again.games().size()), 3);
    QCOMPARE(again.records(0).at(QStringLiteral("builtin")).seconds, 60.0);
    QVERIFY(again.setAsidePath().isEmpty());
}

// A damaged earlier file gives what it can, and stays where it was as it was.
void TestRecords::damagedEarlierFileTakenInAsFarAsItReads()
{
    QTemporaryDir dir;
    const QString best = dir.filePath(QStringLiteral("BestTimes.json"));
    // one record that cannot be a game's, and two records of one picture: the better of each stays
    const QByteArray bytes = R"({"version":1,"records":[{"picture":"a.jpg","seconds":-4,"hits":9},)"
                             R"({"picture":"b.jpg","seconds":50,"hits":90},{"picture":"b.jpg","seconds":70,"hits":80}]})";
    write(best, bytes);
    const QString history = dir.filePath(QStringLiteral("History.json"));
    write(history, "{ cut sh");
    RecordsDatabase db(dir.path());
    const auto records = db.records(0);
    QCOMPARE(int(records.size()), 1);
    QCOMPARE(records.at(QStringLiteral("b.jpg")).seconds, 50.0);
    QCOMPARE(records.at(QStringLiteral("b.jpg")).hits, 80);
    QVERIFY(db.games().empty());
    QCOMPARE(contentOf(best), bytes);
    QCOMPARE(contentOf(history), QByteArray("{ cut sh"));
    QVERIFY(!QFileInfo::exists(best + QStringLiteral(".damaged")));
}

// Fault: a record played "9999-12-31" made every later write of the file unreadable, and put its
// picture last to give way for ever. It counts as played when it was taken in.
void TestRecords::farFutureStampTakenAsNow()
{
    QTemporaryDir dir;
    write(dir.filePath(QStringLiteral("BestTimes.json")),
          R"({"version":1,"records":[{"picture":"far.jpg","seconds":50,"hits":90,"played":"9999-12-31T23:59:59.999Z"}]})");
    const qint64 before = QDateTime::currentMSecsSinceEpoch();
    RecordsDatabase db(dir.path());
    const qint64 played = db.records(0).at(QStringLiteral("far.jpg")).played;
    QVERIFY(played >= before && played <= QDateTime::currentMSecsSinceEpoch());
    QVERIFY(db.add(game(QStringLiteral("next.jpg"), 40, 80)));
    QVERIFY(db.records(0).at(QStringLiteral("next.jpg")).played > played);
    QCOMPARE(integrityOf(db.path()), QStringLiteral("ok"));
}

void TestRecords::unusableDatabaseSetAside_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("garbage") << "garbage";
    QTest::newRow("cut short") << "cut";
    QTest::newRow("another program's") << "foreign";
    QTest::newRow("a newer version's") << "newer";
    QTest::newRow("a folder") << "folder";
    QTest::newRow("a FIFO") << "fifo";
}

// A database that cannot be the game's is renamed beside it, never deleted, and a new one made.
void TestRecords::unusableDatabaseSetAside()
{
    QFETCH(QString, kind);
    QTemporaryDir dir;
    const QString path = dir.filePath(RecordsDatabase::fileName());
    if (kind == QLatin1String("garbage")) {
        write(path, QByteArray(8192, 'x'));
    } else if (kind == QLatin1String("cut")) {
        {
            RecordsDatabase db(dir.path());
            for (int n = 0; n < 200; ++n)
                QVERIFY(db.add(game(QStringLiteral("/p/%1.jpg").arg(n), 50 + n, 90)));
        }
        QByteArray whole = contentOf(path);
        QVERIFY(whole.size() > 8192);
        whole.truncate(4096 + 100);
        whole.replace(200, 100, QByteArray(100, '\xff'));
        write(path, whole);
        QFile::remove(path + QStringLiteral("-wal"));
        QFile::remove(path + QStringLiteral("-shm"));
    } else if (kind == QLatin1String("foreign")) {
        makeForeignDatabase(path, "CREATE TABLE notes(text TEXT); INSERT INTO notes VALUES('mine');");
    } else if (kind == QLatin1String("newer")) {
        makeForeignDatabase(path, "PRAGMA application_id = 1413632084; PRAGMA user_version = 2; CREATE TABLE later(x);");
    } else if (kind == QLatin1String("folder")) {
        QVERIFY(QDir().mkpath(path));
    } else {
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    }
    const QByteArray before = QFileInfo(path).isFile() ? contentOf(path) : QByteArray();
    RecordsDatabase db(dir.path());
    const auto added = db.add(game(QStringLiteral("builtin"), 42, 99));
    QVERIFY2(added.has_value(), qPrintable(db.problem()));
    QVERIFY(added->first);
    QCOMPARE(db.setAsidePath(), path + QStringLiteral(".damaged"));
    if (!before.isEmpty())
        QCOMPARE(contentOf(db.setAsidePath()), before);
    QCOMPARE(int(db.games().size()), 1);
    QCOMPARE(integrityOf(path), QStringLiteral("ok"));
}

void TestRecords::recordOnlyGetsBetter_data()
{
    QTest::addColumn<QList<QList<int>>>("games");  // seconds, hits, hints of each game in turn
    QTest::addColumn<QList<int>>("record");        // seconds, hits, time with hints, hits with hints
    QTest::addColumn<QList<int>>("withoutHints");  // seconds, hits; empty when there is none
    QTest::newRow("one game") << QList<QList<int>>{{60, 100, 0}} << QList<int>{60, 100, 0, 0} << QList<int>{60, 100};
    QTest::newRow("a worse game keeps the record")
        << QList<QList<int>>{{60, 100, 0}, {70, 120, 0}} << QList<int>{60, 100, 0, 0} << QList<int>{60, 100};
    QTest::newRow("faster, more hits") << QList<QList<int>>{{60, 100, 0}, {50, 120, 0}} << QList<int>{50, 100, 0, 0}
                                       << QList<int>{50, 100};
    QTest::newRow("better with hints, marked and kept apart")
        << QList<QList<int>>{{60, 100, 0}, {40, 90, 2}} << QList<int>{40, 90, 1, 1} << QList<int>{60, 100};
    QTest::newRow("only with hints") << QList<QList<int>>{{40, 90, 1}} << QList<int>{40, 90, 1, 1} << QList<int>{};
    QTest::newRow("hinted first, then a plain fewer hits")
        << QList<QList<int>>{{40, 90, 1}, {55, 80, 0}} << QList<int>{40, 80, 1, 0} << QList<int>{55, 80};
}

void TestRecords::recordOnlyGetsBetter()
{
    QFETCH(QList<QList<int>>, games);
    QFETCH(QList<int>, record);
    QFETCH(QList<int>, withoutHints);
    QTemporaryDir dir;
    RecordsDatabase db(dir.path());
    for (const QList<int>& g : games)
        QVERIFY2(db.add(game(QStringLiteral("p.jpg"), g[0], g[1], g[2], 12)), qPrintable(db.problem()));
    const records::Record r = db.records(12).at(QStringLiteral("p.jpg"));
    QCOMPARE((QList<int>{int(r.seconds), r.hits, int(r.timeWithHints), int(r.hitsWithHints)}), record);
    const auto plain = db.records(12, true);
    QCOMPARE(plain.empty(), withoutHints.isEmpty());
    if (!plain.empty())
        QCOMPARE((QList<int>{int(plain.at(QStringLiteral("p.jpg")).seconds), plain.at(QStringLiteral("p.jpg")).hits}),
                 withoutHints);
    QVERIFY(db.records(0).empty());  // a deal's records are its difficulty's only
}

// Fault: two games alike in all but their deal were taken for one, and one was lost.
void TestRecords::gamesAlikeButForTheirDealBothKept()
{
    QTemporaryDir dir;
    RecordsDatabase db(dir.path());
    QVERIFY(db.add(game(QStringLiteral("builtin"), 50, 80, 0, 10)));
    QVERIFY(db.add(game(QStringLiteral("builtin"), 50, 80, 0, 30)));
    const std::vector<records::Game> games = db.games();
    QCOMPARE(int(games.size()), 2);
    QCOMPARE(games[0].difficulty + games[1].difficulty, 40);
    QCOMPARE(int(db.games(QStringLiteral("builtin"), 30).size()), 1);
    const std::vector<records::Row> rows = db.rows();
    QCOMPARE(int(rows.size()), 2);
    QCOMPARE(rows[0].difficulty, 10);
    QCOMPARE(rows[1].difficulty, 30);
}

// Sixteen copies of the game finishing at once keep all sixteen copies' games and the best record.
void TestRecords::copiesFinishingAtOnceLoseNothing()
{
    QTemporaryDir dir;
    constexpr int kCopies = 16, kGames = 3;
    std::vector<std::unique_ptr<QProcess>> copies;
    for (int copy = 0; copy < kCopies; ++copy) {
        copies.push_back(std::make_unique<QProcess>());
        copies.back()->start(QCoreApplication::applicationFilePath(),
                             {QLatin1String(kWriterArgument), dir.path(), QString::number(copy), QString::number(kGames)});
    }
    for (auto& copy : copies) {
        QVERIFY(copy->waitForFinished(60000));
        QVERIFY2(copy->exitCode() == 0, copy->readAllStandardError().constData());
    }
    RecordsDatabase db(dir.path());
    QCOMPARE(int(db.games().size()), kCopies * kGames);
    const records::Record r = db.records(0).at(QStringLiteral("builtin"));
    QCOMPARE(r.seconds, 10.0);
    QCOMPARE(r.hits, 20);
    QCOMPARE(integrityOf(db.path()), QStringLiteral("ok"));
}

// A copy killed at any moment loses at most the game it was writing: every game it said was on the
// disk is there, and the database is whole.
void TestRecords::killedWhileWritingLosesAtMostThatGame()
{
    QTemporaryDir dir;
    for (int round = 0; round < 5; ++round) {
        QProcess copy;
        copy.start(QCoreApplication::applicationFilePath(),
                   {QLatin1String(kWriterArgument), dir.path(), QString::number(round), QStringLiteral("100000")});
        QVERIFY(copy.waitForStarted());
        int written = 0;
        // Killed after a different number of games each round, while it goes on writing.
        while (written < 5 + round * 7 && copy.waitForReadyRead(30000))
            while (copy.canReadLine())
                written = copy.readLine().trimmed().toInt();
        ::kill(pid_t(copy.processId()), SIGKILL);
        QVERIFY(copy.waitForFinished(30000));
        while (copy.canReadLine())
            written = std::max(written, copy.readLine().trimmed().toInt());
        RecordsDatabase db(dir.path());
        QCOMPARE(integrityOf(db.path()), QStringLiteral("ok"));
        const auto games = db.games();
        int mine = 0;
        for (const records::Game& g : games)
            mine += g.finished.toMSecsSinceEpoch() / 1000 == 1767225600 + round ? 1 : 0;
        QVERIFY2(mine >= written && mine <= written + 1, qPrintable(QStringLiteral("%1 of %2").arg(mine).arg(written)));
        QVERIFY(db.setAsidePath().isEmpty());
    }
}

// The pictures played least recently give way, with their records, and the oldest games.
void TestRecords::limitsKept()
{
    QTemporaryDir dir;
    records::Limits limits;
    limits.pictures = 3;
    limits.games = 5;
    RecordsDatabase db(dir.path(), limits);
    for (int n = 0; n < 6; ++n)
        QVERIFY(db.add(game(QStringLiteral("/p/%1.jpg").arg(n), 50, 90, 0, n % 2 ? 20 : 0, 1767225600000 + n)));
    // the three played last keep their records
    QStringList kept;
    for (const records::Row& row : db.rows())
        if (row.all)
            kept << row.picture;
    QCOMPARE(kept, (QStringList{"/p/3.jpg", "/p/4.jpg", "/p/5.jpg"}));
    const auto games = db.games();
    QCOMPARE(int(games.size()), 5);
    QCOMPARE(games.front().picture, QStringLiteral("/p/1.jpg"));  // a game outlives its picture's records
}

// A file as large as it may grow makes room: the oldest give way and the new game goes in.
void TestRecords::fullFileMakesRoom()
{
    QTemporaryDir dir;
    records::Limits limits;
    limits.bytes = 256 * 1024;
    RecordsDatabase db(dir.path(), limits);
    const QString longName = QStringLiteral("/p/") + QString(3000, QLatin1Char('x'));
    for (int n = 0; n < 400; ++n) {
        const auto added = db.add(game(longName + QString::number(n), 50, 90, 0, 0, 1767225600000 + n));
        QVERIFY2(added.has_value(), qPrintable(QStringLiteral("game %1: %2").arg(n).arg(db.problem())));
    }
    QVERIFY(QFileInfo(db.path()).size() <= limits.bytes);
    const auto games = db.games();
    QVERIFY(games.size() < 400);
    QCOMPARE(games.back().picture, longName + QStringLiteral("399"));
    QCOMPARE(integrityOf(db.path()), QStringLiteral("ok"));
}

void TestRecords::troubleLeavesTheDatabaseAsItIs_data()
{
    QTest::addColumn<QString>("trouble");
    QTest::addColumn<QString>("said");
    QTest::newRow("no permission") << "permission" << "no permission";
    QTest::newRow("a read-only folder") << "folder" << "cannot be written";
}

// A database the game may not write is neither set aside nor written over: the game says why and
// goes on, and what it holds is there when the trouble is mended.
void TestRecords::troubleLeavesTheDatabaseAsItIs()
{
    if (!testing::honourFilePermissions())
        QSKIP("permissions cannot be made to hold for this account");
    QFETCH(QString, trouble);
    QFETCH(QString, said);
    QTemporaryDir dir;
    {
        RecordsDatabase db(dir.path());
        QVERIFY(db.add(game(QStringLiteral("builtin"), 42, 99)));
    }
    const QString path = dir.filePath(RecordsDatabase::fileName());
    const QByteArray before = contentOf(path);
    const QString locked = trouble == QLatin1String("permission") ? path : dir.path();
    const QFileDevice::Permissions was = QFile::permissions(locked);
    QVERIFY(QFile::setPermissions(locked, trouble == QLatin1String("permission")
                                              ? QFileDevice::Permissions()
                                              : QFileDevice::ReadOwner | QFileDevice::ExeOwner));
    {
        RecordsDatabase db(dir.path());
        QVERIFY(!db.add(game(QStringLiteral("builtin"), 30, 50)));
        QVERIFY2(db.problem().contains(said), qPrintable(db.problem()));
        QVERIFY(db.setAsidePath().isEmpty());
    }
    QVERIFY(QFile::setPermissions(locked, was));
    QCOMPARE(contentOf(path), before);
    RecordsDatabase mended(dir.path());
    QCOMPARE(mended.records(0).at(QStringLiteral("builtin")).seconds, 42.0);
}

// A full disk is said as such, not as a folder that cannot be written.
void TestRecords::fullDiskSaysSo()
{
    QTemporaryDir dir;
    const QString disk = dir.filePath(QStringLiteral("disk"));
    QVERIFY(QDir().mkdir(disk));
    if (::mount("tobble-test", QFile::encodeName(disk).constData(), "tmpfs", 0, "size=256k") != 0)
        QSKIP("a small disk cannot be mounted here (needs root)");
    const auto unmount = qScopeGuard([&] { ::umount(QFile::encodeName(disk).constData()); });
    RecordsDatabase db(disk);
    QVERIFY(db.add(game(QStringLiteral("builtin"), 42, 99)));
    {
        QFile filler(disk + QStringLiteral("/filler"));
        QVERIFY(filler.open(QIODevice::WriteOnly));
        const QByteArray block(4096, 'x');
        while (filler.write(block) == block.size() && filler.flush()) {
        }
    }
    // games with long names until the disk takes no more
    std::optional<records::Outcome> added;
    for (int n = 0; n < 200 && (added = db.add(game(QStringLiteral("/p/%1").arg(n) + QString(3000, 'x'), 50, 90))); ++n) {
    }
    QVERIFY(!added);
    QVERIFY2(db.problem().contains(QLatin1String("is full")), qPrintable(db.problem()));
    QVERIFY(db.setAsidePath().isEmpty());
    QCOMPARE(db.records(0).at(QStringLiteral("builtin")).seconds, 42.0);
}

int main(int argc, char** argv)
{
    if (argc == 5 && std::strcmp(argv[1], kWriterArgument) == 0)
        return writeGames(QString::fromLocal8Bit(argv[2]), std::atoi(argv[3]), std::atoi(argv[4]));
    QCoreApplication app(argc, argv);
    TestRecords test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_records.moc"
