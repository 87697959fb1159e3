// Close requests from the X window manager, looked at before Qt drops those of a blocked window.
#include "platform/desktop/closeRequests.h"

#include "platform/controls/form.h"

#include <QAbstractNativeEventFilter>
#include <QApplication>
#include <QGuiApplication>
#include <QPointer>
#include <QTimer>

#include <xcb/xcb.h>

#include <cstdint>
#include <cstdlib>

namespace platform {

namespace {

xcb_atom_t internAtom(xcb_connection_t *connection, const char *name)
{
    const xcb_intern_atom_cookie_t cookie
        = xcb_intern_atom(connection, 0, std::uint16_t(qstrlen(name)), name);
    // Waits for the server's answer. The reply is the caller's to free, and a failed request gives
    // a null one, which becomes XCB_ATOM_NONE.
    xcb_intern_atom_reply_t *reply = xcb_intern_atom_reply(connection, cookie, nullptr);
    const xcb_atom_t atom = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    std::free(reply);
    return atom;
}

Form *formOf(xcb_window_t window)
{
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        // internalWinId, unlike winId, creates no native window for a widget that has none yet.
        if (widget->internalWinId() == window)
            return qobject_cast<Form *>(widget);
    }
    return nullptr;
}

class CloseRequestFilter : public QAbstractNativeEventFilter
{
public:
    CloseRequestFilter(xcb_atom_t protocols, xcb_atom_t deleteWindow)
        : m_protocols(protocols), m_deleteWindow(deleteWindow)
    { }

    bool nativeEventFilter(const QByteArray &eventType, void *message, qintptr *) override
    {
        if (eventType != "xcb_generic_event_t")
            return false;
        const auto *event = static_cast<const xcb_generic_event_t *>(message);
        // The top bit marks an event sent by another client, as a window manager's requests are:
        // 161 & 0x7f gives 33, the client message.
        if ((event->response_type & 0x7f) != XCB_CLIENT_MESSAGE)
            return false;
        const auto *client = static_cast<const xcb_client_message_event_t *>(message);
        // Other protocols share this message type; the first data item tells which one is meant.
        if (client->format != 32 || client->type != m_protocols
            || client->data.data32[0] != m_deleteWindow)
            return false;
        QPointer<Form> form = formOf(client->window);
        const QWidget *modal = QApplication::activeModalWidget();
        // Requests that Qt delivers itself are left to it.
        if (!form || !modal || modal == form)
            return false;
        // Runs from the event loop, not inside the native filter, since the form may open its
        // question there. The form may be destroyed before then, hence the QPointer and the
        // timer's context object.
        QTimer::singleShot(0, form, [form] {
            if (form)
                form->takeCloseRequest();
        });
        // True keeps the event from Qt, which would drop it.
        return true;
    }

private:
    xcb_atom_t m_protocols;
    xcb_atom_t m_deleteWindow;
};

} // namespace

void keepCloseRequestsBehindModalBoxes()
{
    const auto *x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11 || !x11->connection())
        return;
    xcb_connection_t *connection = x11->connection();
    // Static because the application keeps only a pointer to the filter, which must outlive this
    // call. The atoms are fetched once, on the first call that finds an X11 connection.
    static CloseRequestFilter filter(internAtom(connection, "WM_PROTOCOLS"),
                                     internAtom(connection, "WM_DELETE_WINDOW"));
    qApp->installNativeEventFilter(&filter);
}

} // namespace platform
