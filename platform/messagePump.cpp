// Passes and sleeps of the message pump, on Qt's event loop.
#include "messagePump.h"

#include "tick.h"

#include <QCoreApplication>
#include <QSocketNotifier>
#include <QTimer>

#include <chrono>

#ifdef __linux__
#include <sys/timerfd.h>
#include <unistd.h>
#endif

namespace platform {

namespace {

int s_depth = 0;
constexpr int heartbeatMs = 500;

struct DepthGuard
{
    DepthGuard() { ++s_depth; }
    ~DepthGuard() { --s_depth; }
    DepthGuard(const DepthGuard &) = delete;
    DepthGuard &operator=(const DepthGuard &) = delete;
};

#ifdef __linux__
// Sleeps until a message arrives or the tick has moved on by `ms` from its current value. A timer
// file descriptor wakes at that very tick boundary; Qt's timers count whole milliseconds from the
// moment they are started and reach the event loop rounded up, which would wake a wait up to 2 ms
// after the tick allowed it to end. False if no such timer is to be had.
bool sleepUntilTick(std::int32_t ms)
{
    using namespace std::chrono;
    // The steady clock the tick is read from is CLOCK_MONOTONIC.
    const auto tick = duration_cast<milliseconds>(steady_clock::now().time_since_epoch());
    const auto deadline = duration_cast<nanoseconds>(tick + milliseconds(ms)).count();
    const int fd = timerfd_create(CLOCK_MONOTONIC, TFD_CLOEXEC | TFD_NONBLOCK);
    if (fd < 0)
        return false;
    itimerspec when {};
    when.it_value.tv_sec = static_cast<time_t>(deadline / 1'000'000'000);
    when.it_value.tv_nsec = static_cast<long>(deadline % 1'000'000'000);
    // A deadline already passed fires at once, so a wait of 0 still hands over one pass.
    if (timerfd_settime(fd, TFD_TIMER_ABSTIME, &when, nullptr) != 0) {
        close(fd);
        return false;
    }
    {
        QSocketNotifier expiry(fd, QSocketNotifier::Read);
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    }
    close(fd);
    return true;
}
#endif

} // namespace

void processMessages()
{
    DepthGuard guard;
    QCoreApplication::processEvents(QEventLoop::AllEvents);
}

void waitForMessages(std::int32_t maxMs)
{
    DepthGuard guard;
    if (maxMs >= 0 && testClock()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        testClock()->idle(maxMs);
        return;
    }
#ifdef __linux__
    if (maxMs >= 0 && sleepUntilTick(maxMs))
        return;
#endif
    // processEvents(flags, maxtime) drops WaitForMoreEvents and would spin, and a coarse timer
    // wakes up to 11 ms late: a precise single-shot timer bounds the sleep instead.
    // Without a deadline a slow heartbeat still bounds the sleep, so no lost wake-up can hang a
    // wait.
    QTimer deadline;
    deadline.setSingleShot(true);
    deadline.setTimerType(Qt::PreciseTimer);
    deadline.start(maxMs >= 0 ? maxMs : heartbeatMs);
    QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
}

int waitDepth()
{
    return s_depth;
}

} // namespace platform
