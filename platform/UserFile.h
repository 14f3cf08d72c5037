// Reading a small file of the player's (settings, records, sounds) without ever blocking or
// running away: only an ordinary file is read, and never more than a limit.
#pragma once

#include <QByteArray>
#include <QString>

namespace tobble {

// NotPermitted: the player's account may not read it (the file itself may be sound).
enum class UserFileProblem { None, Missing, NotAFile, TooLarge, Unreadable, NotPermitted };

struct UserFileRead {
    UserFileProblem problem = UserFileProblem::None;
    QByteArray bytes;  // the whole file when there is no problem
    bool ok() const { return problem == UserFileProblem::None; }
};

// Reads the file at `path` whole when it is an ordinary file (or a link to one) of at most
// `maxBytes`. A FIFO, a device, a socket or a folder is refused without waiting on it: the file
// is opened without blocking and checked after opening, so nothing can be swapped in between.
UserFileRead readUserFile(const QString& path, qint64 maxBytes);

}  // namespace tobble
