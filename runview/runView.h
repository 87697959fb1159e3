// The run view of a program: the model its runs feed, and the window "Ablauf" that shows it.
#pragma once

#include "lookBack.h"
#include "runModel.h"

#include <QObject>
#include <QPixmap>

#include <memory>
#include <optional>

class QCheckBox;
class QWidget;

namespace runview {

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
    LookBack &lookBack() { return m_lookBack; }
    // How the program's board shows a cell of an earlier step; see LookBack.
    void setCellPainter(LookBack::CellPainter painter);
    // The program's board as it looks now, for "Bild speichern …" and "Drucken …" (Ctrl+S, Ctrl+P
    // in both windows); without it the whole main window is pictured.
    void setBoardPicture(std::function<QPixmap()> picture);
    // How the program numbers its board's rows and columns ("Koordinaten" in the window) and
    // outlines the cell of the open call chosen in the window (none: nullopt).
    void setBoardMarks(std::function<void(bool numbered)> numbers,
                       std::function<void(std::optional<Cell>)> outline);
    WorksheetActions *worksheet() const { return m_worksheet; }

    // Opens the window beside the owner, or brings it to the front. During a run the window
    // takes no focus from the program; otherwise it gets the keyboard.
    void open();
    // The window, or nullptr before it was first opened.
    RunWindow *window() const { return m_window.get(); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void addBoardControls();
    void outlineChosenCall();

    QWidget *m_owner;
    RunModel m_model;
    LookBack m_lookBack;
    std::unique_ptr<RunWindow> m_window;
    WorksheetActions *m_worksheet;
    std::function<QPixmap()> m_boardPicture;
    std::function<void(bool)> m_numbers;
    std::function<void(std::optional<Cell>)> m_outline;
    int m_chosenCall = -1;
    QCheckBox *m_numbered = nullptr;
};

} // namespace runview
