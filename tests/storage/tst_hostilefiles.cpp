// The player's records, history and kept game against what a disk, other copies of the game and
// a killed copy leave behind: a file the game writes it can always read back, nothing it cannot
// make sense of is written over, and another copy's kept game is never thrown away.
#include "storage/BestTimes.h"
#include "storage/GameHistory.h"
#include "storage/KeptFile.h"
#include "storage/SavedGame.h"
#include "tests/support/Files.h"
#include "tests/support/NoOverride.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>
#include <csignal>
#include <cstdio>
#include <sys/mount.h>
#include <sys/stat.h>

using namespace tobble;
using tobble::testing::contentOf;
using tobble::testing::write;

namespace {

// A picture path of `length` characters, told apart by its number.
QString longPath(int n, int length)
{
    const QString tail = QStringLiteral("/picture-%1.jpg").arg(n);
    return QStringLiteral("/home/player/") + QString(length - 13 - tail.size(), QLatin1Char('p')) + tail;
}

// A records file of `count` pictures, picture n played n seconds after a day in 2026.
QByteArray recordsFile(int count, int pathLength)
{
    QJsonArray list;
    for (int n = 0; n < count; ++n)
        list.append(QJsonObject{{"picture", longPath(n, pathLength)},
                                {"seconds", 60.0 + n % 50},
                                {"hits", 100 + n % 70},
                                {"played", QDateTime::fromSecsSinceEpoch(1'780'000'000 + n, Qt::UTC)
                                               .toString(Qt::ISODateWithMs)}});
    return QJsonDocument(QJsonObject{{"version", 1}, {"records", list}, {"withoutHints", list}}).toJson();
}

QByteArray historyFile(int count, int pathLength)
{
    QJsonArray list;
    for (int n = 0; n < count; ++n)
        list.append(QJsonObject{
            {"picture", longPath(n, pathLength)}, {"seconds", 70.5}, {"hits", 120},
            {"finished", QDateTime::fromSecsSinceEpoch(1'780'000'000 + n, Qt::UTC).toString(Qt::ISODateWithMs)},
            {"hints", 0}, {"undos", 0}});
    return QJsonDocument(QJsonObject{{"version", 1}, {"games", list}}).toJson();
}

SavedGame keptGame(int hits)
{
    SavedGame game;
    game.picture = BestTimes::builtInPicture();
    game.tiles = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 0, 15};
    game.hits = hits;
    game.seconds = 12.5;
    return game;
}

QStringList setAsideBeside(const QString& path)
{
    return QFileInfo(path).dir().entryList({QFileInfo(path).fileName() + QStringLiteral(".damaged*")}, QDir::Files);
}

GameHistory::Game finishedGame(const QString& picture, qint64 msecs = QDateTime::currentMSecsSinceEpoch())
{
    return GameHistory::Game{picture, 30, 40, QDateTime::fromMSecsSinceEpoch(msecs, Qt::UTC), 0, 0};
}

// One finished game offered to the records or the history at `path` (told apart by the file's
// name): whether it was written, where a file was set aside, and why it was not written.
struct Offered {
    bool written = false;
    QString setAside;
    QString problem;
};

Offered finishAGame(const QString& path)
{
    Offered offered;
    if (QFileInfo(path).fileName() == QLatin1String("BestTimes.json")) {
        BestTimes records(path);
        records.add(BestTimes::builtInPicture(), 10, 20, &offered.written);
        offered.setAside = records.setAsidePath();
        offered.problem = records.problem();
    } else {
        GameHistory history(path);
        offered.written = history.add(finishedGame(QStringLiteral("builtin")));
        offered.setAside = history.setAsidePath();
        offered.problem = history.problem();
    }
    return offered;
}

}  // namespace

class TestHostileFiles : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void recordsAlwaysReadBack_data();
    void recordsAlwaysReadBack();
    void historyOfLongPathsReadsBack();
    void historyOfUnknownShapeSetAside_data();
    void historyOfUnknownShapeSetAside();
    void givingUpLeavesAnotherCopysGame();
    void keptGameWithImpossiblePathRefused();
    void unreadableFilesLeftAsTheyAre_data();
    void unreadableFilesLeftAsTheyAre();
    void readOnlyFolderKeepsWhatItHolds_data();
    void readOnlyFolderKeepsWhatItHolds();
    void killedCopysLeftoversCleanedUp();
    void fullDiskSaysSo();

private:
    bool m_permissionsHold = false;
};

void TestHostileFiles::initTestCase()
{
    m_permissionsHold = testing::honourFilePermissions();
}

void TestHostileFiles::recordsAlwaysReadBack_data()
{
    QTest::addColumn<int>("pictures");    // in the file before the game
    QTest::addColumn<int>("pathLength");
    QTest::addColumn<int>("maxPictures");  // 0: the game's own limits
    QTest::addColumn<int>("maxBytes");
    QTest::addColumn<int>("kept");        // pictures in the file afterwards
    // found in play: past about 1,700 such pictures every win set its own file aside
    QTest::newRow("2,000 pictures, long paths") << 2000 << 600 << 0 << 0 << 2001;
    QTest::newRow("10,000 pictures, then one more") << 10000 << 40 << 0 << 0 << 10000;
    QTest::newRow("full by count") << 5 << 40 << 5 << 1 << 5;
    QTest::newRow("full by size") << 60 << 600 << 1000 << 16 * 1024 << 0;
}

// Fault: the records file outgrew what the game reads back: each win found it "too large", set
// it aside and wrote another as large (754 copies, 912 MB). The file the game writes is never
// larger than it reads; when full, the pictures played least recently give way.
void TestHostileFiles::recordsAlwaysReadBack()
{
    QFETCH(int, pictures);
    QFETCH(int, pathLength);
    QFETCH(int, maxPictures);
    QFETCH(int, maxBytes);
    QFETCH(int, kept);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("BestTimes.json"));
    BestTimes::Limits limits;
    if (maxPictures > 0)
        limits = BestTimes::Limits{maxPictures, maxBytes == 1 ? limits.bytes : maxBytes};
    if (maxBytes > 1) {
        // A file of that size is written by the game itself, one win at a time.
        BestTimes filling(path, limits);
        for (int n = 0; n < pictures; ++n)
            filling.add(longPath(n, pathLength), 60, 100);
    } else {
        write(path, recordsFile(pictures, pathLength));
    }
    BestTimes records(path, limits);
    QVERIFY(records.setAsidePath().isEmpty());
    bool saved = false;
    records.add(QStringLiteral("/home/player/newest.jpg"), 50, 90, &saved);
    QVERIFY2(saved, qPrintable(records.problem()));
    QVERIFY(QFileInfo(path).size() <= limits.bytes);
    const BestTimes reread(path, limits);
    QVERIFY(reread.setAsidePath().isEmpty());
    QVERIFY(setAsideBeside(path).isEmpty());
    if (kept > 0)
        QCOMPARE(int(reread.records().size()), kept);
    QVERIFY(reread.records().count(QStringLiteral("/home/player/newest.jpg")));
    QVERIFY(reread.recordsWithoutHints().count(QStringLiteral("/home/player/newest.jpg")));
    // the least recently played gave way first, the most recent stayed
    const bool full = int(reread.records().size()) < pictures + 1;
    QCOMPARE(bool(reread.records().count(longPath(0, pathLength))), !full);
    QVERIFY(reread.records().count(longPath(pictures - 1, pathLength)));
}

