// Timing the record and the look back on a finished run of a program's view.
#include "bench/lookBackBench.h"

#include "bench/benchReport.h"

#include "runview/window/runView.h"
#include "runview/window/runWindow.h"
#include "runview/window/timeline.h"

#include <QApplication>

#include <algorithm>
#include <vector>

namespace bench {

namespace {

// Measures a finished run in two ways: by recording its events anew and by moving its window
// through the recorded steps. The first fills records of its own, while the second drives the real
// view and returns it to the present afterwards. The moves and the record's memory then become
// table rows.
constexpr int recordingRepeats = 21;
constexpr int movesBetween = 40;
constexpr double frameMs = 16;

} // namespace

double recordingMs(const runview::RunRecord &source)
{
    std::vector<runview::Event> events;
    // The events are copied out first, so that walking the source is not timed.
    source.forEachEvent([&](const runview::Event &event) { events.push_back(event); });
    std::vector<double> samples;
    for (int i = 0; i < recordingRepeats; ++i) {
        // The live run hands the record its state as it goes; a state kept aside stands in.
        runview::RunState state = source.startOfKept();
        runview::RunRecord record;
        const std::int64_t start = nowNs();
        for (const runview::Event &event : events) {
            // The record gets the state as it was before the event, so apply must come second;
            // both calls are timed.
            record.add(event, state);
            state.apply(event);
        }
        samples.push_back(double(nowNs() - start) / 1e6);
    }
    return medianOf(samples);
}

double worstMoveMs(runview::RunView &view)
{
    runview::RunWindow *window = view.window();
    const runview::RunRecord &record = view.model().record();
    // No real time is negative, so -1 tells printLookBack that there is no window or no step.
    if (!window || !record.hasSteps())
        return -1;
    std::vector<std::size_t> steps {record.firstStep(), record.lastStep() - 1, record.firstStep()};
    // 7 and 40 share no factor, so i * 7 % 40 takes each value from 1 to 39 once, in long jumps.
    // Over a span of 200 steps, i = 5 lands 175 past the first step and i = 6 only 10 past it.
    for (int i = 1; i < movesBetween; ++i)
        steps.push_back(record.firstStep()
                        + (record.lastStep() - record.firstStep()) * std::size_t(i * 7 % 40) / 40);
    double worst = 0;
    for (const std::size_t step : steps) {
        const std::int64_t start = nowNs();
        window->timeline()->moveTo(step);
        // The board's cells and the window are painted before the move counts as done.
        QApplication::processEvents();
        worst = std::max(worst, double(nowNs() - start) / 1e6);
    }
    window->timeline()->toPresent();
    QApplication::processEvents();
    return worst;
}

void printLookBack(const QString &search, runview::RunView &view, double mostBytes)
{
    const runview::RunRecord &record = view.model().record();
    const double worst = worstMoveMs(view);
    if (worst < 0) {
        printFailure(QStringLiteral("%1: moving to a step").arg(search),
                     QStringLiteral("**no record to move in**"));
        return;
    }
    // Three fixed moves and 39 spread ones make movesBetween + 2 = 42. The verdict uses the
    // unrounded time: 16.004 ms prints as 16.00 and still fails.
    print({QStringLiteral("%1: moving to a step of %2, board and window painted, the longest of "
                          "%3 moves (first to last and back included), ms")
               .arg(search)
               .arg(record.lastStep())
               .arg(movesBetween + 2),
           fixed(worst, 2), QStringLiteral("—"), QStringLiteral("≤ 16 ms"),
           verdict(worst <= frameMs)});
    const QString memory = QStringLiteral("%1: memory of the whole record, KiB").arg(search);
    const double bytes = double(record.memoryUsed());
    // Without a positive limit the memory is a bare figure with no verdict.
    if (mostBytes <= 0) {
        printFigure(memory, fixed(bytes / 1024, 1));
        return;
    }
    print({memory, fixed(bytes / 1024, 1), QStringLiteral("—"),
           QStringLiteral("≤ %1 KiB").arg(fixed(mostBytes / 1024, 0)),
           verdict(bytes <= mostBytes)});
}

} // namespace bench
