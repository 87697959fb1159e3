// The host's functions as Python functions, and the built-ins a student's code gets. The
// imports are few on purpose: sys, os, time and threading could switch the trace off, end the
// process or wait unseen; the modules named here compute and return.
#include "pyrunner/runNames.h"

#include "pyrunner/activeRun.h"
#include "pyrunner/interpreter.h"

#include <algorithm>
#include <array>
#include <climits>

namespace py = pybind11;

namespace pyrunner::detail {

namespace {

constexpr std::array allowedModules {"math", "random", "itertools", "functools", "collections",
                                     "copy", "heapq",  "bisect",    "string",    "operator"};
// The array in callHost has this many places, so the arity of a host function must not exceed it.
constexpr std::size_t mostArguments = 8;

py::error_already_set stopException()
{
    PyErr_SetNone(interpreter().stopType);
    return py::error_already_set();
}

// Off the board is a wall, so a number beyond int is only clamped.
int wholeNumber(const HostFunction &function, std::size_t index, py::handle value)
{
    // In Python bool derives from int, so True passes and counts as 1.
    if (!PyLong_Check(value.ptr())) {
        throw py::type_error(function.name + "() argument " + std::to_string(index + 1)
                             + " must be int, not " + Py_TYPE(value.ptr())->tp_name);
    }
    // The range is cut in two steps: beyond long, overflow gives the sign and no Python error is
    // set; a long wider than int is clamped below. So 3000000000 becomes INT_MAX either way.
    int overflow = 0;
    const long number = PyLong_AsLongAndOverflow(value.ptr(), &overflow);
    if (overflow != 0)
        return overflow > 0 ? INT_MAX : INT_MIN;
    return int(std::clamp<long>(number, INT_MIN, INT_MAX));
}

py::object toPython(const Value &value)
{
    if (const bool *truth = std::get_if<bool>(&value))
        return py::bool_(*truth);
    if (const int *number = std::get_if<int>(&value))
        return py::int_(*number);
    if (const auto *pair = std::get_if<std::pair<int, int>>(&value))
        return py::make_tuple(pair->first, pair->second);
    return py::none();
}

py::object callHost(const HostFunction &function, const py::args &args)
{
    // Checked before the arguments: once the run is ending, code that carries on gets the stop
    // exception again and the host's function is not called.
    ActiveRun *run = ActiveRun::current();
    if (!run || run->ending())
        throw stopException();
    if (args.size() != std::size_t(function.arity)) {
        throw py::type_error(function.name + "() takes " + std::to_string(function.arity)
                             + " arguments (" + std::to_string(args.size()) + " given)");
    }
    std::array<int, mostArguments> numbers {};
    for (std::size_t i = 0; i < args.size() && i < mostArguments; ++i)
        numbers[i] = wholeNumber(function, i, args[i]);
    Value result;
    try {
        result = function.call(std::span<const int>(numbers.data(), args.size()));
    } catch (const Stop &) {
        run->end(Ending::stopped);
        throw stopException();
    } catch (...) {
        // The host's exception is handed to the run, and Python sees only the stop exception. Let
        // through, it would be translated by pybind11 into a Python exception that the student's
        // code could catch.
        run->failHost(std::current_exception());
        throw stopException();
    }
    return toPython(result);
}

py::cpp_function refusal(const char *name, PyObject *type, std::string message)
{
    // Takes any arguments, so that input("Zahl?") meets the message and not a TypeError about its
    // arguments. No reference to type is taken, so it has to outlive the function, as Python's
    // built-in exceptions do.
    return py::cpp_function(
        [type, message](const py::args &, const py::kwargs &) -> py::object {
            PyErr_SetString(type, message.c_str());
            throw py::error_already_set();
        },
        py::name(name));
}

std::string allowedList()
{
    std::string list;
    for (const char *module : allowedModules)
        list += (list.empty() ? "" : ", ") + std::string(module);
    return list;
}

py::cpp_function guardedImport(py::object realImport)
{
    // An import statement calls this with name, globals, locals, fromlist and level in that order,
    // hence args[4]; a direct call may pass level by keyword instead.
    return py::cpp_function(
        [realImport](const py::args &args, const py::kwargs &kwargs) -> py::object {
            const std::string name = args.size() > 0 ? py::str(args[0]).cast<std::string>() : "";
            const int level = args.size() > 4 ? args[4].cast<int>()
                : kwargs.contains("level")    ? kwargs["level"].cast<int>()
                                              : 0;
            // Only the part before the first dot counts: collections.abc passes as collections,
            // os.path fails as os. Relative imports have a level above 0 and are refused whatever
            // their name.
            const std::string top = name.substr(0, name.find('.'));
            if (level != 0
                || std::find(allowedModules.begin(), allowedModules.end(), top)
                    == allowedModules.end()) {
                throw py::import_error("import " + name
                                       + " geht in einer eigenen Suche nicht; erlaubt sind "
                                       + allowedList() + ".");
            }
            return realImport(*args, **kwargs);
        },
        py::name("__import__"));
}

py::dict builtinNames()
{
    // A copy, so the replacements reach only the student's code; the modules it imports keep
    // Python's own built-ins and can still load what they need themselves.
    py::dict names = py::module_::import("builtins").attr("__dict__").attr("copy")();
    names["__import__"] = guardedImport(names["__import__"]);
    const std::string noTerminal = "() gibt es in einer eigenen Suche nicht: sie läuft ohne "
                                   "Terminal.";
    for (const char *name : {"input", "help", "breakpoint"})
        names[name] = refusal(name, PyExc_RuntimeError, name + noTerminal);
    // They raise SystemExit as Python's own do; the run then reports it in German.
    for (const char *name : {"exit", "quit"})
        names[name] = refusal(name, PyExc_SystemExit, "");
    return names;
}

} // namespace

py::dict runNames(const std::vector<HostFunction> &functions,
                  const std::vector<std::pair<std::string, int>> &constants)
{
    py::dict names;
    // With __builtins__ already among the globals, Python uses this dict and does not put in the
    // full built-ins when the code runs.
    names["__builtins__"] = builtinNames();
    names["__name__"] = "__main__";
    for (const HostFunction &function : functions) {
        // The lambda holds its own copy of function, so it does not depend on how long the vector
        // lives.
        names[function.name.c_str()] = py::cpp_function(
            [function](const py::args &args) { return callHost(function, args); },
            py::name(function.name.c_str()));
    }
    // Set last, so a constant replaces a host function of the same name.
    for (const auto &[name, value] : constants)
        names[name.c_str()] = value;
    return names;
}

} // namespace pyrunner::detail
