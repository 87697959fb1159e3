// Opening the window "Ablauf" with F2 in every state of the main window, beside it, without
// taking the focus from a run; its code as the help file gives it; what screen readers read.
#include "tests/support/pfadkunde/pfadkundeFixture.h"

#include "platform/boxes/messageBox.h"
#include "platform/controls/listBox.h"
#include "platform/controls/trackBar.h"
#include "platform/testing/testClock.h"
#include "runview/model/searchCode.h"
#include "tests/support/accessibleTree.h"

#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <QTextDocumentFragment>

using Opening = PfadkundeWindow;

namespace {

// Opens "Ablauf" with F2 from the title, from a chosen demonstration, during a run and under a
// modal box, and looks at visibility, focus and content each time. The expected pseudo code comes
// from the program's own table through codeLines; it is compared once with the rows on screen,
// read by shownCode, and once with the help file, so all three must agree line by line. During a
// run the checks sit in the clock's idle hook and the gate callback, where the run stands still.
// The last test reads the same window through the accessibility interface.
QStringList codeLines(runview::Search search)
{
    QStringList lines;
    for (const char *line : runview::codeOf(search).lines)
        lines << QString::fromUtf8(line);
    return lines;
}

// Reads the rows in order, so comparing with codeLines also finds a missing, additional or moved
// line.
QStringList shownCode(const runview::RunWindow *view)
{
    QStringList lines;
    for (int i = 0; i < shownView::codeList(view)->count(); ++i)
        lines << shownView::codeList(view)->line(i);
    return lines;
}

} // namespace

TEST_F(Opening, F2OpensItInEveryStateOutsideARunWhicheverControlHasTheFocus)
{
    struct Case
    {
        const char *state;
        std::function<void()> enter;
        // Returns null where the state is entered without giving any control the focus.
        std::function<QWidget *()> focus;
        runview::Search code;
    };
    // No case starts a run, which is why each expects the line "Noch kein Lauf". On the title the
    // maze code is expected although nothing has been chosen yet.
    const Case cases[] = {
        {"title", [this] { window->btnRedClick(window.get()); }, [] { return nullptr; },
         runview::Search::maze},
        {"maze ready, the board", [this] { window->HM11Click(window.get()); },
         [this] { return window->Anzeigefeld; }, runview::Search::maze},
        {"maze ready, the slider", [this] { window->HM11Click(window.get()); },
         [this] { return window->Pausenanzeige; }, runview::Search::maze},
        {"queens choosing, the list", [this] { window->HM12Click(window.get()); },
         [this] { return window->DamenAuswahl; }, runview::Search::queens},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.state);
        c.enter();
        // The view of the previous case may have been the active window. hasFocus below is true
        // only in the active window, so the main window must be active first.
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitFor([this] { return window->isActiveWindow(); }));
        if (QWidget *control = c.focus()) {
            control->setFocus();
            ASSERT_TRUE(control->hasFocus());
        }
        shownView::pressF2(window.get());
        ASSERT_NE(view(), nullptr);
        EXPECT_TRUE(view()->isVisible());
        EXPECT_EQ(view()->windowTitle(), QStringLiteral("Ablauf"));
        EXPECT_FALSE(view()->isModal());
        EXPECT_EQ(shownCode(view()), codeLines(c.code));
        EXPECT_TRUE(
            shownView::phaseLine(view())->text().startsWith(QStringLiteral("Noch kein Lauf")));
        // Closed again so that the next case has to open it anew and show the code of its own
        // state.
        view()->close();
    }
}

TEST_F(Opening, F2DuringAPauseAndAtTheGateLeavesTheFocusWithTheRun)
{
    TestClock clock;
    window->HM11Click(window.get());
    QWidget *focused = QApplication::focusWidget();
    ASSERT_EQ(focused, window->Anzeigefeld);
    // Keeps the window opened at the tenth pause, to compare it with the one F2 brings up at the
    // gate.
    runview::RunWindow *opened = nullptr;
    clock.onIdle = [&] {
        // The current pause is already counted when the hook runs, so the view must show 10 as
        // well.
        if (clock.idleCount() != 10)
            return;
        shownView::pressF2(window.get());
        opened = view();
        ASSERT_NE(opened, nullptr);
        EXPECT_TRUE(opened->isVisible());
        EXPECT_TRUE(window->isActiveWindow());
        EXPECT_EQ(QApplication::focusWidget(), focused);
        EXPECT_EQ(shownView::counter(opened, QStringLiteral("Pausen")), 10);
        // Closed in the middle of the run; the gate check below needs F2 to bring the same window
        // back with figures that kept up.
        opened->close();
    };
    int gates = 0;
    runOpeningGates([&] {
        if (++gates != 1)
            return;
        // Opened for the first time at the stop: the view has followed the run while closed.
        shownView::pressF2(window.get());
        EXPECT_TRUE(view()->isVisible());
        EXPECT_EQ(view(), opened) << "one window, opened again";
        EXPECT_TRUE(window->isActiveWindow());
        // The call on the exit is open but its cell is not on the trail, hence one more.
        EXPECT_EQ(shownView::callList(view())->count(), int(trail.size()) + 1);
        EXPECT_EQ(shownView::counter(view(), QStringLiteral("erreichte Ausgänge")), 1);
        // F2 again brings the open window to the front; still the one window.
        shownView::pressF2(window.get());
        EXPECT_EQ(view(), opened);
        EXPECT_TRUE(view()->isVisible());
    });
    EXPECT_EQ(gates, 4);
    // After the run: the final figures.
    view()->close();
    shownView::pressF2(window.get());
    EXPECT_TRUE(view()->isVisible());
    EXPECT_EQ(shownView::counter(view(), QStringLiteral("Aufrufe bisher")), 433);
    EXPECT_TRUE(shownView::phaseLine(view())->text().startsWith(QStringLiteral("Lauf beendet")));
}