// Fault: 5,000 games with long picture paths passed the history's read limit, so the next game
// set the whole history aside. The oldest games give way instead.
void TestHostileFiles::historyOfLongPathsReadsBack()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("History.json"));
    write(path, historyFile(5000, 1000));
    GameHistory history(path);
    QVERIFY(history.setAsidePath().isEmpty());
    QVERIFY2(history.add(finishedGame(QStringLiteral("builtin"))), qPrintable(history.problem()));
    const GameHistory reread(path);
    QVERIFY(reread.setAsidePath().isEmpty());
    QCOMPARE(int(reread.games().size()), 5000);
    QCOMPARE(reread.games().back().picture, QStringLiteral("builtin"));
    QCOMPARE(reread.games().front().picture, longPath(1, 1000));

    // and with a limit in bytes, every file written fits it
    const QString tightPath = dir.filePath(QStringLiteral("Tight.json"));
    const GameHistory::Limits small{5000, 20 * 1024};
    GameHistory tight(tightPath, small);
    for (int n = 0; n < 40; ++n)
        QVERIFY2(tight.add(finishedGame(longPath(n, 1000), 1'800'000'000'000 + n * 1000)), qPrintable(tight.problem()));
    QVERIFY(QFileInfo(tightPath).size() <= small.bytes);
    const GameHistory tightReread(tightPath, small);
    QVERIFY(tightReread.setAsidePath().isEmpty());
    QVERIFY(tightReread.games().size() > 1);
    QCOMPARE(tightReread.games().back().picture, longPath(39, 1000));
}

