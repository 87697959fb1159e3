// The pause, the slider and its label, the gate's looks and click, and the button states.
#include "tests/support/pfadkunde/pfadkundeFixture.h"

#include "platform/controls/label.h"
#include "platform/controls/panel.h"
#include "platform/controls/speedButton.h"
#include "platform/controls/trackBar.h"
#include "platform/grid/symbolGrid.h"
#include "platform/sound/wavePlayer.h"
#include "platform/testing/testClock.h"
#include "tests/support/userActions.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTest>
#include <QTimer>

using RunFeedback = PfadkundeWindow;

// The pause runs on a test clock, so its length can be checked to the millisecond instead of being
// measured against real time.
TEST_F(RunFeedback, PauseEndsStrictlyAfterItsLengthOnTheTick)
{
    // Each case gives the clock reading at which the pause begins and the pause's length in
    // milliseconds.
    struct Case
    {
        std::uint32_t start;
        std::int32_t ms;
    };
    // The last two cases make the 32-bit clock wrap. From 0xFFFFFFFB a pause of 7 ends 8 ticks
    // later, at reading 3, so code comparing plain end times instead of unsigned differences would
    // go wrong here.
    for (const Case c :
         {Case {1000, 0}, Case {1000, 7}, Case {0xFFFFFFFBu, 7}, Case {0xFFFFFFFFu, 0}}) {
        TestClock clock(c.start);
        clock.setStep(1);
        bool handled = false;
        // A zero timer fires only when events are processed, so the flag can become true only if
        // PauseFor handles messages, even for a length of 0.
        QTimer::singleShot(0, [&] { handled = true; });
        PauseFor(c.ms);
        EXPECT_TRUE(handled) << "at least one pass of message handling";
        // The pause ends on the first tick past its length: 0 ms takes 1 tick and 7 ms takes 8.
        // The unsigned subtraction stays right across the wrap.
        EXPECT_EQ(clock.now() - c.start, std::uint32_t(c.ms) + 1) << "start " << c.start;
    }
}

TEST_F(RunFeedback, PauseOnTheRealClockSleeps)
{
    // No test clock is set here, so real time passes. The lower bound is exact, while the upper
    // one leaves 100 ms for a busy machine.
    QElapsedTimer wall;
    wall.start();
    PauseFor(50);
    EXPECT_GE(wall.elapsed(), 50);
    EXPECT_LT(wall.elapsed(), 150);
}

TEST_F(RunFeedback, WindowShowSetsThePauseWithoutTheSliderHandler)
{
    // Nothing in this body moves the slider or chooses a demonstration, so the values checked are
    // the ones the fixture's set-up left behind.
    EXPECT_EQ(PauseMs, 100);
    EXPECT_EQ(window->labPause->caption(), QStringLiteral("1/100"));
    EXPECT_EQ(window->Pausenanzeige->position(), 1);
    EXPECT_FALSE(window->btnGreen->isEnabled());
    EXPECT_FALSE(window->btnRed->isEnabled());
}

TEST_F(RunFeedback, SliderMovesSetThePauseAndTheLabel)
{
    window->HM11Click(window.get());
    struct Move
    {
        Qt::Key key;
        const char *label;
        std::int32_t pause;
    };
    // The moves build on each other, each key starting from the position the one before it left:
    // 0, 1, 3, 20, 19, 18, 17. The label reads position/milliseconds. The scale is 100 ms per
    // position at 1, 3, 17 and 18, but the last two positions jump to 2500 and 4000.
    const Move moves[] = {
        {Qt::Key_Home, "0/0", 0},        {Qt::Key_Right, "1/100", 100},
        {Qt::Key_PageUp, "3/300", 300},  {Qt::Key_End, "20/4000", 4000},
        {Qt::Key_Left, "19/2500", 2500}, {Qt::Key_Left, "18/1800", 1800},
        {Qt::Key_Left, "17/1700", 1700},
    };
    window->Pausenanzeige->setFocus();
    for (const Move &m : moves) {
        QTest::keyClick(window->Pausenanzeige, m.key);
        EXPECT_EQ(window->labPause->caption(), QString::fromLatin1(m.label));
        EXPECT_EQ(PauseMs, m.pause);
    }
    // Setting the position from the program runs no handler.
    window->Pausenanzeige->setPosition(5);
    // 1700 is still the value of position 17, reached by the last key. Had the handler run for
    // position 5, it would have replaced it.
    EXPECT_EQ(PauseMs, 1700);
}

