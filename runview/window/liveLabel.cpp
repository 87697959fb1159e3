// The live lines' interface for screen readers: read from what the label shows at the moment.
#include "runview/window/liveLabel.h"

#include "platform/access/quietChanges.h"

#include <QAccessibleWidget>

namespace runview {

namespace {

// Answers a screen reader from the label itself at each query, so no copy of name or description
// can fall behind. The constructor of LiveLabel registers the factory, showText() changes the text
// and sends the event, and a reader that asks later gets the text of that later moment through
// text().
class AccessibleLiveLabel : public QAccessibleWidget
{
public:
    explicit AccessibleLiveLabel(LiveLabel *label)
        : QAccessibleWidget(label, QAccessible::StaticText)
    { }

    QString text(QAccessible::Text t) const override
    {
        const auto *label = static_cast<const LiveLabel *>(widget());
        const QString shown = label->text();
        const bool value = label->reads() == LiveLabel::Reads::value;
        if (t == QAccessible::Name)
            return value || shown.isEmpty() ? label->accessibleName() : shown;
        if (t == QAccessible::Description)
            return value ? shown : label->accessibleName();
        return QAccessibleWidget::text(t);
    }
};

QAccessibleInterface *liveLabelFactory(const QString &className, QObject *object)
{
    // Must match the class name with its namespace: the cast below rests on this comparison alone.
    if (className == QLatin1String("runview::LiveLabel"))
        return new AccessibleLiveLabel(static_cast<LiveLabel *>(object));
    return nullptr;
}

} // namespace

LiveLabel::LiveLabel(const QString &name, Reads reads, QWidget *parent)
    : QLabel(parent), m_reads(reads)
{
    // A static local runs its lambda once, at the first label, so later labels do not install the
    // factory again.
    static const bool installed = [] {
        QAccessible::installFactory(liveLabelFactory);
        return true;
    }();
    Q_UNUSED(installed);
    // A given name keeps the label from telling each new text at once.
    setAccessibleName(name);
    setAutoFillBackground(true);
}

void LiveLabel::showText(const QString &text)
{
    if (text == QLabel::text())
        return;
    setText(text);
    // The event has to name the same field that text() fills with the shown text.
    platform::notifyAccessibleQuietly(
        this, m_reads == Reads::value ? QAccessible::DescriptionChanged : QAccessible::NameChanged);
}

} // namespace runview
