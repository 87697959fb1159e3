// Benchmark of the tutorial demo: its pause beside a spinning one, and both runs at full speed.
#include "bench/benchReport.h"
#include "bench/lookBackBench.h"
#include "bench/mazeRun.h"
#include "bench/ownSearchBench.h"
#include "bench/waitBench.h"
#include "platform/testing/clickWhenShown.h"
#include "platform/testing/offscreenApplication.h"
#include "platform/testing/userActions.h"

#include "pfadkunde/uPfadkunde.h"
#include "platform/controls/listBox.h"
#include "platform/controls/panel.h"
#include "platform/controls/speedButton.h"
#include "platform/core/application.h"
#include "platform/sound/wavePlayer.h"
#include "runview/window/runView.h"
#include "runview/window/runWindow.h"

#include <QApplication>
#include <QDir>
#include <QTabWidget>
#include <QTest>

#include <cstdio>
#include <cstdlib>

namespace {

using bench::MazeRun;
using bench::mazeSteps;
using bench::repeatMaze;
using bench::wallTimes;

constexpr int queensSolutions = 92;
constexpr double queensRecordMostBytes = 2 * 1024 * 1024;

// The bench clock's time per drawing step in µs, or a negative number when a run failed.
double reportMaze(TfrmPfadkunde &window, int runs)
{
    int sounds = 0;
    QObject::connect(platform::WavePlayer::instance(), &platform::WavePlayer::started,
                     [&sounds] { ++sounds; });
    const std::vector<MazeRun> real = repeatMaze(window, false, runs);
    const std::vector<MazeRun> onClock = repeatMaze(window, true, runs);
    if (real.size() != std::size_t(runs) || onClock.size() != std::size_t(runs)) {
        bench::printFailure(QStringLiteral("Pfadkunde maze run"),
                            QStringLiteral("**the run failed**"));
        return -1;
    }
    // At pause 0 each pause lasts until the tick has moved on once: 1 ms.
    const double minimalMs = mazeSteps * 1.0;
    const double wall = bench::medianOf(wallTimes(real));
    const double ratio = wall / minimalMs;
    QString figures = QStringLiteral("%1 ms = %2 × %3 ms; %4 ms per step")
                          .arg(bench::fixed(wall, 1), bench::fixed(ratio),
                               bench::fixed(minimalMs, 0), bench::fixed(wall / mazeSteps, 3));
    if (sounds > 0)
        figures += QStringLiteral(", **sounds played**");
    bench::print(
        {QStringLiteral("Pfadkunde maze run at pause 0, gates opened at once (median of %1)")
             .arg(runs),
         figures, QStringLiteral("—"), QStringLiteral("≤ 1.5 × sum of minimal pauses"),
         bench::verdict(ratio <= 1.5 && sounds == 0)});

    // The model records every run, also with the window closed; what that costs of the run.
    const double recording = bench::recordingMs(window.Ablauf->model().record());
    const double share = recording / wall;
    bench::print(
        {QStringLiteral("Pfadkunde maze run at pause 0, Ablauf closed: recording its "
                        "%1 steps, share of the run")
             .arg(window.Ablauf->model().record().lastStep()),
         QStringLiteral("%1 ms = %2 % of %3 ms")
             .arg(bench::fixed(recording, 3), bench::fixed(100 * share, 3), bench::fixed(wall, 1)),
         QStringLiteral("—"), QStringLiteral("≤ 2 %"), bench::verdict(share <= 0.02)});

    const double clockWall = bench::medianOf(wallTimes(onClock));
    const bool allPaused = onClock.front().pauses == mazeSteps;
    bench::printFigure(
        QStringLiteral("Pfadkunde maze run on a bench clock: time per drawing step beyond "
                       "the pause, µs"),
        bench::fixed(1000 * clockWall / mazeSteps, 1)
            + (allPaused ? QString() : QStringLiteral(", **pauses missing**")));
    return 1000 * clockWall / mazeSteps;
}

// The same runs with the window "Ablauf" open beside the board on one of its pages, updated at
// every pause and stop.
void reportMazeWithView(TfrmPfadkunde &window, int runs, double closedStepUs, const QString &page)
{
    window.Ablauf->open();
    if (!QTest::qWaitFor([&window] {
            return window.Ablauf->window() && window.Ablauf->window()->isVisible();
        })) {
        bench::printFailure(QStringLiteral("Pfadkunde maze run with Ablauf open"),
                            QStringLiteral("**the window did not open**"));
        return;
    }
    QTabWidget *tabs = window.Ablauf->window()->findChild<QTabWidget *>();
    for (int i = 0; i < tabs->count(); ++i) {
        if (tabs->tabText(i) == page)
            tabs->setCurrentIndex(i);
    }
    const QString shown = page == QStringLiteral("Programm")
        ? QStringLiteral("the window Ablauf open")
        : QStringLiteral("the window Ablauf open on its page %1").arg(page);
    const std::vector<MazeRun> real = repeatMaze(window, false, runs);
    const std::vector<MazeRun> onClock = repeatMaze(window, true, runs);
    const bool followed = window.Ablauf->model().counters().pauses == mazeSteps;
    bench::printLookBack(QStringLiteral("Pfadkunde maze"), *window.Ablauf);
    window.Ablauf->window()->close();
    if (real.size() != std::size_t(runs) || onClock.size() != std::size_t(runs) || !followed) {
        bench::printFailure(QStringLiteral("Pfadkunde maze run with %1").arg(shown),
                            QStringLiteral("**the run failed**"));
        return;
    }
    const double minimalMs = mazeSteps * 1.0;
    const double ratio = bench::medianOf(wallTimes(real)) / minimalMs;
    bench::print({QStringLiteral(
                      "Pfadkunde maze run at pause 0 with %1, gates opened at once (median of %2)")
                      .arg(shown)
                      .arg(runs),
                  QStringLiteral("%1 ms = %2 × %3 ms")
                      .arg(bench::fixed(bench::medianOf(wallTimes(real)), 1), bench::fixed(ratio),
                           bench::fixed(minimalMs, 0)),
                  QStringLiteral("—"), QStringLiteral("≤ 1.05 × sum of minimal pauses"),
                  bench::verdict(ratio <= 1.05)});
    const double openStepUs = 1000 * bench::medianOf(wallTimes(onClock)) / mazeSteps;
    bench::printViewCost(QStringLiteral("Pfadkunde maze run on a bench clock, %1 / closed: time "
                                        "per drawing step beyond the pause, µs; the view's cost "
                                        "per step")
                             .arg(shown),
                         openStepUs, closedStepUs);
}

// One queens run for 8 as a user makes it: choose the queens, click " Acht Damen", start, open
// every gate at once. Returns the wall time per solution in ms, or a negative number when the run
// did not go as the program promises.
double runQueensForEight(TfrmPfadkunde &window)
{
    window.HM12Click(&window);
    if (!userActions::clickEntry(window.DamenAuswahl, 0) || QueenCount != 8)
        return -1;
    userActions::settle();
    ClickWhenShown gate(window.panTor);
    const std::int64_t start = bench::nowNs();
    userActions::click(window.btnGreen);
    const std::int64_t end = bench::nowNs();
    if (SolutionCount != queensSolutions || gate.clicks() != queensSolutions)
        return -1;
    return double(end - start) / 1e6 / queensSolutions;
}

void reportQueens(TfrmPfadkunde &window, int runs)
{
    std::vector<double> perSolutionMs;
    for (int i = 0; i < runs; ++i) {
        const double ms = runQueensForEight(window);
        if (ms < 0) {
            bench::printFailure(QStringLiteral("Pfadkunde queens run for 8"),
                                QStringLiteral("**the run failed**"));
            return;
        }
        perSolutionMs.push_back(ms);
    }
    bench::printFigure(QStringLiteral("Pfadkunde queens run for 8, gates opened at once: time per "
                                      "solution, ms (median of %1)")
                           .arg(runs),
                       bench::fixed(bench::medianOf(perSolutionMs), 3));
    window.Ablauf->open();
    if (!QTest::qWaitFor([&window] { return window.Ablauf->window()->isVisible(); })) {
        bench::printFailure(QStringLiteral("Pfadkunde queens for 8: moving to a step"),
                            QStringLiteral("**the window did not open**"));
        return;
    }
    bench::printLookBack(QStringLiteral("Pfadkunde queens for 8"), *window.Ablauf,
                         queensRecordMostBytes);
    window.Ablauf->window()->close();
}

} // namespace

