// The German reports of what went wrong in a student's code, with Python's own words below.
#pragma once

#include <pybind11/pybind11.h>

#include "pyrunner/runner.h"

namespace pyrunner::detail {

// The code does not compile.
Problem syntaxProblem(const pybind11::error_already_set &error);
// An exception ended the run; fallbackLine where no frame of the file is in its traceback.
Problem runProblem(const pybind11::error_already_set &error, const std::vector<Call> &openCalls,
                   std::string_view source, int fallbackLine);
Problem depthProblem(const std::vector<Call> &openCalls, int line);
// Python did not start at all.
Problem pythonMissing(const std::string &why);

} // namespace pyrunner::detail
