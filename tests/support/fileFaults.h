// Faults of files that a test makes: a small disk that fills up, another user's rights, and a
// named pipe that would hold a reader up.
#pragma once

#include <QString>
#include <QTemporaryDir>

#include <atomic>
#include <thread>

// A tmpfs of `kib` KiB of its own, mounted while the object lives; needs the right to mount
// (root, as the tests run here and in CI). Where that is missing, `mounted()` is false and
// `why()` says so, for GTEST_SKIP.
class SmallDisk
{
public:
    explicit SmallDisk(int kib);
    ~SmallDisk();
    SmallDisk(const SmallDisk &) = delete;
    SmallDisk &operator=(const SmallDisk &) = delete;

    bool mounted() const { return m_mounted; }
    QString why() const { return m_why; }
    QString path(const QString &name) const;
    // Fills the disk with a file of its own until no byte more fits, then frees `leaveFree` bytes.
    void fill(qint64 leaveFree = 0);

private:
    QTemporaryDir m_dir;
    bool m_mounted = false;
    QString m_why;
};

// The file system treats this thread as user "nobody" while the object lives: root, who may
// write anywhere, then meets the rights a user meets. Does nothing when not run as root.
class AsOtherUser
{
public:
    AsOtherUser();
    ~AsOtherUser();
    AsOtherUser(const AsOtherUser &) = delete;
    AsOtherUser &operator=(const AsOtherUser &) = delete;
};

// Lets a reader that is stuck on the named pipe `path` go after `ms` milliseconds, by opening it
// for writing from a thread of its own: a test of a hang then fails instead of hanging.
class PipeRelease
{
public:
    PipeRelease(const QString &path, int ms);
    ~PipeRelease();
    PipeRelease(const PipeRelease &) = delete;
    PipeRelease &operator=(const PipeRelease &) = delete;

    // Whether a reader was stuck and had to be let go.
    bool released() const { return m_released; }

private:
    std::atomic<bool> m_done {false};
    std::atomic<bool> m_released {false};
    std::thread m_thread;
};