int main(int argc, char **argv)
{
    const bench::Options options = bench::parseOptions(argc, argv);
    const auto app = offscreenApplication(argc, argv);
    // The sounds play synchronously and would make up most of a run at pause 0: the benchmark
    // works in its own folder, where the wave files are missing and every sound is skipped.
    QDir::setCurrent(QCoreApplication::applicationDirPath());

    TfrmPfadkunde window;
    window.onActivate = nullptr;
    if (!userActions::showExposed(&window)) {
        std::fputs("Pfadkunde: the window was never exposed\n", stderr);
        return 1;
    }
    window.HM11Click(&window);
    // Before anything else, so that this is the process's first own search.
    bench::reportOwnSearchFirstRun(window);
    if (options.pauses) {
        bench::comparePauses(QStringLiteral("Pfadkunde `PauseFor`"), &PauseFor,
                             bench::PauseEnd::AfterMs, bench::pauseCases(options.quick));
    }
    const double closedStepUs = reportMaze(window, options.runs());
    bench::reportOwnSearchBesideBuiltIn(window, options.runs());
    reportQueens(window, options.runs());
    if (closedStepUs >= 0) {
        reportMazeWithView(window, options.runs(), closedStepUs, QStringLiteral("Programm"));
        reportMazeWithView(window, options.runs(), closedStepUs, QStringLiteral("Aufrufbaum"));
    }
    return 0;
}
