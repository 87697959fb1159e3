// "Bild speichern …" and "Drucken …": the board and "Ablauf" as they are now, for a worksheet.
#pragma once

#include "platform/desktop/sheetLayout.h"

#include <QObject>

#include <functional>

class QAction;
class QWidget;

namespace runview {

class WorksheetActions : public QObject
{
    Q_OBJECT
public:
    // Ctrl+S and Ctrl+P act in `owner`, the program's main window, from the start; `sheet` is
    // the board and the run's state as they are now, with the whole tree of calls on request.
    WorksheetActions(QWidget *owner, std::function<platform::Sheet(bool wholeTree)> sheet);

    // The window "Ablauf": its keys.
    void addWindow(QWidget *window);
    // The row of buttons for the window.
    QWidget *makeButtonRow(QWidget *parent);

    QAction *saveAction() const { return m_save; }
    QAction *printAction() const { return m_print; }
    platform::Sheet sheet(bool wholeTree) const { return m_sheet(wholeTree); }

private:
    QWidget *m_owner;
    std::function<platform::Sheet(bool)> m_sheet;
    QAction *m_save;
    QAction *m_print;
};

} // namespace runview
