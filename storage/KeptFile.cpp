// Locks, whole writes and damaged files set aside, for every file the game keeps.
#include "storage/KeptFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace tobble {

namespace {
// How long a copy of the game waits for another to finish writing.
constexpr int kLockWaitMs = 5000;
}

KeptFileLock::KeptFileLock(const QString& path) : m_lock(path + QStringLiteral(".lock"))
{
    const QString folder = QFileInfo(path).absolutePath();
    if (!QDir().mkpath(folder)) {
        m_problem = QStringLiteral("the folder \"%1\" cannot be made").arg(QDir::toNativeSeparators(folder));
        return;
    }
    m_locked = m_lock.tryLock(kLockWaitMs);
    if (!m_locked)
        m_problem = m_lock.error() == QLockFile::LockFailedError
            ? QStringLiteral("another copy of the game keeps \"%1\" busy").arg(QDir::toNativeSeparators(path))
            : QStringLiteral("the folder \"%1\" cannot be written").arg(QDir::toNativeSeparators(folder));
}

bool writeWholeFile(const QString& path, const QByteArray& bytes, QString& problem)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
        problem = file.errorString();
        return false;
    }
    return true;
}

QString setFileAside(const QString& path)
{
    QString name = path + QStringLiteral(".damaged");
    for (int n = 2; QFileInfo::exists(name) || QFileInfo(name).isSymLink(); ++n)
        name = path + QStringLiteral(".damaged-%1").arg(n);
    return QFile::rename(path, name) ? name : QString();
}

}  // namespace tobble
