// The run view of a program: the model its runs feed, and the window "Ablauf" that shows it.
#pragma once

#include "platform/desktop/sheetLayout.h"
#include "runview/model/futureTrace.h"
#include "runview/model/lookBack.h"
#include "runview/model/predictions.h"
#include "runview/model/runModel.h"

#include <QDeadlineTimer>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

#include <memory>
#include <optional>

class QCheckBox;
class QPainter;
class QWidget;

namespace runview {

class LookBackBand;
class QuestionPanel;
class RunWindow;
class WorksheetActions;

class RunView : public QObject
{
    Q_OBJECT
public:
    // `owner` is the program's main window, beside which the window opens; F2 there opens it.
    RunView(QWidget *owner, std::function<Search()> chosenSearch);
    ~RunView() override;

    RunModel &model() { return m_model; }
    Predictions &predictions() { return m_predictions; }
    // How the questions of "Vorhersagen" learn their answers and show exits on the board.
    // The program's search run ahead sends its traces into the look ahead, not into the live run.
    void setLookAhead(LookAhead lookAhead);
    LookBack &lookBack() { return m_lookBack; }
    // How the program's board shows a cell of an earlier step; see LookBack.
    void setCellPainter(LookBack::CellPainter painter, LookBack::CellReader reader = {});
    // The pause of a replay, in milliseconds: the program's step pause.
    void setReplayPause(std::function<std::int32_t()> pause) { m_replayPause = std::move(pause); }
    // The program's board as it looks now, for "Bild speichern …" and "Drucken …" (Ctrl+S, Ctrl+P
    // in both windows): its size, and its drawing into a painter at any scale, without the
    // keyboard's cursor. Without it the whole main window is drawn.
    void setBoardDrawing(std::function<QSize()> size, std::function<void(QPainter &)> draw);
    // The board and the run's state as they are now; on request with every call of the run.
    platform::Sheet sheet(bool wholeTree);
    // How the program numbers its board's rows and columns ("Koordinaten" in the window) and
    // outlines the cell of the open call chosen in the window (none: nullopt).
    void setBoardMarks(std::function<void(bool numbered)> numbers,
                       std::function<void(std::optional<Cell>)> outline);
    WorksheetActions *worksheet() const { return m_worksheet; }
    // The program's board, over which a band tells while "Ablauf" shows an earlier step.
    void setBoard(QWidget *board);

    // Opens the window beside the owner, or brings it to the front. During a run the window
    // takes no focus from the program; otherwise it gets the keyboard.
    void open();
    // A page of the program's own beside "Programm". The window is made at the first F2, so the
    // page waits until then; the window then owns it.
    void addTab(QWidget *page, const QString &title);
    // The window, or nullptr before it was first opened.
    RunWindow *window() const { return m_window.get(); }
    QuestionPanel *questionPanel() const { return m_questions; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void addBoardControls();
    void outlineChosenCall();

    QWidget *m_owner;
    RunModel m_model;
    LookBack m_lookBack;
    Predictions m_predictions {m_model};
    std::unique_ptr<RunWindow> m_window;
    QuestionPanel *m_questions = nullptr;
    std::function<std::int32_t()> m_replayPause;
    struct Tab
    {
        QPointer<QWidget> page;
        QString title;
    };
    QList<Tab> m_waitingTabs;
    // The window that had the keyboard when the window was shown during a run, for as long as a
    // window system may still activate the new window by itself.
    QPointer<QWidget> m_keyboardOwner;
    QDeadlineTimer m_giveBackUntil;
    WorksheetActions *m_worksheet;
    std::function<QSize()> m_boardSize;
    std::function<void(QPainter &)> m_drawBoard;
    std::function<void(bool)> m_numbers;
    std::function<void(std::optional<Cell>)> m_outline;
    int m_chosenCall = -1;
    QCheckBox *m_numbered = nullptr;
    LookBackBand *m_band = nullptr;
};

} // namespace runview
