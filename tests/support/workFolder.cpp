// Copies of data files in a temporary working folder, and the ways a test breaks them.
#include "tests/support/workFolder.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

#include <sys/stat.h>

// Copies the named files from the current directory into a temporary folder, where a test can
// overwrite, delete or replace them before enter() makes that folder current. Every name goes
// through path(), so the methods reach the same files before and after enter(). A failed copy is
// reported and the rest still go ahead.
WorkFolder::WorkFolder(const QStringList &names) : m_previous(QDir::currentPath())
{
    EXPECT_TRUE(m_dir.isValid());
    for (const QString &name : names)
        EXPECT_TRUE(QFile::copy(name, path(name))) << name.toStdString();
}

WorkFolder::~WorkFolder()
{
    // Must come before m_dir is destroyed, which deletes the folder: members go only after this
    // body.
    QDir::setCurrent(m_previous);
}

QString WorkFolder::path(const QString &name) const
{
    return m_dir.filePath(name);
}

QByteArray WorkFolder::read(const QString &name) const
{
    QFile file(path(name));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name.toStdString();
    return file.readAll();
}

void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate)) << path.toStdString();
    ASSERT_EQ(file.write(bytes), bytes.size());
}

QByteArray contentOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QByteArray noise(int size)
{
    QByteArray bytes;
    // The bytes start 13, 252, 235: for i = 1, 7932 & 0xff is 252. As 7919 is odd, 256 successive
    // bytes are all different.
    for (int i = 0; i < size; ++i)
        bytes.append(char((i * 7919 + 13) & 0xff));
    return bytes;
}

void WorkFolder::write(const QString &name, const QByteArray &bytes)
{
    writeFile(path(name), bytes);
}

void WorkFolder::remove(const QString &name)
{
    EXPECT_TRUE(QFile::remove(path(name))) << name.toStdString();
}

void WorkFolder::makeFolder(const QString &name)
{
    // mkdir() fails while a file has the name; the result is ignored because there may be none.
    QFile::remove(path(name));
    EXPECT_TRUE(QDir(m_dir.path()).mkdir(name)) << name.toStdString();
}

void WorkFolder::makeSparse(const QString &name, qint64 size)
{
    QFile file(path(name));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate)) << name.toStdString();
    ASSERT_TRUE(file.resize(size));
}

void WorkFolder::makePipe(const QString &name)
{
    QFile::remove(path(name));
    EXPECT_EQ(::mkfifo(QFile::encodeName(path(name)).constData(), 0600), 0) << name.toStdString();
}

void WorkFolder::enter()
{
    ASSERT_TRUE(QDir::setCurrent(m_dir.path()));
}
