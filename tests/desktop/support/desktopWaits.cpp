// Polling waits on the wall clock.
#include "tests/desktop/support/desktopWaits.h"

#include <QElapsedTimer>

#include <chrono>
#include <thread>

void sleepMs(int ms)
{
    std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

bool waitUntil(const std::function<bool()> &condition, int timeoutMs)
{
    // The condition is asked before the clock, so one that holds at once succeeds even with a
    // timeout of 0.
    QElapsedTimer waited;
    waited.start();
    while (!condition()) {
        if (waited.elapsed() > timeoutMs)
            return false;
        sleepMs(2);
    }
    return true;
}

QImage settledImage(XSession &session, XWindow window, const QRect &area)
{
    // Two looks in a row must match, with a first pixel that is not black. On a timeout the last
    // look is returned.
    QImage last;
    waitUntil([&] {
        const QImage now = session.image(window, area);
        const bool settled = now == last && now.pixel(0, 0) != qRgb(0, 0, 0);
        last = now;
        sleepMs(30);
        return settled;
    });
    return last;
}
