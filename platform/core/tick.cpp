// The millisecond tick from the steady clock, or from a test clock when one is installed.
#include "platform/core/tick.h"

#include <chrono>

namespace platform {

namespace {
Clock *s_testClock = nullptr;
}

std::uint32_t tickCount()
{
    if (s_testClock)
        return s_testClock->now();
    const auto since = std::chrono::steady_clock::now().time_since_epoch();
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(since).count();
    return static_cast<std::uint32_t>(ms);
}

std::int32_t ticksSince(std::uint32_t start)
{
    return static_cast<std::int32_t>(tickCount() - start);
}

void setTestClock(Clock *clock)
{
    s_testClock = clock;
}

Clock *testClock()
{
    return s_testClock;
}

} // namespace platform
