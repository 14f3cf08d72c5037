// What every file the game keeps for the player shares: a lock beside it while another copy of
// the game may be writing, a whole write that never leaves half a file, and a damaged file set
// aside instead of thrown away.
#pragma once

#include <QByteArray>
#include <QLockFile>
#include <QString>

namespace tobble {

// Holds `<path>.lock` for as long as it lives, after making the file's folder; a copy of the game
// waits a few seconds for another to finish. problem() says why the lock was not had.
class KeptFileLock {
public:
    explicit KeptFileLock(const QString& path);
    bool locked() const { return m_locked; }
    QString problem() const { return m_problem; }

private:
    QLockFile m_lock;
    bool m_locked = false;
    QString m_problem;
};

// Writes `bytes` as the whole of `path` (the old file stays until the new one is complete).
// False with the reason in `problem` when it cannot.
bool writeWholeFile(const QString& path, const QByteArray& bytes, QString& problem);

// Renames a file that cannot be the game's beside itself (<path>.damaged, .damaged-2, ...) so
// that nothing in it is lost. Returns the new path, or an empty text when it could not be moved.
QString setFileAside(const QString& path);

}  // namespace tobble
