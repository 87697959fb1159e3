// The page "Programm": the code with its line marked, the counters, the open calls, the markers.
#include "runview/window/programPage.h"

#include "runview/model/lookBack.h"
#include "runview/window/lineList.h"
#include "runview/window/liveLabel.h"
#include "runview/window/markerRow.h"
#include "runview/window/windowLabels.h"
#include "runview/wording/runWording.h"

#include <QFontDatabase>
#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace runview {

namespace {

// Shows one step of a run as code, counters, open calls and markers. The constructor builds the
// widgets once, buildFor() fills them for one search, and refresh() then brings them to the step
// that m_lookBack shows, so live and past steps take the same path. buildFor() has to come before
// the first refresh(), which picks its counters by m_builtFor. Refreshing writes only what changed
// where it can tell: counters compare with the value last shown, calls start at the first changed
// one. sheetBlocks() reads its text back from the widgets, not from the run.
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
// Reads the same number as Exits; each table below holds just one of the two, so the page shows it
// under one name.
const CounterKind Solutions    {"Lösungen",               [](const RunState &s) { return s.counters.stops; }};

using CounterKinds = std::array<const CounterKind *, ProgramPage::counterSlots>;
// The place in the table is the slot in the grid, filled row by row with two counters each. A null
// entry hides its slot, so a new counter needs a free slot or a larger counterSlots.
const CounterKinds MazeCounters
    {&Calls, &Depth, &GreatestDepth, &MarkedNow, &Entered, &Pauses, &Exits};
const CounterKinds QueensCounters
    {&Calls, &Depth, &GreatestDepth, &QueensSet, &Solutions, nullptr, nullptr};
// clang-format on

const CounterKinds &countersOf(Search search)
{
    return search == Search::queens ? QueensCounters : MazeCounters;
}

} // namespace

ProgramPage::ProgramPage(RunModel &model, const LookBack &lookBack, QWidget *parent)
    : QWidget(parent),
      m_model(model),
      m_lookBack(lookBack),
      m_code(new LineList(QStringLiteral("Programmtext"), this)),
      m_calls(new LineList(QStringLiteral("Offene Aufrufe"), this)),
      m_markers(new QWidget(this))
{
    QFont mono = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    mono.setPixelSize(12);
    m_code->setFont(mono);
    m_code->setShrinksToFit(9);
    m_calls->setFollowsEnd(true);

    auto *layout = new QVBoxLayout(this);
    // The tabs' frame is the margin, and the tab "Programm" heads the code, so that the window
    // with its timeline fits a screen 720 pixels high.
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_code);
    layout->addWidget(makeHeading(QStringLiteral("Zähler"), this));
    layout->addLayout(buildCounterGrid());
    layout->addWidget(makeHeading(QStringLiteral("Offene Aufrufe, der innerste zuletzt"), this));
    // The only stretch in this layout: spare height goes to the open calls.
    layout->addWidget(m_calls, 1);
    buildMarkerRows();
    layout->addWidget(m_markers);
}

QGridLayout *ProgramPage::buildCounterGrid()
{
    // Made without a parent; addLayout() in the constructor hands it to the page's layout.
    auto *grid = new QGridLayout;
    for (std::size_t i = 0; i < m_counters.size(); ++i) {
        CounterField &field = m_counters[i];
        field.name = new QLabel(this);
        field.value = new LiveLabel({}, LiveLabel::Reads::value, this);
        // Each counter is reached with Tab and read with its name and value.
        field.value->setFocusPolicy(Qt::TabFocus);
        field.value->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        // A label of fixed size takes a new text without laying out the window anew.
        field.value->setFixedSize(
            field.value->fontMetrics().horizontalAdvance(QStringLiteral("000000")),
            field.value->fontMetrics().height() + 2);
        field.name->setBuddy(field.value);
        // Two columns of counters, so that the open calls keep most of the height.
        const int row = int(i) / 2;
        // Names stand in columns 0 and 3, values in 1 and 4; column 2 is the gap and column 5
        // takes the spare width. Slot 5 gives row 2, name in column 3, value in column 4.
        const int col = 3 * (int(i) % 2);
        grid->addWidget(field.name, row, col);
        grid->addWidget(field.value, row, col + 1);
    }
    grid->setColumnMinimumWidth(2, 16);
    grid->setColumnStretch(5, 1);
    grid->setVerticalSpacing(2);
    return grid;
}

