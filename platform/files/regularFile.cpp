// Regular files opened without blocking: stat first, then open non-blocking and look again.
#include "platform/files/regularFile.h"

#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace {

using Status = struct stat;

ReadProblem problemOfErrno(int error)
{
    switch (error) {
    case ENOENT:
    case ENOTDIR:
        return ReadProblem::Missing;
    case EACCES:
    case EPERM:
        return ReadProblem::NotAllowed;
    case EISDIR:
    case ENXIO: // a socket
        return ReadProblem::NotAFile;
    default:
        return ReadProblem::Unreadable;
    }
}

} // namespace

ReadProblem openRegularFile(QFile &file, const QString &path)
{
    const QByteArray name = QFile::encodeName(path);
    Status status {};
    // A device is not even opened: opening some of them already does something.
    if (path.isEmpty() || ::stat(name.constData(), &status) != 0)
        return path.isEmpty() ? ReadProblem::Missing : problemOfErrno(errno);
    if (!S_ISREG(status.st_mode))
        return ReadProblem::NotAFile;
    // Non-blocking, in case a pipe has taken the file's place since the look at it.
    const int fd = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return problemOfErrno(errno);
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
        ::close(fd);
        return ReadProblem::NotAFile;
    }
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return ReadProblem::Unreadable;
    }
    return ReadProblem::None;
}

RegularFile readRegularFile(const QString &path, qint64 maxBytes)
{
    QFile file;
    RegularFile result;
    result.problem = openRegularFile(file, path);
    if (result.problem != ReadProblem::None)
        return result;
    if (file.size() > maxBytes) {
        result.problem = ReadProblem::TooLarge;
        return result;
    }
    // The file may have grown since it was looked at; the limit holds for what is read.
    result.bytes = file.read(maxBytes + 1);
    if (file.error() != QFileDevice::NoError)
        result.problem = ReadProblem::Unreadable;
    else if (result.bytes.size() > maxBytes)
        result.problem = ReadProblem::TooLarge;
    if (result.problem != ReadProblem::None)
        result.bytes.clear();
    return result;
}

QString readProblemText(ReadProblem problem)
{
    switch (problem) {
    case ReadProblem::None:
        return {};
    case ReadProblem::Missing:
        return QStringLiteral("Die Datei gibt es nicht.");
    case ReadProblem::NotAFile:
        return QStringLiteral("Das ist keine gewöhnliche Datei, sondern ein Ordner, eine Pipe oder "
                              "ein Gerät.");
    case ReadProblem::NotAllowed:
        return QStringLiteral("Es fehlt das Recht, die Datei zu lesen.");
    case ReadProblem::TooLarge:
        return QStringLiteral("Die Datei ist zu groß.");
    case ReadProblem::Unreadable:
        break;
    }
    return QStringLiteral("Die Datei lässt sich nicht lesen.");
}

} // namespace platform
