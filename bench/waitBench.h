// A program's timed wait beside a spinning wait of the same loop: overshoot and processor time.
#pragma once

#include <QString>

#include <cstdint>
#include <vector>

namespace bench {

// Where a pause may end: strictly after its length (Pfadkunde) or as soon as it is reached
// (Kachelgang).
enum class PauseEnd { AfterMs, AtMs };

using PauseFunction = void (*)(std::int32_t);

// The same loop as the programs' pause without the sleep: hand over the events, test, repeat.
void spinningPause(std::int32_t ms, PauseEnd end);

struct PauseCase
{
    std::int32_t ms;
    int samples;
};

// The pause lengths and sample counts of a full run, or of a quick one.
std::vector<PauseCase> pauseCases(bool quick);

// Measures `ours` and the spinning loop sample by sample in turn and prints one row for each
// length and one for the processor time of the long pauses. `name` is how the rows call the wait.
void comparePauses(const QString &name, PauseFunction ours, PauseEnd end,
                   const std::vector<PauseCase> &cases);

} // namespace bench
