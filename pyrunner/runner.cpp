// The runner's entries, handed on to the library that holds Python, loaded when first needed:
// beside the program as installed, else where the build put it.
#include "pyrunner/runner.h"

#include "pyrunner/engine.h"

#include <dlfcn.h>
#include <unistd.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace pyrunner {

namespace {

constexpr const char *engineFile = PYRUNNER_ENGINE_FILE;

// The folder of the running program, with its slash; empty where it cannot be read.
std::string programFolder()
{
    char path[4096];
    const ssize_t length = readlink("/proc/self/exe", path, sizeof path - 1);
    if (length <= 0)
        return {};
    const std::string whole(path, std::size_t(length));
    return whole.substr(0, whole.find_last_of('/') + 1);
}

struct Loaded
{
    const detail::Engine *engine = nullptr;
    std::string failure; // why it could not be loaded
};

Loaded load()
{
    Loaded loaded;
    // Global, as Python's own extension modules look for its functions among the program's.
    void *library = nullptr;
    const std::string folder = programFolder();
    std::vector<std::string> paths {folder + engineFile};
    // Where the build put it only for a program of this build: an installed program never loads
    // a library from a path of the machine it was built on.
    if (folder.rfind(PYRUNNER_BUILD_ROOT, 0) == 0)
        paths.emplace_back(PYRUNNER_ENGINE_BUILT);
    for (const std::string &path : paths) {
        library = dlopen(path.c_str(), RTLD_NOW | RTLD_GLOBAL);
        if (library)
            break;
        const char *why = dlerror();
        loaded.failure += (loaded.failure.empty() ? "" : "\n") + std::string(why ? why : path);
    }
    if (!library)
        return loaded;
    using Entry = const detail::Engine *();
    auto *entry = reinterpret_cast<Entry *>(dlsym(library, "pyrunner_engine"));
    loaded.engine = entry ? entry() : nullptr;
    if (!loaded.engine)
        loaded.failure = "pyrunner_engine fehlt";
    return loaded;
}

const Loaded &engine()
{
    static const Loaded loaded = load();
    return loaded;
}

Problem engineMissing()
{
    return {0, 0, detail::pythonMissingMessage, {}, engine().failure};
}

} // namespace

std::string Problem::text() const
{
    std::string whole = message;
    if (!openCalls.empty())
        whole += "\n" + openCalls;
    if (!pythonWords.empty())
        whole += "\n\n" + pythonWords;
    return whole;
}

Runner::Runner() = default;
Runner::~Runner() = default;

void Runner::defineConstant(std::string name, int value)
{
    m_constants.emplace_back(std::move(name), value);
}

Problem Runner::check(std::string_view source) const
{
    if (!engine().engine)
        return engineMissing();
    return engine().engine->check(source);
}

RunResult Runner::run(std::string_view source, Observer &observer)
{
    if (m_running)
        throw std::logic_error("pyrunner::Runner::run while a run is on");
    if (!engine().engine) {
        RunResult result;
        result.end = RunEnd::failed;
        result.problem = engineMissing();
        return result;
    }
    m_running = true;
    m_stopRequested.store(false, std::memory_order_relaxed);
    const struct Done
    {
        bool &running;
        ~Done() { running = false; }
    } done {m_running};
    return engine().engine->run(source, observer, m_functions, m_constants, m_stopRequested);
}

} // namespace pyrunner