TEST_F(Opening, F2DoesNothingWhileAModalBoxIsOpen)
{
    window->HM11Click(window.get());
    bool asked = false;
    // Must be set up before close(), which returns only after its question has been answered.
    // "Nein" keeps the main window open, so the view can still be asked about afterwards.
    userActions::answerMessageBox(QStringLiteral("Nein"), [&](QMessageBox *box) {
        asked = true;
        // The key goes where a real one would go, to the focused control, or to the box if nothing
        // has the focus.
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : box,
                        Qt::Key_F2);
        EXPECT_TRUE(view() == nullptr || !view()->isVisible());
    });
    window->close();
    // Without this the test would also pass if no box had come up and F2 had not been pressed.
    EXPECT_TRUE(asked);
    // Looked at again after the box is gone: the key press must not take effect late.
    EXPECT_TRUE(view() == nullptr || !view()->isVisible());
}

TEST(HelpCode, TheWindowShowsThePseudoCodeOfTheHelpFile)
{
    // A relative path, so the test has to run in the directory that holds the help file.
    QFile help(QStringLiteral("Torvelin.HLP"));
    ASSERT_TRUE(help.open(QIODevice::ReadOnly));
    const QString html = QString::fromUtf8(help.readAll());
    // The lazy group ends at the nearest closing tag, so two blocks do not merge into one; the
    // option lets the dot run across line breaks.
    static const QRegularExpression pre(QStringLiteral("<pre>(.*?)</pre>"),
                                        QRegularExpression::DotMatchesEverythingOption);
    QList<QStringList> blocks;
    // The tags are put back around the captured text because only inside them does the HTML import
    // keep indentation and line breaks. It also turns entities such as &lt; into plain characters.
    for (const QRegularExpressionMatch &m : pre.globalMatch(html))
        blocks << QTextDocumentFragment::fromHtml(QStringLiteral("<pre>") + m.captured(1)
                                                  + QStringLiteral("</pre>"))
                      .toPlainText()
                      .split(u'\n');
    // Guards the two index accesses below. The help file must give the maze first and the queens
    // second.
    ASSERT_EQ(blocks.size(), 2);
    EXPECT_EQ(blocks[0], codeLines(runview::Search::maze));
    EXPECT_EQ(blocks[1], codeLines(runview::Search::queens));
}

TEST_F(Opening, ScreenReadersReadTheCountersByNameAndTheOpenCallsAsAList)
{
    TestClock clock;
    window->HM11Click(window.get());
    openView();
    runOpeningGates([&] {
        if (shownView::counter(view(), QStringLiteral("erreichte Ausgänge")) != 1)
            return;
        EXPECT_EQ(accessibleTree::unnamedControls(view()), QStringList());
        QAccessibleInterface *list = accessibleTree::of(shownView::callList(view()));
        EXPECT_EQ(list->role(), QAccessible::List);
        EXPECT_EQ(list->text(QAccessible::Name), QStringLiteral("Offene Aufrufe"));
        // 62 calls on the trail and the one on the exit, so the last child has index 62.
        ASSERT_EQ(list->childCount(), 63);
        EXPECT_EQ(list->child(0)->text(QAccessible::Name), QStringLiteral("Suche(6, 8): links"));
        EXPECT_EQ(list->child(62)->text(QAccessible::Name),
                  QStringLiteral("Suche(12, 20): Ausgang erreicht"));
    });
    // Each counter by its name, with its value; its visible name labels it.
    QStringList values;
    // A label of that name without a description is passed over. Comparing with a list of exactly
    // one value also fails if two labels read out the same counter.
    for (QLabel *label : view()->findChildren<QLabel *>()) {
        QAccessibleInterface *iface = accessibleTree::of(label);
        const QString value = iface->text(QAccessible::Description);
        if (iface->text(QAccessible::Name) == QStringLiteral("Aufrufe bisher") && !value.isEmpty())
            values << value;
    }
    EXPECT_EQ(values, QStringList {QStringLiteral("433")});
    EXPECT_EQ(accessibleTree::name(shownView::steppingBox(view())),
              QStringLiteral("Einzelschritt"));
    EXPECT_EQ(accessibleTree::name(shownView::stepButton(view())),
              QStringLiteral("Nächster Schritt"));
}
