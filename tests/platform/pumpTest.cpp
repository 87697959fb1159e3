// The message pump's contract: waits sleep until a message or their deadline on the tick, also on
// a test clock, and the quit that waits for a run.
#include "platform/core/application.h"
#include "platform/core/messagePump.h"
#include "platform/core/tick.h"
#include "platform/testing/testClock.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QMetaObject>
#include <QTimer>
#include <gtest/gtest.h>

#include <ctime>

namespace {

double cpuSeconds()
{
    timespec ts {};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
    return double(ts.tv_sec) + double(ts.tv_nsec) / 1e9;
}

// A wait until the tick reaches `deadline`, which tests its condition only when the pump wakes.
int waitCountingTests(std::uint32_t deadline)
{
    int tests = 0;
    platform::waitUntil(
        [&] {
            ++tests;
            return static_cast<std::int32_t>(platform::tickCount() - deadline) >= 0;
        },
        deadline);
    return tests;
}

} // namespace

TEST(Pump, ATimedWaitSleepsUntilItsDeadlineInsteadOfSpinning)
{
    QElapsedTimer wall;
    wall.start();
    const double cpuBefore = cpuSeconds();
    waitCountingTests(platform::tickCount() + 200);
    const double cpu = cpuSeconds() - cpuBefore;
    EXPECT_GE(wall.elapsed(), 199) << "the tick may stand just before its next millisecond";
    EXPECT_LT(wall.elapsed(), 260);
    EXPECT_LT(cpu, 0.05) << "the wait must not keep a core busy";
}

TEST(Pump, AWaitWithoutDeadlineWakesForAnEvent)
{
    bool fired = false;
    QTimer::singleShot(20, [&] { fired = true; });
    QElapsedTimer wall;
    wall.start();
    platform::waitUntil([&] { return fired; });
    EXPECT_LT(wall.elapsed(), 200);
}

TEST(Pump, AWaitHandsOverTheWaitingMessagesBeforeItsFirstTest)
{
    TestClock clock;
    int depthInHandler = -1;
    QMetaObject::invokeMethod(
        qApp, [&] { depthInHandler = platform::waitDepth(); }, Qt::QueuedConnection);
    int tests = 0;
    platform::waitUntil(
        [&] {
            ++tests;
            EXPECT_EQ(depthInHandler, 1) << "the message came first, inside the wait";
            return true;
        },
        clock.now() + 1000);
    EXPECT_EQ(tests, 1);
    EXPECT_EQ(clock.idleCount(), 0) << "a wait that is done at once passes no time";
    EXPECT_EQ(platform::waitDepth(), 0);
}

TEST(Pump, OnATestClockAWaitPassesTheTimeUpToItsDeadline)
{
    struct Case
    {
        std::uint32_t start;
        std::uint32_t ahead; // the deadline from the start
        std::int32_t step; // the most that the clock passes at a time, 0 for all at once
        std::uint32_t passed;
        int tests;
    };
    const Case cases[] = {
        {1000, 4000, 0, 4000, 2},
        {1000, 5, 1, 5, 6},
        {0xFFFFFFFDu, 5, 1, 5, 6}, // across the wrap of the tick
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.start);
        SCOPED_TRACE(c.ahead);
        TestClock clock(c.start);
        clock.setStep(c.step);
        QElapsedTimer wall;
        wall.start();
        EXPECT_EQ(waitCountingTests(c.start + c.ahead), c.tests);
        EXPECT_EQ(clock.now() - c.start, c.passed);
        EXPECT_EQ(clock.idleTime(), c.passed);
        EXPECT_LT(wall.elapsed(), 100);
    }
}

TEST(Application, TerminateDuringAWaitIsHeldUntilTheMainLoop)
{
    bool quitInsideRun = false;
    QTimer::singleShot(0, [&] {
        // A run inside a click handler: waits, and the program is asked to end meanwhile.
        QTimer::singleShot(10, [] { platform::Application::terminate(); });
        QElapsedTimer wall;
        wall.start();
        while (wall.elapsed() < 60)
            platform::waitForMessages(5);
        quitInsideRun = !platform::Application::terminated();
    });
    QTimer failsafe;
    failsafe.callOnTimeout([] { QCoreApplication::exit(99); });
    failsafe.start(3000);
    const int rc = QCoreApplication::exec();
    EXPECT_EQ(rc, 0) << "the loop ended by the held quit, not by the failsafe";
    EXPECT_FALSE(quitInsideRun);
    EXPECT_TRUE(platform::Application::terminated());
}
