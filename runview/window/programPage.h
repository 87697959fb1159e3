// The page "Programm" of the window "Ablauf": the search's code, its counters, its open calls and
// the queens' markers.
#pragma once

#include "platform/desktop/sheetLayout.h"
#include "runview/model/runModel.h"

#include <QWidget>

#include <array>
#include <optional>

class QGridLayout;
class QLabel;

namespace runview {

class LineList;
class LiveLabel;
class LookBack;
class MarkerRow;

class ProgramPage : public QWidget
{
    Q_OBJECT
public:
    // The counters shown at most: the maze's seven; the queens leave the last two empty.
    static constexpr std::size_t counterSlots = 7;

    // The step shown is the one `lookBack` shows.
    ProgramPage(RunModel &model, const LookBack &lookBack, QWidget *parent);

    // Lays the page out for the code and counters of `search`, with no calls open; `ownLines`
    // are the student's code where it runs in place of the search's.
    void buildFor(Search search, const std::vector<std::string> *ownLines = nullptr);
    // Shows the step shown: its line of code, its counters, its open calls and markers.
    void refresh();
    // Hides the search's code, so that the moves alone show its rule.
    void setCodeHidden(bool hidden);
    // While a panel of the window needs room: the open calls give theirs first, then the code,
    // which keeps its marked line in view.
    void setGivesRoom(bool gives);
    // `filter` sees the keys of the page's controls, so that Space steps the run from them too.
    void filterKeys(QObject *filter);

    LineList *callList() const { return m_calls; }
    // What the page shows, as text for a worksheet: the code unless it is hidden, the counters
    // and every open call.
    QList<platform::SheetBlock> sheetBlocks() const;

private:
    struct CounterField
    {
        QLabel *name = nullptr;
        LiveLabel *value = nullptr;
        int shown = -1;
    };

    QGridLayout *buildCounterGrid();
    void buildMarkerRows();
    void showCodeLine();
    void showCounters();
    void showCalls();
    void showMarkers();

    RunModel &m_model;
    const LookBack &m_lookBack;
    // Whether the open calls last shown were those of an earlier step.
    bool m_showedPast = false;
    std::optional<Search> m_builtFor;
    LineList *m_code;
    std::array<CounterField, counterSlots> m_counters;
    LineList *m_calls;
    QWidget *m_markers;
    std::array<MarkerRow *, 3> m_markerRows {};
};

} // namespace runview
