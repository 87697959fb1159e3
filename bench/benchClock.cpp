// The benchmark's clock jumps ahead by what an idle wait asks for.
#include "benchClock.h"

#include <algorithm>

namespace bench {

BenchClock::BenchClock()
{
    platform::setTestClock(this);
}

BenchClock::~BenchClock()
{
    platform::setTestClock(nullptr);
}

void BenchClock::idle(std::int32_t ms)
{
    m_now += static_cast<std::uint32_t>(std::max(ms, 0));
    ++m_idles;
}

} // namespace bench
