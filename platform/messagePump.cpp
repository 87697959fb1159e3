// Passes and sleeps of the message pump, on Qt's event loop.
#include "messagePump.h"

#include "tick.h"

#include <QCoreApplication>
#include <QTimer>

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
    // processEvents(flags, maxtime) drops WaitForMoreEvents and would spin, and a coarse timer
    // wakes up to 11 ms late: a precise single-shot timer bounds the sleep instead.
    // Without a deadline a slow heartbeat still bounds the sleep, so no lost wake-up can hang a wait.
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
