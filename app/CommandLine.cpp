// The game's command line: QCommandLineParser with the game's options.
#include "app/CommandLine.h"

#include "pictures/PathBytes.h"
#include "platform/DataFolder.h"
#include "solver/Dealer.h"
#include "storage/SettingsEntries.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>

#include <cstdio>

namespace tobble {

namespace {

void print(FILE* stream, const QString& text)
{
    std::fputs(text.toLocal8Bit().constData(), stream);
    std::fflush(stream);
}

}  // namespace

CommandLine parseCommandLine(const QStringList& arguments)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "A 4 x 4 sliding picture puzzle: slide the fifteen tiles back until the picture is whole."));
    // Qt's own options (-platform, -display) are written with one dash.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption help = parser.addHelpOption();
    const QCommandLineOption version = parser.addVersionOption();
    const QCommandLineOption checkData(QStringLiteral("check-data"),
                                       QStringLiteral("Start, print the folder the sounds are played from, and quit."));
    QCommandLineOption platform(QStringLiteral("platform"), QStringLiteral("Qt platform plug-in."),
                                QStringLiteral("name"));
    QCommandLineOption display(QStringLiteral("display"), QStringLiteral("X display to open."),
                               QStringLiteral("display"));
    platform.setFlags(QCommandLineOption::HiddenFromHelp);
    display.setFlags(QCommandLineOption::HiddenFromHelp);
    // Answered before this parser runs (see SolveCommand); listed here so --help names it.
    const QCommandLineOption solve(QStringLiteral("solve"),
                                   QStringLiteral("Print a shortest solution of the position \"t0 t1 ... t15\" (row by "
                                                  "row, 0 for the gap) as the tiles to press, and quit."),
                                   QStringLiteral("tiles"));
    const QCommandLineOption budget(QStringLiteral("budget"),
                                    QStringLiteral("With --solve: search at most this long (10 seconds when not "
                                                   "given, a millisecond at least), then print the shortest "
                                                   "solution found and whether it is proven shortest."),
                                    QStringLiteral("seconds"));
    const QCommandLineOption deal(QStringLiteral("deal"),
                                  QStringLiteral("Print a random board exactly this many moves (1 to 64) from home, "
                                                 "row by row with 0 for the gap, and quit."),
                                  QStringLiteral("moves"));
    const QCommandLineOption difficulty(
        QStringLiteral("difficulty"),
        QStringLiteral("Start with new games dealt exactly this many moves (1 to 64) from home, or \"designed\" "
                       "for the game's own scrambles; kept as if chosen in the board's menu."),
        QStringLiteral("moves"));
    parser.addPositionalArgument(
        QStringLiteral("picture"),
        QStringLiteral("A picture to play with (JPEG, PNG, BMP or GIF; WebP where Qt has its plug-in): a new game "
                       "begins with it, as if it had been chosen with Change Image. A game already running in "
                       "this session takes it instead, and comes to the front."),
        QStringLiteral("[picture]"));
    parser.addOption(checkData);
    parser.addOption(solve);
    parser.addOption(deal);
    parser.addOption(difficulty);
    parser.addOption(budget);
    parser.addOption(platform);
    parser.addOption(display);

    CommandLine result;
    const QString program = QStringLiteral("tobble-puzzle");
    if (!parser.parse(arguments)) {
        print(stderr, program + QStringLiteral(": ") + parser.errorText() + QStringLiteral(" (try --help)\n"));
        result.exitNow = true;
        result.exitCode = 1;
        return result;
    }
    if (parser.isSet(QStringLiteral("help-all")))
        parser.process(arguments);  // prints the help with Qt's own options and exits with 0
    if (parser.isSet(help)) {
        // Without an application object Qt cannot name the program in the usage line.
        QString text = parser.helpText();
        if (!arguments.isEmpty())
            text.replace(QStringLiteral("<executable_name>"), arguments.constFirst());
        print(stdout, text);
        result.exitNow = true;
        return result;
    }
    if (parser.isSet(version)) {
        print(stdout, QStringLiteral("%1 (%2) %3\n")
                          .arg(program, QCoreApplication::applicationName(), QCoreApplication::applicationVersion()));
        result.exitNow = true;
        return result;
    }
    const QStringList pictures = parser.positionalArguments();
    if (pictures.size() > 1 || (pictures.size() == 1 && pictures.constFirst().isEmpty())) {
        const QString stray = pictures.size() > 1 ? pictures.at(1) : QStringLiteral("\"\"");
        print(stderr, program + QStringLiteral(": the game takes one picture file and no other argument: ") + stray
                          + QStringLiteral(" (try --help)\n"));
        result.exitNow = true;
        result.exitCode = 1;
        return result;
    }
    result.picture = pictures.value(0);
    if (parser.isSet(difficulty)) {
        result.difficulty = settings::parseDifficulty(parser.value(difficulty), solver::kMaxDealMoves);
        if (result.difficulty < 0) {
            print(stderr, program + QStringLiteral(": --difficulty: \"%1\" is neither a number of moves from %2 to %3 "
                                                   "nor \"designed\"\n")
                              .arg(parser.value(difficulty))
                              .arg(solver::kMinDealMoves)
                              .arg(solver::kMaxDealMoves));
            result.exitNow = true;
            result.exitCode = 2;
            return result;
        }
    }
    result.checkData = parser.isSet(checkData);
    result.platform = parser.value(platform);
    result.display = parser.value(display);
    return result;
}

QStringList commandLineArguments(int argc, char* argv[])
{
    QStringList arguments;
    // A file name need not be valid text: its bytes are kept (pathFromBytes), so that a picture
    // named so opens; an argument that is valid text reads as Qt would read it.
    for (int i = 0; i < argc; ++i)
        arguments << pathFromBytes(QByteArray(argv[i]));
    return arguments;
}

int reportSoundFolder()
{
    const QStringList candidates = soundFolderCandidates();
    const QString found = findDataFolder(candidates, soundFileNames());
    if (found.isEmpty()) {
        print(stdout, QStringLiteral("sounds: not found; looked in %1\n")
                          .arg(candidates.join(QStringLiteral(", "))));
        return 1;
    }
    print(stdout, QStringLiteral("sounds: %1 (%2)\n")
                      .arg(QDir::toNativeSeparators(found), soundFileNames().join(QLatin1Char(' '))));
    return 0;
}

}  // namespace tobble
