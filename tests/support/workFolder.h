// A temporary working folder with copies of a program's data files, which a test may break before
// the program reads them by bare name.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

// Writes `bytes` to `path`, in place of what was there.
void writeFile(const QString &path, const QByteArray &bytes);
// What `path` holds; empty when it cannot be read.
QByteArray contentOf(const QString &path);
// `size` bytes of no file format, the same each time.
QByteArray noise(int size);

class WorkFolder
{
public:
    // Copies `names` from the working directory; the old working directory comes back on
    // destruction.
    explicit WorkFolder(const QStringList &names = {});
    ~WorkFolder();
    WorkFolder(const WorkFolder &) = delete;
    WorkFolder &operator=(const WorkFolder &) = delete;

    QString path(const QString &name) const;
    QByteArray read(const QString &name) const;
    void write(const QString &name, const QByteArray &bytes);
    void remove(const QString &name);
    void makeFolder(const QString &name);
    // A file of `size` bytes that takes no room on the disk.
    void makeSparse(const QString &name, qint64 size);
    // A named pipe, which blocks whoever opens it for reading until a writer comes.
    void makePipe(const QString &name);
    // Makes the folder the working directory, where the programs look for their files.
    void enter();

private:
    QTemporaryDir m_dir;
    QString m_previous;
};
