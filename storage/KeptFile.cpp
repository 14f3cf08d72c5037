// Locks, whole writes and damaged files set aside, for every file the game keeps.
#include "storage/KeptFile.h"

#include "platform/UserFile.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryFile>
#include <QThread>
#include <cerrno>
#include <climits>
#include <cmath>
#include <cstring>
#include <sys/statvfs.h>
#include <unistd.h>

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

// The game writes a file whole through a temporary beside it, `<name>.tobble-XXXXXX`, renamed
// over the file once complete. Under the lock none is being written, so any there was left by a
// copy killed while it wrote. Earlier versions wrote through `<name>.XXXXXX` (six random letters
// of both cases): such a file is cleared too when it holds what the game writes (an object, or
// nothing yet); a file of the player's own, "History.json.backup" say, is left alone.
void removeOrphanedTemporaries(const QString& path)
{
    const QFileInfo file(path);
    const QString name = QRegularExpression::escape(file.fileName());
    const QRegularExpression ours(QStringLiteral("^%1\\.tobble-[A-Za-z0-9]{6}$").arg(name));
    const QRegularExpression earlier(QStringLiteral("^%1\\.(?=[A-Za-z]*[a-z])(?=[A-Za-z]*[A-Z])[A-Za-z]{6}$").arg(name));
    const QDir folder = file.absoluteDir();
    const QStringList names = folder.entryList({file.fileName() + QStringLiteral(".*")}, QDir::Files | QDir::Hidden | QDir::System);
    for (const QString& left : names) {
        const QFileInfo info(folder.filePath(left));
        if (!info.isFile() || info.isSymLink())
            continue;
        bool orphan = ours.match(left).hasMatch();
        if (!orphan && earlier.match(left).hasMatch()) {
            const UserFileRead start = readUserFile(info.filePath(), info.size());
            const QByteArray head = start.bytes.trimmed();
            orphan = start.ok() && (head.isEmpty() || head.startsWith('{'));
        }
        if (orphan)
            QFile::remove(info.filePath());
    }
}

bool diskIsFull(const QString& folder)
{
    struct statvfs disk {};
    if (::statvfs(QFile::encodeName(folder).constData(), &disk) != 0)
        return false;
    // A file system that keeps no count of its files (btrfs, vfat) says it has none left.
    return disk.f_bavail == 0 || (disk.f_files > 0 && disk.f_favail == 0);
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
    const QString folder = QFileInfo(path).absolutePath();
    QTemporaryFile temporary(path + QStringLiteral(".tobble-XXXXXX"));
    const auto failed = [&](const QString& why) {
        problem = diskIsFull(folder) ? folderProblem(folder) : why;
        return false;
    };
    if (!temporary.open())
        return failed(temporary.errorString());
    if (temporary.write(bytes) != bytes.size() || !temporary.flush())
        return failed(temporary.errorString());
    // On the disk before it takes the file's name, so that a crash leaves the old file or the new.
    if (::fsync(temporary.handle()) != 0 || ::rename(QFile::encodeName(temporary.fileName()).constData(),
                                                    QFile::encodeName(path).constData()) != 0)
        return failed(QString::fromLocal8Bit(std::strerror(errno)));
    temporary.setAutoRemove(false);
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
    if (diskIsFull(folder))
        return QStringLiteral("the disk that holds \"%1\" is full").arg(shown(folder));
    return QStringLiteral("the folder \"%1\" cannot be written").arg(shown(folder));
}

bool fitsPathLimit(const QString& path)
{
    return QFile::encodeName(path).size() < PATH_MAX;
}

std::optional<int> wholeNumber(const QJsonValue& v, int low, int high)
{
    if (!v.isDouble())
        return std::nullopt;
    const double d = v.toDouble();
    if (!(d >= low && d <= high) || d != std::floor(d))
        return std::nullopt;
    return int(d);
}

std::optional<int> wholeNumberOr(const QJsonValue& v, int absent, int low, int high)
{
    return wholeNumber(v.isUndefined() ? QJsonValue(absent) : v, low, high);
}

KeptFileCheck checkKeptFile(const QString& path, qint64 maxBytes, const std::function<bool(const QByteArray&)>& parse,
                            bool underLock)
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
    // Set aside only under the lock, and only the file as it was read: another copy may have
    // written a good one over it since. Without the lock it stays for the next look.
    std::optional<KeptFileLock> lock;
    if (!underLock) {
        lock.emplace(path);
        if (!lock->locked())
            return check;
        const UserFileRead again = readUserFile(path, maxBytes);
        if (again.problem != file.problem || again.bytes != file.bytes)
            return check;
    }
    check.setAside = setFileAside(path);
    if (check.setAside.isEmpty())
        check.blocked = QStringLiteral("\"%1\" could not be read and cannot be set aside (%2), so it is left as it is")
                            .arg(shown(path), folderProblem(QFileInfo(path).absolutePath()));
    return check;
}

}  // namespace tobble
