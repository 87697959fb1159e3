// The tutorial demo's windows as the tests start them, and the user's steps with them.
#include "tests/support/pfadkunde/pfadkundeFixture.h"

// Drives the demo's windows with simulated mouse and keyboard input and reads back what they show.
// SetUp makes both windows unshown and hooks up the counter of About shows and the trail, so
// neither misses an early event. A case then shows the main window through start or
// showWithoutAbout before it uses menus, buttons or the run view. The trail is kept by noteCell,
// which the grid's cellChanged signal calls during a run.
void pickQueens(TfrmPfadkunde &window, int index)
{
    ASSERT_TRUE(userActions::clickEntry(window.DamenAuswahl, index)) << "entry " << index;
}

void PfadkundeProgram::SetUp()
{
    window = std::make_unique<TfrmPfadkunde>();
    about = std::make_unique<TfrmAbout>(window.get());
    about->installEventFilter(&m_aboutShows);
    // The signal gives the column first and noteCell takes the row first, so the two are swapped
    // here.
    QObject::connect(window->Anzeigefeld, &platform::SymbolGrid::cellChanged, window.get(),
                     [this](int col, int row) { noteCell(row, col); });
}

void PfadkundeProgram::TearDown()
{
    // The box goes before the window it was constructed with: a Qt parent deletes its children,
    // and the box also has an owner in the unique_ptr.
    about.reset();
    window.reset();
}

void PfadkundeProgram::start()
{
    // Set up before the window shows, since its first activation brings up the About box, which
    // has to be answered for the wait below to succeed.
    answerAbout();
    window->show();
    ASSERT_TRUE(QTest::qWaitFor(
        [this] { return titleVisible() && aboutShows() == 1 && window->isActiveWindow(); }));
}

void PfadkundeProgram::answerAbout(const std::function<void()> &inspect)
{
    // The lambda takes a copy of inspect, so that it doesn't depend on the caller's function
    // object. Returning false asks for another try later.
    userActions::repeatUntil([this, inspect] {
        if (!about->isVisible())
            return false;
        if (inspect)
            inspect();
        userActions::click(about->OKButton);
        return true;
    });
}

void PfadkundeProgram::showWithoutAbout()
{
    // Cleared before show, because the activation that follows would otherwise open the About box.
    window->onActivate = nullptr;
    window->show();
    ASSERT_TRUE(QTest::qWaitFor([this] { return window->isActiveWindow(); }));
}

bool PfadkundeProgram::titleVisible() const
{
    return window->TitelIcon->isVisible() && window->Titelfeld1->isVisible()
        && window->Titelfeld2->isVisible() && window->labCopyright->isVisible();
}

// Not the opposite of titleVisible: when only some of the four parts show, both are false.
bool PfadkundeProgram::titleHidden() const
{
    return !window->TitelIcon->isVisible() && !window->Titelfeld1->isVisible()
        && !window->Titelfeld2->isVisible() && !window->labCopyright->isVisible();
}

WindowState PfadkundeProgram::state() const
{
    const TfrmPfadkunde &w = *window;
    const bool blank = w.menuBar()->actions() == w.OptMenu;
    EXPECT_TRUE(blank || w.menuBar()->actions() == w.HptMenu) << "the bar holds either menu";
    EXPECT_EQ(w.Pausenanzeige->isVisible(), w.labPause->isVisible());
    // The values are matched to the fields of WindowState by position, so a new field must be
    // added at the same place in both.
    return {ActiveDemo,
            blank,
            w.Anzeigefeld->isVisible(),
            w.Anzeigefeld->isVisible() && w.Anzeigefeld->options() != platform::SymbolGrid::NoLines,
            w.btnGreen->isEnabled(),
            w.btnRed->isEnabled(),
            w.Pausenanzeige->isVisible(),
            w.DamenAuswahl->isVisible(),
            w.Kopfleiste->caption(),
            w.panMeldung->caption(),
            w.panDamenauswahl->caption()};
}

int PfadkundeProgram::kindAt(int row, int col) const
{
    // Relies on the codes from ckFree to ckDone being consecutive.
    for (int k = ckFree; k <= ckDone; ++k) {
        if (window->CellIs(row, col, CellKind(k)))
            return k;
    }
    return -1;
}

void PfadkundeProgram::choose(QAction *item)
{
    QMenuBar *bar = window->menuBar();
    // An item that sits on the bar itself is clicked directly; one inside the Auswahl menu needs
    // that menu opened first.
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

void PfadkundeProgram::chooseByKeys(QAction *item)
{
    userActions::typeKey(Qt::Key_A, Qt::AltModifier);
    QMenu *menu = window->HM10->menu();
    ASSERT_TRUE(QTest::qWaitFor([menu] { return menu->isVisible(); }));
    // At most five key presses, so an item that can't be reached fails the assertion below instead
    // of looping forever.
    for (int i = 0; i < 5 && menu->activeAction() != item; ++i)
        userActions::typeKey(Qt::Key_Down);
    ASSERT_EQ(menu->activeAction(), item);
    userActions::typeKey(Qt::Key_Return);
    ASSERT_TRUE(QTest::qWaitFor([menu] { return !menu->isVisible(); }));
    userActions::menuClosed(window.get());
}

void PfadkundeProgram::runOpeningGates(const std::function<void()> &atGate)
{
    // Must exist before the click that starts the run, and watches the gate until this function
    // returns.
    const ClickWhenShown gate(window->panTor, atGate);
    userActions::click(window->btnGreen);
}

runview::RunWindow *PfadkundeProgram::view() const
{
    return window->Ablauf->window();
}

void PfadkundeProgram::openView()
{
    // The main window has to be active first, as pressF2 sends the key to the focused control only
    // if that belongs to this window.
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitFor([this] { return window->isActiveWindow(); }));
    shownView::pressF2(window.get());
    ASSERT_NE(view(), nullptr);
    ASSERT_TRUE(view()->isVisible());
}

shownView::ShownStep PfadkundeProgram::shown() const
{
    return shownView::shownStep(view(), [this] {
        QStringList cells;
        const platform::SymbolGrid *grid = window->Anzeigefeld;
        for (int row = 0; row < grid->rowCount(); ++row) {
            // Cells are listed row by row, so a cell's text is at index row * colCount + col.
            for (int col = 0; col < grid->colCount(); ++col)
                cells << grid->shownCell(col, row);
        }
        return cells;
    });
}

// Treats the trail as a stack. After marks on (1, 1) and (1, 2), a change of (1, 2) to another
// kind removes it, while such a change of (1, 1) leaves the trail alone as long as (1, 2) is last.
void PfadkundeProgram::noteCell(int row, int col)
{
    if (window->CellIs(row, col, ckMark))
        trail.push_back({row, col});
    else if (!trail.empty() && trail.back() == BoardCell {row, col})
        trail.pop_back();
}

bool PfadkundeProgram::ShowCounter::eventFilter(QObject *, QEvent *e)
{
    if (e->type() == QEvent::Show)
        ++count;
    // Returning false passes the event on, so the box still handles it.
    return false;
}