void TestHostileFiles::historyOfUnknownShapeSetAside_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::newRow("list missing") << QByteArray(R"({"version":1})");
    QTest::newRow("list misspelt") << QByteArray(R"({"version":1,"gmaes":[]})");
    QTest::newRow("list of another type") << QByteArray(R"({"version":1,"games":{"picture":"builtin"}})");
    QTest::newRow("a game of another type") << QByteArray(R"({"version":1,"games":[7]})");
    QTest::newRow("version as text") << QByteArray(R"({"version":"1","games":[]})");
    const QByteArray game = R"({"version":1,"games":[{"picture":"builtin","seconds":30,"hits":20,)"
                            R"("finished":"2026-12-01T10:00:00.000Z","hints":0,"undos":0,%1}]})";
    QTest::newRow("dealt beyond the hardest") << QByteArray(game).replace("%1", R"("difficulty":65)");
    QTest::newRow("dealt a fraction") << QByteArray(game).replace("%1", R"("difficulty":20.5)");
    QTest::newRow("a difficulty as text") << QByteArray(game).replace("%1", R"("difficulty":"20")");
    QTest::newRow("a shortest solution below none") << QByteArray(game).replace("%1", R"("shortest":-1)");
    QTest::newRow("a shortest solution no board needs") << QByteArray(game).replace("%1", R"("shortest":81)");
    QTest::newRow("restarts below none") << QByteArray(game).replace("%1", R"("restarts":-1)");
    QTest::newRow("redos past the counter") << QByteArray(game).replace("%1", R"("redos":40000)");
}

// Fault: a history file of this version but another shape was read as "no games" and written
// over by the next finished game. It is set aside whole before anything is written.
void TestHostileFiles::historyOfUnknownShapeSetAside()
{
    QFETCH(QByteArray, content);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("History.json"));
    write(path, content);
    GameHistory history(path);
    QCOMPARE(history.setAsidePath(), path + QStringLiteral(".damaged"));
    QVERIFY(history.add(finishedGame(QStringLiteral("builtin"))));
    QCOMPARE(contentOf(path + QStringLiteral(".damaged")), content);
    QCOMPARE(int(GameHistory(path).games().size()), 1);
}

// Fault: a copy giving up the game it was offered deleted whatever the file held, a game another
// copy kept since included. The file goes only while it holds the game this copy was offered,
// and a copy never writes over another copy's kept game.
void TestHostileFiles::givingUpLeavesAnotherCopysGame()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("SavedGame.json"));
    QVERIFY(SavedGameFile(path).write(keptGame(10)));
    SavedGameFile copyA(path), copyB(path);
    QCOMPARE(copyA.read()->hits, 10);  // both offered the same game
    QCOMPARE(copyB.read()->hits, 10);
    copyB.remove();  // B resumes it,
    QVERIFY(!QFileInfo::exists(path));
    QVERIFY(copyB.write(keptGame(20)));  // plays on and keeps its own game
    copyA.remove();  // A starts a new game: B's game stays
    QCOMPARE(SavedGameFile(path).read()->hits, 20);
    QVERIFY(!copyA.write(keptGame(30)));  // A ends mid-game: B's game still stays
    QVERIFY(copyA.problem().contains(QLatin1String("another copy")));
    QCOMPARE(SavedGameFile(path).read()->hits, 20);
    QVERIFY(copyB.write(keptGame(40)));  // B may replace the game it kept itself
    QCOMPARE(SavedGameFile(path).read()->hits, 40);
}

