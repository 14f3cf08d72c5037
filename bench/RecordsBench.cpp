// The records at their fullest against none: a main window (with the test doubles, offscreen)
// opening a settings folder whose database holds 10,000 pictures at every difficulty and 50,000
// games, beside one with no records, interleaved, each run in a process of its own, medians. For
// each: the longest the window's thread went without its 1 ms tick from the start to the records'
// first answer and from a win to its answer, the time of the calls themselves, and the process's
// peak memory. Then rounds of sixteen copies finishing at once, counting the games and records kept.
//   QT_QPA_PLATFORM=offscreen build-release/bench/RecordsBench [runs] [pictures] [games]
//   build-release/bench/RecordsBench --make FOLDER   (a settings folder with the full records, for startup.sh)
#include "mainwindow/BestTimesWindow.h"
#include "mainwindow/Form1.h"
#include "mainwindow/GameRecords.h"
#include "resources.h"
#include "storage/RecordsDatabase.h"
#include "storage/SettingsStore.h"
#include "tests/support/Doubles.h"
#include "tests/support/ManualScheduler.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <memory>
#include <sqlite3.h>
#include <sys/resource.h>
#include <vector>

using namespace tobble;
using namespace tobble::testing;

namespace {

constexpr const char* kApp = "V15Uzediz";

// The records' folder of a settings folder, as the game finds it.
QString recordsFolder(const QString& settings)
{
    return settings + QLatin1Char('/') + QLatin1String(kApp);
}

// Fills the database of `folder` as a player of many years would: `pictures` photographs with
// typical paths, each with a record at every difficulty, and `games` finished games.
bool makeFull(const QString& folder, int pictures, int games)
{
    {
        RecordsDatabase db(folder);
        if (!db.open())
            return false;
    }
    sqlite3* db = nullptr;
    if (sqlite3_open(QFile::encodeName(folder + QStringLiteral("/Records.db")).constData(), &db) != SQLITE_OK)
        return false;
    sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
    sqlite3_stmt* picture = nullptr;
    sqlite3_stmt* record = nullptr;
    sqlite3_stmt* game = nullptr;
    sqlite3_prepare_v2(db, "INSERT INTO pictures(id, path, played) VALUES(?1, ?2, ?3)", -1, &picture, nullptr);
    sqlite3_prepare_v2(db, "INSERT INTO records VALUES(?1, ?2, ?3, 0, ?4, 0, ?3, ?4, ?5)", -1, &record, nullptr);
    sqlite3_prepare_v2(db, "INSERT INTO games(picture, seconds, hits, finished, hints, undos, difficulty, shortest, "
                           "restarts, redos) VALUES(?1, ?2, ?3, ?4, 0, 1, ?5, ?5, 0, 0)", -1, &game, nullptr);
    const qint64 start = 1700000000000;
    for (int p = 1; p <= pictures; ++p) {
        const QByteArray path = QStringLiteral("/home/player/Pictures/Holidays %1/IMG_%2.jpg")
                                    .arg(2000 + p % 25).arg(p, 5, 10, QLatin1Char('0')).toUtf8();
        sqlite3_bind_int(picture, 1, p);
        sqlite3_bind_text(picture, 2, path.constData(), int(path.size()), SQLITE_TRANSIENT);
        sqlite3_bind_int64(picture, 3, start + p * 1000);
        sqlite3_step(picture);
        sqlite3_reset(picture);
        for (int d = 0; d <= 64; ++d) {
            sqlite3_bind_int(record, 1, p);
            sqlite3_bind_int(record, 2, d);
            sqlite3_bind_double(record, 3, 60.0 + (p * 7 + d) % 500);
            sqlite3_bind_int(record, 4, 40 + (p + d) % 300);
            sqlite3_bind_int64(record, 5, start + p * 1000);
            sqlite3_step(record);
            sqlite3_reset(record);
        }
    }
    for (int g = 0; g < games; ++g) {
        sqlite3_bind_int(game, 1, 1 + g % pictures);
        sqlite3_bind_double(game, 2, 60.0 + g % 500);
        sqlite3_bind_int(game, 3, 40 + g % 300);
        sqlite3_bind_int64(game, 4, start + qint64(g) * 60000);
        sqlite3_bind_int(game, 5, g % 65);
        sqlite3_step(game);
        sqlite3_reset(game);
    }
    sqlite3_finalize(picture);
    sqlite3_finalize(record);
    sqlite3_finalize(game);
    const bool good = sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr) == SQLITE_OK;
    sqlite3_exec(db, "PRAGMA wal_checkpoint(TRUNCATE)", nullptr, nullptr, nullptr);
    sqlite3_close(db);
    return good;
}

