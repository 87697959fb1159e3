// The names a run of the student's code starts with: the host's functions and constants, and
// Python's built-ins less those that would wait for a terminal or end the program.
#pragma once

#include <pybind11/pybind11.h>

#include "pyrunner/runner.h"

namespace pyrunner::detail {

// A fresh set of globals for one run.
pybind11::dict runNames(const std::vector<HostFunction> &functions,
                        const std::vector<std::pair<std::string, int>> &constants);

} // namespace pyrunner::detail
