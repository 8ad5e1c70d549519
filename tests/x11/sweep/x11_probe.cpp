/*
 * Opens a connection of its own to the X display and answers the tests' questions about windows:
 * raw and decoded properties, attributes, input focus, the window manager's client list and active
 * window. It also acts on windows: it retitles them, activates them through the window manager or
 * by setting the focus directly, and sends WM_DELETE_WINDOW. Focus tracking runs in steps.
 * watchFocus selects FocusChange on the given windows and empties the record, pumpEvents adds
 * FocusIn events after a round trip, and takeFocused or focusedBefore hand the record out and
 * empty it.
 */
#include "x11_probe.h"

#include <QDeadlineTimer>
#include <QThread>

#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>
#include <memory>
#include <utility>

namespace tavrin::test {

namespace {

// Replies from libxcb are allocated with malloc, so they must be released with free.
struct FreeDeleter
{
    void operator()(void *p) const { std::free(p); }
};
// Owns one xcb reply and frees it when it leaves scope, early returns included.
template<typename T>
using Reply = std::unique_ptr<T, FreeDeleter>;

} // namespace

X11Probe::X11Probe()
{
    int screenNumber = 0;
    // A null display name means DISPLAY from the environment; screenNumber receives that display's
    // default screen.
    m_connection = xcb_connect(nullptr, &screenNumber);
    // On a failed connection the root is never read, and isValid reports false through the error
    // check.
    if (xcb_connection_has_error(m_connection))
        return;
    xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(m_connection));
    // Walks to the default screen but stops at the last one (rem > 1), so data never points past
    // the list.
    for (int i = 0; i < screenNumber && screens.rem > 1; ++i)
        xcb_screen_next(&screens);
    m_root = screens.data->root;
}

X11Probe::~X11Probe()
{
    xcb_disconnect(m_connection);
}

bool X11Probe::isValid() const
{
    return m_root != 0 && !xcb_connection_has_error(m_connection);
}

quint32 X11Probe::atom(const char *name) const
{
    // With only_if_exists 0 the server creates an atom it does not know yet; a failed request
    // gives atom 0.
    Reply<xcb_intern_atom_reply_t> reply(xcb_intern_atom_reply(
        m_connection, xcb_intern_atom(m_connection, 0, static_cast<uint16_t>(std::strlen(name)), name), nullptr));
    return reply ? reply->atom : 0;
}

QByteArray X11Probe::property(quint32 window, const char *name, QByteArray *type) const
{
    // WM_NAME and WM_CLASS are predefined atoms and need no round trip; every other name is
    // interned.
    const xcb_atom_t which = std::strcmp(name, "WM_NAME") == 0    ? xcb_atom_t(XCB_ATOM_WM_NAME)
                             : std::strcmp(name, "WM_CLASS") == 0 ? xcb_atom_t(XCB_ATOM_WM_CLASS)
                                                                  : atom(name);
    // The length is counted in 32-bit units, so this asks for the whole value of any type at once.
    Reply<xcb_get_property_reply_t> reply(xcb_get_property_reply(
        m_connection, xcb_get_property(m_connection, 0, window, which, XCB_ATOM_ANY, 0, 1u << 24), nullptr));
    // A missing property or a failed request comes back as a null array.
    if (!reply || reply->type == XCB_ATOM_NONE)
        return QByteArray();
    if (type) {
        Reply<xcb_get_atom_name_reply_t> typeName(
            xcb_get_atom_name_reply(m_connection, xcb_get_atom_name(m_connection, reply->type), nullptr));
        *type = typeName ? QByteArray(xcb_get_atom_name_name(typeName.get()), xcb_get_atom_name_name_length(typeName.get()))
                         : QByteArray();
    }
    const QByteArray value(static_cast<const char *>(xcb_get_property_value(reply.get())),
                           xcb_get_property_value_length(reply.get()));
    // A property that is present but empty comes back as an empty, non-null array, so netWmName
    // and wmName can tell it from a missing one.
    return value.isNull() ? QByteArray("") : value;
}

