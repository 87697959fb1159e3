// A clock on which the programs' pauses pass in no real time, so that only their work is timed.
#pragma once

#include "tick.h"

#include <cstdint>

namespace bench {

class BenchClock : public platform::Clock
{
public:
    // Installs itself for the lifetime of the object.
    BenchClock();
    ~BenchClock() override;
    BenchClock(const BenchClock &) = delete;
    BenchClock &operator=(const BenchClock &) = delete;

    std::uint32_t now() override { return m_now; }
    void idle(std::int32_t ms) override;

    // How many timed waits went idle: one for each pause of a run.
    int idleCount() const { return m_idles; }

private:
    std::uint32_t m_now = 1000;
    int m_idles = 0;
};

} // namespace bench
