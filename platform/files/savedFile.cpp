// The one save of the programs, on POSIX calls: each result is checked, each cause told apart.
#include "platform/files/savedFile.h"

#include "platform/boxes/quotedText.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QStandardPaths>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace {

using Status = struct stat;

QString folderText(const QString &folder)
{
    return quotedText(QDir::toNativeSeparators(folder), mostQuotedPathCharacters);
}

// Causes that any step may meet: the disk, the quota, the medium.
QString writeProblem(int error)
{
    switch (error) {
    case ENOSPC:
        return QStringLiteral("Der Datenträger ist voll: Für die Datei ist dort kein Platz mehr.");
    case EDQUOT:
        return QStringLiteral("Der Speicherplatz, der Ihnen auf diesem Datenträger zusteht, ist "
                              "aufgebraucht.");
    case EROFS:
        return QStringLiteral("Der Datenträger ist schreibgeschützt.");
    case EFBIG:
        return QStringLiteral("Die Datei ist zu groß für diesen Datenträger.");
    case EIO:
        return QStringLiteral("Der Datenträger meldet einen Fehler beim Schreiben.");
    default:
        return QStringLiteral("Die Datei ließ sich nicht schreiben (%1).")
            .arg(QString::fromLocal8Bit(std::strerror(error)));
    }
}

QString createProblem(int error, const QString &folder)
{
    switch (error) {
    case EACCES:
    case EPERM:
        return QStringLiteral("Es fehlt das Recht zum Schreiben in den Ordner »%1«.")
            .arg(folderText(folder));
    case ENOENT:
        return QStringLiteral("Den Ordner »%1« gibt es nicht.").arg(folderText(folder));
    case ENOTDIR:
        return QStringLiteral("»%1« ist kein Ordner.").arg(folderText(folder));
    case ENAMETOOLONG:
        return QStringLiteral("Der Name der Datei ist zu lang.");
    default:
        return writeProblem(error);
    }
}

// What stands at `path` now, if anything, must be a regular file to be replaced.
QString targetProblem(const QByteArray &name, const QString &fileName, const QString &folder,
                      std::optional<mode_t> &mode)
{
    Status status {};
    if (::stat(name.constData(), &status) != 0)
        return errno == ENOENT ? QString() : createProblem(errno, folder);
    if (S_ISDIR(status.st_mode))
        return QStringLiteral("»%1« ist ein Ordner.").arg(quotedText(fileName));
    if (!S_ISREG(status.st_mode))
        return QStringLiteral("»%1« ist keine gewöhnliche Datei, sondern eine Pipe oder ein Gerät.")
            .arg(quotedText(fileName));
    mode = status.st_mode & 07777;
    return {};
}

// A read-only file is not replaced, though the folder would allow it: its owner meant it to stay.
QString readOnlyProblem(const QByteArray &name, const QString &fileName)
{
    // Opened for writing only to ask; nothing is written or cut.
    const int fd = ::open(name.constData(), O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd >= 0) {
        ::close(fd);
        return {};
    }
    if (errno == EACCES || errno == EPERM)
        return QStringLiteral("Die Datei »%1« ist schreibgeschützt.").arg(quotedText(fileName));
    return writeProblem(errno);
}

// Every byte written and on the disk, or the errno of the step that failed.
int writeAll(int fd, const QByteArray &bytes)
{
    const char *data = bytes.constData();
    qint64 left = bytes.size();
    while (left > 0) {
        const ssize_t written = ::write(fd, data, size_t(left));
        if (written < 0 && errno == EINTR)
            continue;
        if (written < 0)
            return errno;
        if (written == 0)
            return ENOSPC;
        // After a short write the next one tells why it was short.
        data += written;
        left -= written;
    }
    return ::fsync(fd) == 0 ? 0 : errno;
}

// The one save: every write checked, and the old file replaced only by a whole new one.
QString saveInPlace(const QString &path, const QByteArray &bytes)
{
    // A link is followed: the file it names is replaced, and the link stays.
    const QFileInfo link(path);
    const QString target
        = link.isSymLink() && link.exists() ? link.canonicalFilePath() : link.absoluteFilePath();
    const QString fileName = QFileInfo(target).fileName();
    const QString folder = QFileInfo(target).absolutePath();
    const QByteArray targetName = QFile::encodeName(target);

    std::optional<mode_t> oldMode;
    if (QString problem = targetProblem(targetName, fileName, folder, oldMode); !problem.isEmpty())
        return problem;

    QByteArray temporary;
    int fd = -1;
    for (int attempt = 0; fd < 0 && attempt < 100; ++attempt) {
        temporary = QFile::encodeName(QDir(folder).filePath(
            QStringLiteral(".%1.%2.tmp")
                .arg(fileName)
                .arg(QRandomGenerator::global()->generate(), 8, 16, QLatin1Char('0'))));
        // A new file gets the usual permissions less the umask, as any program's new file does.
        fd = ::open(temporary.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0 && errno != EEXIST)
            return createProblem(errno, folder);
    }
    if (fd < 0)
        return createProblem(EEXIST, folder);
    // Asked only now: a folder one may not write is the cause, whatever the file allows.
    if (oldMode) {
        if (QString problem = readOnlyProblem(targetName, fileName); !problem.isEmpty()) {
            ::close(fd);
            ::unlink(temporary.constData());
            return problem;
        }
    }

    int error = writeAll(fd, bytes);
    if (error == 0 && oldMode && ::fchmod(fd, *oldMode) != 0)
        error = errno;
    // Some file systems (over the network) tell a failed write only now.
    if (::close(fd) != 0 && error == 0)
        error = errno;
    if (error == 0 && ::rename(temporary.constData(), targetName.constData()) != 0) {
        const int renameError = errno;
        ::unlink(temporary.constData());
        return QStringLiteral("Die alte Datei »%1« ließ sich nicht ersetzen. %2")
            .arg(quotedText(fileName), createProblem(renameError, folder));
    }
    if (error != 0) {
        ::unlink(temporary.constData());
        return writeProblem(error);
    }
    return {};
}

QString &savedLastIn()
{
    static QString folder;
    return folder;
}

} // namespace

QString lastSaveFolder()
{
    const QString &folder = savedLastIn();
    return folder.isEmpty() ? QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)
                            : folder;
}

QString saveFile(const QString &path, const QByteArray &bytes)
{
    QString problem = saveInPlace(path, bytes);
    if (problem.isEmpty())
        savedLastIn() = QFileInfo(path).absolutePath();
    return problem;
}

} // namespace platform