TEST_F(RunFeedback, ButtonStatesFollowTheTable)
{
    struct Step
    {
        std::uint8_t state;
        bool green;
        bool red;
    };
    // State 7 stands for a value outside the table and disables both buttons. The closing 1 shows
    // that buttons disabled by an earlier state are enabled again.
    const Step steps[] = {{1, true, true},   {2, false, true},  {3, false, true},
                          {0, false, false}, {7, false, false}, {1, true, true}};
    for (const Step &s : steps) {
        window->SetButtonState(s.state);
        // The cast makes the message show a number, since a std::uint8_t would be streamed as a
        // character.
        EXPECT_EQ(window->btnGreen->isEnabled(), s.green) << int(s.state);
        EXPECT_EQ(window->btnRed->isEnabled(), s.red) << int(s.state);
    }
}

TEST_F(RunFeedback, GateLooksOnPressAndReleaseAndOpensOnlyByAClick)
{
    using platform::Bevel;
    platform::Panel *gate = window->panTor;
    struct Look
    {
        Bevel bevel;
        QColor colour;
    };
    // The looks are only collected while the gate waits and are compared after WaitAtGate has
    // returned, in the order of the steps.
    std::vector<Look> looks;
    const auto look = [&] { looks.push_back({gate->bevelOuter(), gate->color()}); };
    int step = 0;
    // WaitAtGate blocks until the gate opens, so the user's actions must be scheduled before it is
    // called and then run from inside its wait.
    userActions::repeatUntil([&] {
        // Calls made before the gate shows use up no step.
        if (!gate->isVisible())
            return false;
        // One action is made per call, so the gate gets the chance to react, or to open wrongly,
        // between two actions.
        switch (step++) {
        case 0:
            userActions::press(gate, Qt::RightButton);
            look();
            return false;
        case 1:
            userActions::release(gate, Qt::RightButton);
            look();
            return false;
        case 2:
            userActions::press(gate, Qt::LeftButton);
            look();
            return false;
        case 3: // released with the pointer outside the gate
            userActions::release(gate, Qt::LeftButton, QPoint(-20, 5));
            look();
            return false;
        case 4:
            EXPECT_EQ(window->panMeldung->caption(), QStringLiteral("Halt"));
            userActions::click(gate);
            EXPECT_EQ(window->panMeldung->caption(), QString()) << "the click clears at once";
            return true;
        }
        return true;
    });
    window->WaitAtGate(QStringLiteral("Halt"), QString());
    // A gate opened too early would hide and stop the counting: opening on the right button's
    // release, for instance, would leave step at 2.
    EXPECT_EQ(step, 5) << "only the click ended the wait";
    // This must be fatal, because the lines below index four entries.
    ASSERT_EQ(looks.size(), 4u);
    EXPECT_EQ(looks[0].bevel, Bevel::Lowered);
    EXPECT_EQ(looks[0].colour, QColor(255, 0, 0));
    EXPECT_EQ(looks[1].bevel, Bevel::Raised);
    EXPECT_EQ(looks[1].colour, QColor(0, 128, 0));
    EXPECT_EQ(looks[2].bevel, Bevel::Lowered);
    EXPECT_EQ(looks[3].bevel, Bevel::Raised);
    EXPECT_EQ(looks[3].colour, QColor(0, 128, 0));
    EXPECT_FALSE(gate->isVisible());
    EXPECT_FALSE(GateOpen);
    EXPECT_EQ(window->panMeldung->caption(), QString());
}

