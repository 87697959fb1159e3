// An observer that writes down what a run reports, and a small maze for the host's functions.
#pragma once

#include "pyrunner/runner.h"

#include <functional>
#include <string>
#include <vector>

struct Recorder : pyrunner::Observer
{
    std::vector<std::string> events; // "call f(1) from 6", "line 2", "return f(1) = 0"
    std::string output;
    int beats = 0;
    std::function<void()> onBeat;
    bool recordLines = true;

    void called(const pyrunner::Call &call) override
    {
        events.push_back("call " + call.text + " from " + std::to_string(call.callLine));
    }
    void returned(const pyrunner::Call &call, const std::string &value) override
    {
        events.push_back("return " + call.text + " = " + value);
    }
    void lineReached(int line) override
    {
        if (recordLines)
            events.push_back("line " + std::to_string(line));
    }
    void keepAlive() override
    {
        ++beats;
        if (onBeat)
            onBeat();
    }
    void printed(std::string_view text) override { output += text; }
};

// A maze of rows of text, '#' a wall, 'S' the start, 'A' an exit; off the board is a wall. The
// runner gets the model solution's functions; every call of a host function is written down.
struct MazeHost
{
    explicit MazeHost(std::vector<std::string> rows);
    void defineIn(pyrunner::Runner &runner);

    std::vector<std::string> rows;
    std::vector<std::string> calls; // "markieren(1, 2)"
    std::function<void()> onMark;
};

// The model solution of the maze search, as the students get it.
extern const char *const modelSearch;
