#include "window_events.h"

#include <QSocketNotifier>
#include <QTimer>

#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>
#include <unordered_set>

// X11: a connection of our own listens to the root window (new windows, the window manager's
// client list) and to every client window's title properties.
namespace tavrin::platform {

namespace {

xcb_atom_t intern(xcb_connection_t *c, const char *name)
{
    xcb_intern_atom_reply_t *reply =
        xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, static_cast<uint16_t>(std::strlen(name)), name), nullptr);
    const xcb_atom_t atom = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    std::free(reply);
    return atom;
}

} // namespace

class WindowEventsPrivate
{
public:
    xcb_connection_t *connection = nullptr;
    xcb_window_t root = XCB_WINDOW_NONE;
    xcb_atom_t clientList = XCB_ATOM_NONE;
    xcb_atom_t netWmName = XCB_ATOM_NONE;
    xcb_atom_t wmState = XCB_ATOM_NONE; // a window the window manager has just shown (or iconified)
    std::unordered_set<xcb_window_t> watched;

    // Title changes of `window` reach us from now on; a window gone meanwhile costs an ignored error.
    void watch(xcb_window_t window)
    {
        if (window == XCB_WINDOW_NONE || !watched.insert(window).second)
            return;
        const uint32_t mask = XCB_EVENT_MASK_PROPERTY_CHANGE | XCB_EVENT_MASK_STRUCTURE_NOTIFY;
        xcb_change_window_attributes(connection, window, XCB_CW_EVENT_MASK, &mask);
    }

    // Every client the window manager lists, and without one every child of the root.
    void watchClients()
    {
        const auto listCookie = xcb_get_property(connection, 0, root, clientList, XCB_ATOM_WINDOW, 0, 1u << 16);
        const auto treeCookie = xcb_query_tree(connection, root);
        if (xcb_get_property_reply_t *list = xcb_get_property_reply(connection, listCookie, nullptr)) {
            const auto *ids = static_cast<const xcb_window_t *>(xcb_get_property_value(list));
            for (int i = 0; i < xcb_get_property_value_length(list) / 4; ++i)
                watch(ids[i]);
            std::free(list);
        }
        if (xcb_query_tree_reply_t *tree = xcb_query_tree_reply(connection, treeCookie, nullptr)) {
            const xcb_window_t *children = xcb_query_tree_children(tree);
            for (int i = 0; i < xcb_query_tree_children_length(tree); ++i)
                watch(children[i]);
            std::free(tree);
        }
        xcb_flush(connection);
    }

    // Reads what has arrived; true when any of it matters to the sweep.
    bool drain()
    {
        bool changed = false;
        bool clientsChanged = false;
        while (xcb_generic_event_t *event = xcb_poll_for_event(connection)) {
            switch (event->response_type & 0x7f) {
            case XCB_PROPERTY_NOTIFY: {
                const auto *property = reinterpret_cast<xcb_property_notify_event_t *>(event);
                if (property->window == root && property->atom == clientList) {
                    clientsChanged = changed = true;
                } else if (property->atom == XCB_ATOM_WM_NAME || property->atom == netWmName
                           || property->atom == wmState) {
                    changed = true;
                }
                break;
            }
            case XCB_MAP_NOTIFY: {
                const auto *map = reinterpret_cast<xcb_map_notify_event_t *>(event);
                watch(map->window);
                changed = true;
                break;
            }
            case XCB_DESTROY_NOTIFY:
                watched.erase(reinterpret_cast<xcb_destroy_notify_event_t *>(event)->window);
                break;
            default:
                break;
            }
            std::free(event);
        }
        if (clientsChanged)
            watchClients();
        xcb_flush(connection);
        return changed;
    }
};

WindowEvents::WindowEvents(QObject *parent)
    : QObject(parent)
    , d(new WindowEventsPrivate)
{
    if (qEnvironmentVariableIsEmpty("DISPLAY"))
        return;
    int screenNumber = 0;
    xcb_connection_t *connection = xcb_connect(nullptr, &screenNumber);
    if (xcb_connection_has_error(connection)) {
        xcb_disconnect(connection);
        return;
    }
    d->connection = connection;
    xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(connection));
    for (int i = 0; i < screenNumber && screens.rem > 1; ++i)
        xcb_screen_next(&screens);
    d->root = screens.data->root;
    d->clientList = intern(connection, "_NET_CLIENT_LIST");
    d->netWmName = intern(connection, "_NET_WM_NAME");
    d->wmState = intern(connection, "WM_STATE");
    const uint32_t rootMask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_PROPERTY_CHANGE;
    xcb_change_window_attributes(connection, d->root, XCB_CW_EVENT_MASK, &rootMask);
    d->watchClients();

    // One signal per burst: the sweep runs once after the events that arrived together.
    auto *notifier = new QSocketNotifier(xcb_get_file_descriptor(connection), QSocketNotifier::Read, this);
    connect(notifier, &QSocketNotifier::activated, this, [this] {
        if (d->drain())
            emit windowsChanged();
    });
}

WindowEvents::~WindowEvents()
{
    if (d->connection)
        xcb_disconnect(d->connection);
    delete d;
}

bool WindowEvents::replacesTimer() const
{
    return d->connection != nullptr;
}

} // namespace tavrin::platform
