// Pfadkunde driven from outside as a user would, and the moments of a maze run at which a desktop
// may interrupt it.
#pragma once

#include "tests/desktop/support/desktopFixture.h"

// Pfadkunde driven with the mouse at its controls' places, and with Alt and an access key.
class PfadkundeUser
{
public:
    PfadkundeUser(XSession &session, RunningProgram &program);

    bool started() const { return m_main && m_about && m_menuHeight > 0; }
    XWindow mainWindow() const { return m_main; }

    void closeAbout();
    void chooseMaze();
    // A middle click sets the slider where it is pressed: at its left end to 0 ms, at its right
    // end to 4000 ms.
    void setPause(bool longest);
    void start();
    // The start button shows its green light: a demonstration is chosen and no run goes on.
    bool startEnabled() const;
    void waitForFirstSound();
    bool gateShown() const;
    // Whether the message line shows a text: white letters on its maroon.
    bool messageShown() const;
    void waitForGate();
    void openGate();
    void askToClose();
    void openHelp();
    // Escape in the help window, which the user has clicked into.
    void closeHelp();
    // The maze has four exits; after the last gate the closing sound plays, then the run ends.
    void finishRun();
    void stop();
    void openInfo();

private:
    QPoint client(int x, int y) const { return {x, y + m_menuHeight}; }
    XWindow helpWindow() const;

    XSession &m_session;
    RunningProgram &m_program;
    XWindow m_main = 0;
    XWindow m_about = 0;
    int m_menuHeight = 0;
    int m_gatesOpened = 0;
};

enum class Moment {
    AboutBoxAtStart,
    Title,
    PauseBeforeAnySound,
    DuringSound,
    AtGate,
    PauseAfterSound,
    CloseQuestionAfterSound,
    HelpWindowAfterSound,
    AboutBoxAfterRun,
};

const char *momentName(Moment m);

// Each step leads on to the next moment of one maze run; the moment asked for is where it stops.
// From DuringSound on the pause is 0 ms.
void reach(PfadkundeUser &user, const RunningProgram &program, Moment moment);