// Fault: a kept game naming a 900,000-character picture was offered, and R froze the window
// for seconds putting the path into a box. No path can be that long: the file is set aside.
void TestHostileFiles::keptGameWithImpossiblePathRefused()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("SavedGame.json"));
    SavedGame game = keptGame(10);
    game.picture = QStringLiteral("/") + QString(900000, QLatin1Char('a'));
    QVERIFY(SavedGameFile(path).write(game));
    SavedGameFile file(path);
    QVERIFY(!file.read().has_value());
    QCOMPARE(file.setAsidePath(), path + QStringLiteral(".damaged"));
}

void TestHostileFiles::unreadableFilesLeftAsTheyAre_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("records") << "BestTimes.json";
    QTest::newRow("history") << "History.json";
    QTest::newRow("kept game") << "SavedGame.json";
}

// Fault: a file the player's account may not read was taken as damaged and set aside (or
// written over). It stays where it is, as it is, and the game says why it cannot use it.
void TestHostileFiles::unreadableFilesLeftAsTheyAre()
{
    if (!m_permissionsHold)
        QSKIP("permissions cannot be made to hold for this account");
    QFETCH(QString, name);
    QTemporaryDir dir;
    const QString path = dir.filePath(name);
    const QByteArray content = name == QLatin1String("History.json") ? historyFile(2, 40) : recordsFile(2, 40);
    write(path, content);
    QVERIFY(QFile::setPermissions(path, QFileDevice::WriteOwner));
    QString problem;
    if (name != QLatin1String("SavedGame.json")) {
        const Offered offered = finishAGame(path);
        QVERIFY(!offered.written);
        QVERIFY(offered.setAside.isEmpty());
        problem = offered.problem;
    } else {
        SavedGameFile kept(path);
        QVERIFY(!kept.read().has_value());
        QVERIFY(kept.setAsidePath().isEmpty());
        problem = kept.problem();
    }
    QVERIFY2(problem.contains(QLatin1String("no permission")), qPrintable(problem));
    QVERIFY(setAsideBeside(path).isEmpty());
    QVERIFY(QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner));
    QCOMPARE(contentOf(path), content);
}

void TestHostileFiles::readOnlyFolderKeepsWhatItHolds_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("records") << "BestTimes.json";
    QTest::newRow("history") << "History.json";
    QTest::newRow("kept game the rules refuse") << "SavedGame.json";
}

// Fault: in a read-only settings folder a file that could not be set aside was written over at
// the next game (records, history), or dropped without a word (a kept game the rules refuse).
// It stays as it is and the game says why.
void TestHostileFiles::readOnlyFolderKeepsWhatItHolds()
{
    if (!m_permissionsHold)
        QSKIP("permissions cannot be made to hold for this account");
    QFETCH(QString, name);
    QTemporaryDir dir;
    const QString path = dir.filePath(name);
    QByteArray content = "{ not the game's";
    if (name == QLatin1String("SavedGame.json")) {
        SavedGame unsolvable = keptGame(5);
        unsolvable.tiles = {2, 1, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 0};
        QVERIFY(SavedGameFile(path).write(unsolvable));
        content = contentOf(path);
    } else {
        write(path, content);
    }
    QVERIFY(QFile::setPermissions(dir.path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner));
    QString problem;
    if (name != QLatin1String("SavedGame.json")) {
        const Offered offered = finishAGame(path);
        QVERIFY(!offered.written);
        problem = offered.problem;
    } else {
        SavedGameFile kept(path);
        QVERIFY(kept.read().has_value());  // reads well; the window's rules refuse the board
        kept.setAside();
        QVERIFY(kept.setAsidePath().isEmpty());
        problem = kept.problem();
    }
    QVERIFY(QFile::setPermissions(dir.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner));
    QVERIFY2(problem.contains(QLatin1String("cannot be")), qPrintable(problem));
    QCOMPARE(contentOf(path), content);
}

