// The window "Ablauf": the run's title and phase, its pages, the timeline and the stepping
// controls.

#include "runview/window/runWindow.h"

#include "platform/access/announcer.h"
#include "platform/core/tick.h"
#include "platform/keys/windowKeys.h"
#include "runview/model/callTree.h"
#include "runview/model/lookBack.h"
#include "runview/tree/callTreePage.h"
#include "runview/window/lineList.h"
#include "runview/window/liveLabel.h"
#include "runview/window/markerRow.h"
#include "runview/window/programPage.h"
#include "runview/window/timeline.h"
#include "runview/window/windowLabels.h"
#include "runview/wording/runWording.h"

#include <QAction>
#include <QCheckBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

namespace runview {

namespace {

// About the frame time of a screen; a pause of a run at full speed lasts a millisecond.
constexpr std::int32_t refreshIntervalMs = 100;

} // namespace

RunWindow::RunWindow(RunModel &model, LookBack &lookBack)
    : QWidget(nullptr, Qt::Window),
      m_model(model),
      m_lookBack(lookBack),
      m_title(makeHeading({}, this)),
      m_phase(new LiveLabel(QStringLiteral("Stand"), LiveLabel::Reads::text, this)),
      m_tabs(new QTabWidget(this)),
      m_program(new ProgramPage(model, lookBack, m_tabs)),
      m_aboveTimeline(new QVBoxLayout),
      m_timeline(new Timeline(model, lookBack, this)),
      m_stepping(new QCheckBox(QStringLiteral("&Einzelschritt"), this)),
      m_step(new QPushButton(QStringLiteral("&Nächster Schritt"), this)),
      m_options(new QWidget(this)),
      m_room(this, m_program),
      m_refreshThrottle(refreshIntervalMs, [this] { refresh(); })
{
    setWindowTitle(QStringLiteral("Ablauf"));
    setWindowModality(Qt::NonModal);
    setAttribute(Qt::WA_QuitOnClose, false);
    // A running demonstration keeps the keyboard.
    setAttribute(Qt::WA_ShowWithoutActivating);

    m_phase->setWordWrap(true);
    buildTabs();
    // The row of options stays out of the way until a view puts a control into it.
    m_options->hide();
    auto *options = new QVBoxLayout(m_options);
    options->setContentsMargins(0, 0, 0, 0);
    options->setSpacing(2);

    auto *layout = new QVBoxLayout(this);
    // Close rows, so that the window fits a projector's screen beside the board.
    layout->setContentsMargins(8, 6, 8, 6);
    layout->setSpacing(4);
    layout->addWidget(m_title);
    layout->addWidget(m_phase);
    layout->addWidget(m_tabs, 1);
    layout->addLayout(m_aboveTimeline);
    layout->addWidget(m_timeline);
    connect(m_timeline, &Timeline::moved, this, &RunWindow::refresh);
    layout->addLayout(buildStepRow());
    layout->addWidget(m_options);

    // Space steps the run from every control of the window, the check box included.
    m_program->filterKeys(this);
    m_step->installEventFilter(this);
    m_stepping->installEventFilter(this);
}

void RunWindow::buildTabs()
{
    m_tabs->setDocumentMode(true);
    // Screen readers name the pages' stack; the tabs name themselves.
    if (auto *pages = m_tabs->findChild<QStackedWidget *>())
        pages->setAccessibleName(QStringLiteral("Ansichten"));
    m_tabs->addTab(m_program, QStringLiteral("Programm"));
    auto *callTree = new CallTreePage(m_model.callTree(), m_lookBack, m_tabs);
    connect(this, &RunWindow::refreshed, callTree, &CallTreePage::refresh);
    connect(callTree, &CallTreePage::callChosen, m_timeline, &Timeline::moveTo);
    addTab(callTree, QStringLiteral("Aufrufbaum"));
    // A focused tab bar switches pages with the arrows, not the timeline; F6 goes to the tree.
    m_tabs->tabBar()->installEventFilter(this);
    auto *toTree = new QAction(QStringLiteral("Zum Aufrufbaum"), this);
    platform::bindKeys(toTree, this, {QKeySequence(Qt::Key_F6)});
    connect(toTree, &QAction::triggered, this, [this, callTree] {
        m_tabs->setCurrentWidget(callTree);
        callTree->focusTree();
    });
    // The tab widget switches its pages only while the keyboard is inside it; the window starts
    // on the timeline, so the pages' keys work anywhere in the window.
    const auto pageKey = [this](const QString &text, int step, const QList<QKeySequence> &keys) {
        auto *action = new QAction(text, this);
        platform::bindKeys(action, this, keys);
        connect(action, &QAction::triggered, this, [this, step] {
            const int count = m_tabs->count();
            m_tabs->setCurrentIndex((m_tabs->currentIndex() + step + count) % count);
        });
    };
    pageKey(QStringLiteral("Nächste Seite"), 1,
            {QKeySequence(Qt::CTRL | Qt::Key_Tab), QKeySequence(Qt::CTRL | Qt::Key_PageDown)});
    pageKey(QStringLiteral("Vorige Seite"), -1,
            {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Tab),
             QKeySequence(Qt::CTRL | Qt::Key_PageUp)});
}

