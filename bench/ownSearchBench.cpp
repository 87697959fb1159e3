// The rows of an own search in Pfadkunde, run from its tab with the box ticked.
#include "bench/ownSearchBench.h"

#include "bench/benchReport.h"
#include "bench/mazeRun.h"
#include "bench/shippedSearch.h"
#include "platform/testing/processMemory.h"

#include "pfadkunde/ownSearchTab.h"
#include "pfadkunde/uPfadkunde.h"
#include "runview/model/runModel.h"
#include "runview/window/runView.h"

#include <QFile>
#include <QTimer>

namespace bench {

namespace {

// Whether Python's library is mapped into the process.
bool pythonMapped()
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    // The answer is also false when the maps cannot be opened.
    return maps.open(QIODevice::ReadOnly) && maps.readAll().contains("libpython");
}

// Sets the peak resident set (VmHWM) back to what is resident now; false where the kernel does
// not let it.
bool resetPeakMemory()
{
    QFile refs(QStringLiteral("/proc/self/clear_refs"));
    return refs.open(QIODevice::WriteOnly) && refs.write("5") == 1;
}

// Switches the own search on for a single run. It is switched off again also after a run that came
// back empty, so that the next plain runMaze meets the built-in search.
std::optional<MazeRun> runOwn(TfrmPfadkunde &window, bool onBenchClock)
{
    window.Suche->SetInUse(true);
    const std::optional<MazeRun> run = runMaze(window, onBenchClock);
    window.Suche->SetInUse(false);
    return run;
}

QString mb(qint64 bytes)
{
    return fixed(double(bytes) / 1e6, 1);
}

} // namespace

// Takes its readings in a fixed order: the mapping, a built-in run, the resident memory, the reset
// of the peak, then the own run. An own search made earlier in the process would have Python
// mapped already, and the last row would fail.
void reportOwnSearchFirstRun(TfrmPfadkunde &window)
{
    const bool mappedAtStart = pythonMapped();
    if (!window.Suche->OpenFile(shippedSearchPath("musterloesung.py"))) {
        printFailure(QStringLiteral("Pfadkunde own search"),
                     QStringLiteral("**the model solution could not be opened**"));
        return;
    }
    // A built-in run first, so that what any run keeps (its record, the glyphs drawn) is in
    // before the own search starts Python.
    runMaze(window, false);
    // Both memory figures are counted from this value, so it is read after the built-in run and
    // before the own one.
    const qint64 before = memoryUse().resident;
    // Without the reset the peak may still come from something earlier in the process, so the
    // memory row fails then, whatever its number.
    const bool peakReset = resetPeakMemory();
    const runview::RunModel &model = window.Ablauf->model();
    // The first pause follows the first mark; the run hands over its events there.
    std::int64_t firstStepNs = 0;
    QTimer watch;
    // At interval 0 the timer fires each time the event loop gets to it, which before runOwn
    // returns can only happen while the run itself processes events.
    watch.setInterval(0);
    watch.callOnTimeout([&] {
        // The model keeps the counters of a finished run, so running() is needed to keep the
        // built-in run's pauses from passing for the first step. Once firstStepNs is set, later
        // ticks leave it alone.
        if (firstStepNs == 0 && model.running() && model.counters().pauses > 0)
            firstStepNs = nowNs();
    });
    watch.start();
    const std::optional<MazeRun> run = runOwn(window, false);
    watch.stop();
    const MemoryUse after = memoryUse();
    const bool mappedAfter = pythonMapped();
    // A firstStepNs of 0 means that the watch saw no pause during the run, which leaves nothing to
    // measure.
    if (!run || firstStepNs == 0) {
        printFailure(QStringLiteral("Pfadkunde own search, the first run"),
                     QStringLiteral("**the run failed**"));
        return;
    }
    // The start is runMaze's reading just before its click, so choosing the maze and setting the
    // slider do not count.
    const double toFirstMs = double(firstStepNs - run->startNs) / 1e6;
    print({QStringLiteral("Pfadkunde own search, the first in the process: Start to its first "
                          "step (the first mark's pause), ms (whole run at pause 0)"),
           QStringLiteral("%1 (%2)").arg(fixed(toFirstMs, 1), fixed(run->wallMs, 1)),
           QStringLiteral("—"), QStringLiteral("≤ 300"), verdict(toFirstMs <= 300)});
    // With 80 MB resident before and a peak of 98 MB this gives 18.0 MB and passes; the limit is
    // 25 million bytes.
    const qint64 added = after.peakResident - before;
    print({QStringLiteral("Pfadkunde own search, memory Python adds: peak resident during the "
                          "first run less resident before, MB (resident after)"),
           QStringLiteral("%1 (%2)%3")
               .arg(mb(added), mb(after.resident - before),
                    peakReset ? QString() : QStringLiteral(", **peak not reset**")),
           QStringLiteral("—"), QStringLiteral("≤ 25"), verdict(peakReset && added <= 25'000'000)});
    print({QStringLiteral("Pfadkunde: Python's library mapped before the first own search / "
                          "after it"),
           QStringLiteral("%1 / %2").arg(mappedAtStart ? "yes" : "no", mappedAfter ? "yes" : "no"),
           QStringLiteral("—"), QStringLiteral("no / yes"),
           verdict(!mappedAtStart && mappedAfter)});
}

