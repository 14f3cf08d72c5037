// Locks, whole writes and damaged files set aside, for every file the game keeps.
#include "storage/KeptFile.h"

#include "platform/UserFile.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>
#include <QThread>
#include <climits>
#include <sys/statvfs.h>

namespace tobble {

namespace {
// How long a copy of the game waits for others to finish writing, and how often it looks again.
// A file is written in milliseconds: a steady short retry lets sixteen copies through one by one,
// where a doubling back-off gave each only six looks in five seconds.
constexpr int kLockWaitMs = 5000;
constexpr int kLockRetryMs = 5;

QString shown(const QString& path)
{
    return QDir::toNativeSeparators(path);
}

// Temporary files a whole write makes beside the file (`<name>.XXXXXX`): under the lock none is
// being written, so any there was left by a copy killed while it wrote.
void removeOrphanedTemporaries(const QString& path)
{
    const QFileInfo file(path);
    const QRegularExpression temporary(QStringLiteral("^%1\\.[A-Za-z0-9]{6}$")
                                           .arg(QRegularExpression::escape(file.fileName())));
    const QDir folder = file.absoluteDir();
    const QStringList names = folder.entryList({file.fileName() + QStringLiteral(".??????")},
                                               QDir::Files | QDir::Hidden | QDir::System);
    for (const QString& name : names) {
        const QFileInfo left(folder.filePath(name));
        if (temporary.match(name).hasMatch() && left.isFile() && !left.isSymLink())
            QFile::remove(left.filePath());
    }
}
}  // namespace

KeptFileLock::KeptFileLock(const QString& path) : m_lock(path + QStringLiteral(".lock"))
{
    const QString folder = QFileInfo(path).absolutePath();
    if (!QDir().mkpath(folder)) {
        m_problem = QStringLiteral("the folder \"%1\" cannot be made").arg(shown(folder));
        return;
    }
    const QDeadlineTimer deadline(kLockWaitMs);
    for (;;) {
        m_locked = m_lock.tryLock(0);
        if (m_locked || m_lock.error() != QLockFile::LockFailedError || deadline.hasExpired())
            break;
        QThread::msleep(kLockRetryMs);
    }
    if (!m_locked)
        m_problem = m_lock.error() == QLockFile::LockFailedError
            ? QStringLiteral("another copy of the game keeps \"%1\" busy").arg(shown(path))
            : folderProblem(folder);
}

bool writeWholeFile(const QString& path, const QByteArray& bytes, qint64 maxBytes, QString& problem)
{
    if (bytes.size() > maxBytes) {
        problem = QStringLiteral("\"%1\" would be too large to be read again").arg(shown(path));
        return false;
    }
    removeOrphanedTemporaries(path);
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
        const QString folder = QFileInfo(path).absolutePath();
        const QString why = folderProblem(folder);
        // A full disk says so; anything else in the system's own words.
        problem = why.contains(QLatin1String("full")) ? why : file.errorString();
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

QString folderProblem(const QString& folder)
{
    struct statvfs disk {};
    if (::statvfs(QFile::encodeName(folder).constData(), &disk) == 0 && (disk.f_bavail == 0 || disk.f_favail == 0))
        return QStringLiteral("the disk that holds \"%1\" is full").arg(shown(folder));
    return QStringLiteral("the folder \"%1\" cannot be written").arg(shown(folder));
}

bool fitsPathLimit(const QString& path)
{
    return QFile::encodeName(path).size() < PATH_MAX;
}

KeptFileCheck checkKeptFile(const QString& path, qint64 maxBytes, const std::function<bool(const QByteArray&)>& parse)
{
    KeptFileCheck check;
    const UserFileRead file = readUserFile(path, maxBytes);
    if (file.problem == UserFileProblem::Missing)
        return check;
    if (file.problem == UserFileProblem::NotPermitted) {
        // Not damaged: the player may mend the permissions, and nothing in it is lost.
        check.blocked = QStringLiteral("\"%1\" cannot be read (no permission), so it is left as it is").arg(shown(path));
        check.notPermitted = true;
        return check;
    }
    if (file.ok() && parse(file.bytes))
        return check;
    check.setAside = setFileAside(path);
    if (check.setAside.isEmpty())
        check.blocked = QStringLiteral("\"%1\" could not be read and cannot be set aside (%2), so it is left as it is")
                            .arg(shown(path), folderProblem(QFileInfo(path).absolutePath()));
    return check;
}

}  // namespace tobble
