// A Python value as a short text for a call's arguments and its result: "11", "'Nord'", "[1, 2]".
#pragma once

#include <Python.h>

#include <string>

namespace pyrunner::detail {

// Python's repr of plain values (numbers, strings, None, and lists, tuples of them), cut to a
// few dozen characters; other objects by their type, "<Feld>", so that no code of the student's
// runs while a call is being described.
std::string valueText(PyObject *value);

} // namespace pyrunner::detail
