/*
 * Runs a thread with its own X connection that watches the root window's children, recording each
 * one's titles and map state in m_windows and each first map in m_firstMaps. The constructor
 * blocks until the thread has tried to select on the root. Query methods read the shared records
 * under m_mutex from other threads. The destructor sets m_stop and joins the thread.
 */
#include "title_recorder.h"

#include <QMutexLocker>
#include <QSemaphore>

#include <xcb/xcb.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <poll.h>

namespace tavrin::test {

namespace {

// _NET_WM_NAME, or WM_NAME for a window that has none (plain Xlib programs, such as a splash).
QString readTitle(xcb_connection_t *c, xcb_window_t window, xcb_atom_t netWmName)
{
    // Both requests go out before either reply is read, so the two share one round trip; the
    // length of 1 << 24 four-byte units covers any real title.
    const auto netCookie = xcb_get_property(c, 0, window, netWmName, XCB_ATOM_ANY, 0, 1u << 24);
    const auto nameCookie = xcb_get_property(c, 0, window, XCB_ATOM_WM_NAME, XCB_ATOM_ANY, 0, 1u << 24);
    xcb_get_property_reply_t *reply = xcb_get_property_reply(c, netCookie, nullptr);
    xcb_get_property_reply_t *plain = xcb_get_property_reply(c, nameCookie, nullptr);
    QString title;
    // An empty _NET_WM_NAME falls back to WM_NAME, which is decoded as Latin-1 whatever its
    // property type is.
    if (reply && reply->format == 8 && xcb_get_property_value_length(reply) > 0)
        title = QString::fromUtf8(static_cast<const char *>(xcb_get_property_value(reply)),
                                  xcb_get_property_value_length(reply));
    else if (plain && plain->format == 8)
        title = QString::fromLatin1(static_cast<const char *>(xcb_get_property_value(plain)),
                                    xcb_get_property_value_length(plain));
    std::free(reply);
    std::free(plain);
    return title;
}

QByteArray readClass(xcb_connection_t *c, xcb_window_t window)
{
    xcb_get_property_reply_t *reply = xcb_get_property_reply(
        c, xcb_get_property(c, 0, window, XCB_ATOM_WM_CLASS, XCB_ATOM_STRING, 0, 1024), nullptr);
    QByteArray value;
    if (reply && reply->format == 8)
        value = QByteArray(static_cast<const char *>(xcb_get_property_value(reply)), xcb_get_property_value_length(reply));
    std::free(reply);
    // WM_CLASS holds "instance\0class\0", so the split yields instance, class and an empty tail.
    // For "libreoffice\0libreoffice-writer\0" this returns "libreoffice-writer". A missing
    // property gives an empty array.
    return value.split('\0').value(1); // instance, class
}

} // namespace

TitleRecorder::TitleRecorder()
{
    // The watch is in place once the constructor returns.
    start();
    // run releases the semaphore whether or not the root watch succeeded, so construction cannot
    // hang on a failed connection.
    m_watching.acquire();
}

TitleRecorder::~TitleRecorder()
{
    m_stop = true;
    // The loop checks m_stop after each poll of at most 50 ms, so the join waits roughly that long
    // plus any queued events.
    wait();
}

bool TitleRecorder::wasShown(const QString &title) const
{
    return anyTitled(title, &Window::everMapped);
}

bool TitleRecorder::isShown(const QString &title) const
{
    return anyTitled(title, &Window::mapped);
}

QList<TitleRecorder::FirstMap> TitleRecorder::firstMaps() const
{
    QMutexLocker lock(&m_mutex);
    return m_firstMaps;
}

// Matches on any title the window has ever had, not only its current one, combined with the flag
// that the member pointer picks.
bool TitleRecorder::anyTitled(const QString &title, bool Window::*state) const
{
    QMutexLocker lock(&m_mutex);
    return std::any_of(m_windows.cbegin(), m_windows.cend(),
                       [&](const Window &window) { return window.*state && window.titles.contains(title); });
}

void TitleRecorder::run()
{
    int screenNumber = 0;
    xcb_connection_t *c = xcb_connect(nullptr, &screenNumber);
    xcb_atom_t netWmName = XCB_ATOM_NONE;
    if (!xcb_connection_has_error(c)) {
        xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(c));
        // Steps to the screen the display name chose, stopping at the last screen if the number is
        // out of range.
        for (int i = 0; i < screenNumber && screens.rem > 1; ++i)
            xcb_screen_next(&screens);
        const char name[] = "_NET_WM_NAME";
        xcb_intern_atom_reply_t *atom =
            xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, sizeof name - 1, name), nullptr);
        netWmName = atom ? atom->atom : xcb_atom_t(XCB_ATOM_NONE);
        std::free(atom);
        const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        // A checked request, so m_valid records whether the root selection took; without it no
        // create events arrive and the loop never runs.
        xcb_void_cookie_t watch = xcb_change_window_attributes_checked(c, screens.data->root, XCB_CW_EVENT_MASK, &mask);
        xcb_generic_error_t *error = xcb_request_check(c, watch);
        m_valid = error == nullptr;
        std::free(error);
    }
    m_watching.release();

    while (m_valid && !m_stop) {
        pollfd descriptor{xcb_get_file_descriptor(c), POLLIN, 0};
        ::poll(&descriptor, 1, 50);
        while (xcb_generic_event_t *event = xcb_poll_for_event(c)) {
            xcb_window_t window = XCB_WINDOW_NONE;
            QString title;
            enum { Unchanged, Mapped, Unmapped } mapping = Unchanged;
            switch (event->response_type & 0x7f) {
            case XCB_CREATE_NOTIFY: {
                // Watch the new window, then read its title and whether it is mapped: what happened
                // before the watch is read now, what happens after it arrives as events.
                window = reinterpret_cast<xcb_create_notify_event_t *>(event)->window;
                const uint32_t mask = XCB_EVENT_MASK_PROPERTY_CHANGE | XCB_EVENT_MASK_STRUCTURE_NOTIFY;
                // MapNotify may now arrive both through the root and through the window itself;
                // the everMapped check keeps a second copy out of m_firstMaps.
                xcb_change_window_attributes(c, window, XCB_CW_EVENT_MASK, &mask);
                title = readTitle(c, window, netWmName);
                xcb_get_window_attributes_reply_t *attributes =
                    xcb_get_window_attributes_reply(c, xcb_get_window_attributes(c, window), nullptr);
                // Viewable and Unviewable both count as mapped.
                if (attributes && attributes->map_state != XCB_MAP_STATE_UNMAPPED)
                    mapping = Mapped;
                std::free(attributes);
                break;
            }
            case XCB_PROPERTY_NOTIFY: {
                const auto *changed = reinterpret_cast<xcb_property_notify_event_t *>(event);
                if ((changed->atom == netWmName || changed->atom == XCB_ATOM_WM_NAME)
                    && changed->state == XCB_PROPERTY_NEW_VALUE) {
                    window = changed->window;
                    title = readTitle(c, window, netWmName);
                }
                break;
            }
            case XCB_MAP_NOTIFY:
                window = reinterpret_cast<xcb_map_notify_event_t *>(event)->window;
                mapping = Mapped;
                break;
            case XCB_UNMAP_NOTIFY:
                window = reinterpret_cast<xcb_unmap_notify_event_t *>(event)->window;
                mapping = Unmapped;
                break;
            // A destroyed window keeps its record, only marked unmapped, so wasShown still finds
            // it.
            case XCB_DESTROY_NOTIFY:
                window = reinterpret_cast<xcb_destroy_notify_event_t *>(event)->window;
                mapping = Unmapped;
                break;
            default:
                break;
            }
            std::free(event);
            if (window == XCB_WINDOW_NONE || (title.isEmpty() && mapping == Unchanged))
                continue;
            QByteArray className;
            if (mapping == Mapped) {
                QMutexLocker lock(&m_mutex);
                // WM_CLASS is read only before the first recorded map, and the lock is dropped
                // across that round trip so queries are not blocked; value() yields a default
                // record for an unknown window.
                if (!m_windows.value(window).everMapped) {
                    lock.unlock();
                    className = readClass(c, window);
                }
            }
            QMutexLocker lock(&m_mutex);
            Window &record = m_windows[window];
            if (!title.isEmpty()) {
                record.titles << title;
                record.title = title;
            }
            if (mapping != Unchanged)
                record.mapped = mapping == Mapped;
            // The first map is logged with the title known at that moment, which is empty if no
            // title has been seen yet.
            if (record.mapped && !record.everMapped)
                m_firstMaps.append({window, record.title, className});
            record.everMapped = record.everMapped || record.mapped;
        }
        // A broken connection, such as the server going away, ends the thread.
        if (xcb_connection_has_error(c))
            break;
    }
    xcb_disconnect(c);
}

} // namespace tavrin::test
