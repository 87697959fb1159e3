// Reading a user's file safely: only a regular file, never waiting on a pipe or device, bounded.
#pragma once

#include <QByteArray>
#include <QString>

class QFile;

namespace platform {

enum class ReadProblem {
    None,
    Missing, // no such file, or a folder of its path is missing
    NotAFile, // a folder, a named pipe, a device or a socket
    NotAllowed, // no right to read it
    TooLarge, // more than the reader takes
    Unreadable, // the system refused it for another reason, or reading broke off
};

// Opens `path` for reading in `file` only when it is a regular file. A named pipe would block the
// program until a writer comes, and a device could give bytes without end: both are refused, also
// when one takes the place of a file between the look at it and the opening.
ReadProblem openRegularFile(QFile &file, const QString &path);

struct RegularFile
{
    ReadProblem problem = ReadProblem::None;
    QByteArray bytes;
};

// The whole of a regular file of at most `maxBytes` bytes.
RegularFile readRegularFile(const QString &path, qint64 maxBytes);

// What is wrong, as a German sentence for a message that has named the file before.
QString readProblemText(ReadProblem problem);

} // namespace platform
