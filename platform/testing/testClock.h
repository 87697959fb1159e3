// A test clock: pauses and synchronous sounds pass in no real time, and the test sees how much time
// they asked for.
#pragma once

#include "platform/core/tick.h"

#include <cstdint>
#include <functional>

class TestClock : public platform::Clock
{
public:
    // Installs itself for the lifetime of the object.
    explicit TestClock(std::uint32_t start = 1000);
    ~TestClock() override;
    TestClock(const TestClock &) = delete;
    TestClock &operator=(const TestClock &) = delete;

    std::uint32_t now() override { return m_now; }
    void idle(std::int32_t ms) override;
    void sleep(std::int32_t ms) override;

    void set(std::uint32_t now) { m_now = now; }
    void advance(std::uint32_t ms) { m_now += ms; }
    // With a step, every idle moves the clock on by at most that many milliseconds.
    void setStep(std::int32_t step) { m_step = step; }

    // How often timed waits went idle, and how much time they passed in all.
    int idleCount() const { return m_idles; }
    std::uint64_t idleTime() const { return m_idleTime; }
    // How much time the sounds took that the program waited for.
    std::uint64_t sleepTime() const { return m_sleepTime; }

    // Called after every idle, e.g. to act like a user at a given moment.
    std::function<void()> onIdle;

private:
    std::uint32_t m_now;
    std::int32_t m_step = 0;
    int m_idles = 0;
    std::uint64_t m_idleTime = 0;
    std::uint64_t m_sleepTime = 0;
};
