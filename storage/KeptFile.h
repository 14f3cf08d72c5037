// What every file the game keeps for the player shares: a lock beside it while another copy of
// the game may be writing, a whole write that never leaves half a file, a damaged file set aside
// instead of thrown away, and one that cannot be read left where it stands.
#pragma once

#include <QByteArray>
#include <QJsonValue>
#include <QLockFile>
#include <QString>
#include <functional>
#include <optional>

namespace tobble {

// Holds `<path>.lock` for as long as it lives, after making the file's folder. A copy of the game
// waits a few seconds for others to finish, looking again every few milliseconds so that many
// copies finishing at once each get their turn; a lock left by a copy that was killed is taken
// over. problem() says why the lock was not had.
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

// Writes `bytes` as the whole of `path` (the old file stays until the new one is complete), after
// removing what a copy killed while writing left beside it. Call it under the file's lock. Refuses
// more than `maxBytes`, the most the game reads back. False with the reason in `problem`.
bool writeWholeFile(const QString& path, const QByteArray& bytes, qint64 maxBytes, QString& problem);

// Renames a file that cannot be the game's beside itself (<path>.damaged, .damaged-2, ...) so
// that nothing in it is lost. Returns the new path, or an empty text when it could not be moved.
QString setFileAside(const QString& path);

// Why `folder` cannot take a file: the disk is full, or the folder cannot be written.
QString folderProblem(const QString& folder);

// Whether `path` could name a file on this system at all (not longer than its path limit).
bool fitsPathLimit(const QString& path);

// A whole number in [low, high] stored as a JSON number; nothing otherwise.
std::optional<int> wholeNumber(const QJsonValue& v, int low, int high);
// The same for a field that files written before it was kept do not have: there it stands for
// `absent`, which must lie in [low, high] as well.
std::optional<int> wholeNumberOr(const QJsonValue& v, int absent, int low, int high);

// What reading one of the game's files found before it is merged and written again.
struct KeptFileCheck {
    QString setAside;  // where a file that was not the game's went (empty when none was)
    QString blocked;   // why the file must not be replaced now (empty when it may be)
    bool notPermitted = false;  // blocked because the player's account may not read it
};

// Reads `path` (at most `maxBytes`) and hands its bytes to `parse`, which takes what it can and
// answers whether the whole file was the game's. A file that was not is set aside, under the
// file's lock (taken here unless the caller holds it: `underLock`) and only while it still holds
// what was read. A file the player's account may not read, or one that cannot be set aside, is
// left where it stands and `blocked` says why: writing over it would lose it.
KeptFileCheck checkKeptFile(const QString& path, qint64 maxBytes, const std::function<bool(const QByteArray&)>& parse,
                            bool underLock);

}  // namespace tobble