// Counts the longest gap between ticks of a 1 ms timer on the window's thread: how long it was
// held from its events.
class Stall {
public:
    Stall()
    {
        m_timer.setInterval(1);
        m_timer.setTimerType(Qt::PreciseTimer);
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            m_longest = std::max(m_longest, m_clock.nsecsElapsed());
            m_clock.restart();
        });
    }
    void start()
    {
        m_longest = 0;
        m_clock.start();
        m_timer.start();
    }
    double stop()
    {
        m_timer.stop();
        m_longest = std::max(m_longest, m_clock.nsecsElapsed());
        return double(m_longest) / 1e6;
    }

private:
    QTimer m_timer;
    QElapsedTimer m_clock;
    qint64 m_longest = 0;
};

// Runs the event loop until `done` says so (a minute at most).
template <typename Done>
void runUntil(Done done)
{
    QElapsedTimer limit;
    limit.start();
    while (!done() && limit.elapsed() < 60000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
}

long peakKilobytes()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

// One start and one win in a fresh process: prints the start's stall, the window's own time to
// build, the open's time to the first answer, the win's call, its stall, and the peak memory.
int probe(const QString& settingsFolder)
{
    ManualScheduler scheduler;
    ScriptedMessageBox messages{&scheduler};
    RecordingSound sound;
    SchedulerClock clock{scheduler, 36000.0};
    FixedRandom random;
    RecordingStacking stacking;
    SettingsStore settings{settingsFolder};
    ScriptedPictureDialog dialog{&scheduler};
    Stall stall;
    QElapsedTimer build;
    build.start();
    auto form = std::make_unique<Form1>(
        Form1Services{scheduler, messages, sound, clock, random, stacking, settings, dialog, QStringLiteral("/game")});
    form->Form_Load();
    const double buildMs = double(build.nsecsElapsed()) / 1e6;
    // The first frame: the records open on their thread; the window asks them a first question.
    stall.start();
    QElapsedTimer open;
    open.start();
    emit form->firstFrameShown();
    bool answered = false;
    form->records().fetchGames(QStringLiteral("none"), 0, [&answered](std::vector<records::Game>) { answered = true; });
    runUntil([&] { return answered; });
    const double openMs = double(open.nsecsElapsed()) / 1e6;
    const double startStall = stall.stop();
    // A win: the game and its record kept, and the answer handed back.
    stall.start();
    QElapsedTimer call;
    call.start();
    form->records().gameCompleted(35, 41.25, 0, 0, 20, 20);
    const double callMs = double(call.nsecsElapsed()) / 1e6;
    answered = false;
    form->records().fetchGames(QStringLiteral("none"), 0, [&answered](std::vector<records::Game>) { answered = true; });
    runUntil([&] { return answered; });
    const double winStall = stall.stop();
    const long peak = peakKilobytes();
    // Best times opened: its rows asked for, drawn when they come.
    stall.start();
    QElapsedTimer shown;
    shown.start();
    form->bestTimes().show();
    answered = false;
    form->records().fetchGames(QStringLiteral("none"), 0, [&answered](std::vector<records::Game>) { answered = true; });
    runUntil([&] { return answered; });
    form->records().settle();
    const double shownMs = double(shown.nsecsElapsed()) / 1e6;
    const double shownStall = stall.stop();
    std::printf("%.2f %.2f %.2f %.3f %.2f %ld %.1f %.1f %ld\n", startStall, buildMs, openMs, callMs, winStall, peak,
                shownMs, shownStall, peakKilobytes());
    return answered ? 0 : 1;
}

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

double largest(const std::vector<double>& v)
{
    return v.empty() ? 0 : *std::max_element(v.begin(), v.end());
}

// Sixteen copies each keeping one game at once, in a fresh folder: how many games and whether the
// best record is there.
QString copiesRound(const QString& self)
{
    QTemporaryDir dir;
    std::vector<std::unique_ptr<QProcess>> copies;
    for (int copy = 0; copy < 16; ++copy) {
        copies.push_back(std::make_unique<QProcess>());
        copies.back()->start(self, {QStringLiteral("--one-game"), dir.path(), QString::number(copy)});
    }
    int failed = 0;
    for (auto& copy : copies)
        failed += copy->waitForFinished(60000) && copy->exitCode() == 0 ? 0 : 1;
    RecordsDatabase db(dir.path());
    const auto records = db.records(0);
    const auto it = records.find(QStringLiteral("builtin"));
    const bool best = it != records.end() && it->second.seconds == 30.0 && it->second.hits == 30;
    return QStringLiteral("%1/16 games, best %2%3").arg(db.games().size()).arg(best ? "kept" : "LOST")
        .arg(failed ? QStringLiteral(", %1 copies failed").arg(failed) : QString());
}

}  // namespace

