// The trace function of a run: reports the calls, returns and lines of the student's file, beats
// the keep-alive hook, and raises the stop exception where the run must end.
#include "pyrunner/activeRun.h"

#include "pyrunner/interpreter.h"
#include "pyrunner/valueText.h"

namespace pyrunner::detail {

namespace {

// Reading the clock at every line would cost more than the line; a line traced takes well under
// a microsecond, so a few dozen lines keep the beat far inside keepAliveMs.
constexpr int linesPerClockRead = 32;

std::string utf8(PyObject *text)
{
    Py_ssize_t length = 0;
    const char *bytes = PyUnicode_AsUTF8AndSize(text, &length);
    if (!bytes) {
        PyErr_Clear();
        return {};
    }
    return std::string(bytes, std::size_t(length));
}

// Functions of the file are its open calls; the module itself, class bodies, comprehensions,
// lambdas and generators, which Python also runs as frames, are not.
bool isSearchFunction(PyCodeObject *code)
{
    constexpr int resumable = CO_GENERATOR | CO_COROUTINE | CO_ASYNC_GENERATOR;
    return (code->co_flags & CO_OPTIMIZED) && !(code->co_flags & resumable)
        && PyUnicode_GetLength(code->co_name) > 0 && PyUnicode_READ_CHAR(code->co_name, 0) != '<';
}

Call callOf(PyFrameObject *frame, PyCodeObject *code, int callLine)
{
    Call call {utf8(code->co_name), {}, {}, code->co_firstlineno, callLine};
    PyObject *locals = PyFrame_GetLocals(frame);
    if (!locals)
        PyErr_Clear();
    const auto valueOf = [&](int index) -> PyObject * {
        PyObject *name = PyTuple_GET_ITEM(code->co_localsplusnames, index);
        return locals && PyDict_Check(locals) ? PyDict_GetItem(locals, name) : nullptr;
    };
    for (int i = 0; i < code->co_argcount; ++i)
        call.arguments.push_back(valueText(valueOf(i)));
    if (code->co_flags & CO_VARARGS) {
        PyObject *rest = valueOf(code->co_argcount + code->co_kwonlyargcount);
        for (Py_ssize_t i = 0; rest && PyTuple_Check(rest) && i < PyTuple_GET_SIZE(rest); ++i)
            call.arguments.push_back(valueText(PyTuple_GET_ITEM(rest, i)));
    }
    for (int i = code->co_argcount; i < code->co_argcount + code->co_kwonlyargcount; ++i) {
        call.arguments.push_back(utf8(PyTuple_GET_ITEM(code->co_localsplusnames, i)) + "="
                                 + valueText(valueOf(i)));
    }
    Py_XDECREF(locals);
    call.text = call.name + "(";
    for (std::size_t i = 0; i < call.arguments.size(); ++i)
        call.text += (i ? ", " : "") + call.arguments[i];
    call.text += ")";
    return call;
}

} // namespace

ActiveRun::ActiveRun(Observer &observer, std::atomic<bool> &stopRequested)
    : m_observer(observer), m_stopRequested(stopRequested), m_fileName(interpreter().fileName)
{ }

ActiveRun::~ActiveRun()
{
    stopTracing();
    Py_XDECREF(m_exception);
}

void ActiveRun::startTracing()
{
    s_current = this;
    m_lastBeat = std::chrono::steady_clock::now();
    PyEval_SetTrace(trace, nullptr);
    m_beatThread = std::make_unique<BeatThread>(pendingBeat);
}

void ActiveRun::stopTracing()
{
    if (s_current != this)
        return;
    // The beat may be waiting for the interpreter's lock, which this thread holds.
    Py_BEGIN_ALLOW_THREADS m_beatThread.reset();
    Py_END_ALLOW_THREADS PyEval_SetTrace(nullptr, nullptr);
    s_current = nullptr;
}

void ActiveRun::end(Ending why)
{
    if (m_ending == Ending::none || why == Ending::hostFailed)
        m_ending = why;
}

void ActiveRun::failHost(std::exception_ptr failure)
{
    if (!m_hostFailure)
        m_hostFailure = std::move(failure);
    end(Ending::hostFailed);
}

int ActiveRun::raiseStop() const
{
    PyErr_SetNone(interpreter().stopType);
    return -1;
}

void ActiveRun::print(std::string_view text)
{
    if (m_ending == Ending::closing || m_outputCut)
        return;
    if (text.size() > printLimit - m_printed) {
        std::size_t end = printLimit - m_printed;
        while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80)
            --end;
        text = text.substr(0, end);
        m_outputCut = true;
    }
    m_printed += text.size();
    if (!text.empty())
        tell([&] { m_observer.printed(text); });
}

// The host's hooks may throw: Stop ends the run as stopped, anything else as the host's failure.
// Nothing of C++ may pass through Python's frames.
template<class Hook> void ActiveRun::tell(Hook &&hook)
{
    try {
        hook();
    } catch (const Stop &) {
        end(Ending::stopped);
    } catch (...) {
        failHost(std::current_exception());
    }
}

int ActiveRun::trace(PyObject *, PyFrameObject *frame, int what, PyObject *arg)
{
    ActiveRun *run = s_current;
    if (!run)
        return 0;
    switch (what) {
    case PyTrace_CALL:
        return run->onCall(frame);
    case PyTrace_RETURN:
        return run->onReturn(frame, arg);
    case PyTrace_LINE:
        return run->onLine(frame);
    case PyTrace_EXCEPTION:
        return run->onException(frame, arg);
    default:
        return 0;
    }
}

