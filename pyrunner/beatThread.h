// A beat from outside the code: Python's loop of one line (`while True: pass`) jumps back onto
// itself and reports no line, but it looks at its pending calls on every jump. While it lives,
// this asks for one every keepAliveMs, so that the keep-alive and the stop reach such a loop too.
#pragma once

#include <condition_variable>
#include <mutex>
#include <thread>

namespace pyrunner::detail {

class BeatThread
{
public:
    // `pending` runs on the thread of the run, holding the interpreter, as Py_AddPendingCall's.
    explicit BeatThread(int (*pending)(void *));
    ~BeatThread();
    BeatThread(const BeatThread &) = delete;
    BeatThread &operator=(const BeatThread &) = delete;

private:
    std::mutex m_mutex;
    std::condition_variable m_wake;
    bool m_over = false;
    std::thread m_thread;
};

} // namespace pyrunner::detail
