// Opening the window "Ablauf" beside the program; it is made on first use, not at start-up.
#include "runView.h"

#include "placement.h"
#include "runWindow.h"
#include "windowKeys.h"

#include <QAction>
#include <QApplication>

namespace runview {

namespace {

constexpr platform::SideWindowSize windowSize {440, 360, 680};
// How long after showing the window an activation counts as the window system's, not the user's.
constexpr int showActivationMs = 500;

} // namespace

RunView::RunView(QWidget *owner, std::function<Search()> chosenSearch)
    : QObject(owner), m_owner(owner), m_model(std::move(chosenSearch))
{
    auto *openAction = new QAction(QStringLiteral("Ablauf öffnen"), this);
    connect(openAction, &QAction::triggered, this, &RunView::open);
    platform::bindKeys(openAction, owner, {Qt::Key_F2});
}

RunView::~RunView() = default;

void RunView::open()
{
    if (!m_window) {
        m_window = std::make_unique<RunWindow>(m_model);
        // F5, Esc, F1 and the gate's keys work from here as from the program's window.
        platform::lendKeys(m_owner, m_window.get());
        m_window->installEventFilter(this);
    }
    RunWindow *window = m_window.get();
    QWidget *active = QApplication::activeWindow();
    if (window->isVisible()) {
        if (window->isMinimized())
            window->showNormal();
        window->refresh();
    } else {
        platform::moveBeside(window, m_owner, windowSize);
        window->show();
    }
    window->raise();
    if (!m_model.running())
        window->activateWindow();
    else if (active && active != window) {
        // Some window systems activate every window shown, at once or a moment later; the run
        // keeps the keyboard. A window that still has it is not activated again: some window
        // managers raise the window they activate, over "Ablauf".
        m_keyboardOwner = active;
        m_giveBackUntil.setRemainingTime(showActivationMs);
        if (QApplication::activeWindow() != active)
            active->activateWindow();
    }
}

bool RunView::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_window.get() && event->type() == QEvent::WindowActivate && m_keyboardOwner
        && !m_giveBackUntil.hasExpired() && m_model.running())
        m_keyboardOwner->activateWindow();
    return QObject::eventFilter(watched, event);
}

} // namespace runview
