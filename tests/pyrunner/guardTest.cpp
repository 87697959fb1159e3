// What a student's code cannot do to the host: end it, wait for a terminal, import what could
// switch the trace off, fill its memory, flood it with output, or pass it odd arguments.
#include "pyrunner/runner.h"
#include "tests/pyrunner/recorder.h"

#include <gtest/gtest.h>

using pyrunner::RunEnd;
using pyrunner::Runner;

namespace {

struct GuardCase
{
    const char *source;
    const char *message;
};

TEST(PyRunnerGuard, ReportsInGermanWhatWouldEndOrHoldTheHost)
{
    // The messages are compared whole, with the line and the list of allowed modules. Memory is
    // tried in two ways: 10**9 entries, about 8 GB of pointers on a 64-bit system, asked for at
    // once, and an endless loop that adds small lists until the limit is met.
    const GuardCase cases[] = {
        {"exit()\n",
         "Fehler in Zeile 1: SystemExit: Eine eigene Suche kann das Programm nicht "
         "beenden."},
        {"x = 1\nquit(3)\n",
         "Fehler in Zeile 2: SystemExit: Eine eigene Suche kann das Programm "
         "nicht beenden."},
        {"raise SystemExit\n",
         "Fehler in Zeile 1: SystemExit: Eine eigene Suche kann das "
         "Programm nicht beenden."},
        {"raise KeyboardInterrupt\n", "Fehler in Zeile 1: KeyboardInterrupt"},
        {"name = input()\n",
         "Fehler in Zeile 1: RuntimeError: input() gibt es in einer eigenen "
         "Suche nicht: sie läuft ohne Terminal."},
        {"import sys\n",
         "Fehler in Zeile 1: ImportError: import sys geht in einer eigenen Suche "
         "nicht; erlaubt sind math, random, itertools, functools, collections, "
         "copy, heapq, bisect, string, operator."},
        {"from os import path\n",
         "Fehler in Zeile 1: ImportError: import os geht in einer "
         "eigenen Suche nicht; erlaubt sind math, random, itertools, "
         "functools, collections, copy, heapq, bisect, string, operator."},
        {"felder = [0] * 10**9\n",
         "Fehler in Zeile 1: MemoryError: Die Suche braucht mehr "
         "Speicher, als sie bekommt."},
        {"felder = []\nwhile True:\n    felder.append([0] * 1000)\n",
         "Fehler in Zeile 3: MemoryError: Die Suche braucht mehr Speicher, als sie bekommt."},
        {"frei(1)\n", "Fehler in Zeile 1: TypeError: frei() takes 2 arguments (1 given)"},
        {"frei(1, 2.5)\n",
         "Fehler in Zeile 1: TypeError: frei() argument 2 must be int, not "
         "float"},
    };
    // One runner for the whole table: after an attempt to exit or a lack of memory it must still
    // run the next case, with the host functions defined once.
    Runner runner;
    MazeHost maze({"S"});
    maze.defineIn(runner);
    for (const GuardCase &c : cases) {
        SCOPED_TRACE(c.source);
        // New for each case, so events and output do not pile up.
        Recorder recorder;
        const auto result = runner.run(c.source, recorder);
        EXPECT_EQ(result.end, RunEnd::failed);
        EXPECT_EQ(result.problem.message, c.message);
    }
    Recorder recorder;
    // The counter-check with allowed modules. 10**30 fits no C++ int, but the call must not fail
    // for it; column -1 is off the board and so a wall, which makes the answer False.
    EXPECT_EQ(
        runner.run("import math, random\nprint(frei(10**30, -1), math.floor(2.5))\n", recorder).end,
        RunEnd::finished);
    EXPECT_EQ(recorder.output, "False 2\n");
}

TEST(PyRunnerGuard, OutputBeyondTheLimitIsDropped)
{
    Runner runner;
    Recorder recorder;
    // The lines add up to 228890 bytes: 7 for the word, blank and line end of each, and 88890
    // digits.
    const auto result = runner.run("for i in range(20000):\n    print('Zeile', i)\n", recorder);
    // Too much output is no error: the run goes on to its end, and outputCut tells that text is
    // missing.
    EXPECT_EQ(result.end, RunEnd::finished);
    EXPECT_TRUE(result.outputCut);
    // Filled to the last byte, so the cut may fall inside a line.
    EXPECT_EQ(recorder.output.size(), pyrunner::printLimit);
    EXPECT_TRUE(recorder.output.starts_with("Zeile 0\nZeile 1\n"));
}

} // namespace