int main(int argc, char* argv[])
{
    if (argc == 4 && std::strcmp(argv[1], "--one-game") == 0) {
        RecordsDatabase db(QString::fromLocal8Bit(argv[2]));
        const int copy = std::atoi(argv[3]);
        // Copy 5 sets the best time and the fewest hits.
        const double seconds = copy == 5 ? 30.0 : 50.0 + copy;
        const int hits = copy == 5 ? 30 : 60 + copy;
        return db.add(records::Game{QStringLiteral("builtin"), seconds, hits, QDateTime::currentDateTimeUtc(), 0, 0})
                   ? 0 : 1;
    }
    if (argc == 3 && std::strcmp(argv[1], "--make") == 0)
        return makeFull(recordsFolder(QString::fromLocal8Bit(argv[2])), 10000, 50000) ? 0 : 1;
    QApplication app(argc, argv);
    tobbleInitResources();
    if (argc == 3 && std::strcmp(argv[1], "--probe") == 0)
        return probe(QString::fromLocal8Bit(argv[2]));

    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 9;
    const int pictures = argc > 2 ? std::atoi(argv[2]) : 10000;
    const int games = argc > 3 ? std::atoi(argv[3]) : 50000;
    QTemporaryDir none, full;
    QDir().mkpath(recordsFolder(none.path()));
    QElapsedTimer making;
    making.start();
    if (!makeFull(recordsFolder(full.path()), pictures, games)) {
        std::fprintf(stderr, "the full database could not be made\n");
        return 1;
    }
    const QString fullDb = recordsFolder(full.path()) + QStringLiteral("/Records.db");
    std::printf("full: %d pictures x 65 difficulties, %d games, %.1f MB, made in %.1f s\n", pictures, games,
                double(QFile(fullDb).size()) / 1e6, double(making.elapsed()) / 1000);
    const QString self = QCoreApplication::applicationFilePath();
    struct Figures {
        std::vector<double> startStall, build, open, call, winStall, peak, shown, shownStall, shownPeak;
    };
    Figures fig[2];
    const QString folders[2] = {none.path(), full.path()};
    for (int r = 0; r < runs; ++r) {
        for (int c = 0; c < 2; ++c) {
            // A copy of the folder each time, so that every run's win writes to the same database.
            QTemporaryDir run;
            QProcess::execute(QStringLiteral("cp"), {QStringLiteral("-a"), folders[c] + QStringLiteral("/."), run.path()});
            QProcess p;
            p.start(self, {QStringLiteral("--probe"), run.path()});
            p.waitForFinished(120000);
            const QList<QByteArray> f = p.readAllStandardOutput().trimmed().split(' ');
            if (f.size() != 9) {
                std::fprintf(stderr, "a probe failed: %s\n", p.readAllStandardError().constData());
                return 1;
            }
            fig[c].startStall.push_back(f[0].toDouble());
            fig[c].build.push_back(f[1].toDouble());
            fig[c].open.push_back(f[2].toDouble());
            fig[c].call.push_back(f[3].toDouble());
            fig[c].winStall.push_back(f[4].toDouble());
            fig[c].peak.push_back(f[5].toDouble() / 1024);
            fig[c].shown.push_back(f[6].toDouble());
            fig[c].shownStall.push_back(f[7].toDouble());
            fig[c].shownPeak.push_back(f[8].toDouble() / 1024);
        }
    }
    const char* names[2] = {"no records", "full"};
    std::printf("%-11s %24s %16s %18s %14s %22s %14s\n", "", "start: longest stall", "window built", "open to answer",
                "win: call", "win: longest stall", "peak memory");
    for (int c = 0; c < 2; ++c)
        std::printf("%-11s %13.2f ms (max %5.1f) %13.1f ms %15.1f ms %11.3f ms %11.2f ms (max %5.1f) %11.1f MB\n",
                    names[c], median(fig[c].startStall), largest(fig[c].startStall), median(fig[c].build),
                    median(fig[c].open), median(fig[c].call), median(fig[c].winStall), largest(fig[c].winStall),
                    median(fig[c].peak));
    std::printf("%-11s %24s %16s %18s\n", "", "Best times: shown in", "longest stall", "peak memory after");
    for (int c = 0; c < 2; ++c)
        std::printf("%-11s %21.1f ms %13.1f ms %15.1f MB\n", names[c], median(fig[c].shown), median(fig[c].shownStall),
                    median(fig[c].shownPeak));
    std::printf("full - none: peak memory %+.1f MB; window built %.2fx; %d runs each, interleaved, medians\n",
                median(fig[1].peak) - median(fig[0].peak), median(fig[1].build) / median(fig[0].build), runs);
    for (int round = 1; round <= 10; ++round)
        std::printf("sixteen copies at once, round %2d: %s\n", round, qPrintable(copiesRound(self)));
    return 0;
}
