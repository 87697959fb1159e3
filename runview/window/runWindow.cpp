// The window "Ablauf": the search's code, its open calls, its counters and the stepping controls.
#include "runview/window/runWindow.h"

#include "platform/core/tick.h"
#include "platform/keys/windowKeys.h"
#include "runview/model/lookBack.h"
#include "runview/tree/callTreePage.h"
#include "runview/window/lineList.h"
#include "runview/window/markerRow.h"
#include "runview/window/timeline.h"
#include "runview/wording/runWording.h"

#include <QCheckBox>
#include <QEvent>
#include <QFontDatabase>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QTabWidget>
#include <QVBoxLayout>

namespace runview {

namespace {

// About the frame time of a screen; a pause of a run at full speed lasts a millisecond.
constexpr std::int32_t refreshIntervalMs = 100;

struct CounterKind
{
    const char *name;
    int (*value)(const RunState &);
};

// clang-format off
const CounterKind Calls        {"Aufrufe bisher",         [](const RunState &s) { return s.counters.calls; }};
const CounterKind Depth        {"Aufruftiefe jetzt",      [](const RunState &s) { return s.depth(); }};
const CounterKind GreatestDepth{"größte Aufruftiefe",     [](const RunState &s) { return s.counters.greatestDepth; }};
const CounterKind MarkedNow    {"markierte Felder jetzt", [](const RunState &s) { return s.counters.markedNow; }};
const CounterKind Entered      {"betretene Felder",       [](const RunState &s) { return s.counters.entered; }};
const CounterKind Pauses       {"Pausen",                 [](const RunState &s) { return s.counters.pauses; }};
const CounterKind Exits        {"erreichte Ausgänge",     [](const RunState &s) { return s.counters.stops; }};
const CounterKind QueensSet    {"gesetzte Damen",         [](const RunState &s) { return s.queensSet(); }};
const CounterKind Solutions    {"Lösungen",               [](const RunState &s) { return s.counters.stops; }};

using CounterKinds = std::array<const CounterKind *, RunWindow::counterSlots>;
const CounterKinds MazeCounters
    {&Calls, &Depth, &GreatestDepth, &MarkedNow, &Entered, &Pauses, &Exits};
const CounterKinds QueensCounters
    {&Calls, &Depth, &GreatestDepth, &QueensSet, &Solutions, nullptr, nullptr};
// clang-format on

const CounterKinds &countersOf(Search search)
{
    return search == Search::queens ? QueensCounters : MazeCounters;
}

// A label that paints its own background, so that a change of its text repaints only itself.
QLabel *makeOpaqueLabel(QWidget *parent)
{
    auto *label = new QLabel(parent);
    label->setAutoFillBackground(true);
    return label;
}

QLabel *makeHeading(const QString &text, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    QFont bold = label->font();
    bold.setBold(true);
    label->setFont(bold);
    return label;
}

} // namespace

RunWindow::RunWindow(RunModel &model, LookBack &lookBack)
    : QWidget(nullptr, Qt::Window),
      m_model(model),
      m_lookBack(lookBack),
      m_title(makeHeading({}, this)),
      m_phase(makeOpaqueLabel(this)),
      m_tabs(new QTabWidget(this)),
      m_code(new LineList(QStringLiteral("Programmtext"), this)),
      m_calls(new LineList(QStringLiteral("Offene Aufrufe"), this)),
      m_markers(new QWidget(this)),
      m_aboveTimeline(new QVBoxLayout),
      m_timeline(new Timeline(model, lookBack, this)),
      m_stepping(new QCheckBox(QStringLiteral("&Einzelschritt"), this)),
      m_step(new QPushButton(QStringLiteral("&Nächster Schritt"), this)),
      m_options(new QWidget(this))
{
    setWindowTitle(QStringLiteral("Ablauf"));
    setWindowModality(Qt::NonModal);
    setAttribute(Qt::WA_QuitOnClose, false);
    // A running demonstration keeps the keyboard.
    setAttribute(Qt::WA_ShowWithoutActivating);
    m_refreshLater.setSingleShot(true);
    connect(&m_refreshLater, &QTimer::timeout, this, [this] {
        m_pauseShownAt = platform::tickCount();
        refresh();
    });

    m_phase->setWordWrap(true);
    m_phase->setAccessibleName(QStringLiteral("Stand"));
    m_tabs->setDocumentMode(true);
    // Screen readers name the pages' stack; the tabs name themselves.
    if (auto *pages = m_tabs->findChild<QStackedWidget *>())
        pages->setAccessibleName(QStringLiteral("Ansichten"));
    m_tabs->addTab(buildProgramPage(), QStringLiteral("Programm"));
    auto *callTree = new CallTreePage(model.callTree(), lookBack, m_tabs);
    connect(this, &RunWindow::refreshed, callTree, &CallTreePage::refresh);
    connect(callTree, &CallTreePage::callChosen, m_timeline, &Timeline::moveTo);
    addTab(callTree, QStringLiteral("Aufrufbaum"));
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
    for (QWidget *control : {static_cast<QWidget *>(m_code), static_cast<QWidget *>(m_calls),
                             static_cast<QWidget *>(m_step), static_cast<QWidget *>(m_stepping)})
        control->installEventFilter(this);
}

QWidget *RunWindow::buildProgramPage()
{
    QFont mono = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    mono.setPixelSize(12);
    m_code->setFont(mono);
    m_code->setShrinksToFit(9);
    m_calls->setFollowsEnd(true);

    auto *page = new QWidget(m_tabs);
    m_code->setParent(page);
    m_calls->setParent(page);
    m_markers->setParent(page);
    auto *layout = new QVBoxLayout(page);
    // The tabs' frame is the margin, and the tab "Programm" heads the code, so that the window
    // with its timeline fits a screen 720 pixels high.
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_code);
    layout->addWidget(makeHeading(QStringLiteral("Zähler"), page));
    layout->addLayout(buildCounterGrid(page));
    layout->addWidget(makeHeading(QStringLiteral("Offene Aufrufe, der innerste zuletzt"), page));
    layout->addWidget(m_calls, 1);
    buildMarkerRows();
    layout->addWidget(m_markers);
    return page;
}

