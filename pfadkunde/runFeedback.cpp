// Pacing a run and talking to the user: the pause, the sounds, the gate, the slider, the buttons.
#include "pfadkunde/uPfadkunde.h"

#include "platform/colors.h"
#include "platform/label.h"
#include "platform/messagePump.h"
#include "platform/panel.h"
#include "platform/speedButton.h"
#include "platform/tick.h"
#include "platform/trackBar.h"
#include "platform/wavePlayer.h"
#include "runview/runTrace.h"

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
    const int P = Pausenanzeige->position();
    if (P == 0)
        PauseMs = 0;
    else if (P >= 1 && P <= 18)
        PauseMs = P * 100;
    else if (P == 19)
        PauseMs = 2500;
    else if (P == 20)
        PauseMs = 4000;
    labPause->setCaption(QString::number(P) + QLatin1Char('/') + QString::number(PauseMs));
}