// The gate's message asks for a key: Space, Enter or any letter or digit opens it, whichever
// control has the focus; other keys and a held key's repeats leave it waiting.
TEST_F(RunFeedback, AnyLetterDigitSpaceOrEnterOpensTheGate)
{
    window->HM11Click(window.get());
    window->SetButtonState(0); // as while a run waits
    struct Key
    {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
    };
    // The table covers both Enter keys, a keypad digit, and letters outside A to Z, so a check for
    // ASCII letters alone would fail.
    const Key opening[] = {{Qt::Key_Space, {}},
                           {Qt::Key_Return, {}},
                           {Qt::Key_Enter, Qt::KeypadModifier},
                           {Qt::Key_A, {}},
                           {Qt::Key_W, {}},
                           {Qt::Key_Z, {}},
                           {Qt::Key_Adiaeresis, {}},
                           {Qt::Key_ssharp, {}},
                           {Qt::Key_0, {}},
                           {Qt::Key_9, {}},
                           {Qt::Key_3, Qt::KeypadModifier}};
    // A letter held with Ctrl or Alt does not count as a letter here. F5 and Esc are the keys of
    // the start and stop buttons.
    const Key leavingShut[] = {{Qt::Key_F3, {}},
                               {Qt::Key_Tab, {}},
                               {Qt::Key_Right, {}},
                               {Qt::Key_Shift, {}},
                               {Qt::Key_Backspace, {}},
                               {Qt::Key_A, Qt::ControlModifier},
                               {Qt::Key_X, Qt::AltModifier},
                               {Qt::Key_Escape, {}},
                               {Qt::Key_F5, {}}};
    // The gates take these in turn by gates % 3, with nullptr meaning that no control has the
    // focus. Gate 0 uses the slider, gate 2 none, and gate 3 the slider again.
    QWidget *const focused[] = {window->Pausenanzeige, window->Anzeigefeld, nullptr};
    int gates = 0;
    for (const Key &opener : opening) {
        QWidget *focus = focused[gates % 3];
        bool pressed = false;
        userActions::repeatUntil([&] {
            // Before the opening key a hidden gate means that it has not shown yet, so polling
            // goes on; after the key it means success.
            if (!window->panTor->isVisible())
                return pressed;
            // The gate outlived its key. The click lets WaitAtGate return, so that a failure is
            // reported instead of the test hanging.
            if (pressed) {
                ADD_FAILURE() << "gate " << gates << " stayed shut";
                window->panTor->click();
                return true;
            }
            // These keys come before the focus is set, because Tab among them can move it.
            for (const Key &k : leavingShut)
                userActions::typeKey(k.key, k.modifiers);
            if (focus)
                focus->setFocus();
            else if (QWidget *w = QApplication::focusWidget())
                w->clearFocus();
            // A key held down: only its first press counts, and that went to the last gate.
            QTest::simulateEvent(QApplication::focusWidget() ? QApplication::focusWidget()
                                                             : window.get(),
                                 true, opener.key, opener.modifiers, QString(), true);
            EXPECT_TRUE(window->panTor->isVisible()) << "gate " << gates;
            pressed = true;
            userActions::typeKey(opener.key, opener.modifiers);
            // Done once the gate has opened; a gate still shut is caught at the next call.
            return !window->panTor->isVisible();
        });
        window->WaitAtGate(QStringLiteral("Halt"), QString());
        EXPECT_TRUE(pressed) << "gate " << gates << " opened before its key";
        EXPECT_FALSE(window->panTor->isVisible());
        EXPECT_EQ(window->panMeldung->caption(), QString());
        ++gates;
    }
    EXPECT_EQ(gates, int(std::size(opening)));
    // Esc was typed at every gate, yet the demonstration chosen by HM11Click is still the active
    // one.
    EXPECT_EQ(ActiveDemo, 1) << "Esc did not stop the demonstration behind the gate";
}

// "go.wav" plays synchronously and hands no message over: a key or a click made meanwhile over the
// gate's place reaches the window only when the sound has ended. It is no answer to the gate that
// shows then.
TEST_F(RunFeedback, InputMadeDuringTheSoundDoesNotOpenTheGate)
{
    window->HM11Click(window.get());
    window->SetButtonState(0);
    ASSERT_TRUE(userActions::showExposed(window.get()));
    platform::Panel *gate = window->panTor;
    // geometry() is relative to the parent, so this point suits the click queued on the parent
    // widget at the spot where the gate will appear.
    const QPoint gatePlace = gate->geometry().center();
    const std::function<void()> madeDuringTheSound[] = {
        [&] { userActions::queueKey(window.get(), Qt::Key_Space); },
        [&] { userActions::queueKey(window.get(), Qt::Key_W); },
        [&] { userActions::queueClick(gate->parentWidget(), gatePlace); },
    };
    for (const auto &input : madeDuringTheSound) {
        int played = 0;
        // The slot runs as the sound starts and queues the input then, so it is waiting by the
        // time the sound ends.
        const QMetaObject::Connection during = QObject::connect(
            platform::WavePlayer::instance(), &platform::WavePlayer::started, window.get(), [&] {
                ++played;
                input();
            });
        int passesShown = 0;
        // Passes 1 to 4 with the gate showing do nothing, and the fifth clicks. An input that
        // opened the gate by itself would leave the count below 5.
        userActions::repeatUntil([&] {
            if (!gate->isVisible())
                return false;
            // The queued input has long been handed over by now.
            if (++passesShown < 5)
                return false;
            userActions::click(gate);
            return true;
        });
        window->WaitAtGate(QStringLiteral("Halt"), QStringLiteral("go.wav"));
        // The slot refers to variables of this round, so it must be gone before the next one
        // begins.
        QObject::disconnect(during);
        ASSERT_EQ(played, 1) << "no sound, so nothing was made during one";
        EXPECT_EQ(passesShown, 5) << "the gate opened by what was made before it showed";
    }
}