QGridLayout *RunWindow::buildCounterGrid(QWidget *page)
{
    auto *grid = new QGridLayout;
    for (std::size_t i = 0; i < m_counters.size(); ++i) {
        CounterField &field = m_counters[i];
        field.name = new QLabel(page);
        field.value = makeOpaqueLabel(page);
        field.value->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        // A label of fixed size takes a new text without laying out the window anew.
        field.value->setFixedSize(
            field.value->fontMetrics().horizontalAdvance(QStringLiteral("000000")),
            field.value->fontMetrics().height() + 2);
        field.name->setBuddy(field.value);
        // Two columns of counters, so that the open calls keep most of the height.
        const int row = int(i) / 2;
        const int col = 3 * (int(i) % 2);
        grid->addWidget(field.name, row, col);
        grid->addWidget(field.value, row, col + 1);
    }
    grid->setColumnMinimumWidth(2, 16);
    grid->setColumnStretch(5, 1);
    grid->setVerticalSpacing(2);
    return grid;
}

void RunWindow::buildMarkerRows()
{
    auto *grid = new QGridLayout(m_markers);
    grid->setContentsMargins(0, 0, 0, 0);
    const char *const markerNames[] = {"Spalten", "Summen", "Differenzen"};
    for (std::size_t i = 0; i < m_markerRows.size(); ++i) {
        const QString name = QString::fromUtf8(markerNames[i]);
        m_markerRows[i] = new MarkerRow(name, m_markers);
        grid->addWidget(new QLabel(name, m_markers), int(i), 0);
        grid->addWidget(m_markerRows[i], int(i), 1);
    }
    grid->setColumnStretch(2, 1);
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
    m_code->setHidden(hidden);
}

RunWindow::~RunWindow()
{
    m_model.onChange = nullptr;
}

void RunWindow::refreshSoon()
{
    const std::uint32_t now = platform::tickCount();
    const auto since = static_cast<std::int32_t>(now - m_pauseShownAt);
    if (m_firstPause || since < 0 || since >= refreshIntervalMs) {
        m_firstPause = false;
        m_pauseShownAt = now;
        refresh();
    } else if (!m_refreshLater.isActive()) {
        m_refreshLater.start(refreshIntervalMs - since);
    }
}

void RunWindow::refreshLater()
{
    m_firstPause = true;
    if (!m_refreshLater.isActive())
        m_refreshLater.start(refreshIntervalMs);
}

void RunWindow::refresh()
{
    m_refreshLater.stop();
    const Search search = m_lookBack.active() ? m_lookBack.shown().search : m_model.search();
    if (m_builtFor != search)
        buildFor(search);
    showPhase();
    showCodeLine();
    showCounters();
    showCalls();
    showMarkers();
    showStepping();
    m_timeline->refresh();
    emit refreshed();
}

