// Stopping a run on the user's own maze, where an open area makes the search practically endless.
#include "pfadkunde/uPfadkunde.h"

#include "pfadkunde/ownMaze.h"
#include "platform/controls/panel.h"
#include "runview/model/lookBack.h"
#include "runview/window/runView.h"

void TfrmPfadkunde::RunMazeUntilStopped()
{
    // The tutorial's maze keeps its design: its run goes on to its end.
    RunUntilStopped(Labyrinth->InUse(), [this] { RunMaze(); });
}

void TfrmPfadkunde::RunUntilStopped(bool Stoppable, const std::function<void()> &Run)
{
    RunStoppable = Stoppable;
    StopAsked = false;
    if (RunStoppable)
        SetButtonState(btStopOnly);
    try {
        Run();
    } catch (const RunStopped &) {
        // Where the run was stands on the board and in "Ablauf"; the demonstration is over.
        panMeldung->setCaption(QStringLiteral("Der Lauf wurde abgebrochen ..."));
        SetButtonState(btStopOnly);
    }
    RunStoppable = false;
    StopAsked = false;
    Labyrinth->UpdateActions();
}

void TfrmPfadkunde::StopRun()
{
    StopAsked = true;
    // A run held while the user looks at an earlier step, or waiting for the next single step,
    // goes on to its next wait, which then ends it.
    runview::LookBack &Past = Ablauf->lookBack();
    if (Past.active())
        Past.toPresent();
    Ablauf->model().step();
}
