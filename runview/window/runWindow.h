// The window "Ablauf": the recursion of the run on view, live at every pause and stop.
#pragma once

#include "runview/model/runModel.h"
#include "runview/window/programPage.h"
#include "runview/window/refreshThrottle.h"
#include "runview/window/windowRoom.h"

#include <QRect>
#include <QWidget>

#include <optional>

class QCheckBox;
class QHBoxLayout;
class QLabel;
class QPushButton;
class QTabWidget;
class QVBoxLayout;

namespace runview {

class LineList;
class LiveLabel;
class LookBack;
class Timeline;

class RunWindow : public QWidget
{
    Q_OBJECT
public:
    RunWindow(RunModel &model, LookBack &lookBack);
    ~RunWindow() override;

    // Where other views join the window: a page beside "Programm", a panel above the timeline
    // (shown while it is visible itself), and a control in a row (0, 1, …) of the options at the
    // bottom.
    void addTab(QWidget *page, const QString &title);
    void addAboveTimeline(QWidget *panel);
    void addOption(QWidget *control, int row = 0);
    // Hides the search's code, so that the moves alone show its rule.
    void setCodeHidden(bool hidden);
    // Lays the window out for a panel that comes and goes while an option is on (the questions):
    // the window grows by `height` as far as the screen's free area lets it, and the lists give
    // what is missing; 0 gives the room back, and the window its height.
    void reserveRoom(int height);

    // Shows what the model holds now, or the step looked back at.
    void refresh();
    // Shows it now, or a moment later when the window was refreshed only just: a run at full
    // speed pauses far more often than a screen can show.
    void refreshSoon();
    // Shows it a moment later, unless a pause or a stop is shown before.
    void refreshLater();

    LineList *callList() const { return m_program->callList(); }
    // The window's title, and what it shows as text for a worksheet.
    QString title() const;
    QList<platform::SheetBlock> sheetBlocks() const;
    Timeline *timeline() const { return m_timeline; }

signals:
    // After every refresh, for the pages that follow the run.
    void refreshed();

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildTabs();
    QHBoxLayout *buildStepRow();
    void buildFor(Search search);
    void showPhase();
    void tellExit();
    void showStepping();
    // A step of the run is given at the present: looking back ends first.
    void stepRun();

    RunModel &m_model;
    LookBack &m_lookBack;
    std::optional<Search> m_builtFor;
    // The run of the student's own code that the page shows the lines of; 0 for the search's.
    std::uint32_t m_builtForOwnRun = 0;
    QLabel *m_title;
    LiveLabel *m_phase;
    QTabWidget *m_tabs;
    ProgramPage *m_program;
    QVBoxLayout *m_aboveTimeline;
    Timeline *m_timeline;
    QCheckBox *m_stepping;
    QPushButton *m_step;
    QWidget *m_options;
    WindowRoom m_room;
    // The exits of this run told so far.
    int m_toldStops = 0;
    // Paces the pauses; the stops and the rest are shown at once, whenever they come. The first
    // pause of a run is shown at once.
    RefreshThrottle m_refreshThrottle;
};

} // namespace runview