bool X11Probe::windowManagerRunning() const
{
    return !property(m_root, "_NET_SUPPORTING_WM_CHECK", nullptr).isEmpty();
}

QList<quint32> X11Probe::clientList() const
{
    const QByteArray value = property(m_root, "_NET_CLIENT_LIST", nullptr);
    QList<quint32> windows;
    // Each 4 bytes hold one window id; a trailing partial id is dropped.
    for (int i = 0; i + 4 <= value.size(); i += 4) {
        quint32 id;
        std::memcpy(&id, value.constData() + i, 4);
        windows << id;
    }
    return windows;
}

bool X11Probe::exists(quint32 window) const
{
    // Asking about a destroyed window fails, and the reply is then null.
    Reply<xcb_get_window_attributes_reply_t> reply(xcb_get_window_attributes_reply(
        m_connection, xcb_get_window_attributes(m_connection, window), nullptr));
    return reply != nullptr;
}

bool X11Probe::isViewable(quint32 window) const
{
    Reply<xcb_get_window_attributes_reply_t> reply(xcb_get_window_attributes_reply(
        m_connection, xcb_get_window_attributes(m_connection, window), nullptr));
    return reply && reply->map_state == XCB_MAP_STATE_VIEWABLE;
}

QString X11Probe::netWmName(quint32 window) const
{
    const QByteArray value = property(window, "_NET_WM_NAME", nullptr);
    return value.isNull() ? QString() : QString::fromUtf8(value);
}

QString X11Probe::wmName(quint32 window, QByteArray *type) const
{
    QByteArray typeName;
    const QByteArray value = property(window, "WM_NAME", &typeName);
    if (type)
        *type = typeName;
    if (value.isNull())
        return QString();
    // STRING is decoded as Latin-1; any other type, such as UTF8_STRING, is decoded as UTF-8.
    return typeName == "STRING" ? QString::fromLatin1(value) : QString::fromUtf8(value);
}

QByteArray X11Probe::wmClass(quint32 window) const
{
    const QList<QByteArray> parts = property(window, "WM_CLASS", nullptr).split('\0');
    return parts.size() >= 2 ? parts.at(1) : QByteArray();
}

void X11Probe::setTitle(quint32 window, const QString &title)
{
    const QByteArray utf8 = title.toUtf8();
    const xcb_atom_t utf8String = atom("UTF8_STRING");
    xcb_change_property(m_connection, XCB_PROP_MODE_REPLACE, window, atom("_NET_WM_NAME"), utf8String, 8,
                        static_cast<uint32_t>(utf8.size()), utf8.constData());
    xcb_change_property(m_connection, XCB_PROP_MODE_REPLACE, window, XCB_ATOM_WM_NAME, utf8String, 8,
                        static_cast<uint32_t>(utf8.size()), utf8.constData());
    // The GetInputFocus round trip returns only after the server has applied both changes, so a
    // later read sees the new title.
    Reply<xcb_get_input_focus_reply_t> sync(
        xcb_get_input_focus_reply(m_connection, xcb_get_input_focus(m_connection), nullptr));
}

quint32 X11Probe::activeWindow() const
{
    const QByteArray value = property(m_root, "_NET_ACTIVE_WINDOW", nullptr);
    quint32 id = 0;
    // A missing or short value gives 0.
    if (value.size() >= 4)
        std::memcpy(&id, value.constData(), 4);
    return id;
}

quint32 X11Probe::inputFocus() const
{
    Reply<xcb_get_input_focus_reply_t> reply(
        xcb_get_input_focus_reply(m_connection, xcb_get_input_focus(m_connection), nullptr));
    return reply ? reply->focus : 0;
}

