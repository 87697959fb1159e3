// Pacing a run and talking to the user: the pause, the sounds, the gate, the slider, the buttons.
#include "pfadkunde/uPfadkunde.h"

#include "platform/controls/colors.h"
#include "platform/controls/label.h"
#include "platform/controls/panel.h"
#include "platform/controls/speedButton.h"
#include "platform/controls/trackBar.h"
#include "platform/core/messagePump.h"
#include "platform/core/tick.h"
#include "platform/sound/wavePlayer.h"
#include "runview/trace/runTrace.h"

#include <iterator>

namespace {

// The step pause of each position of the slider, in milliseconds: none, 100 a position, two long.
// clang-format off
constexpr std::int32_t PauseOfPosition[] = {
       0,
     100,  200,  300,  400,  500,  600,  700,  800,  900,
    1000, 1100, 1200, 1300, 1400, 1500, 1600, 1700, 1800,
    2500,
    4000,
};
// clang-format on

} // namespace

void PauseFor(std::int32_t Ms)
{
    // While the user steps the run in its view, the step ends the pause instead of the time.
    if (!runview::pauseHeldByStep()) {
        const std::uint32_t Start = platform::tickCount();
        // Ends strictly after Ms milliseconds: first when the tick has moved Ms + 1 on.
        platform::waitUntil([&] { return StopAsked || platform::ticksSince(Start) > Ms; },
                            Start + static_cast<std::uint32_t>(Ms) + 1);
    }
    if (StopAsked)
        throw RunStopped();
}

void TfrmPfadkunde::PauseFor(std::int32_t Ms)
{
    ::PauseFor(Ms);
}

void PlayWave(const QString &FileName, bool Synchron)
{
    platform::playWave(FileName, Synchron);
}

void TfrmPfadkunde::SetButtonState(std::uint8_t State)
{
    switch (State) {
    case btDisabled:
        btnGreen->setEnabled(false);
        btnRed->setEnabled(false);
        break;
    case btEnabled:
        btnGreen->setEnabled(true);
        btnRed->setEnabled(true);
        break;
    case btStopOnly:
        btnGreen->setEnabled(false);
        btnRed->setEnabled(true);
        break;
    default:
        break;
    }
}

void TfrmPfadkunde::WaitAtGate(const QString &Message, const QString &Sound)
{
    const runview::StopTrace Stop;
    GateOpen = false;
    panMeldung->setCaption(Message);
    if (!Sound.isEmpty())
        PlayWave(Sound, true);
    // A key or click made before the gate is there is no answer to it.
    platform::handOverEarlierInput();
    if (!StopAsked) {
        panTor->setVisible(true);
        platform::waitUntil([] { return GateOpen || StopAsked; });
    }
    GateOpen = false;
    panTor->setVisible(false);
    panMeldung->setCaption(QString());
    if (StopAsked)
        throw RunStopped();
}

void TfrmPfadkunde::panTorClick(QObject *)
{
    GateOpen = true;
    panTor->setVisible(false);
    panMeldung->setCaption(QString());
}

void TfrmPfadkunde::panTorMouseDown(QObject *, Qt::MouseButton)
{
    panTor->setBevelOuter(platform::Bevel::Lowered);
    panTor->setColor(platform::colors::red);
}

void TfrmPfadkunde::panTorMouseUp(QObject *, Qt::MouseButton)
{
    panTor->setBevelOuter(platform::Bevel::Raised);
    panTor->setColor(platform::colors::green);
}

void TfrmPfadkunde::PausenanzeigeChange(QObject *)
{
    ShowPauseOf(Pausenanzeige->position());
}

void TfrmPfadkunde::ShowPauseOf(int Position)
{
    if (Position >= 0 && Position < int(std::size(PauseOfPosition)))
        PauseMs = PauseOfPosition[Position];
    labPause->setCaption(QString::number(Position) + QLatin1Char('/') + QString::number(PauseMs));
}
