// One of the programs started from outside, in its own folder, on a given display; what the
// system tells of it (its threads, what its main thread waits in) and how it ended.
#pragma once

#include <QString>
#include <QStringList>

#include <sys/types.h>

#include <optional>

// The titles of the main windows, by which the tests find them.
namespace captions {
inline const QString pfadkunde
    = QString::fromUtf8("         Tutorial »Wege aus dem Torvelin«    *    Demonstrationsprogramm");
inline const QString kachelgang = QStringLiteral("  Wege im Torvelin (Backtracking)");
inline const QString gitterzeig = QStringLiteral("  Ausgabe eines Torvelins auf Bildschirm");
} // namespace captions

class RunningProgram
{
public:
    // Starts `program` (a full path) in its folder on `display`, with SDL's dummy audio driver,
    // the command line `arguments` and the settings `environment` ("NAME=value") besides the
    // test's own.
    RunningProgram(const QString &program, const QString &display,
                   const QStringList &arguments = {}, const QStringList &environment = {});
    // A program still running is killed.
    ~RunningProgram();
    RunningProgram(const RunningProgram &) = delete;
    RunningProgram &operator=(const RunningProgram &) = delete;

    pid_t pid() const { return m_pid; }
    QStringList threadNames() const;
    // True while a thread of SDL's audio output exists: the first sound has opened the device.
    bool hasAudioThread() const;
    // True while the main thread sleeps in the system's sleep call (a synchronous sound), not in
    // the event loop's wait for events.
    bool mainThreadSleeps() const;

    // Sends `signal`; then waits up to `timeoutMs` for the end and returns the wait status, or
    // nothing if the program is still running.
    void sendSignal(int signal) const;
    std::optional<int> waitForEnd(int timeoutMs);

private:
    pid_t m_pid = -1;
    bool m_ended = false;
};