void RunWindow::stepRun()
{
    if (!m_model.waitingForStep())
        return;
    m_lookBack.toPresent();
    m_model.step();
}

int RunWindow::counter(const QString &name) const
{
    for (const CounterField &field : m_counters) {
        if (!field.name->isHidden() && field.name->text() == name)
            return field.shown;
    }
    return -1;
}

void RunWindow::buildFor(Search search)
{
    m_builtFor = search;
    m_title->setText(titleOf(search));
    m_code->truncate(0);
    m_code->setMarked(-1);
    for (const char *line : codeOf(search).lines)
        m_code->setLine(m_code->count(), QString::fromUtf8(line));
    m_code->setShowsAllRows(true);
    const auto &kinds = countersOf(search);
    for (std::size_t i = 0; i < m_counters.size(); ++i) {
        CounterField &field = m_counters[i];
        field.shown = -1;
        field.name->setVisible(kinds[i] != nullptr);
        field.value->setVisible(kinds[i] != nullptr);
        if (kinds[i]) {
            field.name->setText(QString::fromUtf8(kinds[i]->name));
            field.value->setAccessibleName(field.name->text());
        }
    }
    m_calls->truncate(0);
    m_markers->setVisible(search == Search::queens);
    // The queens run makes no pauses, so there is nothing to step.
    m_stepping->setVisible(search != Search::queens);
    m_step->setVisible(search != Search::queens);
}

void RunWindow::showPhase()
{
    QString text;
    if (!m_lookBack.active())
        text = phaseText(m_model.state(), m_model.waitingForStep());
    else if (m_model.running())
        text = QStringLiteral("Rückblick, der Lauf wartet bis »Zur Gegenwart«: ")
            + phaseText(m_lookBack.shown(), false);
    else
        text = QStringLiteral("Rückblick: ") + phaseText(m_lookBack.shown(), false);
    if (const std::size_t dropped = m_model.record().droppedSteps())
        text += QStringLiteral(" Die ersten %1 Schritte sind verworfen.").arg(dropped);
    m_phase->setText(text);
}

void RunWindow::showCodeLine()
{
    m_code->setMarked(m_lookBack.shown().line);
}

void RunWindow::showCounters()
{
    const auto &kinds = countersOf(*m_builtFor);
    for (std::size_t i = 0; i < m_counters.size(); ++i) {
        if (!kinds[i])
            continue;
        CounterField &field = m_counters[i];
        const int value = kinds[i]->value(m_lookBack.shown());
        if (value == field.shown)
            continue;
        field.shown = value;
        field.value->setText(QString::number(value));
        field.value->setAccessibleDescription(field.value->text());
    }
}

void RunWindow::showCalls()
{
    const RunState &shown = m_lookBack.shown();
    const std::size_t calls = shown.calls.size();
    // The model tells which calls changed in the live run; a step of the past may differ in all.
    std::size_t from = m_model.takeChangedFrom();
    if (m_lookBack.active() || m_showedPast)
        from = 0;
    m_showedPast = m_lookBack.active();
    from = std::min(from, std::size_t(m_calls->count()));
    m_calls->truncate(int(calls));
    for (std::size_t i = from; i < calls; ++i)
        m_calls->setLine(int(i), callText(shown, i));
}

void RunWindow::showMarkers()
{
    if (m_builtFor != Search::queens)
        return;
    const QueensMarkers &markers = m_lookBack.shown().queens;
    const int n = markers.count;
    std::vector<bool> columns, sums, diffs;
    for (int c = 1; c <= n; ++c)
        columns.push_back(markers.columnIsTaken(c));
    for (int s = 2; s <= 2 * n; ++s)
        sums.push_back(markers.sumIsTaken(s));
    for (int d = 1 - n; d <= n - 1; ++d)
        diffs.push_back(markers.diffIsTaken(d));
    m_markerRows[0]->setMarkers(1, columns);
    m_markerRows[1]->setMarkers(2, sums);
    m_markerRows[2]->setMarkers(1 - n, diffs);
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
    m_refreshLater.stop();
    m_lookBack.toPresent();
    m_model.setStepping(false);
    m_stepping->setChecked(false);
}

bool RunWindow::eventFilter(QObject *watched, QEvent *event)
{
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
