// Window flags, modal showing, activation and the close sequence of the form.
#include "platform/controls/form.h"

#include "platform/access/announcer.h"
#include "platform/controls/colors.h"
#include "platform/controls/fonts.h"
#include "platform/core/application.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QEventLoop>
#include <QMenuBar>
#include <QPalette>
#include <QScreen>
#include <QTimer>
#include <QWindow>

#include <utility>

namespace platform {

namespace {

Form *s_mainForm = nullptr;
// The form that last received the focus; a form is activated only when this names another one.
Form *s_focusRecord = nullptr;

constexpr int classicFrame = 4;
constexpr int classicCaption = 19;
constexpr int classicMenuBar = 20;

} // namespace

Form::Form(QWidget *parent) : QMainWindow(parent), m_client(new QWidget(this))
{
    if (!s_mainForm) {
        s_mainForm = this;
        Application::mainWindowCreated();
    }
    setCentralWidget(m_client);
    m_client->installEventFilter(this);
    setAttribute(Qt::WA_DeleteOnClose, false);
    setBorderIcons(m_borderIcons);
}

Form::~Form()
{
    if (s_mainForm == this)
        s_mainForm = nullptr;
    if (s_focusRecord == this)
        s_focusRecord = nullptr;
}

Form *Form::mainForm()
{
    return s_mainForm;
}

void Form::setClientSize(int width, int height)
{
    int menu = 0;
    if (const QWidget *bar = menuWidget())
        menu = bar->minimumHeight() == bar->maximumHeight() ? bar->maximumHeight()
                                                            : bar->sizeHint().height();
    const QSize outer(width, height + menu);
    // A frame that is not sizeable tells the window system so: its least and largest size agree.
    if (m_borderStyle == BorderStyle::Sizeable)
        resize(outer);
    else
        setFixedSize(outer);
}

void Form::setOuterSize(int width, int height)
{
    const int menu = menuWidget() ? classicMenuBar : 0;
    setClientSize(width - 2 * classicFrame, height - 2 * classicFrame - classicCaption - menu);
}

QSize Form::clientSize() const
{
    return m_client->size();
}

void Form::setColor(const QColor &colour)
{
    QPalette p = palette();
    p.setColor(QPalette::Window, colour);
    setPalette(p);
    setAutoFillBackground(true);
    m_client->setAutoFillBackground(true);
    m_client->setPalette(p);
}

void Form::setFormFont(const QString &family, int pixelHeight, int styles)
{
    setFont(makeFont(family, pixelHeight, styles));
}

void Form::setBorderIcons(int icons)
{
    m_borderIcons = icons;
    Qt::WindowFlags flags = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    // A tool window, where the window system has one, has the small title bar.
    if (m_borderStyle == BorderStyle::ToolWindow)
        flags = Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    if (icons & SystemMenu)
        flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    if ((icons & SystemMenu) && (icons & MinimizeBox))
        flags |= Qt::WindowMinimizeButtonHint;
    if ((icons & SystemMenu) && (icons & MaximizeBox))
        flags |= Qt::WindowMaximizeButtonHint;
    const bool visible = isVisible();
    setWindowFlags(flags);
    if (visible)
        show();
}

void Form::setBorderStyle(BorderStyle style)
{
    m_borderStyle = style;
    setBorderIcons(m_borderIcons);
    if (style != BorderStyle::Sizeable)
        setFixedSize(size());
}

void Form::setAlign(QWidget *control, Align align)
{
    m_aligned.append({control, align});
    layoutAligned();
}

void Form::setMenuItems(const QList<QAction *> &items)
{
    QMenuBar *bar = menuBar();
    // The bar belongs to the window on every desktop, also where menus usually go elsewhere.
    bar->setNativeMenuBar(false);
    bar->setAccessibleName(QStringLiteral("Menüleiste"));
    // It keeps the desktop's menu colours, whatever colour the form has.
    QPalette menuColours = bar->palette();
    menuColours.setColor(QPalette::Window, colors::btnFace);
    menuColours.setColor(QPalette::Button, colors::btnFace);
    menuColours.setColor(QPalette::WindowText, colors::windowText);
    menuColours.setColor(QPalette::ButtonText, colors::windowText);
    bar->setPalette(menuColours);
    bar->setAutoFillBackground(true);
    for (QAction *action : bar->actions())
        bar->removeAction(action);
    bar->addActions(items);
    // The first items fix the bar's height, so that later swaps move nothing below it.
    if (bar->minimumHeight() != bar->maximumHeight())
        bar->setFixedHeight(bar->sizeHint().height());
}

void Form::layoutAligned()
{
    int top = 0;
    int bottom = m_client->height();
    for (const auto &[control, align] : m_aligned) {
        if (control->isHidden())
            continue;
        const int h = control->height();
        if (align == Align::Top) {
            control->setGeometry(0, top, m_client->width(), h);
            top += h;
        } else if (align == Align::Bottom) {
            bottom -= h;
            control->setGeometry(0, bottom, m_client->width(), h);
        }
    }
}

bool Form::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_client && event->type() == QEvent::Resize)
        layoutAligned();
    // Qt takes a close request for a window whose close is under way as done, and drops it: the
    // request of a user who asks again right after answering No would be lost.
    if (watched == windowHandle() && event->type() == QEvent::Close && m_closing) {
        const QWidget *modal = QApplication::activeModalWidget();
        if (!modal || modal == this)
            m_closeAgain = true;
        event->ignore();
        return true;
    }
    return QMainWindow::eventFilter(watched, event);
}