// Fault: a copy killed while it wrote left `History.json.XXXXXX` behind for good. The next
// write clears such leftovers, and a lock left by a killed copy does not stop it.
void TestHostileFiles::killedCopysLeftoversCleanedUp()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("History.json"));
    write(path + QStringLiteral(".tobble-a1B2c3"), "half a fi");
    write(path + QStringLiteral(".qWeRtY"), R"({"games":[{"picture":"buil)");  // an earlier version's
    // the player's own, never the game's to clear
    write(path + QStringLiteral(".notes"), "the player's own");
    write(path + QStringLiteral(".backup"), R"({"games":[],"version":1})");
    write(path + QStringLiteral(".Backup"), "a list of my best games");
    QProcess holder;
    holder.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--hold-lock"), path});
    QVERIFY(holder.waitForReadyRead(20000));
    QCOMPARE(holder.readLine().trimmed(), QByteArray("locked"));
    holder.kill();
    QVERIFY(holder.waitForFinished(20000));
    QVERIFY(QFileInfo::exists(path + QStringLiteral(".lock")));
    GameHistory history(path);
    QVERIFY2(history.add(finishedGame(QStringLiteral("builtin"))), qPrintable(history.problem()));
    QVERIFY(!QFileInfo::exists(path + QStringLiteral(".tobble-a1B2c3")));
    QVERIFY(!QFileInfo::exists(path + QStringLiteral(".qWeRtY")));
    for (const char* own : {".notes", ".backup", ".Backup"})
        QVERIFY2(QFileInfo::exists(path + QLatin1String(own)), own);
    // and the game's own write leaves nothing beside the file
    QCOMPARE(QFileInfo(path).dir().entryList({QStringLiteral("History.json.tobble-*")}, QDir::Files), QStringList());
    QVERIFY(!QFileInfo::exists(path + QStringLiteral(".lock")));
}

// Fault: a full disk was reported as a folder that "cannot be written". It says the disk is full.
void TestHostileFiles::fullDiskSaysSo()
{
    QTemporaryDir dir;
    const QString disk = dir.filePath(QStringLiteral("disk"));
    QVERIFY(QDir().mkdir(disk));
    if (::mount("tobble-test", QFile::encodeName(disk).constData(), "tmpfs", 0, "size=64k") != 0)
        QSKIP("a small disk cannot be mounted here (needs root)");
    const auto unmount = qScopeGuard([&] { ::umount(QFile::encodeName(disk).constData()); });
    {
        QFile filler(disk + QStringLiteral("/filler"));
        QVERIFY(filler.open(QIODevice::WriteOnly));
        const QByteArray block(4096, 'x');
        while (filler.write(block) == block.size() && filler.flush()) {
        }
    }
    BestTimes records(disk + QStringLiteral("/BestTimes.json"));
    bool saved = true;
    records.add(BestTimes::builtInPicture(), 10, 20, &saved);
    QVERIFY(!saved);
    QVERIFY2(records.problem().contains(QLatin1String("is full")), qPrintable(records.problem()));
}

// The test program doubles as a copy of the game killed while it held a file's lock:
// --hold-lock FILE takes the lock, says "locked" and waits to be killed.
int main(int argc, char** argv)
{
    if (argc == 3 && QByteArray(argv[1]) == "--hold-lock") {
        QCoreApplication app(argc, argv);
        const KeptFileLock lock(QString::fromLocal8Bit(argv[2]));
        std::printf("%s\n", lock.locked() ? "locked" : "not locked");
        std::fflush(stdout);
        ::pause();
        return 0;
    }
    QCoreApplication app(argc, argv);
    TestHostileFiles test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_hostilefiles.moc"
