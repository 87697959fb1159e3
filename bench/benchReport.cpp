// Clocks, order statistics and table rows of the benchmark.
#include "bench/benchReport.h"

#include <QGuiApplication>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <ctime>

namespace bench {

// Turns raw timings into printed table rows. A benchmark reads a clock before and after its work,
// collects the differences as samples, reduces them to order statistics and passes the formatted
// figures to a print function. The row helpers all end in print, which alone writes to standard
// output. Arguments that match no option are passed over silently.
Options parseOptions(int argc, char **argv)
{
    Options options;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--quick") == 0)
            options.quick = true;
        else if (std::strcmp(argv[i], "--runs-only") == 0)
            options.pauses = false;
    }
    return options;
}

std::int64_t nowNs()
{
    const auto since = std::chrono::steady_clock::now().time_since_epoch();
    return std::chrono::duration_cast<std::chrono::nanoseconds>(since).count();
}

std::int64_t cpuNs()
{
    timespec ts {};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
    return std::int64_t(ts.tv_sec) * 1'000'000'000 + ts.tv_nsec;
}

namespace {

// The samples must already be sorted. The rank is ceil(fraction * n), counted from 1, so the
// result is a real sample and not an average of two: of 7 samples the median is ceil(3.5) = 4, the
// fourth, and of 2 it is the smaller.
double rank(const std::vector<double> &sorted, double fraction)
{
    if (sorted.empty())
        return 0;
    const auto n = sorted.size();
    const auto index = static_cast<std::size_t>(std::ceil(fraction * double(n)));
    return sorted[std::clamp<std::size_t>(index, 1, n) - 1];
}

} // namespace

Spread spreadOf(std::vector<double> samples)
{
    std::sort(samples.begin(), samples.end());
    // back() on an empty vector is undefined, so no samples give a spread of zeros.
    if (samples.empty())
        return {};
    return {rank(samples, 0.5), rank(samples, 0.99), samples.back()};
}

double medianOf(std::vector<double> samples)
{
    return spreadOf(std::move(samples)).median;
}

QString fixed(double value, int decimals)
{
    return QString::number(value, 'f', decimals);
}

QString verdict(bool met)
{
    return met ? QStringLiteral("yes") : QStringLiteral("**no**");
}

void print(const Row &row)
{
    // A benchmark without a window (an own search's) has no platform.
    const QString platform = QGuiApplication::platformName();
    // A single arg call fills all the places in one pass, so a %1 inside a measure's text stays as
    // it is.
    const QString line = QStringLiteral("| %1 | %2 | %3 | %4 | %5 | %6 |\n")
                             .arg(row.measure, platform.isEmpty() ? QStringLiteral("—") : platform,
                                  row.ours, row.baseline, row.target, row.met);
    std::fputs(line.toUtf8().constData(), stdout);
    std::fflush(stdout);
}

void printFigure(const QString &measure, const QString &ours)
{
    const QString none = QStringLiteral("—");
    print({measure, ours, none, none, none});
}

void printViewCost(const QString &measure, double openStepUs, double closedStepUs)
{
    // The difference is taken before rounding: 10.04 and 5.06 print as 10.0 / 5.1; 5.0.
    printFigure(measure,
                QStringLiteral("%1 / %2; %3")
                    .arg(fixed(openStepUs, 1), fixed(closedStepUs, 1),
                         fixed(openStepUs - closedStepUs, 1)));
}

void printFailure(const QString &measure, const QString &what)
{
    const QString none = QStringLiteral("—");
    print({measure, what, none, none, verdict(false)});
}

} // namespace bench
