// Hearing what the platform tells screen readers, as a screen reader would.
#pragma once

#include <QList>
#include <QStringList>

class QObject;

// While it lives, every notification that the platform tells is recorded.
class AnnouncementSpy
{
public:
    AnnouncementSpy();
    ~AnnouncementSpy();
    AnnouncementSpy(const AnnouncementSpy &) = delete;
    AnnouncementSpy &operator=(const AnnouncementSpy &) = delete;

    struct Told
    {
        QString text;
        QObject *source;
        bool sourceWindowIsActive;
    };

    QList<Told> told() const { return m_told; }
    QStringList texts() const;

private:
    QList<Told> m_told;
};
