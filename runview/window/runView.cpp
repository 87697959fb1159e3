// Opening the window "Ablauf" beside the program; it is made on first use, not at start-up.
#include "runview/window/runView.h"

#include "platform/core/messagePump.h"
#include "platform/desktop/placement.h"
#include "platform/desktop/textZoom.h"
#include "platform/keys/windowKeys.h"
#include "runview/model/callTree.h"
#include "runview/trace/runTrace.h"
#include "runview/tree/callTreeModel.h"
#include "runview/window/lineList.h"
#include "runview/window/lookBackBand.h"
#include "runview/window/questionPanel.h"
#include "runview/window/runWindow.h"
#include "runview/window/timeline.h"
#include "runview/window/worksheetActions.h"
#include "runview/wording/runWording.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QEvent>
#include <QPainter>

#include <utility>

namespace runview {

namespace {

constexpr platform::SideWindowSize windowSize {440, 380, 680};

// Every call of the run, each below its caller, in the order they began.
platform::SheetBlock treeBlock(const CallTree &tree)
{
    platform::SheetBlock block {QStringLiteral("Aufrufbaum"), {}, false};
    for (std::int32_t i = 0; i < tree.size(); ++i)
        block.lines.append({callNodeText(tree, i), tree.node(i).depth, false});
    if (tree.callsLeftOut() > 0)
        block.lines.append({QStringLiteral("… und %1 weitere Aufrufe").arg(tree.callsLeftOut())});
    if (block.lines.isEmpty())
        block.lines.append({QStringLiteral("Noch kein Aufruf")});
    return block;
}
// How long after showing the window an activation counts as the window system's, not the user's.
constexpr int showActivationMs = 500;

} // namespace

RunView::RunView(QWidget *owner, std::function<Search()> chosenSearch)
    : QObject(owner), m_owner(owner), m_model(std::move(chosenSearch)), m_lookBack(m_model)
{
    // A question holds the run where it is asked, as a step does, until it is answered.
    m_model.onStep = [this](RunModel::Step step) {
        m_predictions.step(step);
        if (m_predictions.holding())
            platform::waitUntil([this] { return !m_predictions.holding(); });
    };
    auto *openAction = new QAction(QStringLiteral("Ablauf öffnen"), this);
    connect(openAction, &QAction::triggered, this, &RunView::open);
    platform::bindKeys(openAction, owner, {Qt::Key_F2});
    m_worksheet = new WorksheetActions(owner, [this](bool wholeTree) { return sheet(wholeTree); });
}

void RunView::setBoardDrawing(std::function<QSize()> size, std::function<void(QPainter &)> draw)
{
    m_boardSize = std::move(size);
    m_drawBoard = std::move(draw);
}

platform::Sheet RunView::sheet(bool wholeTree)
{
    platform::Sheet sheet;
    if (m_drawBoard) {
        sheet.boardSize = m_boardSize();
        sheet.drawBoard = m_drawBoard;
    } else {
        sheet.boardSize = m_owner->size();
        sheet.drawBoard = [owner = m_owner](QPainter &painter) { owner->render(&painter); };
    }
    if (!m_window) {
        sheet.title = titleOf(m_model.search());
        return sheet;
    }
    m_window->refresh();
    sheet.title = m_window->title();
    sheet.blocks = m_window->sheetBlocks();
    if (wholeTree)
        sheet.blocks << treeBlock(m_model.callTree());
    return sheet;
}

void RunView::setBoard(QWidget *board)
{
    delete m_band;
    m_band = new LookBackBand(board, [this]() -> QString {
        if (!m_window || !m_window->isVisible() || !m_lookBack.active())
            return {};
        return QStringLiteral("Rückblick: ") + m_window->timeline()->stepLine();
    });
    if (m_window)
        connect(m_window.get(), &RunWindow::refreshed, m_band, &LookBackBand::refresh);
}

void RunView::setBoardMarks(std::function<void(bool)> numbers,
                            std::function<void(std::optional<Cell>)> outline)
{
    m_numbers = std::move(numbers);
    m_outline = std::move(outline);
}

void RunView::addBoardControls()
{
    RunWindow *window = m_window.get();
    m_worksheet->addWindow(window);
    new platform::TextZoom(window, QStringLiteral("Zoom/Ablauf"));
    window->addAboveTimeline(m_worksheet->makeButtonRow(window));
    if (m_numbers) {
        auto *numbered = new QCheckBox(QStringLiteral("&Koordinaten"), window);
        numbered->setAccessibleDescription(
            QStringLiteral("Nummern der Zeilen und Spalten am Spielbrett"));
        connect(numbered, &QCheckBox::toggled, this, [this](bool on) { m_numbers(on); });
        window->addOption(numbered, 1);
        m_numbered = numbered;
        // The board goes back to its own look while the window is closed.
        window->installEventFilter(this);
    }
    if (m_outline) {
        window->callList()->setChoosable(true);
        connect(window->callList(), &LineList::chosen, this, [this](int index) {
            m_chosenCall = index;
            outlineChosenCall();
        });
    }
}

bool RunView::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_window.get() && m_numbered
        && (event->type() == QEvent::Show || event->type() == QEvent::Hide))
        m_numbers(event->type() == QEvent::Show && m_numbered->isChecked());
    // Closing the window ends the look back.
    if (watched == m_window.get() && m_band && event->type() == QEvent::Hide)
        m_band->refresh();
    if (watched == m_window.get() && event->type() == QEvent::WindowActivate && m_keyboardOwner
        && !m_giveBackUntil.hasExpired() && m_model.running())
        m_keyboardOwner->activateWindow();
    return QObject::eventFilter(watched, event);
}

