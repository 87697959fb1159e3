// The runner's two entries into Python: the check that only compiles, and the run under the
// trace. They are built into a library of their own, which the runner loads at its first use.
#include "pyrunner/engine.h"

#include "pyrunner/activeRun.h"
#include "pyrunner/interpreter.h"
#include "pyrunner/memoryGuard.h"
#include "pyrunner/problems.h"
#include "pyrunner/runNames.h"

#include <stdexcept>

namespace py = pybind11;

namespace pyrunner {

namespace {

// What a run may take beyond what Python holds when it starts: far more than any search
// needs, far less than a school laptop has.
constexpr std::size_t runMemory = std::size_t(256) << 20;

// The code compiled, or nullptr with Python's exception set.
py::object compiled(std::string_view source)
{
    const std::string text(source);
    return py::reinterpret_steal<py::object>(Py_CompileStringObject(
        text.c_str(), detail::interpreter().fileName, Py_file_input, nullptr, -1));
}

RunResult failed(Problem problem)
{
    RunResult result;
    result.end = RunEnd::failed;
    result.problem = std::move(problem);
    return result;
}

void finish(RunResult &result, const detail::ActiveRun &run, std::string_view source,
            const py::error_already_set *error)
{
    result.openCalls = run.openCalls();
    result.outputCut = run.outputCut();
    // A stop that the code caught and swallowed is still a stop.
    switch (run.how()) {
    case detail::Ending::stopped:
    case detail::Ending::hostFailed:
        result.end = RunEnd::stopped;
        return;
    case detail::Ending::depthLimit:
        result.end = RunEnd::failed;
        result.problem = detail::depthProblem(result.openCalls, run.depthLimitLine());
        return;
    default:
        break;
    }
    if (error) {
        result.end = RunEnd::failed;
        result.problem = detail::runProblem(*error, result.openCalls, source, run.lastLine());
    }
}

// Runs the compiled code and, while the trace still cuts short any of the student's code that
// runs late (a __del__, a __str__ of an exception), reports and clears away what it left.
RunResult runTraced(const py::object &code, std::string_view source, detail::ActiveRun &run,
                    py::dict names)
{
    run.startTracing();
    detail::limitMemory(runMemory);
    const py::object done
        = py::reinterpret_steal<py::object>(PyEval_EvalCode(code.ptr(), names.ptr(), names.ptr()));
    RunResult result;
    if (done) {
        run.end(detail::Ending::closing);
        finish(result, run, source, nullptr);
    } else {
        const py::error_already_set error;
        run.end(detail::Ending::closing);
        finish(result, run, source, &error);
    }
    names.clear();
    PyGC_Collect();
    PyErr_Clear();
    run.stopTracing();
    return result;
}

Problem check(std::string_view source)
{
    const detail::Interpreter &python = detail::interpreter();
    if (!python.failure.empty())
        return detail::pythonMissing(python.failure);
    const detail::Gil gil;
    if (compiled(source))
        return {};
    const py::error_already_set error;
    return detail::syntaxProblem(error);
}

RunResult run(std::string_view source, Observer &observer,
              const std::vector<HostFunction> &functions,
              const std::vector<std::pair<std::string, int>> &constants,
              std::atomic<bool> &stopRequested)
{
    // The trace function follows one run of the process.
    if (detail::ActiveRun::current())
        throw std::logic_error("pyrunner::Runner::run while a run is on");
    const detail::Interpreter &python = detail::interpreter();
    if (!python.failure.empty())
        return failed(detail::pythonMissing(python.failure));
    const detail::Gil gil;
    const py::object code = compiled(source);
    if (!code) {
        const py::error_already_set error;
        return failed(detail::syntaxProblem(error));
    }
    detail::ActiveRun active(observer, stopRequested);
    const RunResult result
        = runTraced(code, source, active, detail::runNames(functions, constants));
    if (active.hostFailure())
        std::rethrow_exception(active.hostFailure());
    return result;
}

const detail::Engine engine {check, run};

} // namespace

} // namespace pyrunner

extern "C" __attribute__((visibility("default"))) const pyrunner::detail::Engine *pyrunner_engine()
{
    return &pyrunner::engine;
}
