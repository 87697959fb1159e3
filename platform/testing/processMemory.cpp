// Reads the process's memory from /proc/self.
#include "platform/testing/processMemory.h"

#include <QByteArray>
#include <QFile>
#include <QList>

#include <malloc.h>
#include <unistd.h>

namespace {

QByteArray readProcFile(const char *name)
{
    QFile file(QString::fromLatin1(name));
    // Files under /proc report no size, so they are read to their end instead of by size.
    if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        return {};
    return file.readAll();
}

// A "Vm...:  1234 kB" line of /proc/self/status, in bytes.
qint64 statusField(const QByteArray &status, const QByteArray &key)
{
    for (const QByteArray &line : status.split('\n')) {
        if (line.startsWith(key + ':'))
            return line.mid(key.size() + 1).trimmed().split(' ').value(0).toLongLong() * 1024;
    }
    return 0;
}

} // namespace

MemoryUse memoryUse()
{
    // Free memory that the allocator still holds counts as noise, not as memory kept.
    malloc_trim(0);
    MemoryUse use;
    const QList<QByteArray> statm = readProcFile("/proc/self/statm").split(' ');
    use.resident = statm.value(1).toLongLong() * sysconf(_SC_PAGESIZE);
    const QByteArray status = readProcFile("/proc/self/status");
    use.peakResident = statusField(status, "VmHWM");
    use.peakVirtual = statusField(status, "VmPeak");
    return use;
}