QPoint Form::centredPosition(const QSize &size) const
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    if (!screen)
        return pos();
    const QRect area = screen->availableGeometry();
    return area.center() - QPoint(size.width() / 2, size.height() / 2);
}

void Form::centerOnScreen()
{
    if (QGuiApplication::primaryScreen())
        move(centredPosition(size()));
}

int Form::showModal()
{
    QEventLoop loop;
    m_modalLoop = &loop;
    m_modalResult = mrNone;
    Form *previous = s_focusRecord;
    s_focusRecord = this;
    setWindowModality(Qt::ApplicationModal);
    show();
    raise();
    activateWindow();
    // A box that opens over the program is read out, as a sighted user reads it on sight.
    announceOnceActive(this, [this] { return shownTexts(this); });
    loop.exec(QEventLoop::DialogExec);
    m_modalLoop = nullptr;
    hide();
    // The record goes back to the form that was active before, so closing causes no activation.
    s_focusRecord = previous;
    // Like the system, give the focus back to the window that the box was shown over.
    if (previous && previous->isVisible())
        previous->activateWindow();
    return m_modalResult;
}

void Form::setModalResult(int result)
{
    m_modalResult = result;
    if (m_modalLoop && result != mrNone)
        m_modalLoop->exit(result);
}

bool Form::event(QEvent *event)
{
    if (event->type() == QEvent::WindowActivate)
        noteActivated();
    return QMainWindow::event(event);
}

void Form::noteActivated()
{
    if (s_focusRecord == this)
        return;
    // Behind a modal window a form cannot take the focus.
    QWidget *modal = QApplication::activeModalWidget();
    if (modal && modal != this)
        return;
    s_focusRecord = this;
    m_activatedOnce = true;
    if (onActivate)
        onActivate();
}

void Form::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    if (QWindow *window = windowHandle())
        window->installEventFilter(this);
    if (m_shownOnce)
        return;
    m_shownOnce = true;
    if (onShow)
        onShow();
    if (m_screenCenter)
        centerOnScreen();
    // Becoming visible makes a window active, whether or not the display reports it.
    QTimer::singleShot(0, this, [this] {
        if (isVisible() && !m_activatedOnce && !m_modalLoop) {
            activateWindow();
            noteActivated();
        }
    });
}

void Form::takeCloseRequest()
{
    if (m_askingToClose)
        return;
    // Straight to the form's own handling: QWindow::close() would destroy the window of a form
    // whose close is under way.
    QCloseEvent event;
    QCoreApplication::sendEvent(this, &event);
}

void Form::closeEvent(QCloseEvent *event)
{
    // A form is never closed behind the program's back; what happens is decided here.
    event->ignore();
    bool canClose = true;
    if (onCloseQuery) {
        m_closing = true;
        m_askingToClose = true;
        onCloseQuery(canClose);
        m_askingToClose = false;
        m_closing = false;
    }
    if (std::exchange(m_closeAgain, false) && !canClose)
        QTimer::singleShot(0, this, &Form::takeCloseRequest);
    if (!canClose)
        return;
    CloseAction action = this == s_mainForm ? CloseAction::Free : CloseAction::Hide;
    if (onClose)
        onClose(action);
    if (action == CloseAction::None)
        return;
    if (m_modalLoop) {
        setModalResult(m_modalResult == mrNone ? mrCancel : m_modalResult);
        return;
    }
    if (this == s_mainForm) {
        // The window stays until the program ends, which may be after a running demonstration.
        Application::terminate();
        return;
    }
    hide();
}

} // namespace platform
