// Where the solver keeps its pattern tables.
#include "storage/SolverTables.h"

#include "platform/DataFolder.h"

#include <QCoreApplication>
#include <QStandardPaths>

namespace tobble {

QString applicationName() { return QStringLiteral("Tobble's Puzzle Time"); }

QString solverTablesPath()
{
    // Also asked before any application object exists (the command line's --solve), so the
    // name is set here rather than trusted.
    if (QCoreApplication::applicationName() != applicationName())
        QCoreApplication::setApplicationName(applicationName());
    return QStandardPaths::writableLocation(QStandardPaths::CacheLocation) + QStringLiteral("/pattern-tables.bin");
}

QString installedSolverTablesPath()
{
    const QString name = QStringLiteral("pattern-tables.bin");
    const QString folder = findDataFolder(soundFolderCandidates(), {name});
    return folder.isEmpty() ? QString() : folder + QLatin1Char('/') + name;
}

}  // namespace tobble
