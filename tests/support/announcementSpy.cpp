// The recorder of notifications, through the platform's listener for tests.
#include "tests/support/announcementSpy.h"

#include "platform/access/announcer.h"

#include <QWidget>

// Records announcements through a listener that holds `this`, so the destructor replaces it with
// an empty one before the object is gone.
AnnouncementSpy::AnnouncementSpy()
{
    platform::setAnnouncementListener([this](QObject *source, const QString &text) {
        auto *widget = qobject_cast<QWidget *>(source);
        // Judged as the announcement arrives; a source that is no widget gives false.
        m_told.append({text, source, widget && widget->window()->isActiveWindow()});
    });
}

AnnouncementSpy::~AnnouncementSpy()
{
    platform::setAnnouncementListener({});
}

QStringList AnnouncementSpy::texts() const
{
    QStringList texts;
    for (const Told &t : m_told)
        texts << t.text;
    return texts;
}
