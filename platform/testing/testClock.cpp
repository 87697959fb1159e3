// The test clock jumps ahead by what an idle wait asks for.
#include "platform/testing/testClock.h"

#include <algorithm>

TestClock::TestClock(std::uint32_t start) : m_now(start)
{
    platform::setTestClock(this);
}

TestClock::~TestClock()
{
    platform::setTestClock(nullptr);
}

void TestClock::idle(std::int32_t ms)
{
    // A step of 10 turns a wait of 50 into an advance of 10; with no step the whole wait passes in
    // one jump.
    const std::int32_t step = m_step > 0 ? std::min(m_step, ms) : ms;
    // Clamped before the cast, since a negative wait would wrap to a huge unsigned advance.
    m_now += static_cast<std::uint32_t>(std::max(step, 0));
    m_idleTime += static_cast<std::uint64_t>(std::max(step, 0));
    ++m_idles;
    if (onIdle)
        onIdle();
}

void TestClock::sleep(std::int32_t ms)
{
    m_now += static_cast<std::uint32_t>(std::max(ms, 0));
    m_sleepTime += static_cast<std::uint64_t>(std::max(ms, 0));
}
