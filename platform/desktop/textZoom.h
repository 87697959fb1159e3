// Zoom of a window that its layout sizes by its fonts ("Ablauf"): Ctrl+Plus, Ctrl+Minus and
// Ctrl+0 scale every text and every fixed size in it, 100 % to 300 %, as far as the window fits
// beside its owner, remembered for the next start and told to screen readers.
#pragma once

#include <QObject>
#include <QString>

class QWidget;

namespace platform {

class TextZoom : public QObject
{
public:
    TextZoom(QWidget *window, const QString &settingsKey);

    int percent() const { return m_percent; }
    void setPercent(int percent);

private:
    void settle(int previous);
    void scaleAll();
    // The window at its new size on the screen; `previous` the zoom it was laid out for.
    void place(int previous);

    QWidget *m_window;
    QString m_key;
    int m_percent = 100;
};

} // namespace platform
