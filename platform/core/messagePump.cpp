// Passes and sleeps of the message pump, on Qt's event loop.
#include "platform/core/messagePump.h"

#include "platform/core/tick.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QSocketNotifier>
#include <QTimer>

#include <algorithm>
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
// Sleeps until a message arrives or the tick reaches `deadline`. A timer file descriptor wakes at
// that very tick boundary; Qt's timers count whole milliseconds from the moment they are started
// and reach the event loop rounded up, which would wake a wait up to 2 ms after the tick allowed it
// to end. False if no such timer is to be had.
bool sleepUntilTick(std::uint32_t deadline)
{
    using namespace std::chrono;
    // The steady clock the tick is read from is CLOCK_MONOTONIC; the 32-bit deadline lies within
    // 2^31 ms of the full tick, in either direction.
    const auto tick = duration_cast<milliseconds>(steady_clock::now().time_since_epoch());
    const auto ahead
        = static_cast<std::int32_t>(deadline - static_cast<std::uint32_t>(tick.count()));
    const auto wake = duration_cast<nanoseconds>(tick + milliseconds(std::max(ahead, 0))).count();
    const int fd = timerfd_create(CLOCK_MONOTONIC, TFD_CLOEXEC | TFD_NONBLOCK);
    if (fd < 0)
        return false;
    itimerspec when {};
    when.it_value.tv_sec = static_cast<time_t>(wake / 1'000'000'000);
    when.it_value.tv_nsec = static_cast<long>(wake % 1'000'000'000);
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

// Sleeps until a message arrives, at most `maxMs` (without a deadline: a slow heartbeat).
void sleepOnQtTimer(std::int32_t maxMs)
{
    // processEvents(flags, maxtime) drops WaitForMoreEvents and would spin, and a coarse timer
    // wakes up to 11 ms late: a precise single-shot timer bounds the sleep instead.
    // Without a deadline a slow heartbeat still bounds the sleep, so no lost wake-up can hang a
    // wait.
    QTimer timer;
    timer.setSingleShot(true);
    timer.setTimerType(Qt::PreciseTimer);
    timer.start(maxMs >= 0 ? maxMs : heartbeatMs);
    QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
}

// Sleeps until a message arrives or the tick reaches `deadline`. On a test clock nothing sleeps:
// the messages are handed over and the clock is asked to pass the time up to the deadline.
void sleepUntil(std::uint32_t deadline)
{
    DepthGuard guard;
    const auto ahead
        = [deadline] { return std::max(static_cast<std::int32_t>(deadline - tickCount()), 0); };
    if (testClock()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        testClock()->idle(ahead());
        return;
    }
#ifdef __linux__
    if (sleepUntilTick(deadline))
        return;
#endif
    sleepOnQtTimer(ahead());
}

void sleepForMessage()
{
    DepthGuard guard;
    sleepOnQtTimer(-1);
}

} // namespace

void processMessages()
{
    DepthGuard guard;
    QCoreApplication::processEvents(QEventLoop::AllEvents);
}

void waitForMessages(std::int32_t maxMs)
{
    if (maxMs < 0)
        sleepForMessage();
    else
        sleepUntil(tickCount() + static_cast<std::uint32_t>(maxMs));
}

void waitUntil(const std::function<bool()> &done)
{
    for (;;) {
        processMessages();
        if (done())
            return;
        sleepForMessage();
    }
}

void waitUntil(const std::function<bool()> &done, std::uint32_t deadline)
{
    for (;;) {
        processMessages();
        if (done())
            return;
        sleepUntil(deadline);
    }
}

void handOverEarlierInput()
{
    DepthGuard guard;
    // A synchronous sound handles no message: the input made meanwhile lies in Qt's queues and in
    // the window system's. sync() hands over the first, asks the server for the rest and hands
    // those over too.
    QGuiApplication::sync();
    QCoreApplication::processEvents(QEventLoop::AllEvents);
}

int waitDepth()
{
    return s_depth;
}

} // namespace platform
