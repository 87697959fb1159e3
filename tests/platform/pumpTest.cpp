// The message pump's waits on the real tick and on a test clock, and the quit that waits for a run.
#include "application.h"
#include "messagePump.h"
#include "testClock.h"
#include "tick.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTimer>
#include <gtest/gtest.h>

#include <ctime>

namespace {

// The wait loop the programs run, in the form that ends strictly after `ms`.
int pauseCountingPasses(std::int32_t ms)
{
    int passes = 0;
    const std::uint32_t start = platform::tickCount();
    platform::waitUntil(
        [&] {
            ++passes;
            return platform::ticksSince(start) > ms;
        },
        start + static_cast<std::uint32_t>(ms) + 1);
    return passes;
}

double cpuSeconds()
{
    timespec ts {};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
    return double(ts.tv_sec) + double(ts.tv_nsec) / 1e9;
}

} // namespace

TEST(Pump, RealWaitSleepsInsteadOfSpinning)
{
    QElapsedTimer wall;
    wall.start();
    const double cpuBefore = cpuSeconds();
    pauseCountingPasses(200);
    const double cpu = cpuSeconds() - cpuBefore;
    // The wait may end a fraction of a millisecond after 200 ms, which whole milliseconds hide.
    EXPECT_GT(wall.nsecsElapsed(), 200'000'000);
    EXPECT_LT(wall.elapsed(), 260);
    EXPECT_LT(cpu, 0.05) << "the wait must not keep a core busy";
}

TEST(Pump, WaitWakesForAnEvent)
{
    bool fired = false;
    QTimer::singleShot(20, [&] { fired = true; });
    QElapsedTimer wall;
    wall.start();
    while (!fired)
        platform::waitForMessages(-1);
    EXPECT_LT(wall.elapsed(), 200);
}

TEST(Pump, TestClockPassesPausesWithoutRealTime)
{
    TestClock clock;
    QElapsedTimer wall;
    wall.start();
    pauseCountingPasses(4000);
    EXPECT_LT(wall.elapsed(), 100);
    EXPECT_EQ(clock.idleTime(), 4001u);
}

TEST(Pump, PauseEndsStrictlyAfterItsLengthAcrossTheWrap)
{
    struct Case
    {
        std::uint32_t start;
        std::int32_t ms;
    };
    for (const Case c :
         {Case {1000, 0}, Case {1000, 5}, Case {0xFFFFFFFDu, 5}, Case {0xFFFFFFFFu, 0}}) {
        TestClock clock(c.start);
        clock.setStep(1);
        const int passes = pauseCountingPasses(c.ms);
        EXPECT_EQ(clock.now() - c.start, std::uint32_t(c.ms + 1)) << "start " << c.start;
        EXPECT_EQ(passes, c.ms + 2) << "one pass at the start and one after every millisecond";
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
