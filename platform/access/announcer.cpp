// Notifications for assistive tools, told when a text appears or once a window is active.
#include "platform/access/announcer.h"

#include "platform/controls/label.h"
#include "platform/controls/panel.h"

#include <QAccessible>
#include <QEvent>
#include <QRegularExpression>
#include <QTimer>
#include <QWidget>

#include <algorithm>

namespace platform {

namespace {

AnnouncementListener s_listener;

// Someone to tell: an assistive tool, or a test.
bool listened()
{
    return s_listener || QAccessible::isActive();
}

// Time after which a window that has not become active has its text told all the same.
constexpr int activationPatienceMs = 1000;

// Waits for the window's activation, then tells the text once the focus has been told.
class PendingAnnouncement : public QObject
{
public:
    PendingAnnouncement(QWidget *window, const std::function<QString()> &text)
        : QObject(window), m_window(window), m_text(text)
    {
        window->installEventFilter(this);
        QTimer::singleShot(activationPatienceMs, this, [this] { tell(); });
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == m_window && event->type() == QEvent::WindowActivate) {
            m_window->removeEventFilter(this);
            QTimer::singleShot(0, this, [this] { tell(); });
        }
        return false;
    }

private:
    void tell()
    {
        if (m_told)
            return;
        m_told = true;
        if (m_window->isVisible())
            announce(m_window, m_text());
        deleteLater();
    }

    QWidget *m_window;
    std::function<QString()> m_text;
    bool m_told = false;
};

QString oneLine(QString text)
{
    static const QRegularExpression lineEnd(QStringLiteral("\r\n|\r|\n"));
    return text.replace(lineEnd, QStringLiteral(" ")).trimmed();
}

} // namespace

void announce(QWidget *source, const QString &text)
{
    if (!source || !listened() || text.trimmed().isEmpty())
        return;
    auto *announcement = source->findChild<Announcement *>(QString(), Qt::FindDirectChildrenOnly);
    if (!announcement)
        announcement = new Announcement(source);
    announcement->setText(text);
    if (s_listener)
        s_listener(source, text);
    if (!QAccessible::isActive())
        return;
    // Being shown is what makes a screen reader speak a notification.
    QAccessibleEvent shown(announcement, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&shown);
}

void announceOnceActive(QWidget *window, const std::function<QString()> &text)
{
    if (!window || !listened())
        return;
    if (window->isActiveWindow())
        announce(window, text());
    else
        new PendingAnnouncement(window, text);
}

void setAnnouncementListener(AnnouncementListener listener)
{
    s_listener = std::move(listener);
}

QString shownTexts(const QWidget *window)
{
    struct Shown
    {
        QPoint place;
        QString text;
    };
    QList<Shown> shown;
    for (const QWidget *widget : window->findChildren<QWidget *>()) {
        if (!widget->isVisibleTo(window))
            continue;
        QString text;
        if (const auto *label = qobject_cast<const Label *>(widget))
            text = oneLine(label->caption());
        else if (const auto *panel = qobject_cast<const Panel *>(widget);
                 panel && !panel->symbolCaption())
            text = oneLine(panel->caption());
        if (!text.isEmpty())
            shown.append({widget->mapTo(window, QPoint(0, 0)), text});
    }
    std::stable_sort(shown.begin(), shown.end(), [](const Shown &a, const Shown &b) {
        return a.place.y() != b.place.y() ? a.place.y() < b.place.y() : a.place.x() < b.place.x();
    });
    QStringList parts;
    for (const Shown &s : shown) {
        // A full stop between the texts gives the speech a pause, where a text has none of its own.
        const bool closed = QStringLiteral(".!?:").contains(s.text.back());
        parts << (closed ? s.text : s.text + u'.');
    }
    return parts.join(u' ');
}

} // namespace platform
