// Zoom for a projector: a form's whole content drawn larger, crisp, from 100 % to 300 %, with
// Ctrl+Plus, Ctrl+Minus and Ctrl+0; maximised or full screen (F11), the content fills the screen,
// keeping its proportions. The zoom is remembered for the next start and told to screen readers.
#pragma once

#include <QObject>
#include <QPointer>
#include <QSize>

class QGraphicsProxyWidget;
class QGraphicsView;

namespace platform {

class Form;

class WindowZoom : public QObject
{
    Q_OBJECT
public:
    static constexpr int least = 100;
    static constexpr int most = 300;
    static constexpr int step = 25;

    // `settingsKey` names the zoom among the program's settings ("Zoom/Hauptfenster").
    WindowZoom(Form *form, const QString &settingsKey);
    ~WindowZoom() override;

    // The zoom remembered under `settingsKey`; 100 % where what is stored is no zoom of ours.
    static int remembered(const QString &settingsKey);

    int percent() const { return m_percent; }
    void setPercent(int percent);
    // The scale the content is drawn at now: the zoom, or what fills a maximised window.
    qreal scale() const { return m_scale; }
    void toggleFullScreen();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // Once the form is shown at its own size; the remembered zoom once it is framed.
    void start();
    void takeRemembered();
    // `placing`: after a zoom step, all windows are placed again (resizeOnScreen).
    void apply(bool placing);
    // The zoom or the filling scale on the embedded content, and the window's size to match.
    void applyScale(bool placing);
    void embed();
    void release(bool placing);
    bool fills() const;
    // `placing`: a screen-centred form goes where it goes at that size when it opens, and the side
    // windows beside it as when they opened; else it keeps its corner.
    void resizeOnScreen(const QSize &size, bool placing);
    // The largest zoom whose window fits the screen's free area with room for the side windows.
    int mostOnScreen() const;
    QSize frameOutside() const;

    Form *m_form;
    QString m_key;
    int m_percent = least;
    qreal m_scale = 1;
    QSize m_outside;
    bool m_started = false;
    bool m_startAsked = false;
    bool m_filled = false;
    int m_frameWaits = 0;
    QPointer<QGraphicsView> m_view;
    QGraphicsProxyWidget *m_proxy = nullptr;
};

} // namespace platform
