// Finding the wave files beside the program, in the installed data folder or the standard data folders.
#include "platform/DataFolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include <algorithm>

// The installed layout, set by the build: the data folder relative to the program's folder
// (TOBBLE_DATA_FROM_PROGRAM) and relative to a data root such as /usr/share (TOBBLE_DATA_NAME).

namespace tobble {

QStringList dataFolderCandidates(const QString& programFolder, const QString& fromProgram,
                                 const QStringList& dataRoots, const QString& name)
{
    QStringList candidates;
    auto add = [&candidates](const QString& path) {
        const QString clean = QDir::cleanPath(path);
        if (!path.isEmpty() && !candidates.contains(clean))
            candidates << clean;
    };
    add(programFolder);
    if (!programFolder.isEmpty())
        add(QDir(programFolder).filePath(fromProgram));
    for (const QString& root : dataRoots)
        if (!root.isEmpty())
            add(QDir(root).filePath(name));
    return candidates;
}

QString findDataFolder(const QStringList& candidates, const QStringList& files)
{
    for (const QString& folder : candidates) {
        const QDir dir(folder);
        const bool all = std::all_of(files.begin(), files.end(),
                                     [&dir](const QString& f) { return QFileInfo(dir.filePath(f)).isFile(); });
        if (all)
            return folder;
    }
    return {};
}

QStringList soundFileNames()
{
    return {QStringLiteral("start.wav"), QStringLiteral("yipee.wav"), QStringLiteral("letsgo.wav")};
}

QStringList soundFolderCandidates()
{
    // Also asked before any application object exists (--solve looks for the solver's tables):
    // the program's folder is then read from the running program itself.
    const QString programFolder = QCoreApplication::instance()
        ? QCoreApplication::applicationDirPath()
        : QFileInfo(QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath()).absolutePath();
    return dataFolderCandidates(programFolder, QStringLiteral(TOBBLE_DATA_FROM_PROGRAM),
                                QStandardPaths::standardLocations(QStandardPaths::GenericDataLocation),
                                QStringLiteral(TOBBLE_DATA_NAME));
}

QString soundFolder()
{
    const QString found = findDataFolder(soundFolderCandidates(), soundFileNames());
    return found.isEmpty() ? QCoreApplication::applicationDirPath() : found;
}

}  // namespace tobble
