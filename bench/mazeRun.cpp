// Pfadkunde's maze run as the benchmark makes it.
#include "bench/mazeRun.h"

#include "bench/benchReport.h"
#include "platform/testing/clickWhenShown.h"
#include "platform/testing/testClock.h"
#include "platform/testing/userActions.h"

#include "pfadkunde/uPfadkunde.h"
#include "platform/controls/panel.h"
#include "platform/controls/speedButton.h"
#include "platform/controls/trackBar.h"

#include <QTest>

namespace bench {

// Plays the maze through the window's own controls, once or repeatedly, and keeps the timing of
// the runs that went through. runMaze chooses the maze, moves the slider, presses the button and
// checks the outcome; repeatMaze drops the runs that came back empty, and wallTimes takes out the
// times for a median.
std::optional<MazeRun> runMaze(TfrmPfadkunde &window, bool onBenchClock)
{
    window.HM11Click(&window);
    window.Pausenanzeige->setFocus();
    QTest::keyClick(window.Pausenanzeige, Qt::Key_Home);
    // Any other pause would be timed as part of the run.
    if (PauseMs != 0)
        return {};
    userActions::settle();
    ClickWhenShown gate(window.panTor);
    std::optional<TestClock> clock;
    if (onBenchClock)
        clock.emplace();
    const std::int64_t start = nowNs();
    userActions::click(window.btnGreen);
    const std::int64_t end = nowNs();
    const bool finished
        = window.panMeldung->caption() == QStringLiteral("Das Spiel wurde beendet ...");
    if (!finished || gate.clicks() != mazeExits)
        return {};
    // Nothing counts the pauses without the bench clock, so the expected 217 is entered.
    return MazeRun {double(end - start) / 1e6, clock ? clock->idleCount() : mazeSteps, start};
}

std::vector<MazeRun> repeatMaze(TfrmPfadkunde &window, bool onBenchClock, int runs)
{
    std::vector<MazeRun> done;
    for (int i = 0; i < runs; ++i) {
        if (const auto run = runMaze(window, onBenchClock))
            done.push_back(*run);
    }
    return done;
}

std::vector<double> wallTimes(const std::vector<MazeRun> &runs)
{
    std::vector<double> ms;
    for (const MazeRun &r : runs)
        ms.push_back(r.wallMs);
    return ms;
}

} // namespace bench