bool ActiveRun::fromTheFile(PyCodeObject *code) const
{
    // The compiler hands the file's name object to every code object of the file.
    return code->co_filename == m_fileName || PyUnicode_Compare(code->co_filename, m_fileName) == 0;
}

int ActiveRun::callerLine(PyFrameObject *frame) const
{
    PyFrameObject *caller = PyFrame_GetBack(frame);
    const bool fromOurs = caller && !m_frames.empty() && m_frames.back().frame == caller;
    Py_XDECREF(caller);
    return fromOurs ? m_frames.back().line : 0;
}

int ActiveRun::onCall(PyFrameObject *frame)
{
    PyCodeObject *code = PyFrame_GetCode(frame);
    const bool ours = fromTheFile(code);
    if (!ours || m_ending != Ending::none || m_stopRequested.load(std::memory_order_relaxed)) {
        if (ours)
            m_frames.push_back({frame, false, code->co_firstlineno});
        Py_DECREF(code);
        if (!ours)
            return 0;
        end(Ending::stopped);
        return raiseStop();
    }
    const bool reported = isSearchFunction(code);
    const int fromLine = callerLine(frame);
    m_frames.push_back({frame, false, code->co_firstlineno});
    if (!reported) {
        Py_DECREF(code);
        return 0;
    }
    dropUnwound();
    if (m_openCalls.size() >= std::size_t(depthLimit)) {
        Py_DECREF(code);
        m_depthLimitLine = fromLine;
        end(Ending::depthLimit);
        return raiseStop();
    }
    m_openCalls.push_back(callOf(frame, code, fromLine));
    Py_DECREF(code);
    m_frames.back().reported = true;
    tell([&] { m_observer.called(m_openCalls.back()); });
    return m_ending == Ending::none ? 0 : raiseStop();
}

int ActiveRun::onReturn(PyFrameObject *frame, PyObject *value)
{
    if (m_frames.empty() || m_frames.back().frame != frame)
        return 0;
    const bool reported = m_frames.back().reported;
    m_frames.pop_back();
    if (m_ending != Ending::none)
        return 0;
    // Python passes no value where an exception leaves the frame.
    if (!value) {
        m_unwound += reported ? 1 : 0;
        return 0;
    }
    dropUnwound();
    if (!reported)
        return 0;
    const Call call = std::move(m_openCalls.back());
    m_openCalls.pop_back();
    const std::string result = valueText(value);
    tell([&] { m_observer.returned(call, result); });
    return 0;
}

// An exception raised anew in the file's code: the calls that an earlier one left are over,
// since the earlier one was caught. One that merely passes on into the caller changes nothing.
int ActiveRun::onException(PyFrameObject *frame, PyObject *details)
{
    if (m_frames.empty() || m_frames.back().frame != frame || m_ending != Ending::none)
        return 0;
    PyObject *exception = PyTuple_GET_ITEM(details, 1);
    if (exception == m_exception)
        return 0;
    dropUnwound();
    Py_XSETREF(m_exception, Py_NewRef(exception));
    return 0;
}

int ActiveRun::onLine(PyFrameObject *frame)
{
    if (m_frames.empty() || m_frames.back().frame != frame)
        return 0;
    if (m_stopRequested.load(std::memory_order_relaxed))
        end(Ending::stopped);
    if (m_ending != Ending::none)
        return raiseStop();
    if (m_unwound > 0 && !handling(m_exception))
        dropUnwound();
    const int line = PyFrame_GetLineNumber(frame);
    m_frames.back().line = line;
    m_lastLine = line;
    tell([&] { m_observer.lineReached(line); });
    if (++m_linesSinceClock >= linesPerClockRead)
        beatIfDue();
    if (m_stopRequested.load(std::memory_order_relaxed))
        end(Ending::stopped);
    return m_ending == Ending::none ? 0 : raiseStop();
}

// A line runs while the exception is still matched against an except clause, or handled; it
// may yet go on to the caller.
bool ActiveRun::handling(PyObject *exception)
{
    PyObject *handled = PyErr_GetHandledException();
    Py_XDECREF(handled);
    return handled && handled == exception;
}

// An exception has been caught inside the file: the calls it left are over.
void ActiveRun::dropUnwound()
{
    for (; m_unwound > 0; --m_unwound) {
        const Call call = std::move(m_openCalls.back());
        m_openCalls.pop_back();
        tell([&] { m_observer.returned(call, std::string()); });
    }
}

int ActiveRun::pendingBeat(void *)
{
    ActiveRun *run = s_current;
    if (!run || run->m_ending == Ending::closing)
        return 0;
    if (run->m_ending == Ending::none)
        run->beatIfDue();
    if (run->m_stopRequested.load(std::memory_order_relaxed))
        run->end(Ending::stopped);
    return run->m_ending == Ending::none ? 0 : run->raiseStop();
}

void ActiveRun::beatIfDue()
{
    m_linesSinceClock = 0;
    const auto now = std::chrono::steady_clock::now();
    if (now - m_lastBeat < std::chrono::milliseconds(keepAliveMs))
        return;
    m_lastBeat = now;
    tell([&] { m_observer.keepAlive(); });
}

} // namespace pyrunner::detail
