// Start-up, the quit that waits for the running demonstration, and the application title.
#include "platform/core/application.h"

#include "platform/access/accessibility.h"
#include "platform/controls/fonts.h"
#include "platform/core/messagePump.h"
#include "platform/desktop/closeRequests.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QStyleFactory>
#include <QTranslator>
#include <QWidget>

namespace platform {

namespace {

QString s_title;
// The end asked for since the main window was created, and whether the main loop is yet to end.
bool s_terminated = false;
bool s_quitPending = false;
bool s_prepared = false;

void noteEnd()
{
    s_terminated = true;
    s_quitPending = true;
}

void quitIfIdle()
{
    // Asked again each time until the main loop has ended: a window still open refuses a quit.
    if (s_quitPending && waitDepth() == 0)
        QCoreApplication::quit();
}

// Holds back a quit that arrives while a run waits; the run must go on to its end first.
class QuitGuard : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Quit && watched == qApp && waitDepth() > 0) {
            noteEnd();
            return true;
        }
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

Application::Application(int &argc, char **argv)
{
    if (!qApp)
        m_ownApp = std::make_unique<QApplication>(argc, argv);
    prepare();
}

Application::~Application() = default;

void Application::prepare()
{
    if (s_prepared)
        return;
    s_prepared = true;
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    // Where the few settings a user makes are kept (the zoom).
    if (QCoreApplication::organizationName().isEmpty())
        QCoreApplication::setOrganizationName(QStringLiteral("Torvelin"));
    // The programs end through terminate(), like a main window's close; never by a window
    // vanishing.
    QApplication::setQuitOnLastWindowClosed(false);
    installFontSubstitutes();
    installAccessibility();
    // Qt's own dialogs (files, printing) speak German like the rest of the programs.
    auto *qtTexts = new QTranslator(qApp);
    if (qtTexts->load(QLocale(QLocale::German, QLocale::Germany), QStringLiteral("qtbase"),
                      QStringLiteral("_"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(qtTexts);
    qApp->installEventFilter(new QuitGuard(qApp));
    keepCloseRequestsBehindModalBoxes();
    // The main loop is about to sleep only when no run is on the stack: the moment to end.
    QObject::connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock,
                     qApp, &quitIfIdle);
    // The quit belongs to the run of the main loop it ended; a later run starts without it.
    QObject::connect(qApp, &QCoreApplication::aboutToQuit, qApp, [] { s_quitPending = false; });
}

void Application::setTitle(const QString &title)
{
    // Not Qt's display name: xcb would append it to every window caption.
    s_title = title;
}

QString Application::title()
{
    if (!s_title.isEmpty())
        return s_title;
    const QString name = QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName();
    return name.isEmpty() ? QCoreApplication::applicationName() : name;
}

int Application::run(QWidget *mainWindow)
{
    if (s_terminated)
        return 0;
    mainWindow->show();
    return QApplication::exec();
}

void Application::terminate()
{
    noteEnd();
    quitIfIdle();
}

void Application::mainWindowCreated()
{
    s_terminated = false;
    s_quitPending = false;
}

bool Application::terminated()
{
    return s_terminated;
}

} // namespace platform