// Collects four series, each search with and without the bench clock. The searches alternate
// within every round, so that a change in the machine's load weighs on both rather than on one.
void reportOwnSearchBesideBuiltIn(TfrmPfadkunde &window, int runs)
{
    std::vector<MazeRun> builtIn;
    std::vector<MazeRun> own;
    std::vector<MazeRun> builtInOnClock;
    std::vector<MazeRun> ownOnClock;
    for (int i = 0; i < runs; ++i) {
        for (const bool onClock : {false, true}) {
            if (const auto run = runMaze(window, onClock))
                (onClock ? builtInOnClock : builtIn).push_back(*run);
            if (const auto run = runOwn(window, onClock))
                (onClock ? ownOnClock : own).push_back(*run);
        }
    }
    // Failed runs are not stored, so a short list is the sign of a failure. One is enough to drop
    // both rows, as the medians would no longer rest on the stated number of runs.
    const std::size_t all = std::size_t(runs);
    if (builtIn.size() != all || own.size() != all || builtInOnClock.size() != all
        || ownOnClock.size() != all) {
        printFailure(QStringLiteral("Pfadkunde own search beside the built-in search"),
                     QStringLiteral("**a run failed**"));
        return;
    }
    const double builtInMs = medianOf(wallTimes(builtIn));
    const double ownMs = medianOf(wallTimes(own));
    const double ratio = ownMs / builtInMs;
    print({QStringLiteral("Pfadkunde maze run at pause 0, gates opened at once: the shipped "
                          "model solution as own search / the built-in search, taking turns, ms "
                          "(median of %1 each)")
               .arg(runs),
           QStringLiteral("%1 / %2 = %3 ×")
               .arg(fixed(ownMs, 1), fixed(builtInMs, 1), fixed(ratio, 3)),
           QStringLiteral("—"), QStringLiteral("≤ 1.10 ×"), verdict(ratio <= 1.10)});
    // From ms per run to µs per step: a median of 4.34 ms over 217 steps is 20.0 µs.
    const double ownStepUs = 1000 * medianOf(wallTimes(ownOnClock)) / mazeSteps;
    const double builtInStepUs = 1000 * medianOf(wallTimes(builtInOnClock)) / mazeSteps;
    printFigure(QStringLiteral("Pfadkunde maze run on a bench clock: time per drawing step "
                               "beyond the pause, own search / built-in, µs; Python's cost "
                               "per step"),
                QStringLiteral("%1 / %2; %3")
                    .arg(fixed(ownStepUs, 1), fixed(builtInStepUs, 1),
                         fixed(ownStepUs - builtInStepUs, 1)));
}

} // namespace bench
