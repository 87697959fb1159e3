// The runner of a student's own Python code: checks it, runs it and reports what it does.
#pragma once

#include <atomic>
#include <cstddef>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

namespace pyrunner {

// The name of the student's file in Python's own words, and in every frame of its code.
inline constexpr std::string_view sourceName = "<eigene Suche>";
// Open calls of the file's functions at which a run ends as endless recursion.
inline constexpr int depthLimit = 1000;

// A host function throws this to end the run at once; the run then ends as stopped.
struct Stop
{
};

// One call of a function defined in the student's file.
struct Call
{
    std::string name; // "suche"
    std::vector<std::string> arguments; // each value as Python writes it: "11", "20"
    std::string text; // "suche(11, 20)"
    int defLine = 0; // the line of its def
    int callLine = 0; // the line that called it, 0 where not the file's own code
};

// What went wrong, in German, at the student's line; Python's own words below ours.
struct Problem
{
    int line = 0; // from 1; 0 where no line of the file is known
    int column = 0; // from 1, for syntax errors; 0 otherwise
    std::string message; // "Fehler in Zeile 7: NameError: name 'x' is not defined"
    std::string openCalls; // "Offene Aufrufe: suche(1, 1) → suche(1, 2)", or empty
    std::string pythonWords; // Python's own report, several lines

    bool empty() const { return message.empty(); }
    // The whole report as one text: ours first, then the open calls, then Python's words.
    std::string text() const;
};

enum class RunEnd {
    finished, // the code ran to its end
    stopped, // requestStop() or a host function's Stop
    failed, // a syntax error, an exception, the depth limit; see problem
};

struct RunResult
{
    RunEnd end = RunEnd::finished;
    Problem problem;
    // The calls open when the run ended (with the depth limit, all of them, deepest last).
    std::vector<Call> openCalls;
    bool outputCut = false; // the output passed printLimit and the rest was dropped
};

// What the host hears of a run; every hook is optional. All are called on the thread of run().
class Observer
{
public:
    virtual ~Observer() = default;
    virtual void called(const Call &) { }
    // value: what the call returned, as Python writes it ("None", "True"); empty where an
    // exception left the call and was caught further out in the file.
    virtual void returned(const Call &, const std::string & /*value*/) { }
    // A line of the file is about to run.
    virtual void lineReached(int /*line*/) { }
    // Called at least every keepAliveMs of run time: the host hands over its waiting events.
    virtual void keepAlive() { }
    // What the code printed, in pieces of UTF-8, at most printLimit bytes a run.
    virtual void printed(std::string_view) { }
};

inline constexpr int keepAliveMs = 20;
inline constexpr std::size_t printLimit = 100'000;

// The values a host function takes and gives. Arguments are whole numbers; a result is none, a
// truth value, a whole number or a pair (start() gives (zeile, spalte)).
using Value = std::variant<std::monostate, bool, int, std::pair<int, int>>;
struct HostFunction
{
    std::string name;
    int arity = 0;
    std::function<Value(std::span<const int>)> call;
};

class Runner
{
public:
    Runner();
    ~Runner();
    Runner(const Runner &) = delete;
    Runner &operator=(const Runner &) = delete;

    // A function the student's code may call by name, without import: any callable that takes
    // whole numbers and returns nothing, bool, int or std::pair<int, int>.
    template<class F> void define(std::string name, F function)
    {
        defineFunction(std::move(name), std::function {std::move(function)});
    }
    // A name with a fixed value, like N of the queens.
    void defineConstant(std::string name, int value);

    // Whether the code compiles; a syntax error's Problem, or an empty one. Never runs the code.
    Problem check(std::string_view source) const;
    // Runs the code on a fresh set of names; the first run starts Python. One run at a time in
    // the process: a second one while a run is on throws std::logic_error.
    RunResult run(std::string_view source, Observer &observer);
    // Ends the run within a few lines of the code; may be called from any thread, and from the
    // host's handling of its events inside a hook or a host function.
    void requestStop() { m_stopRequested.store(true, std::memory_order_relaxed); }
    bool running() const { return m_running; }

private:
    template<class R, class... A>
    void defineFunction(std::string name, std::function<R(A...)> function)
    {
        static_assert((std::is_same_v<A, int> && ...), "host functions take whole numbers");
        HostFunction host {std::move(name), int(sizeof...(A)), {}};
        host.call = [f = std::move(function)](std::span<const int> args) -> Value {
            return invokeWith(f, args, std::index_sequence_for<A...> {});
        };
        m_functions.push_back(std::move(host));
    }
    template<class R, class... A, std::size_t... I>
    static Value invokeWith(const std::function<R(A...)> &f, std::span<const int> args,
                            std::index_sequence<I...>)
    {
        if constexpr (std::is_void_v<R>) {
            f(args[I]...);
            return {};
        } else {
            return Value {f(args[I]...)};
        }
    }

    std::vector<HostFunction> m_functions;
    std::vector<std::pair<std::string, int>> m_constants;
    std::atomic<bool> m_stopRequested = false;
    bool m_running = false;
};

} // namespace pyrunner
