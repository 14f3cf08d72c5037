// Reading a small file of the player's, safely.
#include "platform/UserFile.h"

#include <QFile>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tobble {

UserFileRead readUserFile(const QString& path, qint64 maxBytes)
{
    UserFileRead result;
    const QByteArray name = QFile::encodeName(path);
    // Without O_NONBLOCK, opening a FIFO waits for a writer that never comes.
    const int fd = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        result.problem = errno == ENOENT                     ? UserFileProblem::Missing
                         : errno == EACCES || errno == EPERM ? UserFileProblem::NotPermitted
                                                             : UserFileProblem::Unreadable;
        return result;
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        result.problem = UserFileProblem::NotAFile;
        ::close(fd);
        return result;
    }
    if (st.st_size > maxBytes) {
        result.problem = UserFileProblem::TooLarge;
        ::close(fd);
        return result;
    }
    // The file may grow while it is read: never take more than the limit.
    QByteArray bytes;
    bytes.reserve(int(st.st_size));
    char chunk[64 * 1024];
    for (;;) {
        const ssize_t got = ::read(fd, chunk, sizeof chunk);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0) {
            result.problem = UserFileProblem::Unreadable;
            break;
        }
        if (got == 0)
            break;
        if (bytes.size() + got > maxBytes) {
            result.problem = UserFileProblem::TooLarge;
            break;
        }
        bytes.append(chunk, int(got));
    }
    ::close(fd);
    if (result.ok())
        result.bytes = bytes;
    return result;
}

}  // namespace tobble