QHBoxLayout *RunWindow::buildStepRow()
{
    m_step->setEnabled(false);
    connect(m_stepping, &QCheckBox::toggled, this, [this](bool on) { m_model.setStepping(on); });
    connect(m_step, &QPushButton::clicked, this, &RunWindow::stepRun);
    auto *row = new QHBoxLayout;
    row->addWidget(m_stepping);
    row->addWidget(m_step);
    row->addStretch(1);
    return row;
}

void RunWindow::addTab(QWidget *page, const QString &title)
{
    m_tabs->addTab(page, title);
}

void RunWindow::addAboveTimeline(QWidget *panel)
{
    panel->setParent(this);
    m_aboveTimeline->addWidget(panel);
}

void RunWindow::addOption(QWidget *control, int row)
{
    // Short rows, so that the window stays narrow enough to stand beside the board.
    auto *rows = static_cast<QVBoxLayout *>(m_options->layout());
    while (rows->count() <= row) {
        auto *line = new QHBoxLayout;
        line->addStretch(1);
        rows->addLayout(line);
    }
    auto *line = static_cast<QHBoxLayout *>(rows->itemAt(row)->layout());
    line->insertWidget(line->count() - 1, control);
    m_options->show();
}

void RunWindow::setCodeHidden(bool hidden)
{
    m_program->setCodeHidden(hidden);
}

QString RunWindow::title() const
{
    return m_title->text();
}

QList<platform::SheetBlock> RunWindow::sheetBlocks() const
{
    QList<platform::SheetBlock> blocks {{QStringLiteral("Stand"), {{m_phase->text()}}, false}};
    return blocks + m_program->sheetBlocks();
}

void RunWindow::reserveRoom(int height)
{
    m_room.reserve(height);
}

RunWindow::~RunWindow()
{
    m_model.onChange = nullptr;
}

void RunWindow::refreshSoon()
{
    m_refreshThrottle.request();
}

void RunWindow::refreshLater()
{
    m_refreshThrottle.requestLater();
}

void RunWindow::refresh()
{
    m_refreshThrottle.cancel();
    const Search search = m_lookBack.active() ? m_lookBack.shown().search : m_model.search();
    // Each run of the student's code may bring other lines.
    const std::uint32_t ownRun = m_model.own() ? m_model.callTree().runNumber() : 0;
    if (m_builtFor != search || m_builtForOwnRun != ownRun)
        buildFor(search);
    showPhase();
    tellExit();
    m_program->refresh();
    showStepping();
    m_timeline->refresh();
    emit refreshed();
}

void RunWindow::stepRun()
{
    if (!m_model.waitingForStep())
        return;
    m_lookBack.toPresent();
    m_timeline->stepLive();
}

