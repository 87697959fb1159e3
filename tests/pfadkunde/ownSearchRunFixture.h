// The fixture of the runs of an own search: the tab as the run sees it, and what a whole run
// shows the user and the record.
#pragma once

#include "tests/support/pfadkunde/ownSearchFiles.h"
#include "tests/support/pfadkunde/pfadkundeFixture.h"

#include "platform/sound/wavePlayer.h"
#include "runview/model/callTree.h"
#include "runview/model/runModel.h"
#include "tests/support/testClock.h"
#include "tests/support/userActions.h"

#include <tuple>

namespace {

using ownSearchFiles::FakeSource;
using ownSearchFiles::lineOf;
using ownSearchFiles::mazeLoop;
using ownSearchFiles::mazeModel;
using ownSearchFiles::queensModel;

using EventSeen = std::tuple<int, int, int, int>;

// What the user and the record see of a whole run.
struct RunSeen
{
    std::vector<EventSeen> events;
    QStringList log; // messages and sounds, in order
    int treeCalls = 0;
    int stops = 0;
    QStringList board;
    bool green = false;
    bool red = false;
    bool operator==(const RunSeen &) const = default;
};

void PrintTo(const RunSeen &s, std::ostream *out)
{
    *out << s.events.size() << " events, " << s.treeCalls << " calls, " << s.stops << " stops, "
         << "green " << s.green << ", red " << s.red
         << ", log: " << s.log.join(QStringLiteral(" | ")).toStdString();
}

} // namespace

class OwnSearchRun : public PfadkundeWindow
{
protected:
    void SetUp() override
    {
        PfadkundeWindow::SetUp();
        window->EigeneSuche = &source;
    }

    // The maze, or the eight queens.
    void chooseMode(bool queens)
    {
        if (!queens) {
            window->HM11Click(window.get());
            return;
        }
        window->HM12Click(window.get());
        pickQueens(0);
    }

    // Starts the run, opens every gate, and tells what the run showed.
    RunSeen runSeen()
    {
        RunSeen seen;
        QObject watch;
        QObject::connect(window->panMeldung, &platform::Panel::captionChanged, &watch,
                         [&](const QString &t) {
                             if (!t.isEmpty())
                                 seen.log << t;
                         });
        QObject::connect(platform::WavePlayer::instance(), &platform::WavePlayer::started, &watch,
                         [&](const QString &f) { seen.log << "play " + f; });
        runOpeningGates();
        const runview::RunModel &model = window->Ablauf->model();
        // The lines that the student's code tells are its run's alone.
        model.record().forEachEvent([&](const runview::Event &e) {
            if (e.kind != runview::Event::line)
                seen.events.emplace_back(e.kind, e.value, e.row, e.col);
        });
        seen.treeCalls = window->Ablauf->model().callTree().size();
        seen.stops = model.counters().stops;
        for (int r = 0; r < window->Anzeigefeld->rowCount(); ++r) {
            for (int c = 0; c < window->Anzeigefeld->colCount(); ++c)
                seen.board << window->Anzeigefeld->cell(c, r);
        }
        seen.green = window->btnGreen->isEnabled();
        seen.red = window->btnRed->isEnabled();
        return seen;
    }

    // The run of a mode with the box off, the built-in one, and then with it on.
    std::pair<RunSeen, RunSeen> builtInAndOwn(bool queens)
    {
        source.inUse = false;
        chooseMode(queens);
        RunSeen builtIn = runSeen();
        source.inUse = true;
        chooseMode(queens);
        return {builtIn, runSeen()};
    }

    TestClock clock;
    FakeSource source;
};
