// What a run reports and how it ends: calls, returns and lines of the file, the host's
// functions, exceptions with their open calls, the depth limit, and runs one after another.
#include "pyrunner/runner.h"
#include "tests/pyrunner/recorder.h"

#include <gtest/gtest.h>

using pyrunner::RunEnd;
using pyrunner::Runner;

namespace {

TEST(PyRunnerRun, ReportsCallsReturnsAndLinesOfTheFileOnly)
{
    Runner runner;
    Recorder recorder;
    const auto result = runner.run(R"(def zaehle(n):
    if n == 0:
        return 0
    return zaehle(n - 1) + len([k for k in range(n)])

zaehle(1)
)",
                                   recorder);
    EXPECT_EQ(result.end, RunEnd::finished);
    EXPECT_TRUE(result.problem.empty());
    EXPECT_TRUE(result.openCalls.empty());
    // The comprehension and len are no calls of the file; the comprehension's line is a line
    // of it, the second "line 4".
    // clang-format off
    const std::vector<std::string> expected{
        "line 1", "line 6", "call zaehle(1) from 6",
            "line 2", "line 4", "call zaehle(0) from 4",
                "line 2", "line 3", "return zaehle(0) = 0",
            "line 4", "line 4", "return zaehle(1) = 1",
    };
    // clang-format on
    EXPECT_EQ(recorder.events, expected);
}

TEST(PyRunnerRun, TheModelSolutionCallsTheHostsFunctionsByName)
{
    Runner runner;
    MazeHost maze({"#####", "#S  A", "#####"});
    maze.defineIn(runner);
    runner.defineConstant("N", 8);
    Recorder recorder;
    const auto result
        = runner.run(std::string(modelSearch) + "print(N, frei(1, 1), frei(0, 0))\n", recorder);
    ASSERT_EQ(result.end, RunEnd::finished) << result.problem.text();
    const std::vector<std::string> expected {
        "markieren(1, 1)", "markieren(1, 2)", "markieren(1, 3)", "melden(1, 4)",
        "loeschen(1, 3)",  "loeschen(1, 2)",  "loeschen(1, 1)"};
    EXPECT_EQ(maze.calls, expected);
    EXPECT_EQ(recorder.events.at(2), "call suche(1, 1) from 14");
    EXPECT_EQ(recorder.output, "8 True False\n");
}

TEST(PyRunnerRun, AnExceptionNamesItsLineAndTheOpenCalls)
{
    Runner runner;
    MazeHost maze({"S  "});
    maze.defineIn(runner);
    Recorder recorder;
    const auto result = runner.run(R"(def suche(zeile, spalte):
    if spalte == 2:
        x = y
    suche(zeile, spalte + 1)

def probe():
    try:
        suche(0, 0)
    except ZeroDivisionError:
        pass

probe()
)",
                                   recorder);
    ASSERT_EQ(result.end, RunEnd::failed);
    EXPECT_EQ(result.problem.line, 3);
    EXPECT_EQ(result.problem.message, "Fehler in Zeile 3: NameError: name 'y' is not defined");
    EXPECT_EQ(result.problem.openCalls,
              "Offene Aufrufe: probe() → suche(0, 0) → suche(0, 1) → suche(0, 2)");
    ASSERT_EQ(result.openCalls.size(), 4U);
    EXPECT_EQ(result.openCalls.back().callLine, 4);
    EXPECT_NE(result.problem.pythonWords.find("line 3, in suche\n    x = y"), std::string::npos)
        << result.problem.pythonWords;
    EXPECT_NE(result.problem.pythonWords.find("NameError: name 'y' is not defined"),
              std::string::npos);
    // The calls the exception left stay open for the host: no returns are reported.
    EXPECT_EQ(recorder.events.back(), "line 9");
}

TEST(PyRunnerRun, AnExceptionCaughtInTheFileEndsTheCallsItLeft)
{
    Runner runner;
    Recorder recorder;
    recorder.recordLines = false;
    const auto result = runner.run(R"(def tief(n):
    if n == 0:
        raise ValueError
    tief(n - 1)
try:
    tief(1)
except ValueError:
    pass
)",
                                   recorder);
    EXPECT_EQ(result.end, RunEnd::finished) << result.problem.text();
    const std::vector<std::string> expected {"call tief(1) from 6", "call tief(0) from 4",
                                             "return tief(0) = ", "return tief(1) = "};
    EXPECT_EQ(recorder.events, expected);
}

TEST(PyRunnerRun, EndlessRecursionStopsAtTheDepthLimitWithTheDeepestCallsOpen)
{
    Runner runner;
    MazeHost maze({"S  "});
    maze.defineIn(runner);
    Recorder recorder;
    recorder.recordLines = false;
    // The search forgets to mark its field, so it walks right and back left for ever: the odd
    // calls from the third on stand on (0, 2), the even ones on (0, 1).
    const auto result = runner.run(R"(def suche(zeile, spalte):
    if not frei(zeile, spalte):
        return
    suche(zeile, spalte + 1)
    suche(zeile, spalte - 1)

suche(*start())
)",
                                   recorder);
    ASSERT_EQ(result.end, RunEnd::failed);
    EXPECT_EQ(result.problem.message,
              "Die Suche ruft sich endlos auf: 1000 Aufrufe sind offen. Wird das Feld markiert, "
              "bevor die Suche weitergeht?");
    EXPECT_EQ(result.problem.line, 4);
    ASSERT_EQ(result.openCalls.size(), 1000U);
    EXPECT_EQ(result.openCalls.front().text, "suche(0, 0)");
    EXPECT_EQ(result.openCalls.back().text, "suche(0, 1)");
    EXPECT_EQ(result.openCalls.back().arguments, (std::vector<std::string> {"0", "1"}));
    EXPECT_EQ(result.openCalls.back().callLine, 5);
    // The call refused is reported neither as called nor as returned, nor are the calls left.
    EXPECT_EQ(recorder.events.back(), "call suche(0, 1) from 5");
}

TEST(PyRunnerRun, EachRunStartsWithFreshNamesAndTheRunnerCanRunAgain)
{
    Runner runner;
    Recorder recorder;
    EXPECT_EQ(runner.run("x = 1\nimport math\nmath.fremd = 2\n", recorder).end, RunEnd::finished);
    const auto second = runner.run("print(x)\n", recorder);
    EXPECT_EQ(second.problem.message, "Fehler in Zeile 1: NameError: name 'x' is not defined");
    EXPECT_EQ(
        runner.run("def f(a, *rest, b=3):\n    return a\nf(1, 'zwei', [3.5, None])\n", recorder)
            .end,
        RunEnd::finished);
    EXPECT_EQ(recorder.events.at(recorder.events.size() - 3),
              "call f(1, 'zwei', [3.5, None], b=3) from 3");
    EXPECT_FALSE(runner.running());
}

} // namespace
