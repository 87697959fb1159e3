// Starts the one Python interpreter of the process: isolated from the environment and the user's
// site packages, without Python's signal handlers (the host keeps its own), its output bounded.
#include "pyrunner/interpreter.h"

#include "pyrunner/activeRun.h"
#include "pyrunner/memoryGuard.h"
#include "pyrunner/runner.h"

namespace py = pybind11;

namespace pyrunner::detail {

namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr bool underSanitizer = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool underSanitizer = true;
#else
constexpr bool underSanitizer = false;
#endif
#else
constexpr bool underSanitizer = false;
#endif

// Calls below the depth limit that the student's code may add on its own (the module's frame,
// comprehensions, lambdas, what Python's own modules call), before Python's limit is reached.
constexpr int recursionMargin = 200;

// The standard streams of the code: print() reaches the run's observer, nothing the terminal.
struct Output
{
};

PyModuleDef g_moduleDef {};

std::string statusText(const PyStatus &status)
{
    std::string text = status.err_msg ? status.err_msg : "";
    if (status.func)
        text = std::string(status.func) + ": " + text;
    return text;
}

PyStatus configure(PyConfig &config)
{
    PyConfig_InitIsolatedConfig(&config);
    config.install_signal_handlers = 0;
    // Without site no user's packages and no .pth files are read, and Python starts sooner.
    config.site_import = 0;
    config.write_bytecode = 0;
    config.parse_argv = 0;
    return PyConfig_SetString(&config, &config.home, PYRUNNER_PYTHON_HOME);
}

std::string startPython()
{
    PyPreConfig preConfig;
    PyPreConfig_InitIsolatedConfig(&preConfig);
    // The sanitizers' leak check sees into malloc's blocks, not into pymalloc's arenas.
    if (underSanitizer)
        preConfig.allocator = PYMEM_ALLOCATOR_MALLOC;
    PyStatus status = Py_PreInitialize(&preConfig);
    if (PyStatus_Exception(status))
        return statusText(status);
    installMemoryGuard(underSanitizer);
    PyConfig config;
    status = configure(config);
    if (!PyStatus_Exception(status))
        status = Py_InitializeFromConfig(&config);
    PyConfig_Clear(&config);
    return PyStatus_Exception(status) ? statusText(status) : std::string();
}

void setUpStreams()
{
    py::module_ module = py::module_::create_extension_module("pyrunner", nullptr, &g_moduleDef);
    py::class_<Output>(module, "Ausgabe")
        .def("write",
             [](Output &, py::handle text) {
                 const py::str asText(text);
                 Py_ssize_t length = 0;
                 const char *utf8 = PyUnicode_AsUTF8AndSize(asText.ptr(), &length);
                 if (!utf8)
                     throw py::error_already_set();
                 if (ActiveRun *run = ActiveRun::current())
                     run->print(std::string_view(utf8, std::size_t(length)));
                 return PyUnicode_GetLength(asText.ptr());
             })
        .def("flush", [](Output &) {});
    py::module_ sys = py::module_::import("sys");
    const py::object output = py::cast(Output {});
    sys.attr("stdout") = output;
    sys.attr("stderr") = output;
    sys.attr("stdin") = py::none();
}

Interpreter start()
{
    Interpreter python;
    python.failure = startPython();
    if (!python.failure.empty())
        return python;
    Py_SetRecursionLimit(depthLimit + recursionMargin);
    python.stopType = PyErr_NewException("pyrunner.Stopp", PyExc_BaseException, nullptr);
    python.fileName = PyUnicode_FromStringAndSize(sourceName.data(), Py_ssize_t(sourceName.size()));
    setUpStreams();
    // Any thread may take the lock from here on.
    PyEval_SaveThread();
    return python;
}

} // namespace

const Interpreter &interpreter()
{
    static const Interpreter python = start();
    return python;
}

} // namespace pyrunner::detail
