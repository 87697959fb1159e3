// Starting a program as a desktop does, and reading its state from /proc.
#include "tests/desktop/support/runningProgram.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <signal.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <thread>
#include <vector>

RunningProgram::RunningProgram(const QString &program, const QString &display,
                               const QStringList &arguments, const QStringList &environment)
{
    // The settings are gathered in order of precedence: the fixed ones and the caller's, then the
    // settings folder, and last whatever the test's own environment adds.
    const QByteArray path = program.toLocal8Bit();
    const QByteArray folder = QFileInfo(program).absolutePath().toLocal8Bit();
    // The environment is made before the fork: the child of a process with threads may only exec.
    std::vector<QByteArray> settings = {"DISPLAY=" + display.toLatin1(), "QT_QPA_PLATFORM=xcb",
                                        "SDL_AUDIODRIVER=dummy", "QT_LOGGING_RULES=qt.qpa.*=false"};
    for (const QString &setting : environment)
        settings.push_back(setting.toLocal8Bit());
    // Each start keeps its settings (the zoom) in a folder of its own, so that programs started
    // side by side by other tests never open at another's zoom; a test may name its own.
    static QTemporaryDir settingsRoot;
    static int starts = 0;
    const QString ownSettings = settingsRoot.filePath(QString::number(++starts));
    QDir().mkpath(ownSettings);
    if (std::none_of(settings.begin(), settings.end(),
                     [](const QByteArray &s) { return s.startsWith("XDG_CONFIG_HOME="); }))
        settings.push_back("XDG_CONFIG_HOME=" + QFile::encodeName(ownSettings));
    // An inherited entry is taken only if its name is not set yet. The name keeps its equals sign,
    // so LANG= does not match LANGUAGE=. An XDG_CONFIG_HOME of the test process is dropped here,
    // as one is already in the list.
    for (char **e = environ; *e; ++e) {
        const QByteArray entry(*e);
        const QByteArray name = entry.left(entry.indexOf('=') + 1);
        if (std::none_of(settings.begin(), settings.end(),
                         [&](const QByteArray &s) { return s.startsWith(name); }))
            settings.push_back(entry);
    }
    // The pointers lead into the byte arrays, so they are taken once the list is complete, and the
    // list must stay unchanged until the exec.
    std::vector<char *> childEnvironment;
    for (QByteArray &s : settings)
        childEnvironment.push_back(s.data());
    childEnvironment.push_back(nullptr);
    std::vector<QByteArray> words = {path};
    for (const QString &argument : arguments)
        words.push_back(argument.toLocal8Bit());
    std::vector<char *> childArguments;
    for (QByteArray &word : words)
        childArguments.push_back(word.data());
    childArguments.push_back(nullptr);

    m_pid = fork();
    if (m_pid == 0) {
        // A failure in the child shows only in the wait status: exit code 126 for the folder, 127
        // for the exec. _exit() skips the exit handlers copied from the test process.
        if (chdir(folder.constData()) != 0)
            _exit(126);
        // A program started by a desktop has the signals at their defaults, whatever the test's
        // are.
        for (int s : {SIGTERM, SIGINT, SIGHUP})
            signal(s, SIG_DFL);
        // A signal mask survives the exec, so a signal blocked in the test would stay blocked in
        // the program.
        sigset_t none;
        sigemptyset(&none);
        sigprocmask(SIG_SETMASK, &none, nullptr);
        execve(path.constData(), childArguments.data(), childEnvironment.data());
        _exit(127);
    }
}

RunningProgram::~RunningProgram()
{
    // After waitForEnd() has reaped the program its id may belong to another process, so it is no
    // longer signalled.
    if (m_pid > 0 && !m_ended) {
        kill(m_pid, SIGKILL);
        waitpid(m_pid, nullptr, 0);
    }
}

QStringList RunningProgram::threadNames() const
{
    QStringList names;
    const QString tasks = QStringLiteral("/proc/%1/task").arg(m_pid);
    for (const QString &task : QDir(tasks).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        // A thread may end between the listing and this open; it is then left out.
        QFile comm(tasks + QLatin1Char('/') + task + QStringLiteral("/comm"));
        if (comm.open(QIODevice::ReadOnly))
            names << QString::fromUtf8(comm.readAll()).trimmed();
    }
    return names;
}

bool RunningProgram::hasAudioThread() const
{
    return !threadNames().filter(QStringLiteral("SDLAudio")).isEmpty();
}

bool RunningProgram::mainThreadSleeps() const
{
    // The main thread's id equals the process id. The file starts with the number of the call the
    // thread is blocked in; for a running thread it holds a word, which fails the conversion and
    // gives false.
    QFile syscall(QStringLiteral("/proc/%1/task/%1/syscall").arg(m_pid));
    if (!syscall.open(QIODevice::ReadOnly))
        return false;
    bool known = false;
    const long number = syscall.readAll().split(' ').value(0).toLong(&known);
    return known && (number == SYS_clock_nanosleep || number == SYS_nanosleep);
}

void RunningProgram::sendSignal(int signal) const
{
    kill(m_pid, signal);
}

std::optional<int> RunningProgram::waitForEnd(int timeoutMs)
{
    QElapsedTimer waited;
    waited.start();
    do {
        int status = 0;
        // This reaps the program, so its status can be had only once. The value is the raw one, to
        // be taken apart with WIFEXITED and its kin.
        if (waitpid(m_pid, &status, WNOHANG) == m_pid) {
            m_ended = true;
            return status;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    } while (waited.elapsed() < timeoutMs);
    return {};
}
