// Saving a file safely: all of it in place of the old one, or nothing and a German reason.
#pragma once

#include <QByteArray>
#include <QString>

namespace platform {

// Writes `bytes` to a new file beside `path`, checks every write and that they reached the disk,
// and only then puts it in place of `path`; the file's permissions stay. On any failure an old file
// of that name stays byte for byte as it was and nothing is left beside it. Returns an empty text,
// or a German sentence naming the real cause: the disk is full, the file is read-only, the folder
// is not writable or missing, ...
QString saveFile(const QString &path, const QByteArray &bytes);

// Where the user saved last while the program runs, or the user's documents folder before the
// first save: where the next file dialog opens.
QString lastSaveFolder();

} // namespace platform
