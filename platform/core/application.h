// The application object: start-up, title, the main message loop and the program's end.
#pragma once

#include <QString>

#include <memory>

class QApplication;
class QWidget;

namespace platform {

class Application
{
public:
    // Creates the Qt application (or adopts one a test made) and sets up fonts and styles.
    Application(int &argc, char **argv);
    ~Application();
    Application(const Application &) = delete;
    Application &operator=(const Application &) = delete;

    // The text of the task-bar button and the caption of error boxes; defaults to the program's
    // name.
    static void setTitle(const QString &title);
    static QString title();

    // Shows the main window and runs the message loop until the program is to end.
    int run(QWidget *mainWindow);

    // Asks the program to end. Outside a wait the main loop ends at once; while a wait is in
    // progress the end is only noted, and it is carried out once control is back in the main loop.
    static void terminate();
    // Whether the end has been asked for since the main window was created.
    static bool terminated();

    // A new main window begins the program anew: an end asked for before it belonged to the
    // window before. The form calls this.
    static void mainWindowCreated();

    // Prepares a QApplication that someone else created (tests); idempotent.
    static void prepare();

private:
    std::unique_ptr<QApplication> m_ownApp;
};

} // namespace platform
