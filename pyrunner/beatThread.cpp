// The beat's thread: it only queues the call; the run's own thread makes it.
#include "pyrunner/beatThread.h"

#include <Python.h>

#include "pyrunner/runner.h"

#include <chrono>

namespace pyrunner::detail {

BeatThread::BeatThread(int (*pending)(void *))
    : m_thread([this, pending] {
          std::unique_lock lock(m_mutex);
          while (!m_wake.wait_for(lock, std::chrono::milliseconds(keepAliveMs),
                                  [this] { return m_over; })) {
              lock.unlock();
              // Needs no interpreter lock; a full queue only drops this one beat.
              Py_AddPendingCall(pending, nullptr);
              // Python 3.11 heeds a call queued by another thread only once the run's thread
              // is asked for the lock: it then makes its pending calls before it hands it over.
              const PyGILState_STATE state = PyGILState_Ensure();
              PyGILState_Release(state);
              lock.lock();
          }
      })
{ }

BeatThread::~BeatThread()
{
    {
        const std::lock_guard lock(m_mutex);
        m_over = true;
    }
    m_wake.notify_one();
    m_thread.join();
}

} // namespace pyrunner::detail
