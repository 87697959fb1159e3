// The backtracking run: the step pause, the depth-first walk, the stop at the exit and its buttons.
#include "kachelgang/uKachelgang.h"

#include "platform/controls/bitButton.h"
#include "platform/controls/label.h"
#include "platform/core/messagePump.h"
#include "platform/core/tick.h"
#include "runview/trace/runTrace.h"
#include "runview/window/runView.h"

#include <QPushButton>

std::int32_t StepPauseMs = 200;
bool WaitForWeiter = true;

void PauseFor(std::int32_t Ms)
{
    // While the user steps the walk in its view, the step ends the pause instead of the time.
    if (runview::pauseHeldByStep())
        return;
    const std::uint32_t Start = platform::tickCount();
    // Ends as soon as Ms milliseconds have passed.
    platform::waitUntil([&] { return platform::ticksSince(Start) >= Ms; },
                        Start + static_cast<std::uint32_t>(Ms));
}

void TfrmBacktr::PauseFor(std::int32_t Ms)
{
    ::PauseFor(Ms);
}

void TileWalk::SearchFrom(std::int32_t Col, std::int32_t Row)
{
    const runview::CallTrace Trace({.row = Row, .col = Col});
    if (!CellIs(Col, Row, tiPath) && !CellIs(Col, Row, tiExit))
        return;
    if (CellIs(Col, Row, tiExit)) {
        Effects.ExitReached();
        return;
    }
    MarkCell(Col, Row, tiMark);
    Effects.PauseFor(StepPauseMs);
    SearchFrom(Col + 1, Row);
    SearchFrom(Col, Row + 1);
    SearchFrom(Col - 1, Row);
    SearchFrom(Col, Row - 1);
    UnmarkCell(Col, Row);
    Effects.PauseFor(StepPauseMs);
}

void TfrmBacktr::ExitReached()
{
    const runview::StopTrace Stop;
    // A key or click made before "Weiter" is there is no answer to it.
    platform::handOverEarlierInput();
    btnWeiter->setVisible(true);
    Anzeigefeld->setCaption(QStringLiteral("Ausgang gefunden"));
    platform::waitUntil([] { return !WaitForWeiter; });
    Anzeigefeld->setCaption(QString());
    btnWeiter->setVisible(false);
}

void TfrmBacktr::btnStartClick(QObject *)
{
    btnBeenden->setEnabled(false);
    btnWeiter->setVisible(false);
    btnStart->setEnabled(false);
    WaitForWeiter = true;
    const runview::RunTrace Run(Ablauf->model(), runview::Search::tileWalk, BoardPicture());
    TileWalk(Board, *this).SearchFrom(1, 1);
    Anzeigefeld->setCaption(QStringLiteral("Durchlauf beendet"));
    btnBeenden->setEnabled(true);
}

void TfrmBacktr::btnWeiterClick(QObject *)
{
    WaitForWeiter = false;
}
