// The tutorial demo as its program start makes it, and what a user does with it and sees of it:
// the one fixture of every test of Pfadkunde.
#pragma once

#include "pfadkunde/uAbout.h"
#include "pfadkunde/uPfadkunde.h"
#include "platform/controls/image.h"
#include "platform/controls/label.h"
#include "platform/controls/listBox.h"
#include "platform/controls/panel.h"
#include "platform/controls/speedButton.h"
#include "platform/controls/trackBar.h"
#include "platform/grid/symbolGrid.h"
#include "platform/testing/clickWhenShown.h"
#include "runview/window/runView.h"
#include "runview/window/runWindow.h"
#include "tests/support/shownView.h"
#include "tests/support/userActions.h"

#include <QCoreApplication>
#include <QEvent>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QString>
#include <QTest>
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <functional>
#include <memory>
#include <ostream>
#include <vector>

// What the window shows of its state, the way the user sees it.
struct WindowState
{
    int activeDemo;
    bool optMenu; // the blank menu of a demonstration, else the main menu
    bool grid;
    bool gridLines;
    bool green;
    bool red;
    bool slider; // Pausenanzeige and labPause, which always go together
    bool list;
    QString header;
    QString message;
    QString queensLine;
    bool operator==(const WindowState &) const = default;
};

inline void PrintTo(const WindowState &s, std::ostream *out)
{
    *out << "{demo " << s.activeDemo << (s.optMenu ? ", blank menu" : ", main menu")
         << (s.grid ? ", grid" : ", no grid") << (s.gridLines ? " with lines" : "") << ", green "
         << s.green << ", red " << s.red << ", slider " << s.slider << ", list " << s.list
         << ", header \"" << s.header.toStdString() << "\", message \"" << s.message.toStdString()
         << "\", queens \"" << s.queensLine.toStdString() << "\"}";
}

// The states of the window after start-up, as the user sees them.
namespace states {
inline const QString maze = QStringLiteral("Alle Ausgänge suchen");
inline const QString queens = QStringLiteral("Probleme mit den (acht) Damen");
inline const QString finished = QStringLiteral("Das Spiel wurde beendet ...");
inline const QString choose = QStringLiteral("Start = Auswahl + Klicken ==>");
// The message line at each gate of the maze run.
inline const QString exitFound
    = QStringLiteral("Ausgang wurde gefunden.    Weiter mit < TASTE > ...");

// clang-format off
//                               demo  blank  grid   lines  green  red    slider list   header  message   queens
inline const WindowState title          {0, false, false, false, false, false, false, false, {},     {},       {}};
inline const WindowState mazeReady      {1, true,  true,  false, true,  true,  true,  false, maze,   {},       {}};
inline const WindowState mazeFinished   {1, true,  true,  false, false, true,  true,  false, maze,   finished, {}};
inline const WindowState queensChoosing {2, true,  true,  true,  false, true,  false, true,  queens, {},       choose};
inline const WindowState queensFinished {2, true,  true,  true,  false, true,  false, false, queens, {},       {}};
// clang-format on

inline WindowState queensReady(const char *expected)
{
    WindowState s = queensChoosing;
    s.green = true;
    s.list = false;
    s.queensLine = QString::fromUtf8(expected);
    return s;
}

// While a run waits: both buttons disabled, the rest as when it started.
inline WindowState running(WindowState s, const QString &message)
{
    s.green = false;
    s.red = false;
    s.message = message;
    return s;
}
} // namespace states

struct BoardCell
{
    int row;
    int col;
    bool operator==(const BoardCell &) const = default;
};

// Scrolls the one-entry list of queens to an entry, as with its scroll bar, and clicks it.
void pickQueens(TfrmPfadkunde &window, int index);

// The main window and the About box as the program start makes them, not yet shown; the trail on
// the board is followed from the start.
class PfadkundeProgram : public testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;

    // Shows the main window as the program start does and answers the About box with OK.
    void start();
    // Presses OK in the About box as soon as it shows, after `inspect` has looked at it.
    void answerAbout(const std::function<void()> &inspect = {});
    // Shows the main window, active, without the About box of its first activation: for the
    // cases that choose the demonstration themselves.
    void showWithoutAbout();

    int aboutShows() const { return m_aboutShows.count; }
    bool titleVisible() const;
    bool titleHidden() const;
    WindowState state() const;
    // The kind a grid cell holds, by its code; -1 for a cell of no kind.
    int kindAt(int row, int col) const;

    // Chooses an item of the menu bar or of the Auswahl menu with the mouse.
    void choose(QAction *item);
    // The same from the keyboard: Auswahl by its access key, then the arrow keys and Enter.
    void chooseByKeys(QAction *item);
    void pickQueens(int index) { ::pickQueens(*window, index); }
    // Starts the chosen run and opens the gate each time it shows, after `atGate` has looked.
    void runOpeningGates(const std::function<void()> &atGate = {});

    // The window "Ablauf", once it has been made.
    runview::RunWindow *view() const;
    // F2 in the main window, which the user has clicked into first.
    void openView();
    // What "Ablauf" and the board show now; the board as the user sees it.
    shownView::ShownStep shown() const;

    std::unique_ptr<TfrmPfadkunde> window;
    std::unique_ptr<TfrmAbout> about;
    // The cells of kind ckMark on the board, in the order they were marked.
    std::vector<BoardCell> trail;

private:
    struct ShowCounter : QObject
    {
        bool eventFilter(QObject *, QEvent *e) override;
        int count = 0;
    };
    void noteCell(int row, int col);

    ShowCounter m_aboutShows;
};

// The program with a folder of its own for the files a case writes and opens.
class PfadkundeFiles : public PfadkundeProgram
{
protected:
    void SetUp() override
    {
        PfadkundeProgram::SetUp();
        ASSERT_TRUE(folder.isValid());
    }

    // The program started as a user starts it, with the maze chosen.
    void chooseMaze()
    {
        start();
        window->HM11Click(window.get());
    }

    QTemporaryDir folder;
};

// The cases that begin with the main window shown and active, no About box in the way.
class PfadkundeWindow : public PfadkundeProgram
{
protected:
    void SetUp() override
    {
        PfadkundeProgram::SetUp();
        ASSERT_NO_FATAL_FAILURE(showWithoutAbout());
    }
};
