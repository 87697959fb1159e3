// Telling a screen reader a text the moment it appears, without moving the focus and without
// anything to see.
#pragma once

#include <QObject>
#include <QString>

#include <functional>

class QWidget;

namespace platform {

// Tells assistive tools `text` at once, as a notification that belongs to `source`: screen
// readers speak a notification whatever has the focus. Within a status line they speak the text
// alone, elsewhere with the word for a notification. An empty text tells nothing.
void announce(QWidget *source, const QString &text);

// Tells the text that `text` gives as soon as `window` is the active window, so that what the
// screen reader says about a window that has just opened, and about its focus, comes first. The
// text is asked for only where someone listens.
void announceOnceActive(QWidget *window, const std::function<QString()> &text);

// What a window shows as text in its labels and panels, in reading order: by lines from the top,
// then from the left.
QString shownTexts(const QWidget *window);

// Lets a test hear what is told, also where no assistive tool listens; an empty one ends that.
using AnnouncementListener = std::function<void(QObject *source, const QString &text)>;
void setAnnouncementListener(AnnouncementListener listener);

// The notification itself: no widget, only what assistive tools read. It is no child in the
// tree of its source, so that the tree stays as the user sees it.
class Announcement : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    QString text() const { return m_text; }
    void setText(const QString &text) { m_text = text; }

private:
    QString m_text;
};

} // namespace platform
