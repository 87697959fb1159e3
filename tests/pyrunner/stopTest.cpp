// How a run is brought to an end from outside: requestStop from the keep-alive hook, also in a
// loop that calls no host function, a host function's Stop, and a host's own failure.
#include "pyrunner/runner.h"
#include "tests/pyrunner/recorder.h"

#include <gtest/gtest.h>

#include <chrono>
#include <stdexcept>

using pyrunner::RunEnd;
using pyrunner::Runner;
using Clock = std::chrono::steady_clock;

namespace {

// Measures real time, so it holds the wall-clock lock (tests/CMakeLists.txt).
TEST(PyRunnerKeepAlive, BeatsInALoopWithoutHostCallsAndStopsWithinHalfASecond)
{
    // The second loop catches the stop and would go on: the stop meets it at its next line.
    const char *const loops[] = {
        "while True:\n    pass\n",
        "while True:\n    try:\n        while True:\n            pass\n    except:\n        pass\n",
    };
    for (const char *source : loops) {
        SCOPED_TRACE(source);
        Runner runner;
        Recorder recorder;
        Clock::time_point last = Clock::now();
        Clock::duration longestGap {};
        Clock::time_point requested;
        recorder.onBeat = [&] {
            const Clock::time_point now = Clock::now();
            longestGap = std::max(longestGap, now - last);
            last = now;
            if (recorder.beats == 5) {
                requested = now;
                runner.requestStop();
            }
        };
        const auto result = runner.run(source, recorder);
        const Clock::duration toStop = Clock::now() - requested;
        EXPECT_EQ(result.end, RunEnd::stopped);
        EXPECT_TRUE(result.problem.empty()) << result.problem.text();
        EXPECT_EQ(recorder.beats, 5);
        EXPECT_LT(longestGap, std::chrono::milliseconds(4 * pyrunner::keepAliveMs));
        EXPECT_LT(toStop, std::chrono::milliseconds(500));
    }
}

TEST(PyRunnerStop, AHostsStopUnwindsTheCodeAndRefusesLaterHostCalls)
{
    Runner runner;
    MazeHost maze({"S   A"});
    maze.defineIn(runner);
    maze.onMark = [&] {
        if (maze.calls.size() == 2)
            throw pyrunner::Stop {};
    };
    Recorder recorder;
    recorder.recordLines = false;
    // The student's handlers try to go on: neither finally nor a bare except gets through.
    const auto result = runner.run(std::string(modelSearch)
                                       .replace(std::string(modelSearch).find("suche(*start())"),
                                                std::string::npos,
                                                "try:\n    suche(*start())\nexcept:\n    "
                                                "markieren(9, 9)\nfinally:\n    markieren(8, 8)\n"),
                                   recorder);
    EXPECT_EQ(result.end, RunEnd::stopped);
    EXPECT_EQ(maze.calls, (std::vector<std::string> {"markieren(0, 0)", "markieren(0, 1)"}));
    ASSERT_EQ(result.openCalls.size(), 2U);
    EXPECT_EQ(result.openCalls.back().text, "suche(0, 1)");
    EXPECT_EQ(recorder.events.back(), "call suche(0, 1) from 8");
}

TEST(PyRunnerStop, AHostsOwnFailureLeavesTheRunAndReachesTheHost)
{
    Runner runner;
    runner.define("kaputt", [] { throw std::runtime_error("kaputt"); });
    Recorder recorder;
    EXPECT_THROW(runner.run("try:\n    kaputt()\nexcept Exception:\n    pass\n", recorder),
                 std::runtime_error);
    EXPECT_FALSE(runner.running());
    EXPECT_EQ(runner.run("x = 1\n", recorder).end, RunEnd::finished);
}

} // namespace