void RunWindow::buildFor(Search search)
{
    m_builtFor = search;
    m_builtForOwnRun = m_model.own() ? m_model.callTree().runNumber() : 0;
    m_title->setText(titleOf(search));
    m_program->buildFor(search, m_model.own() ? &m_model.ownLines() : nullptr);
    // The queens run makes no pauses, so there is nothing to step.
    m_stepping->setVisible(search != Search::queens);
    m_step->setVisible(search != Search::queens);
    m_room.fitOnScreen();
}

void RunWindow::showPhase()
{
    QString text;
    if (!m_lookBack.active())
        text = phaseText(m_model.state(), m_model.waitingForStep());
    else {
        const QString past
            = pastPhaseText(m_lookBack.shown(), m_model.record().eventOf(m_lookBack.shownStep()),
                            [this](const OpenCall &call) { return m_model.ownCallText(call); });
        text = m_model.running()
            ? QStringLiteral("Rückblick, der Lauf wartet bis »Zur Gegenwart«: ") + past
            : QStringLiteral("Rückblick: ") + past;
    }
    if (const std::size_t dropped = m_model.record().droppedSteps())
        text += QStringLiteral(" Die ersten %1 Schritte sind verworfen.").arg(dropped);
    m_phase->showText(text);
}

void RunWindow::tellExit()
{
    // Which exit, by the number the board gives it, and where: what a sighted student sees.
    const RunState &state = m_model.state();
    if (state.counters.stops < m_toldStops)
        m_toldStops = 0;
    if (state.phase != Phase::stop || state.counters.stops == m_toldStops
        || state.search == Search::queens || state.calls.empty())
        return;
    m_toldStops = state.counters.stops;
    const Cell exit = state.calls.back().cell;
    platform::announce(m_phase,
                       QStringLiteral("Ausgang %1 bei Zeile %2, Spalte %3")
                           .arg(state.board.numberByPlace(exit.row, exit.col))
                           .arg(exit.row)
                           .arg(exit.col));
}

void RunWindow::showStepping()
{
    if (m_stepping->isChecked() != m_model.stepping())
        m_stepping->setChecked(m_model.stepping());
    m_step->setEnabled(m_model.waitingForStep());
}

void RunWindow::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Not the tab bar, where the arrows switch the pages.
    if (!focusWidget())
        m_timeline->setFocus(Qt::OtherFocusReason);
    m_model.onChange = [this](RunModel::Change change) {
        if (change == RunModel::Change::pause)
            refreshSoon();
        else if (change == RunModel::Change::runStartOrEnd) {
            // A replay belongs to the record a new run has just replaced.
            m_timeline->stopReplay();
            refreshLater();
        } else
            refresh();
    };
    refresh();
}

void RunWindow::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
    // A hidden window cannot be stepped from: the run goes on with timed pauses, and at the
    // present.
    m_model.onChange = nullptr;
    m_refreshThrottle.cancel();
    m_lookBack.toPresent();
    m_model.setStepping(false);
    m_stepping->setChecked(false);
}

bool RunWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_tabs->tabBar() && event->type() == QEvent::ShortcutOverride) {
        const auto *key = static_cast<QKeyEvent *>(event);
        if ((key->key() == Qt::Key_Left || key->key() == Qt::Key_Right)
            && (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
            event->accept();
            return true;
        }
    }
    if (event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        if (key->key() == Qt::Key_Space && key->modifiers() == Qt::NoModifier) {
            if (key->isAutoRepeat())
                return true;
            if (m_model.waitingForStep()) {
                stepRun();
                return true;
            }
            // Otherwise Space is the program's (its gate opens by it); it may tick the check box
            // but never switches stepping off.
            if (platform::actOnKey(this, *key))
                return true;
            return watched != m_stepping || m_stepping->isChecked();
        }
    }
    if (event->type() == QEvent::KeyRelease && watched == m_step
        && static_cast<QKeyEvent *>(event)->key() == Qt::Key_Space)
        return true;
    return QWidget::eventFilter(watched, event);
}

} // namespace runview