void RunView::outlineChosenCall()
{
    const auto &calls = m_lookBack.shown().calls;
    if (m_chosenCall >= 0 && std::size_t(m_chosenCall) < calls.size())
        m_outline(calls[std::size_t(m_chosenCall)].cell);
    else
        m_outline(std::nullopt);
}

RunView::~RunView()
{
    m_model.onStep = nullptr;
    // The program's board may be gone already.
    if (m_window) {
        m_window->removeEventFilter(this);
        // Its hide on the way out must not untick "Vorhersagen" into a window half taken down.
        if (m_questions)
            m_window->removeEventFilter(m_questions);
    }
    for (const Tab &tab : m_waitingTabs)
        delete tab.page;
}

void RunView::addTab(QWidget *page, const QString &title)
{
    if (m_window)
        m_window->addTab(page, title);
    else
        m_waitingTabs.append({page, title});
}

void RunView::setLookAhead(LookAhead lookAhead)
{
    if (lookAhead.record) {
        lookAhead.record
            = [record = std::move(lookAhead.record)](Search search, FutureTrace &ahead) {
                  const RunAhead tracesAhead(ahead);
                  record(search, ahead);
              };
    }
    m_predictions.setLookAhead(std::move(lookAhead));
}

void RunView::setCellPainter(LookBack::CellPainter painter, LookBack::CellReader reader)
{
    m_lookBack.setCellPainter(std::move(painter), std::move(reader));
}

void RunView::open()
{
    if (!m_window) {
        m_window = std::make_unique<RunWindow>(m_model, m_lookBack);
        m_window->timeline()->setReplayPause(m_replayPause);
        // F5, Esc, F1 and the gate's keys work from here as from the program's window.
        platform::lendKeys(m_owner, m_window.get());
        m_window->installEventFilter(this);
        for (const Tab &tab : std::exchange(m_waitingTabs, {})) {
            if (tab.page)
                m_window->addTab(tab.page, tab.title);
        }
        RunWindow *window = m_window.get();
        if (m_band)
            connect(window, &RunWindow::refreshed, m_band, &LookBackBand::refresh);
        m_questions = new QuestionPanel(
            m_predictions, m_owner, [window] { window->refresh(); }, window);
        window->addAboveTimeline(m_questions);
        window->addOption(m_questions->optionRow());
        window->addOption(m_questions->hideCodeBox(), 1);
        connect(m_questions->hideCodeBox(), &QCheckBox::toggled, window, &RunWindow::setCodeHidden);
        connect(m_questions, &QuestionPanel::roomWanted, window, &RunWindow::reserveRoom);
        addBoardControls();
    }
    RunWindow *window = m_window.get();
    QWidget *active = QApplication::activeWindow();
    if (window->isVisible()) {
        if (window->isMinimized())
            window->showNormal();
        window->refresh();
    } else {
        // Laid out for the search first, so that it is placed at the size it needs.
        window->refresh();
        platform::moveBeside(window, m_owner, windowSize);
        window->show();
    }
    window->raise();
    if (!m_model.running())
        window->activateWindow();
    else if (active && active != window) {
        // Some window systems activate every window shown, at once or a moment later; the run
        // keeps the keyboard. A window that still has it is not activated again: some window
        // managers raise the window they activate, over "Ablauf".
        m_keyboardOwner = active;
        m_giveBackUntil.setRemainingTime(showActivationMs);
        if (QApplication::activeWindow() != active)
            active->activateWindow();
    }
}

} // namespace runview