void ProgramPage::buildMarkerRows()
{
    // The order of the names fixes the index of each row, and showMarkers() fills rows 0, 1 and 2
    // by that order. All of it are children of m_markers, so hiding that one widget hides the rows
    // with their names.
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

void ProgramPage::setCodeHidden(bool hidden)
{
    m_code->setHidden(hidden);
}

QList<platform::SheetBlock> ProgramPage::sheetBlocks() const
{
    QList<platform::SheetBlock> blocks;
    // isHidden() is true only after an explicit hide, so the code still gets onto the sheet while
    // the page itself is not on the screen. isVisible() would drop it then.
    if (!m_code->isHidden()) {
        platform::SheetBlock code {QStringLiteral("Programmtext"), {}, true};
        for (int i = 0; i < m_code->count(); ++i)
            code.lines.append({m_code->line(i), 0, i == m_code->marked()});
        blocks << code;
    }
    platform::SheetBlock counters {QStringLiteral("Zähler"), {}, false};
    for (const CounterField &field : m_counters) {
        // Slots the search does not use were hidden by buildFor() and may still hold the texts of
        // the search before.
        if (!field.name->isHidden())
            counters.lines.append(
                {field.name->text() + QStringLiteral(": ") + field.value->text()});
    }
    blocks << counters;
    platform::SheetBlock calls {QStringLiteral("Offene Aufrufe, der innerste zuletzt"), {}, false};
    for (int i = 0; i < m_calls->count(); ++i)
        calls.lines.append({m_calls->line(i)});
    // With no call open the block says so instead of standing empty under its title.
    if (calls.lines.isEmpty())
        calls.lines.append({QStringLiteral("keine")});
    blocks << calls;
    return blocks;
}

void ProgramPage::setGivesRoom(bool gives)
{
    m_code->setGivesRoom(gives);
    m_calls->setGivesRoom(gives);
}

void ProgramPage::filterKeys(QObject *filter)
{
    m_code->installEventFilter(filter);
    m_calls->installEventFilter(filter);
}

void ProgramPage::buildFor(Search search, const std::vector<std::string> *ownLines)
{
    m_builtFor = search;
    m_code->truncate(0);
    m_code->setMarked(-1);
    // Own lines replace the built-in code as a whole; the counters and markers still go by the
    // search.
    if (ownLines) {
        for (const std::string &line : *ownLines)
            m_code->setLine(m_code->count(), QString::fromStdString(line));
    } else {
        for (const char *line : codeOf(search).lines)
            m_code->setLine(m_code->count(), QString::fromUtf8(line));
    }
    m_code->setShowsAllRows(true);
    const auto &kinds = countersOf(search);
    for (std::size_t i = 0; i < m_counters.size(); ++i) {
        CounterField &field = m_counters[i];
        // Stands for "nothing shown yet", so the next refresh writes the value even if it is 0.
        // This rests on no counter having the value -1.
        field.shown = -1;
        field.name->setVisible(kinds[i] != nullptr);
        field.value->setVisible(kinds[i] != nullptr);
        if (kinds[i]) {
            field.name->setText(QString::fromUtf8(kinds[i]->name));
            // The label was made with an empty name, as the slot's meaning is known only here.
            field.value->setAccessibleName(field.name->text());
        }
    }
    // Emptying the list also makes the next showCalls() start at 0, since it starts no later than
    // the list's end.
    m_calls->truncate(0);
    m_markers->setVisible(search == Search::queens);
}

void ProgramPage::refresh()
{
    showCodeLine();
    showCounters();
    showCalls();
    showMarkers();
}

void ProgramPage::showCodeLine()
{
    m_code->setMarked(m_lookBack.shown().line);
}

void ProgramPage::showCounters()
{
    // Needs a search set by buildFor(): the optional is read without a check.
    const auto &kinds = countersOf(*m_builtFor);
    for (std::size_t i = 0; i < m_counters.size(); ++i) {
        if (!kinds[i])
            continue;
        CounterField &field = m_counters[i];
        const int value = kinds[i]->value(m_lookBack.shown());
        if (value == field.shown)
            continue;
        field.shown = value;
        field.value->showText(QString::number(value));
    }
}

void ProgramPage::showCalls()
{
    const RunState &shown = m_lookBack.shown();
    const std::size_t calls = shown.calls.size();
    // The model tells which calls changed in the live run; a step of the past may differ in all.
    std::size_t from = m_model.takeChangedFrom();
    // The second condition covers the first refresh back at the present: the list still holds
    // lines of the past, which the model's index of live changes knows nothing of.
    if (m_lookBack.active() || m_showedPast)
        from = 0;
    m_showedPast = m_lookBack.active();
    from = std::min(from, std::size_t(m_calls->count()));
    // Drops the lines of calls that have returned: from 6 lines to 4 calls the last two go. If
    // nothing else changed, the loop below may have nothing to do.
    m_calls->truncate(int(calls));
    for (std::size_t i = from; i < calls; ++i)
        m_calls->setLine(int(i), callText(shown, i, m_model.ownCallText(shown.calls[i])));
}

void ProgramPage::showMarkers()
{
    if (m_builtFor != Search::queens)
        return;
    const QueensMarkers &markers = m_lookBack.shown().queens;
    // For n = 8 this gives 8 columns, the 15 sums 2 to 16 and the 15 differences -7 to 7. With n =
    // 0 no loop runs and the rows are empty.
    const int n = markers.count;
    std::vector<bool> columns, sums, diffs;
    for (int c = 1; c <= n; ++c)
        columns.push_back(markers.columnIsTaken(c));
    for (int s = 2; s <= 2 * n; ++s)
        sums.push_back(markers.sumIsTaken(s));
    for (int d = 1 - n; d <= n - 1; ++d)
        diffs.push_back(markers.diffIsTaken(d));
    // The first argument is the number of the vector's first entry and must match the start of its
    // loop above: for n = 8, diffs[0] is the marker -7 and diffs[7] the marker 0.
    m_markerRows[0]->setMarkers(1, columns);
    m_markerRows[1]->setMarkers(2, sums);
    m_markerRows[2]->setMarkers(1 - n, diffs);
}

} // namespace runview
