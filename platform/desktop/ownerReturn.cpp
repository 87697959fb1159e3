// The return of a main window moved aside for a side window, once that window closes.
#include "platform/desktop/ownerReturn.h"

#include "platform/desktop/placement.h"

#include <QEvent>
#include <QPointer>
#include <QWidget>

namespace platform {

namespace {

// A main window moved aside for a side window goes back when that window closes, unless the
// user has moved it since; a minimised side window keeps its room.
class OwnerReturn : public QObject
{
    Q_OBJECT
public:
    OwnerReturn(QWidget *window, QWidget *owner, QPoint was, QPoint movedTo)
        : QObject(window), m_owner(owner), m_was(was), m_movedTo(movedTo)
    {
        window->installEventFilter(this);
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        auto *window = static_cast<QWidget *>(watched);
        if (event->type() != QEvent::Hide || window->isMinimized())
            return false;
        if (m_owner && m_owner->isVisible() && frameOf(m_owner).topLeft() == m_movedTo)
            m_owner->move(m_was);
        deleteLater();
        return false;
    }

private:
    QPointer<QWidget> m_owner;
    QPoint m_was;
    QPoint m_movedTo;
};

} // namespace

void returnOwnerOnClose(QWidget *window, QWidget *owner, QPoint was, QPoint movedTo)
{
    for (OwnerReturn *earlier : window->findChildren<OwnerReturn *>(Qt::FindDirectChildrenOnly))
        delete earlier;
    new OwnerReturn(window, owner, was, movedTo);
}

} // namespace platform

#include "ownerReturn.moc"
