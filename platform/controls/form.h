// The form: a top-level window with a client area of fixed-position controls, and its events.
#pragma once

#include <QList>
#include <QMainWindow>

#include <functional>

class QAction;
class QEventLoop;

namespace platform {

enum class CloseAction { None, Hide, Free };
enum class Align { None, Top, Bottom };
enum class BorderStyle { Sizeable, ToolWindow };
enum BorderIcon { NoBorderIcons = 0, SystemMenu = 1, MinimizeBox = 2, MaximizeBox = 4 };

constexpr int mrNone = 0;
constexpr int mrOk = 1;
constexpr int mrCancel = 2;

class Form : public QMainWindow
{
    Q_OBJECT
public:
    explicit Form(QWidget *parent = nullptr);
    ~Form() override;

    // The first form created is the application's main window; closing it ends the program.
    static Form *mainForm();

    // The parent of every control; positions are relative to it.
    QWidget *client() const { return m_client; }
    void setClientSize(int width, int height);
    // The size including a classic frame (4 pixels each side, 19 for the title bar, 20 for a menu
    // bar).
    void setOuterSize(int width, int height);
    QSize clientSize() const;

    void setCaption(const QString &caption) { setWindowTitle(caption); }
    void setColor(const QColor &colour);
    void setFormFont(const QString &family, int pixelHeight, int styles = 0);
    void setBorderIcons(int icons);
    void setBorderStyle(BorderStyle style);
    void setScreenCenter(bool center) { m_screenCenter = center; }
    bool screenCenter() const { return m_screenCenter; }
    // Where a screen-centred form of this size (without its frame) goes on its screen's free
    // area: the place the first show gives it.
    QPoint centredPosition(const QSize &size) const;

    // Controls aligned to the top or bottom edge keep the full width, in the order aligned.
    void setAlign(QWidget *control, Align align);

    // Replaces the items of the menu bar, keeping the one bar and its place.
    void setMenuItems(const QList<QAction *> &items);

    // A close request of the window system that Qt would not deliver (closeRequests.h): the
    // form's close sequence runs as for any request, unless its close question is open already,
    // which then answers this request too. One that comes once the question has been answered,
    // while the form still takes the answer, is asked anew after it.
    void takeCloseRequest();

    // Shows the form modally and returns its modal result once it has been closed.
    int showModal();
    void setModalResult(int result);
    int modalResult() const { return m_modalResult; }

    std::function<void()> onShow;
    std::function<void()> onActivate;
    std::function<void(bool &canClose)> onCloseQuery;
    std::function<void(CloseAction &action)> onClose;

protected:
    bool event(QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void noteActivated();
    void layoutAligned();
    void centerOnScreen();

    QWidget *m_client;
    QList<QPair<QWidget *, Align>> m_aligned;
    QEventLoop *m_modalLoop = nullptr;
    int m_modalResult = mrNone;
    bool m_screenCenter = false;
    bool m_shownOnce = false;
    bool m_activatedOnce = false;
    bool m_askingToClose = false;
    bool m_closing = false;
    bool m_closeAgain = false;
    int m_borderIcons = SystemMenu | MinimizeBox | MaximizeBox;
    BorderStyle m_borderStyle = BorderStyle::Sizeable;
};

} // namespace platform