void X11Probe::activate(quint32 window)
{
    if (windowManagerRunning()) {
        xcb_client_message_event_t event;
        std::memset(&event, 0, sizeof event);
        event.response_type = XCB_CLIENT_MESSAGE;
        event.format = 32;
        event.window = window;
        event.type = atom("_NET_ACTIVE_WINDOW");
        // Source indication 2 marks the request as coming from a pager, as EWMH defines it.
        event.data.data32[0] = 2;
        // Sent to the root with the substructure masks so that the window manager receives it.
        xcb_send_event(m_connection, 0, m_root, XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                       reinterpret_cast<const char *>(&event));
    } else {
        // Without a window manager the focus is set directly, and it reverts to the pointer's
        // root.
        xcb_set_input_focus(m_connection, XCB_INPUT_FOCUS_POINTER_ROOT, window, XCB_CURRENT_TIME);
    }
    xcb_flush(m_connection);
}

void X11Probe::watchFocus(const QList<quint32> &windows)
{
    const uint32_t mask = XCB_EVENT_MASK_FOCUS_CHANGE;
    for (const quint32 window : windows)
        xcb_change_window_attributes(m_connection, window, XCB_CW_EVENT_MASK, &mask);
    pumpEvents();
    // Focus changes from before the watch began are pumped out first and then discarded.
    m_focused.clear();
}

QList<quint32> X11Probe::takeFocused()
{
    pumpEvents();
    return std::exchange(m_focused, {});
}

bool X11Probe::focusedBefore(quint32 sentinel, QList<quint32> *before, int timeoutMs)
{
    // The sentinel's activation is queued behind whatever focus requests came earlier, so its
    // FocusIn closes the record.
    activate(sentinel);
    QDeadlineTimer deadline(timeoutMs);
    for (;;) {
        pumpEvents();
        const qsizetype at = m_focused.indexOf(sentinel);
        if (at >= 0) {
            *before = m_focused.first(at);
            m_focused.clear();
            return true;
        }
        if (deadline.hasExpired()) {
            *before = std::exchange(m_focused, {});
            return false;
        }
        QThread::msleep(10); // polling the server for the event, not waiting out a time
    }
}

void X11Probe::sendDelete(quint32 window)
{
    xcb_client_message_event_t event;
    std::memset(&event, 0, sizeof event);
    event.response_type = XCB_CLIENT_MESSAGE;
    event.format = 32;
    event.window = window;
    event.type = atom("WM_PROTOCOLS");
    event.data.data32[0] = atom("WM_DELETE_WINDOW");
    event.data.data32[1] = XCB_CURRENT_TIME;
    // An empty event mask delivers the message to the client that created the window, which is the
    // client that handles WM_DELETE_WINDOW.
    xcb_send_event(m_connection, 0, window, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char *>(&event));
    xcb_flush(m_connection);
}

void X11Probe::pumpEvents()
{
    // A round trip first, so that every event the server has sent so far is here.
    Reply<xcb_get_input_focus_reply_t> sync(
        xcb_get_input_focus_reply(m_connection, xcb_get_input_focus(m_connection), nullptr));
    while (xcb_generic_event_t *event = xcb_poll_for_event(m_connection)) {
        // The high bit marks events sent by clients, so it is masked off to match the event type
        // either way.
        switch (event->response_type & 0x7f) {
        case XCB_FOCUS_IN: {
            const auto *in = reinterpret_cast<xcb_focus_in_event_t *>(event);
            // Pointer and inferior details and grab or ungrab modes are skipped, and so is a
            // repeat of the last window. Example: FocusIn A, A, B is recorded as [A, B].
            if (in->detail != XCB_NOTIFY_DETAIL_POINTER && in->detail != XCB_NOTIFY_DETAIL_INFERIOR
                && in->mode != XCB_NOTIFY_MODE_GRAB && in->mode != XCB_NOTIFY_MODE_UNGRAB
                && (m_focused.isEmpty() || m_focused.last() != in->event))
                m_focused << in->event;
            break;
        }
        default:
            break;
        }
        std::free(event);
    }
}

} // namespace tavrin::test
