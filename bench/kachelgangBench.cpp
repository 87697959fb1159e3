// Benchmark of the backtracking demo: its pause beside a spinning one, and the walk's own work.
#include "bench/benchReport.h"
#include "bench/lookBackBench.h"
#include "bench/waitBench.h"
#include "platform/testing/clickWhenShown.h"
#include "platform/testing/offscreenApplication.h"
#include "platform/testing/testClock.h"
#include "platform/testing/userActions.h"

#include "kachelgang/uKachelgang.h"
#include "platform/controls/label.h"
#include "platform/core/application.h"
#include "runview/window/runView.h"
#include "runview/window/runWindow.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QTest>

#include <cstdio>
#include <cstdlib>
#include <memory>

namespace {

// 117 cells entered, each drawn as marked and again as path, with a pause after each drawing.
constexpr int walkSteps = 234;

// One walk on the bench clock, as a user makes it: Starten, and Weiter the moment it shows.
// Returns the wall time in ms, or a negative number when the walk did not go as promised.
double walkOnce(bool withView)
{
    const auto window = std::make_unique<TfrmBacktr>();
    if (!userActions::showExposed(window.get()))
        return -1;
    if (withView) {
        window->Ablauf->open();
        if (!QTest::qWaitFor([&window] { return window->Ablauf->window()->isVisible(); }))
            return -1;
    }
    userActions::settle();
    ClickWhenShown weiter(window->btnWeiter);
    TestClock clock;
    const std::int64_t start = bench::nowNs();
    userActions::click(window->btnStart);
    const std::int64_t end = bench::nowNs();
    const bool finished = window->Anzeigefeld->caption() == QStringLiteral("Durchlauf beendet");
    if (!finished || weiter.clicks() != 1 || clock.idleCount() != walkSteps)
        return -1;
    return double(end - start) / 1e6;
}

// One walk with the window open, then moves through its record.
void reportLookBack()
{
    const auto window = std::make_unique<TfrmBacktr>();
    if (!userActions::showExposed(window.get()))
        return;
    window->Ablauf->open();
    if (!QTest::qWaitFor([&window] { return window->Ablauf->window()->isVisible(); }))
        return;
    ClickWhenShown weiter(window->btnWeiter);
    {
        TestClock clock;
        userActions::click(window->btnStart);
    }
    bench::printLookBack(QStringLiteral("Kachelgang walk"), *window->Ablauf);
}

// The time per step in µs, or a negative number when a walk failed.
double reportWalk(int runs, bool withView, double closedStepUs = 0)
{
    std::vector<double> perStepUs;
    for (int i = 0; i < runs; ++i) {
        const double ms = walkOnce(withView);
        if (ms < 0) {
            bench::printFailure(QStringLiteral("Kachelgang walk"),
                                QStringLiteral("**the walk failed**"));
            return -1;
        }
        perStepUs.push_back(1000 * ms / walkSteps);
    }
    const double stepUs = bench::medianOf(perStepUs);
    if (withView) {
        bench::printViewCost(QStringLiteral("Kachelgang walk on a bench clock, the window Ablauf "
                                            "open / closed: time per step beyond the pause, µs; "
                                            "the view's cost per step"),
                             stepUs, closedStepUs);
        return stepUs;
    }
    bench::printFigure(QStringLiteral("Kachelgang walk on a bench clock: time per step beyond the "
                                      "pause, µs (median of %1)")
                           .arg(runs),
                       bench::fixed(stepUs, 1));
    return stepUs;
}

} // namespace

int main(int argc, char **argv)
{
    const bench::Options options = bench::parseOptions(argc, argv);
    const auto app = offscreenApplication(argc, argv);
    // The window loads its tiles from the working folder, as the program does from its own.
    QDir::setCurrent(QStringLiteral(KACHELGANG_RUN_DIR));
    if (!QFile::exists(QStringLiteral("00.bmp"))) {
        std::fputs("Kachelgang: the tiles are missing; build the program first\n", stderr);
        return 1;
    }
    if (options.pauses) {
        TfrmBacktr window;
        if (!userActions::showExposed(&window)) {
            std::fputs("Kachelgang: the window was never exposed\n", stderr);
            return 1;
        }
        bench::comparePauses(QStringLiteral("Kachelgang `PauseFor`"), &PauseFor,
                             bench::PauseEnd::AtMs, bench::pauseCases(options.quick));
    }
    const double closedStepUs = reportWalk(options.runs(), false);
    if (closedStepUs >= 0)
        reportWalk(options.runs(), true, closedStepUs);
    reportLookBack();
    return 0;
}
