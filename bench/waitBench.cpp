// Overshoot and processor time of a timed wait, sample by sample against the spinning loop.
#include "bench/waitBench.h"

#include "bench/benchReport.h"
#include "platform/core/messagePump.h"
#include "platform/core/tick.h"

#include <algorithm>
#include <chrono>
#include <thread>

namespace bench {

// Times a program's own wait against a loop that keeps the processor busy until the same tick
// condition holds, and prints the results as rows. The comparison runs both waits in turn, one
// call at a time, and gathers their figures in separate sample sets. From these come an overshoot
// row for each length and, summed over the long pauses, one processor time row. The loop hands
// over events before its first test, so even a pause of 0 ms does so once.
void spinningPause(std::int32_t ms, PauseEnd end)
{
    const std::uint32_t start = platform::tickCount();
    for (;;) {
        platform::processMessages();
        const std::int32_t elapsed = platform::ticksSince(start);
        if (end == PauseEnd::AfterMs ? elapsed > ms : elapsed >= ms)
            return;
    }
}

std::vector<PauseCase> pauseCases(bool quick)
{
    if (quick)
        return {{0, 200}, {1, 100}, {100, 10}, {200, 8}};
    // Short pauses cost little and get many samples, long ones few: here 100 and 200 ms ask each
    // wait for 40 * 100 + 30 * 200 = 10000 ms.
    return {{0, 1000}, {1, 500}, {100, 40}, {200, 30}};
}

namespace {

constexpr std::int64_t nsPerMs = 1'000'000;
// Pauses at least this long count as waiting for the processor time figure.
constexpr std::int32_t longPauseMs = 100;

struct Samples
{
    std::vector<double> overshootMs;
    // Lateness against the earliest end the tick allows, so the delay that comes from whole ticks
    // is left out.
    std::vector<double> beyondRoundingMs;
    int rulesBroken = 0;
    std::int64_t cpu = 0;
    std::int64_t wall = 0;
};

// A fixed pseudo-random sequence, so that every run of the benchmark starts its pauses at the
// same spread of moments within the millisecond.
class Phase
{
public:
    int nextMicroseconds()
    {
        // The low bits of such a sequence repeat after few steps, so the result comes from the
        // upper 31, which also fit an int.
        m_state = m_state * 6364136223846793005ULL + 1442695040888963407ULL;
        return int((m_state >> 33) % 1000);
    }

private:
    std::uint64_t m_state = 20240601;
};

void measureOnce(PauseFunction pause, std::int32_t ms, PauseEnd end, Samples &into, bool counts)
{
    // The tick is read first and last, so its difference spans the whole pause and the measuring
    // cannot make a pause look too early.
    const std::uint32_t tickBefore = platform::tickCount();
    const std::int64_t cpuBefore = cpuNs();
    const std::int64_t before = nowNs();
    pause(ms);
    const std::int64_t after = nowNs();
    const std::int64_t cpuAfter = cpuNs();
    const std::int32_t ticks = platform::ticksSince(tickBefore);

    // The earliest moment at which the tick lets the pause end.
    const std::int64_t startTickNs = before / nsPerMs * nsPerMs;
    // With before at 5.7 ms and ms = 1, AfterMs allows an end at 5 + 2 = 7.0; a pause ending at
    // 7.2 overshoots by 0.5 but is only 0.2 beyond rounding. For AtMs the maximum matters at ms =
    // 0, where the tick began before the call.
    const std::int64_t earliest = end == PauseEnd::AfterMs
        ? startTickNs + (ms + 1) * nsPerMs
        : std::max(before, startTickNs + ms * nsPerMs);
    into.overshootMs.push_back(double(after - before - ms * nsPerMs) / nsPerMs);
    into.beyondRoundingMs.push_back(double(after - earliest) / nsPerMs);
    if (end == PauseEnd::AfterMs ? ticks <= ms : ticks < ms)
        ++into.rulesBroken;
    if (counts) {
        into.cpu += cpuAfter - cpuBefore;
        into.wall += after - before;
    }
}

QString figures(const Samples &s)
{
    const Spread over = spreadOf(s.overshootMs);
    const Spread beyond = spreadOf(s.beyondRoundingMs);
    QString text = QStringLiteral("%1 / %2 / %3 (%4 / %5)")
                       .arg(fixed(over.median), fixed(over.p99), fixed(over.max),
                            fixed(beyond.median), fixed(beyond.p99));
    if (s.rulesBroken > 0)
        text += QStringLiteral(", **%1 ended too early**").arg(s.rulesBroken);
    return text;
}

double cpuPerSecond(const Samples &s)
{
    // Both sums are nanoseconds, so the quotient is seconds per second; without counted pauses it
    // is 0.
    return s.wall > 0 ? double(s.cpu) / double(s.wall) : 0;
}

} // namespace

void comparePauses(const QString &name, PauseFunction ours, PauseEnd end,
                   const std::vector<PauseCase> &cases)
{
    const PauseFunction spinning = end == PauseEnd::AfterMs
        ? +[](std::int32_t ms) { spinningPause(ms, PauseEnd::AfterMs); }
        : +[](std::int32_t ms) { spinningPause(ms, PauseEnd::AtMs); };
    // The window may still have a first paint pending, which no pause should be charged with.
    for (int i = 0; i < 3; ++i) {
        ours(1);
        spinning(1);
    }
    Phase phase;
    Samples oursWaiting;
    Samples spinningWaiting;
    for (const PauseCase &c : cases) {
        Samples o;
        Samples s;
        const bool counts = c.ms >= longPauseMs;
        for (int i = 0; i < c.samples; ++i) {
            // Each goes first every other time, so that neither profits from the other's wake-up.
            const bool oursFirst = i % 2 == 0;
            for (int k = 0; k < 2; ++k) {
                std::this_thread::sleep_for(std::chrono::microseconds(phase.nextMicroseconds()));
                // For i = 0 the order is ours, spinning; for i = 1 it is spinning, ours. Either
                // way each is measured once.
                if ((k == 0) == oursFirst)
                    measureOnce(ours, c.ms, end, o, counts);
                else
                    measureOnce(spinning, c.ms, end, s, counts);
            }
        }
        // The verdict rests on our wait alone; the spinning figures are printed for comparison.
        const Spread beyond = spreadOf(o.beyondRoundingMs);
        print({QStringLiteral("%1(%2) overshoot, ms").arg(name).arg(c.ms), figures(o), figures(s),
               QStringLiteral("beyond rounding: median ≤ 1, p99 ≤ 3"),
               verdict(beyond.median <= 1.0 && beyond.p99 <= 3.0 && o.rulesBroken == 0)});
        oursWaiting.cpu += o.cpu;
        oursWaiting.wall += o.wall;
        spinningWaiting.cpu += s.cpu;
        spinningWaiting.wall += s.wall;
    }
    // Dividing sums weights each pause by its duration. With 0.0049 against 0.98 the ratio is
    // 0.005, or 0.5 %, within the limit of 0.02.
    const double oursCpu = cpuPerSecond(oursWaiting);
    const double spinningCpu = cpuPerSecond(spinningWaiting);
    const double ratio = spinningCpu > 0 ? oursCpu / spinningCpu : 0;
    print({QStringLiteral("%1 CPU s per s of waiting (pauses ≥ %2 ms)").arg(name).arg(longPauseMs),
           QStringLiteral("%1 (%2 % of baseline)").arg(fixed(oursCpu, 4), fixed(100 * ratio, 2)),
           fixed(spinningCpu, 3), QStringLiteral("≤ 2 % of baseline"), verdict(ratio <= 0.02)});
}

} // namespace bench
