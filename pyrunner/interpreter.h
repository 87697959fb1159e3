// The one Python interpreter of the process, started at its first use and never shut down.
#pragma once

// Python's own header must come before every standard one.
#include <pybind11/pybind11.h>

#include <string>

namespace pyrunner::detail {

struct Interpreter
{
    PyObject *stopType = nullptr; // raised through the student's code to end a run
    PyObject *fileName = nullptr; // sourceName as Python's string
    std::string failure; // why Python could not start; empty when it runs
};

// Starts Python the first time it is asked for; the one interpreter afterwards.
const Interpreter &interpreter();

// Python's lock, held by the calling thread for the lifetime of the object.
class Gil
{
public:
    Gil() : m_state(PyGILState_Ensure()) { }
    ~Gil() { PyGILState_Release(m_state); }
    Gil(const Gil &) = delete;
    Gil &operator=(const Gil &) = delete;

private:
    PyGILState_STATE m_state;
};

} // namespace pyrunner::detail
