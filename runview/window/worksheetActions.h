// "Bild speichern …" and "Drucken …": the board and "Ablauf" as they are now, for a worksheet.
#pragma once

#include <QObject>
#include <QPixmap>

#include <functional>

class QAction;
class QWidget;

namespace runview {

class WorksheetActions : public QObject
{
    Q_OBJECT
public:
    // Ctrl+S and Ctrl+P act in `owner`, the program's main window, from the start.
    WorksheetActions(QWidget *owner, std::function<QPixmap()> boardPicture);

    // The window "Ablauf": its keys, and its part of the picture while it is shown.
    void addWindow(QWidget *window);
    // The row of buttons for the window.
    QWidget *makeButtonRow(QWidget *parent);

    QAction *saveAction() const { return m_save; }
    QAction *printAction() const { return m_print; }
    // The board, and "Ablauf" beside it if it is shown.
    QImage picture() const;

private:
    QWidget *m_owner;
    QWidget *m_window = nullptr;
    std::function<QPixmap()> m_boardPicture;
    QAction *m_save;
    QAction *m_print;
};

} // namespace runview
