// The tutorial demo as its program start makes it, and what a user does with it and sees of it.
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
#include "tests/support/clickWhenShown.h"
#include "tests/support/userActions.h"

#include <QEvent>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>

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

class PfadkundeProgram : public testing::Test
{
protected:
    void SetUp() override
    {
        window = std::make_unique<TfrmPfadkunde>();
        about = std::make_unique<TfrmAbout>(window.get());
        about->installEventFilter(&m_aboutShows);
    }

    void TearDown() override
    {
        about.reset();
        window.reset();
    }

    // Shows the main window as the program start does and answers the About box with OK.
    void start()
    {
        answerAbout();
        window->show();
        ASSERT_TRUE(QTest::qWaitFor(
            [this] { return titleVisible() && aboutShows() == 1 && window->isActiveWindow(); }));
    }

    // Presses OK in the About box as soon as it shows, after `inspect` has looked at it.
    void answerAbout(const std::function<void()> &inspect = {})
    {
        userActions::repeatUntil([this, inspect] {
            if (!about->isVisible())
                return false;
            if (inspect)
                inspect();
            userActions::click(about->OKButton);
            return true;
        });
    }

    int aboutShows() const { return m_aboutShows.count; }

    bool titleVisible() const
    {
        return window->TitelIcon->isVisible() && window->Titelfeld1->isVisible()
            && window->Titelfeld2->isVisible() && window->labCopyright->isVisible();
    }
    bool titleHidden() const
    {
        return !window->TitelIcon->isVisible() && !window->Titelfeld1->isVisible()
            && !window->Titelfeld2->isVisible() && !window->labCopyright->isVisible();
    }

    WindowState state() const
    {
        const TfrmPfadkunde &w = *window;
        const bool blank = w.menuBar()->actions() == w.OptMenu;
        EXPECT_TRUE(blank || w.menuBar()->actions() == w.HptMenu) << "the bar holds either menu";
        EXPECT_EQ(w.Pausenanzeige->isVisible(), w.labPause->isVisible());
        return {ActiveDemo,
                blank,
                w.Anzeigefeld->isVisible(),
                w.Anzeigefeld->isVisible()
                    && w.Anzeigefeld->options() != platform::SymbolGrid::NoLines,
                w.btnGreen->isEnabled(),
                w.btnRed->isEnabled(),
                w.Pausenanzeige->isVisible(),
                w.DamenAuswahl->isVisible(),
                w.Kopfleiste->caption(),
                w.panMeldung->caption(),
                w.panDamenauswahl->caption()};
    }

    // Chooses an item of the menu bar or of the Auswahl menu with the mouse.
    void choose(QAction *item)
    {
        QMenuBar *bar = window->menuBar();
        if (bar->actions().contains(item)) {
            QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(item).center());
            return;
        }
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(window->HM10).center());
        QMenu *menu = window->HM10->menu();
        ASSERT_TRUE(QTest::qWaitFor([menu] { return menu->isVisible(); }));
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(item).center());
        userActions::menuClosed(window.get());
    }

    // The same from the keyboard: Auswahl by its access key, then the arrow keys and Enter.
    void chooseByKeys(QAction *item)
    {
        userActions::typeKey(Qt::Key_A, Qt::AltModifier);
        QMenu *menu = window->HM10->menu();
        ASSERT_TRUE(QTest::qWaitFor([menu] { return menu->isVisible(); }));
        for (int i = 0; i < 5 && menu->activeAction() != item; ++i)
            userActions::typeKey(Qt::Key_Down);
        ASSERT_EQ(menu->activeAction(), item);
        userActions::typeKey(Qt::Key_Return);
        ASSERT_TRUE(QTest::qWaitFor([menu] { return !menu->isVisible(); }));
        userActions::menuClosed(window.get());
    }

    // Scrolls the one-entry list to an entry, as with its scroll bar, and clicks it.
    void pickQueens(int index)
    {
        platform::ListBox *list = window->DamenAuswahl;
        list->scrollToItem(list->item(index), QAbstractItemView::PositionAtTop);
        const QRect entry = list->visualItemRect(list->item(index));
        ASSERT_TRUE(list->viewport()->rect().contains(entry.center()));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, entry.center());
    }

    // Starts the chosen run and opens the gate each time it shows, after `atGate` has looked.
    void runOpeningGates(const std::function<void()> &atGate = {})
    {
        const ClickWhenShown gate(window->panTor, atGate);
        userActions::click(window->btnGreen);
    }

    std::unique_ptr<TfrmPfadkunde> window;
    std::unique_ptr<TfrmAbout> about;

private:
    struct ShowCounter : QObject
    {
        bool eventFilter(QObject *, QEvent *e) override
        {
            if (e->type() == QEvent::Show)
                ++count;
            return false;
        }
        int count = 0;
    };
    ShowCounter m_aboutShows;
};
