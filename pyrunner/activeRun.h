// One run of a student's code as the trace function follows it: its frames, its open calls, the
// keep-alive beat, and how it is brought to an end.
#pragma once

#include <Python.h>

#include "pyrunner/beatThread.h"
#include "pyrunner/runner.h"

#include <chrono>
#include <exception>
#include <memory>

namespace pyrunner::detail {

enum class Ending {
    none,
    stopped, // requestStop() or a host's Stop
    depthLimit,
    hostFailed, // a host function or hook threw; rethrown by run()
    closing, // the run is over; any more of the student's code is cut short
};

class ActiveRun
{
public:
    ActiveRun(Observer &observer, std::atomic<bool> &stopRequested);
    ~ActiveRun();
    ActiveRun(const ActiveRun &) = delete;
    ActiveRun &operator=(const ActiveRun &) = delete;

    // The run being traced on this process, or none.
    static ActiveRun *current() { return s_current; }

    void startTracing();
    void stopTracing();

    // Whether the student's code must stop; it then meets the stop exception at every line.
    bool ending() const { return m_ending != Ending::none; }
    Ending how() const { return m_ending; }
    void end(Ending why);
    void failHost(std::exception_ptr failure);
    // Sets Python's stop exception; -1, a trace function's error.
    int raiseStop() const;

    void print(std::string_view text);

    const std::vector<Call> &openCalls() const { return m_openCalls; }
    int lastLine() const { return m_lastLine; }
    int depthLimitLine() const { return m_depthLimitLine; }
    std::exception_ptr hostFailure() const { return m_hostFailure; }
    bool outputCut() const { return m_outputCut; }

private:
    struct Frame
    {
        PyFrameObject *frame;
        bool reported; // a call of the file's functions, among the open calls
        int line;
    };

    static int trace(PyObject *, PyFrameObject *frame, int what, PyObject *arg);
    static int pendingBeat(void *);
    int onCall(PyFrameObject *frame);
    int onReturn(PyFrameObject *frame, PyObject *value);
    int onLine(PyFrameObject *frame);
    int onException(PyFrameObject *frame, PyObject *details);
    static bool handling(PyObject *exception);
    bool fromTheFile(PyCodeObject *code) const;
    int callerLine(PyFrameObject *frame) const;
    void dropUnwound();
    void beatIfDue();
    template<class Hook> void tell(Hook &&hook);

    static inline ActiveRun *s_current = nullptr;

    Observer &m_observer;
    std::atomic<bool> &m_stopRequested;
    PyObject *m_fileName;
    Ending m_ending = Ending::none;
    std::vector<Frame> m_frames; // the frames of the file's code, innermost last
    std::vector<Call> m_openCalls;
    // Open calls at the end of m_openCalls that an exception has left and that no handler of
    // the file has caught yet: if none does, they stay open for the report.
    std::size_t m_unwound = 0;
    PyObject *m_exception = nullptr; // the latest raised in the file's code
    int m_lastLine = 0;
    int m_depthLimitLine = 0;
    int m_linesSinceClock = 0;
    std::chrono::steady_clock::time_point m_lastBeat;
    std::unique_ptr<BeatThread> m_beatThread;
    std::exception_ptr m_hostFailure;
    std::size_t m_printed = 0;
    bool m_outputCut = false;
};

} // namespace pyrunner::detail
