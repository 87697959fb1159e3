// Figures of the benchmark: clocks, order statistics and the rows of the table it prints.
#pragma once

#include <QString>

#include <cstdint>
#include <vector>

namespace bench {

// What to measure: --quick takes fewer samples, --runs-only leaves out the pauses (for profiling).
struct Options
{
    bool quick = false;
    bool pauses = true;
    int runs() const { return quick ? 2 : 7; }
};
Options parseOptions(int argc, char **argv);

// Nanoseconds on the steady clock, the clock the millisecond tick is taken from.
std::int64_t nowNs();
// Processor time of the whole process (every thread), in nanoseconds.
std::int64_t cpuNs();

struct Spread
{
    double median = 0;
    double p99 = 0;
    double max = 0;
};

// Nearest-rank order statistics of the samples.
Spread spreadOf(std::vector<double> samples);
double medianOf(std::vector<double> samples);

QString fixed(double value, int decimals = 2);

// One line of the table: | measure | platform | ours | baseline | target | met |.
struct Row
{
    QString measure;
    QString ours;
    QString baseline;
    QString target;
    QString met;
};

QString verdict(bool met);
// Writes the row to standard output at once, so that a crash later keeps the figures so far.
void print(const Row &row);
// A row of a figure alone, with no baseline, target or verdict.
void printFigure(const QString &measure, const QString &ours);
// A row of the time per step with the window Ablauf open and closed, and the difference: the
// view's cost per step.
void printViewCost(const QString &measure, double openStepUs, double closedStepUs);
// The row of a measurement that failed: what went wrong, and no.
void printFailure(const QString &measure, const QString &what);

} // namespace bench
