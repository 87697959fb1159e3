// The check before a run: syntax errors by line and column in German, Python's words below,
// and no line of the code run.
#include "pyrunner/runner.h"
#include "tests/pyrunner/recorder.h"

#include <gtest/gtest.h>

using pyrunner::Runner;

namespace {

// The German message is compared whole, Python's words just by their end, because a traceback's
// lead-up comes before it.
struct SyntaxCase
{
    const char *source;
    const char *message;
    const char *pythonEnd; // how Python's own words end
};

TEST(PyRunnerCheck, NamesTheLineAndColumnOfASyntaxError)
{
    // Columns count from 1. "def suche(z, s)" has 15 characters, so the missing colon is at 16; in
    // "suche(1, 2" the open bracket is the 6th character, and in "x = = 3" the second sign is the
    // 5th.
    const SyntaxCase cases[] = {
        {"def suche(z, s)\n    return\n",
         "Syntaxfehler in Zeile 1, Spalte 16: Hier fehlt ein "
         "Doppelpunkt.",
         "SyntaxError: expected ':'"},
        {"x = 1\n    y = 2\n",
         "Syntaxfehler in Zeile 2, Spalte 4: Diese Zeile ist weiter "
         "eingerückt als die Zeile davor.",
         "IndentationError: unexpected indent"},
        {"def f():\nreturn 1\n",
         "Syntaxfehler in Zeile 2, Spalte 1: Hier fehlt ein eingerückter "
         "Block.",
         "IndentationError: expected an indented block after function definition on line 1"},
        {"suche(1, 2\n", "Syntaxfehler in Zeile 1, Spalte 6: Eine Klammer wird nicht geschlossen.",
         "SyntaxError: '(' was never closed"},
        {"x = = 3\n",
         "Syntaxfehler in Zeile 1, Spalte 5: Der Code ist hier nicht richtig "
         "geschrieben.",
         "SyntaxError: invalid syntax"},
    };
    // Shared by the cases, so a failed check must leave the runner fit for the next.
    Runner runner;
    for (const SyntaxCase &c : cases) {
        SCOPED_TRACE(c.source);
        const pyrunner::Problem problem = runner.check(c.source);
        EXPECT_EQ(problem.message, c.message);
        EXPECT_TRUE(problem.pythonWords.ends_with(c.pythonEnd)) << problem.pythonWords;
        EXPECT_TRUE(problem.text().starts_with(problem.message + "\n\n"));
    }
    // Sound code gives an empty problem, even right after five failures.
    EXPECT_TRUE(runner.check("x = 1\n").empty());
}

TEST(PyRunnerCheck, NeverRunsTheCodeAndARunOfBadCodeDoesNotStart)
{
    Runner runner;
    MazeHost maze({"S"});
    maze.defineIn(runner);
    // If the check ran this code, the loop would never end and the maze would note a call.
    EXPECT_TRUE(runner.check("markieren(0, 0)\nwhile True:\n    pass\n").empty());
    Recorder recorder;
    const auto result = runner.run("markieren(0, 0)\nif True\n", recorder);
    EXPECT_EQ(result.end, pyrunner::RunEnd::failed);
    EXPECT_EQ(result.problem.line, 2);
    EXPECT_EQ(result.problem.column, 8);
    // The maze serves both the check and the run, so this covers the two.
    EXPECT_TRUE(maze.calls.empty());
    EXPECT_TRUE(recorder.events.empty());
}

} // namespace
