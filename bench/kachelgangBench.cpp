// Benchmark of the backtracking demo: its pause beside a spinning one, and the walk's own work.
#include "benchClock.h"
#include "benchReport.h"
#include "benchUser.h"
#include "waitBench.h"

#include "application.h"
#include "label.h"
#include "runView.h"
#include "runWindow.h"
#include "uKachelgang.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPushButton>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace {

// 117 cells entered, each drawn as marked and again as path, with a pause after each drawing.
constexpr int walkSteps = 234;

// The walk leaves its marks in Board; every run starts from the stored maze again.
class StoredMaze
{
public:
    StoredMaze() { std::memcpy(m_rows, Board, sizeof(Board)); }
    void restore() const { std::memcpy(Board, m_rows, sizeof(Board)); }

private:
    std::int32_t m_rows[BoardRows][BoardCols];
};

// One walk on the bench clock, as a user makes it: Starten, and Weiter the moment it shows.
// Returns the wall time in ms, or a negative number when the walk did not go as promised.
double walkOnce(const StoredMaze &maze, bool withView)
{
    maze.restore();
    const auto window = std::make_unique<TfrmBacktr>();
    if (!bench::showExposed(window.get()))
        return -1;
    if (withView) {
        window->Ablauf->open();
        if (!bench::waitUntil([&window] { return window->Ablauf->window()->isVisible(); }))
            return -1;
    }
    bench::settle();
    bench::ClickWhenShown weiter(window->btnWeiter);
    bench::BenchClock clock;
    const std::int64_t start = bench::nowNs();
    bench::click(window->btnStart);
    const std::int64_t end = bench::nowNs();
    const bool finished = window->Anzeigefeld->caption() == QStringLiteral("Durchlauf beendet");
    if (!finished || weiter.clicks() != 1 || clock.idleCount() != walkSteps)
        return -1;
    return double(end - start) / 1e6;
}

// The time per step in µs, or a negative number when a walk failed.
double reportWalk(const StoredMaze &maze, int runs, bool withView, double closedStepUs = 0)
{
    std::vector<double> perStepUs;
    for (int i = 0; i < runs; ++i) {
        const double ms = walkOnce(maze, withView);
        if (ms < 0) {
            bench::print({QStringLiteral("Kachelgang walk"), QStringLiteral("**the walk failed**"),
                          QStringLiteral("—"), QStringLiteral("—"), bench::verdict(false)});
            return -1;
        }
        perStepUs.push_back(1000 * ms / walkSteps);
    }
    const double stepUs = bench::medianOf(perStepUs);
    if (withView) {
        bench::print({QStringLiteral("Kachelgang walk on a bench clock, the window Ablauf open / "
                                     "closed: time per step beyond the pause, µs; the view's "
                                     "cost per step"),
                      QStringLiteral("%1 / %2; %3")
                          .arg(bench::fixed(stepUs, 1), bench::fixed(closedStepUs, 1),
                               bench::fixed(stepUs - closedStepUs, 1)),
                      QStringLiteral("—"), QStringLiteral("—"), QStringLiteral("—")});
        return stepUs;
    }
    bench::print({QStringLiteral("Kachelgang walk on a bench clock: time per step beyond the "
                                 "pause, µs (median of %1)")
                      .arg(runs),
                  bench::fixed(stepUs, 1), QStringLiteral("—"), QStringLiteral("—"),
                  QStringLiteral("—")});
    return stepUs;
}

} // namespace

int main(int argc, char **argv)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    const bench::Options options = bench::parseOptions(argc, argv);
    QApplication app(argc, argv);
    platform::Application::prepare();
    // The window loads its tiles from the working folder, as the program does from its own.
    QDir::setCurrent(QStringLiteral(KACHELGANG_RUN_DIR));
    if (!QFile::exists(QStringLiteral("00.bmp"))) {
        std::fputs("Kachelgang: the tiles are missing; build the program first\n", stderr);
        return 1;
    }
    const StoredMaze maze;
    if (options.pauses) {
        TfrmBacktr window;
        if (!bench::showExposed(&window)) {
            std::fputs("Kachelgang: the window was never exposed\n", stderr);
            return 1;
        }
        bench::comparePauses(QStringLiteral("Kachelgang `PauseFor`"), &PauseFor,
                             bench::PauseEnd::AtMs, bench::pauseCases(options.quick));
    }
    const double closedStepUs = reportWalk(maze, options.runs(), false);
    if (closedStepUs >= 0)
        reportWalk(maze, options.runs(), true, closedStepUs);
    return 0;
}
