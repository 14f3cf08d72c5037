// The game's command line: --help, --version and --check-data, read before any window exists.
#pragma once

#include <QString>
#include <QStringList>

namespace tobble {

struct CommandLine {
    bool checkData = false;  // start, say where the sounds were found, quit
    QString platform;        // Qt's -platform, honoured by the display check and passed on to Qt
    QString display;         // Qt's -display (X11), likewise
    int difficulty = -1;     // --difficulty: 0 as designed, else a deal's moves; -1 when not given
    QString picture;         // the picture to play with, as given (not checked here); empty when none
    bool exitNow = false;    // --help, --version or a mistake: nothing more to do
    int exitCode = 0;
};

// Reads the arguments (program name first). --help and --version print on standard output and
// ask for exit code 0; an unknown option or a stray argument prints one line on standard error
// and asks for exit code 1. Needs no display, and no application object except for --help-all,
// whose list of Qt's own options Qt makes from the application object.
CommandLine parseCommandLine(const QStringList& arguments);

// The program's arguments as Qt reads them, before any application object exists.
QStringList commandLineArguments(int argc, char* argv[]);

// For --check-data: prints where the three wave files were found (or where they were looked
// for) on standard output; 0 when all three were found, 1 otherwise.
int reportSoundFolder();

}  // namespace tobble
