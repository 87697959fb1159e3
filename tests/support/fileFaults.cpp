// A tmpfs mounted by mount(2), the file system's user of a thread, and a writer for a pipe.
#include "tests/support/fileFaults.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <fcntl.h>
#include <sys/fsuid.h>
#include <sys/mount.h>
#include <unistd.h>

// Brings about file conditions for tests: a tmpfs small enough to fill up, file access under
// another user id, and the release of a reader stuck on a pipe. Each object starts its effect in
// the constructor and ends it in the destructor. If the mount fails, the reason is kept and
// nothing is unmounted later.
SmallDisk::SmallDisk(int kib)
{
    const QByteArray target = QFile::encodeName(m_dir.path());
    const QByteArray options = "size=" + QByteArray::number(kib) + "k,mode=0777";
    if (::mount("tmpfs", target.constData(), "tmpfs", MS_NOSUID | MS_NODEV, options.constData())
        == 0) {
        m_mounted = true;
    } else {
        m_why = QStringLiteral("no small disk: mounting a tmpfs is not allowed here (%1)")
                    .arg(QString::fromLocal8Bit(std::strerror(errno)));
    }
}

SmallDisk::~SmallDisk()
{
    if (m_mounted) {
        EXPECT_EQ(::umount2(QFile::encodeName(m_dir.path()).constData(), MNT_DETACH), 0);
    }
}

QString SmallDisk::path(const QString &name) const
{
    return m_dir.filePath(name);
}

void SmallDisk::fill(qint64 leaveFree)
{
    const QByteArray name = QFile::encodeName(path(QStringLiteral("Füllung")));
    const int fd = ::open(name.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    ASSERT_GE(fd, 0);
    const QByteArray block(4096, 'x');
    qint64 size = 0;
    // A short last write still counts, so `size` is the file's length when the disk refuses more.
    for (ssize_t written = 1; written > 0; size += written > 0 ? written : 0)
        written = ::write(fd, block.constData(), size_t(block.size()));
    EXPECT_EQ(errno, ENOSPC);
    // Cutting the tail gives room back: 65536 bytes written with 4096 to leave free shrinks the
    // file to 61440.
    EXPECT_EQ(::ftruncate(fd, std::max<qint64>(0, size - leaveFree)), 0);
    ::close(fd);
}

AsOtherUser::AsOtherUser()
{
    if (::geteuid() == 0)
        ::setfsuid(65534);
}

AsOtherUser::~AsOtherUser()
{
    // setfsuid leaves the effective id alone, so this still sees 0 after the switch.
    if (::geteuid() == 0)
        ::setfsuid(0);
}

PipeRelease::PipeRelease(const QString &path, int ms)
{
    const QByteArray name = QFile::encodeName(path);
    m_thread = std::thread([this, name, ms] {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
        while (!m_done && std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        // Opening for writing succeeds only while a reader has the pipe open; that one is stuck.
        while (!m_done) {
            // Without O_NONBLOCK the open would wait for a reader, and the destructor's join could
            // hang.
            const int fd = ::open(name.constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
            if (fd >= 0) {
                m_released = true;
                ::close(fd);
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
    });
}

PipeRelease::~PipeRelease()
{
    m_done = true;
    m_thread.join();
}
