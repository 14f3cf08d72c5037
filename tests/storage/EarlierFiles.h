// The game's files as the version before deals, restart and redo wrote them (in earlier/ beside
// this header), for the tests that read them with this one.
#pragma once

#include <QFile>
#include <QString>
#include <QTemporaryDir>
#include <QTest>

namespace tobble::testing {

// A copy in `dir` of the earlier file `name`; empty when it could not be made.
inline QString earlierFile(const QTemporaryDir& dir, const QString& name)
{
    const QString fixture = QFINDTESTDATA(QStringLiteral("earlier/") + name);
    const QString path = dir.filePath(name);
    return !fixture.isEmpty() && QFile::copy(fixture, path) ? path : QString();
}

}  // namespace tobble::testing
