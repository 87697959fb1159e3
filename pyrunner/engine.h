// The part of the runner that holds Python: a library of its own, loaded at the first check or
// run, so that a program that links the runner maps no Python until an own search is used.
#pragma once

#include "pyrunner/runner.h"

namespace pyrunner::detail {

struct Engine
{
    Problem (*check)(std::string_view source);
    RunResult (*run)(std::string_view source, Observer &observer,
                     const std::vector<HostFunction> &functions,
                     const std::vector<std::pair<std::string, int>> &constants,
                     std::atomic<bool> &stopRequested);
};

// The message of a run that finds no Python to start; the reason stands below it.
inline constexpr const char *pythonMissingMessage
    = "Python lässt sich nicht starten; eine eigene Suche braucht Python 3.11.";

} // namespace pyrunner::detail

// What the library gives: its entries, the same for the whole process.
extern "C" const pyrunner::detail::Engine *pyrunner_engine();
