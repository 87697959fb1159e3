// The 32-bit millisecond tick that paces every wait, and the hook through which a test replaces it.
#pragma once

#include <cstdint>

namespace platform {

// Milliseconds from a monotonic clock, wrapping at 2^32 like the system tick the programs expect.
std::uint32_t tickCount();

// Milliseconds on the tick since `start`, taken modulo 2^32, so that a pause across the wrap of the
// tick keeps its length.
std::int32_t ticksSince(std::uint32_t start);

// A source of ticks. The message pump asks the installed clock to pass idle time, and the wave
// player the length of a synchronous sound, so that a test clock can jump over a pause or a sound
// instead of sleeping through it.
class Clock
{
public:
    virtual ~Clock() = default;
    virtual std::uint32_t now() = 0;
    // Called when a timed wait has nothing to do for up to `ms` milliseconds (ms >= 0).
    virtual void idle(std::int32_t ms) = 0;
    // Called instead of sleeping when the program is busy for `ms` milliseconds without handling
    // messages, as while a synchronous sound plays.
    virtual void sleep(std::int32_t ms) = 0;
};

// Installs a test clock (nullptr restores the real one). Only tests call this.
void setTestClock(Clock *clock);
Clock *testClock();

} // namespace platform
