/*
 * Carries out the title sweep on X11 through xcb. sweepTopWindows attaches a process-wide
 * XConnection and runs one short-lived Pass over it. The pass lists the top-level clients: the
 * window manager's _NET_CLIENT_LIST, or the root's children and the client inside each frame. It
 * reads each client's state, titles, class, process id and raised mark in one batch, then hands
 * one TopWindow per client to the decider. Retitles and raises are sent as they are decided, and
 * closes are collected and sent last. Per-process answers about the engine program and the suite
 * profile are cached for that one pass only.
 */
#include "top_windows.h"

#include <QByteArray>
#include <QFile>
#include <QGuiApplication>
#include <QString>
#include <QtGui/qguiapplication_platform.h>

#include <xcb/xcb.h>

#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

// The X11 window source. A pass sends every request of a stage before it waits for the first
// reply, so it costs a fixed number of round trips however many windows the desktop has.
namespace tavrin::platform {

namespace {

// Indexes both kAtomNames and XConnection's atom table; AtomCount must stay last, as it sizes both
// arrays.
enum Atom { NetClientList, NetWmName, Utf8String, WmState, WmProtocols, WmDeleteWindow, NetCloseWindow,
            NetActiveWindow, CompoundText, NetWmPid, RaisedMark, AtomCount };
// The names must follow the Atom enumerators' order. Each is interned when a connection is
// adopted, and a request that brings no reply leaves XCB_ATOM_NONE in its place.
constexpr const char *kAtomNames[AtomCount] = {
    "_NET_CLIENT_LIST", "_NET_WM_NAME",      "UTF8_STRING",        "WM_STATE",      "WM_PROTOCOLS",
    "WM_DELETE_WINDOW", "_NET_CLOSE_WINDOW", "_NET_ACTIVE_WINDOW", "COMPOUND_TEXT", "_NET_WM_PID",
    "_TAVRIN_RAISED_ONCE",
};

// Property reads ask for this many 32-bit units: far beyond any real title, so titles are read whole.
constexpr uint32_t kWholeProperty = 1u << 24;

// Only Normal and Iconic count as visible; any other WM_STATE value, such as Withdrawn, counts as
// hidden.
constexpr uint32_t kWmStateNormal = 1;
constexpr uint32_t kWmStateIconic = 3;
constexpr uint32_t kSourcePager = 2; // EWMH source indication: a pager or similar tool acting for the user

// xcb hands out replies as malloc'ed blocks that the caller frees, so Reply releases them with
// std::free.
struct FreeDeleter
{
    void operator()(void *p) const { std::free(p); }
};
template<typename T>
using Reply = std::unique_ptr<T, FreeDeleter>;

// Blocks until the reply to this request arrives; a failed request or a broken connection gives a
// null Reply.
Reply<xcb_get_property_reply_t> propertyReply(xcb_connection_t *c, xcb_get_property_cookie_t cookie)
{
    return Reply<xcb_get_property_reply_t>(xcb_get_property_reply(c, cookie, nullptr));
}

// Reads from offset 0 without deleting the property. With a specific type, a property of another
// type comes back with its actual type and no value, which is why callers check reply->type.
xcb_get_property_cookie_t askProperty(xcb_connection_t *c, xcb_window_t window, xcb_atom_t property,
                                      xcb_atom_t type = XCB_ATOM_ANY)
{
    return xcb_get_property(c, 0, window, property, type, 0, kWholeProperty);
}

// COMPOUND_TEXT as window programs write it: ASCII and Latin-1 with UTF-8 segments. Any other
// character set gives no result, and the window keeps a title we could not read faithfully.
bool decodeCompoundText(const char *data, int size, QString *out)
{
    // Walks the bytes once. ESC % G opens a UTF-8 segment and ESC % @ closes it; ESC ( B and ESC -
    // A keep the default ASCII/Latin-1 sets. Bytes outside a segment map one-to-one to Latin-1
    // code points. Example: "Caf", ESC % G, 0xC3 0xA9, ESC % @ gives "Café".
    bool inUtf8 = false;
    QByteArray utf8Run;
    for (int i = 0; i < size; ++i) {
        const auto byte = static_cast<unsigned char>(data[i]);
        if (byte == 0x1b) {
            // An escape needs two more bytes, and one cut short at the end rejects the whole
            // title.
            if (i + 2 >= size)
                return false;
            const char a = data[i + 1], b = data[i + 2];
            // Skips the two designator bytes; the loop's ++i then moves past the last of them.
            i += 2;
            if (a == '%' && b == 'G') {
                inUtf8 = true;
            } else if (a == '%' && b == '@') {
                *out += QString::fromUtf8(utf8Run);
                utf8Run.clear();
                inUtf8 = false;
            } else if (!((a == '(' && b == 'B') || (a == '-' && b == 'A'))) {
                return false;
            }
            continue;
        }
        // Inside a UTF-8 segment bytes are only collected; they are converted when the segment or
        // the text ends.
        if (inUtf8)
            utf8Run += static_cast<char>(byte);
        else if (byte == 0x9b)
            return false; // direction control: not a plain left-to-right title
        else
            *out += QChar(byte); // ASCII left half, Latin-1 right half
    }
    *out += QString::fromUtf8(utf8Run);
    // Text that ends inside a UTF-8 segment without ESC % @ is still accepted, its run converted
    // just before.
    return true;
}

// The connection the sweep talks through: the application's own X connection when Qt runs on
// xcb, otherwise one of our own, opened on first use and kept.
class XConnection
{
public:
    XConnection() = default;
    // Not copyable: drop() disconnects an owned connection, and two copies would disconnect it
    // twice.
    XConnection(const XConnection &) = delete;
    XConnection &operator=(const XConnection &) = delete;
    // Disconnects only a connection opened here; Qt's own connection is left to Qt.
    ~XConnection() { drop(); }

    // Picks the connection for this pass and reports whether it is usable. Qt's xcb connection
    // wins whenever the application has one, and a change of Qt connection re-adopts, so root and
    // atoms are re-read. Without Qt on xcb, an earlier connection of our own is reused while it
    // has no error; otherwise a new one is opened.
    bool attach()
    {
        xcb_connection_t *qtConnection = nullptr;
        // Gives null with no application, with a bare QCoreApplication, or when Qt runs on a
        // platform other than xcb.
        if (auto *app = qobject_cast<QGuiApplication *>(QCoreApplication::instance())) {
            if (auto *x11 = app->nativeInterface<QNativeInterface::QX11Application>())
                qtConnection = x11->connection();
        }
        if (qtConnection) {
            if (qtConnection != m_connection) {
                drop();
                adopt(qtConnection, false);
            }
            // An error on Qt's connection makes the sweep report false; no connection of our own
            // is opened in its place.
            return !xcb_connection_has_error(m_connection);
        }
        if (m_connection && m_owned && !xcb_connection_has_error(m_connection))
            return true;
        // Reached with no connection, a broken connection of our own, or Qt's earlier one. drop()
        // closes only the one of our own.
        drop();
        // Without DISPLAY there is no X server to reach, and sweepTopWindows returns false.
        if (qEnvironmentVariableIsEmpty("DISPLAY"))
            return false;
        xcb_connection_t *own = xcb_connect(nullptr, nullptr);
        // xcb_connect returns a connection object even when it fails, and that object must still
        // be freed with xcb_disconnect.
        if (xcb_connection_has_error(own)) {
            xcb_disconnect(own);
            return false;
        }
        adopt(own, true);
        return true;
    }

    xcb_connection_t *connection() const { return m_connection; }
    xcb_window_t root() const { return m_root; }
    xcb_atom_t atom(Atom which) const { return m_atoms[which]; }

private:
    // Records the connection, then finds its root and atoms. The screen comes from DISPLAY's
    // screen number (":0.1" gives screen 1); the first screen is used when DISPLAY does not parse,
    // and the walk stops at the server's last screen.
    void adopt(xcb_connection_t *connection, bool owned)
    {
        m_connection = connection;
        m_owned = owned;
        char *host = nullptr;
        int display = 0;
        int screenNumber = 0;
        if (!xcb_parse_display(nullptr, &host, &display, &screenNumber))
            screenNumber = 0;
        std::free(host);
        xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(connection));
        for (int i = 0; i < screenNumber && screens.rem > 1; ++i)
            xcb_screen_next(&screens);
        m_root = screens.data->root;

        // Every intern request goes out before the first reply is awaited: one round trip for all
        // AtomCount atoms instead of one each.
        xcb_intern_atom_cookie_t cookies[AtomCount];
        for (int i = 0; i < AtomCount; ++i)
            cookies[i] = xcb_intern_atom(connection, 0, static_cast<uint16_t>(std::strlen(kAtomNames[i])), kAtomNames[i]);
        for (int i = 0; i < AtomCount; ++i) {
            Reply<xcb_intern_atom_reply_t> reply(xcb_intern_atom_reply(connection, cookies[i], nullptr));
            m_atoms[i] = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
        }
    }

    void drop()
    {
        if (m_connection && m_owned)
            xcb_disconnect(m_connection);
        m_connection = nullptr;
        m_owned = false;
    }

    xcb_connection_t *m_connection = nullptr;
    // True only for a connection opened here with xcb_connect, and it decides whether drop()
    // disconnects.
    bool m_owned = false;
    xcb_window_t m_root = XCB_WINDOW_NONE;
    // Indexed by Atom and filled by adopt.
    xcb_atom_t m_atoms[AtomCount] = {};
};

// One client window of the desktop and what the pass has read about it.
struct Client
{
    xcb_window_t window = XCB_WINDOW_NONE;
    TopWindow seen;
};

// One sweep over one connection: built, run once and discarded, so m_managed and the per-process
// caches last a single pass.
class Pass
{
public:
    // Converts the profile argument to UTF-8 once, since /proc/<pid>/cmdline holds arguments as
    // bytes; an empty argument makes no window the suite's.
    Pass(const XConnection &x, const std::u16string &suiteProfileArgument)
        : m_x(x)
        , m_c(x.connection())
        , m_suiteProfileArgument(QString::fromStdU16String(suiteProfileArgument).toUtf8())
    {
    }

    // Works in three stages: list the windows, read them in a batch, then decide and act. A window
    // asked to close gets no retitle or raise, even if its action also asks for them. Closes go
    // out after every other action.
    void run(const WindowDecider &decide)
    {
        const std::vector<xcb_window_t> windows = topLevelWindows();
        std::vector<Client> clients = readClients(windows);

        std::vector<xcb_window_t> toClose;
        for (Client &client : clients) {
            const WindowAction action = decide(client.seen);
            if (action.close) {
                toClose.push_back(client.window);
                continue;
            }
            if (action.newTitle)
                setTitle(client.window, QString::fromStdU16String(*action.newTitle));
            if (action.raise)
                raise(client.window);
        }
        close(toClose);
        // A round trip: the pass ends once the server has carried out its requests, so whatever
        // reads the windows next (another client, the next pass) sees the new titles.
        Reply<xcb_get_input_focus_reply_t> sync(xcb_get_input_focus_reply(m_c, xcb_get_input_focus(m_c), nullptr));
    }

private:
    // The window manager's client list, or without one the root's children (and, below a frame,
    // the child that carries WM_STATE).
    std::vector<xcb_window_t> topLevelWindows()
    {
        // Both requests go out before either reply is awaited, so the fallback tree costs no extra
        // round trip; when the client list is used, the tree reply is discarded.
        const auto listCookie = askProperty(m_c, m_x.root(), m_x.atom(NetClientList), XCB_ATOM_WINDOW);
        const auto treeCookie = xcb_query_tree(m_c, m_x.root());
        const auto list = propertyReply(m_c, listCookie);
        // A client list of another type or format means no EWMH window manager. m_managed then
        // makes raise act on the window itself instead of asking a manager.
        if (list && list->type == XCB_ATOM_WINDOW && list->format == 32) {
            xcb_discard_reply(m_c, treeCookie.sequence);
            m_managed = true;
            const auto *ids = static_cast<const xcb_window_t *>(xcb_get_property_value(list.get()));
            // The value length is in bytes; at format 32, dividing by 4 gives the window count.
            return unique(std::vector<xcb_window_t>(ids, ids + xcb_get_property_value_length(list.get()) / 4));
        }
        m_managed = false;
        Reply<xcb_query_tree_reply_t> tree(xcb_query_tree_reply(m_c, treeCookie, nullptr));
        if (!tree)
            return {};
        const xcb_window_t *children = xcb_query_tree_children(tree.get());
        const std::vector<xcb_window_t> rootChildren(children, children + xcb_query_tree_children_length(tree.get()));

        // Which root children are clients themselves, which are frames around one.
        std::vector<xcb_get_window_attributes_cookie_t> attributeCookies;
        // Two requests per root child, attributes and a two-unit WM_STATE read, all sent before
        // the first reply is awaited.
        std::vector<xcb_get_property_cookie_t> stateCookies;
        for (const xcb_window_t child : rootChildren) {
            attributeCookies.push_back(xcb_get_window_attributes(m_c, child));
            stateCookies.push_back(xcb_get_property(m_c, 0, child, m_x.atom(WmState), m_x.atom(WmState), 0, 2));
        }
        std::vector<xcb_window_t> result;
        std::vector<xcb_window_t> framed; // viewable, no WM_STATE: a client or a frame around one
        for (std::size_t i = 0; i < rootChildren.size(); ++i) {
            Reply<xcb_get_window_attributes_reply_t> attributes(
                xcb_get_window_attributes_reply(m_c, attributeCookies[i], nullptr));
            const auto state = propertyReply(m_c, stateCookies[i]);
            // Override-redirect and input-only windows are never taken as clients.
            if (!attributes || attributes->override_redirect || attributes->_class == XCB_WINDOW_CLASS_INPUT_ONLY)
                continue;
            // A root child with WM_STATE is a client itself, and so is one that is not viewable. A
            // viewable child without WM_STATE may be a frame, and its children are searched.
            if ((state && state->type == m_x.atom(WmState)) || attributes->map_state != XCB_MAP_STATE_VIEWABLE)
                result.push_back(rootChildren[i]);
            else
                framed.push_back(rootChildren[i]);
        }

        // The children of every frame are asked for together, then the WM_STATE of every such
        // child: two more round trips, however many frames there are.
        std::vector<xcb_query_tree_cookie_t> subtreeCookies;
        for (const xcb_window_t frame : framed)
            subtreeCookies.push_back(xcb_query_tree(m_c, frame));
        std::vector<std::vector<xcb_window_t>> inner(framed.size());
        for (std::size_t i = 0; i < framed.size(); ++i) {
            Reply<xcb_query_tree_reply_t> subtree(xcb_query_tree_reply(m_c, subtreeCookies[i], nullptr));
            if (subtree) {
                const xcb_window_t *ids = xcb_query_tree_children(subtree.get());
                inner[i].assign(ids, ids + xcb_query_tree_children_length(subtree.get()));
            }
        }
        std::vector<std::vector<xcb_get_property_cookie_t>> innerStateCookies(framed.size());
        for (std::size_t i = 0; i < framed.size(); ++i) {
            for (const xcb_window_t child : inner[i])
                innerStateCookies[i].push_back(
                    xcb_get_property(m_c, 0, child, m_x.atom(WmState), m_x.atom(WmState), 0, 2));
        }
        // The first child with WM_STATE stands for the frame, and the frame itself is kept when
        // none has it. Example: frame F with children A (no WM_STATE) and B (WM_STATE) yields B.
        // The loop still reads every reply, so none is left waiting on the connection.
        for (std::size_t i = 0; i < framed.size(); ++i) {
            xcb_window_t client = framed[i];
            for (std::size_t j = 0; j < inner[i].size(); ++j) {
                const auto state = propertyReply(m_c, innerStateCookies[i][j]);
                if (state && state->type == m_x.atom(WmState) && client == framed[i])
                    client = inner[i][j];
            }
            result.push_back(client);
        }
        return unique(std::move(result));
    }

    // Keeps the first occurrence of each id, in order, and drops XCB_WINDOW_NONE, so no window is
    // decided on twice. Example: {5, 0, 7, 5} gives {5, 7}.
    static std::vector<xcb_window_t> unique(std::vector<xcb_window_t> windows)
    {
        std::unordered_set<xcb_window_t> seen;
        std::vector<xcb_window_t> result;
        for (const xcb_window_t window : windows) {
            if (window != XCB_WINDOW_NONE && seen.insert(window).second)
                result.push_back(window);
        }
        return result;
    }

    // Sends seven requests per window, then reads them in the same order: one round trip for the
    // whole list. All of a window's replies are collected before it may be skipped, so a vanished
    // window leaves no reply unread.
    std::vector<Client> readClients(const std::vector<xcb_window_t> &windows)
    {
        struct Cookies
        {
            xcb_get_window_attributes_cookie_t attributes;
            xcb_get_property_cookie_t state, netName, name, windowClass, pid, mark;
        };
        std::vector<Cookies> cookies;
        cookies.reserve(windows.size());
        for (const xcb_window_t window : windows) {
            // _NET_WM_PID and the raised mark are asked for as one 32-bit CARDINAL and WM_CLASS as
            // STRING. The titles are asked for with any type; readTitle decides later which types
            // it accepts.
            cookies.push_back({xcb_get_window_attributes(m_c, window),
                               xcb_get_property(m_c, 0, window, m_x.atom(WmState), m_x.atom(WmState), 0, 2),
                               askProperty(m_c, window, m_x.atom(NetWmName)), askProperty(m_c, window, XCB_ATOM_WM_NAME),
                               askProperty(m_c, window, XCB_ATOM_WM_CLASS, XCB_ATOM_STRING),
                               xcb_get_property(m_c, 0, window, m_x.atom(NetWmPid), XCB_ATOM_CARDINAL, 0, 1),
                               xcb_get_property(m_c, 0, window, m_x.atom(RaisedMark), XCB_ATOM_CARDINAL, 0, 1)});
        }

        std::vector<Client> clients;
        clients.reserve(windows.size());
        for (std::size_t i = 0; i < windows.size(); ++i) {
            Reply<xcb_get_window_attributes_reply_t> attributes(
                xcb_get_window_attributes_reply(m_c, cookies[i].attributes, nullptr));
            const auto state = propertyReply(m_c, cookies[i].state);
            const auto netName = propertyReply(m_c, cookies[i].netName);
            const auto name = propertyReply(m_c, cookies[i].name);
            const auto windowClass = propertyReply(m_c, cookies[i].windowClass);
            const auto pid = propertyReply(m_c, cookies[i].pid);
            const auto mark = propertyReply(m_c, cookies[i].mark);
            // No attributes means the window is gone since it was listed, or the request failed.
            // It gets no TopWindow and so no decision.
            if (!attributes)
                continue; // gone since it was listed

            Client client;
            client.window = windows[i];
            client.seen.handle = windows[i];
            // WM_STATE decides visibility when it is set; a window without it counts as visible
            // while it is mapped and viewable.
            if (state && state->type == m_x.atom(WmState) && xcb_get_property_value_length(state.get()) >= 4) {
                const uint32_t value = *static_cast<const uint32_t *>(xcb_get_property_value(state.get()));
                client.seen.visible = value == kWmStateNormal || value == kWmStateIconic;
            } else {
                client.seen.visible = attributes->map_state == XCB_MAP_STATE_VIEWABLE;
            }
            // Hidden windows keep an empty title and all flags false, and no /proc lookups are
            // made for them.
            if (client.seen.visible) {
                const QString title = readTitle(netName.get(), name.get());
                client.seen.title = title.toStdU16String();
                // The start centre is recognised by a bare product-name title together with its
                // window class. The check is independent of engineOwned.
                client.seen.engineStartCentre = (title == QLatin1String("LibreOffice") || title == QLatin1String("Tavrin"))
                                                && isStartCentre(windowClass.get());
                client.seen.engineOwned = isEngineWindow(pid.get(), windowClass.get());
                // The command line is read only for windows already found to be the engine's.
                client.seen.suiteProfile = client.seen.engineOwned && onSuiteProfile(pid.get());
                // Any 32-bit CARDINAL value counts as the mark, whatever number it holds.
                client.seen.raisedMark = mark && mark->type == XCB_ATOM_CARDINAL && mark->format == 32
                                         && xcb_get_property_value_length(mark.get()) >= 4;
            }
            clients.push_back(std::move(client));
        }
        return clients;
    }

    // _NET_WM_NAME in UTF-8, else WM_NAME; an empty string when neither can be read whole.
    QString readTitle(const xcb_get_property_reply_t *netName, const xcb_get_property_reply_t *name) const
    {
        // _NET_WM_NAME counts only as 8-bit UTF8_STRING. A nonzero bytes_after means the value did
        // not fit the request, and the title is returned empty rather than cut, without trying
        // WM_NAME. An empty _NET_WM_NAME falls through to WM_NAME.
        if (netName && netName->format == 8 && netName->type == m_x.atom(Utf8String)) {
            if (netName->bytes_after != 0)
                return {};
            const int size = xcb_get_property_value_length(netName);
            if (size > 0)
                return QString::fromUtf8(static_cast<const char *>(xcb_get_property_value(netName)), size);
        }
        // WM_NAME is read as STRING (Latin-1), UTF8_STRING or COMPOUND_TEXT. Any other type, a cut
        // value or a failed decode gives an empty title.
        if (!name || name->format != 8 || name->bytes_after != 0)
            return {};
        const auto *data = static_cast<const char *>(xcb_get_property_value(name));
        const int size = xcb_get_property_value_length(name);
        if (name->type == XCB_ATOM_STRING)
            return QString::fromLatin1(data, size);
        if (name->type == m_x.atom(Utf8String))
            return QString::fromUtf8(data, size);
        QString decoded;
        if (name->type == m_x.atom(CompoundText) && decodeCompoundText(data, size, &decoded))
            return decoded;
        return {};
    }

    // WM_CLASS holds instance and class as NUL-terminated strings. Splitting at NUL also yields a
    // trailing empty part, which matches none of the names looked for.
    static QList<QByteArray> classParts(const xcb_get_property_reply_t *windowClass)
    {
        if (!windowClass || windowClass->format != 8)
            return {};
        const QByteArray value(static_cast<const char *>(xcb_get_property_value(windowClass)),
                               xcb_get_property_value_length(windowClass));
        return value.split('\0'); // instance, class
    }

    // Debian's engine titles its start centre just with the product name ("LibreOffice", or "Tavrin"
    // on the suite's profile); its window class names it.
    static bool isStartCentre(const xcb_get_property_reply_t *windowClass)
    {
        const QList<QByteArray> parts = classParts(windowClass);
        // Matches either part exactly, instance or class.
        return parts.contains("libreoffice-startcenter") || parts.contains("tavrin-startcenter");
    }

    // A usable _NET_WM_PID is a 32-bit CARDINAL holding at least one value.
    static bool hasPid(const xcb_get_property_reply_t *pid)
    {
        return pid && pid->type == XCB_ATOM_CARDINAL && pid->format == 32 && xcb_get_property_value_length(pid) >= 4;
    }

    // A window that names no process cannot show which profile its engine runs on: it is not ours.
    bool onSuiteProfile(const xcb_get_property_reply_t *pid)
    {
        // Answers are cached per pid for the pass. The profile argument must equal one whole
        // NUL-separated argument of /proc/<pid>/cmdline. A process whose cmdline cannot be opened
        // counts as not the suite's.
        if (m_suiteProfileArgument.isEmpty() || !hasPid(pid))
            return false;
        const uint32_t id = *static_cast<const uint32_t *>(xcb_get_property_value(pid));
        const auto known = m_suiteProcesses.find(id);
        if (known != m_suiteProcesses.end())
            return known->second;
        QFile cmdline(QStringLiteral("/proc/%1/cmdline").arg(id));
        const bool suite = cmdline.open(QIODevice::ReadOnly) && cmdline.readAll().split('\0').contains(m_suiteProfileArgument);
        m_suiteProcesses.emplace(id, suite);
        return suite;
    }

    // A window names its process with _NET_WM_PID: then that process must run the engine's program.
    // Without one, the engine's window classes ("libreoffice", "libreoffice-writer", ...) tell.
    bool isEngineWindow(const xcb_get_property_reply_t *pid, const xcb_get_property_reply_t *windowClass)
    {
        // With a pid, the process alone decides; the class fallback is used only when no pid is
        // set, and it matches by prefix, as with "libreoffice-writer".
        if (hasPid(pid))
            return runsEngine(*static_cast<const uint32_t *>(xcb_get_property_value(pid)));
        for (const QByteArray &part : classParts(windowClass)) {
            if (part.startsWith("libreoffice"))
                return true;
        }
        return false;
    }

    // Looked up once per process and pass: many windows share one process.
    bool runsEngine(uint32_t pid)
    {
        const auto known = m_engineProcesses.find(pid);
        if (known != m_engineProcesses.end())
            return known->second;
        // readlink does not terminate its result, so the returned length bounds the string. A link
        // that cannot be read, because the process is gone or may not be inspected, counts as not
        // the engine.
        char target[4096];
        const std::string link = "/proc/" + std::to_string(pid) + "/exe";
        const ssize_t size = readlink(link.c_str(), target, sizeof target - 1);
        bool engine = false;
        if (size > 0) {
            const std::string program(target, static_cast<std::size_t>(size));
            const std::size_t slash = program.rfind('/');
            // Compares the last path component exactly: "/usr/lib/libreoffice/program/soffice.bin"
            // matches, while "soffice.bin.old" does not.
            engine = program.compare(slash == std::string::npos ? 0 : slash + 1, std::string::npos, "soffice.bin") == 0;
        }
        m_engineProcesses.emplace(pid, engine);
        return engine;
    }

    // Writes both _NET_WM_NAME in UTF-8 and WM_NAME, so readers of either property see the new
    // title. Each checked request has its reply discarded, so an error, such as for a window gone
    // mid-pass, never reaches the event queue shared with Qt.
    void setTitle(xcb_window_t window, const QString &title)
    {
        const QByteArray utf8 = title.toUtf8();
        xcb_discard_reply(m_c, xcb_change_property_checked(m_c, XCB_PROP_MODE_REPLACE, window, m_x.atom(NetWmName),
                                                           m_x.atom(Utf8String), 8, utf8.size(), utf8.constData())
                                   .sequence);
        // WM_NAME as plain STRING when Latin-1 holds it, as UTF8_STRING (as toolkits do) otherwise.
        bool latin1 = true;
        // Checks every UTF-16 unit. Example: "Café" stays a Latin-1 STRING, while a title holding
        // U+20AC is written as UTF8_STRING.
        for (const QChar ch : title)
            latin1 = latin1 && ch.unicode() <= 0xff;
        const QByteArray legacy = latin1 ? title.toLatin1() : utf8;
        xcb_discard_reply(m_c, xcb_change_property_checked(m_c, XCB_PROP_MODE_REPLACE, window, XCB_ATOM_WM_NAME,
                                                           latin1 ? xcb_atom_t(XCB_ATOM_STRING) : m_x.atom(Utf8String), 8,
                                                           legacy.size(), legacy.constData())
                                   .sequence);
    }

    // Builds a format-32 ClientMessage about `window` and sends it to `destination` with the given
    // event mask. Unused data words stay zero from the memset, and any send error is discarded
    // like the others.
    void sendClientMessage(xcb_window_t destination, uint32_t mask, xcb_window_t window, xcb_atom_t type,
                           uint32_t d0, uint32_t d1, uint32_t d2)
    {
        xcb_client_message_event_t event;
        std::memset(&event, 0, sizeof event);
        event.response_type = XCB_CLIENT_MESSAGE;
        event.format = 32;
        event.window = window;
        event.type = type;
        event.data.data32[0] = d0;
        event.data.data32[1] = d1;
        event.data.data32[2] = d2;
        xcb_discard_reply(m_c, xcb_send_event_checked(m_c, 0, destination, mask, reinterpret_cast<const char *>(&event))
                                   .sequence);
    }

    // Sets the raised mark first, so later sweeps see it even if the window manager declines the
    // activation. With a manager, _NET_ACTIVE_WINDOW goes to the root, marked with the pager
    // source indication.
    void raise(xcb_window_t window)
    {
        const uint32_t raised = 1;
        xcb_discard_reply(m_c, xcb_change_property_checked(m_c, XCB_PROP_MODE_REPLACE, window, m_x.atom(RaisedMark),
                                                           XCB_ATOM_CARDINAL, 32, 1, &raised)
                                   .sequence);
        if (m_managed) {
            sendClientMessage(m_x.root(), XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                              window, m_x.atom(NetActiveWindow), kSourcePager, XCB_CURRENT_TIME, 0);
            return;
        }
        // No window manager to ask: map, raise and focus it ourselves.
        const uint32_t above = XCB_STACK_MODE_ABOVE;
        // Without a manager, the window is mapped, stacked above its siblings and focused; the
        // focus reverts to the pointer root when it leaves.
        xcb_discard_reply(m_c, xcb_map_window_checked(m_c, window).sequence);
        xcb_discard_reply(m_c, xcb_configure_window_checked(m_c, window, XCB_CONFIG_WINDOW_STACK_MODE, &above).sequence);
        xcb_discard_reply(
            m_c, xcb_set_input_focus_checked(m_c, XCB_INPUT_FOCUS_POINTER_ROOT, window, XCB_CURRENT_TIME).sequence);
    }

    // WM_DELETE_WINDOW to the windows that take it, _NET_CLOSE_WINDOW through the window manager otherwise.
    void close(const std::vector<xcb_window_t> &windows)
    {
        // Every WM_PROTOCOLS request goes out before the first reply is awaited. A window listing
        // WM_DELETE_WINDOW gets that message directly; with an empty event mask, it goes to the
        // client that created the window. Any other window is closed by asking the window manager
        // with _NET_CLOSE_WINDOW on the root.
        std::vector<xcb_get_property_cookie_t> cookies;
        for (const xcb_window_t window : windows)
            cookies.push_back(askProperty(m_c, window, m_x.atom(WmProtocols), XCB_ATOM_ATOM));
        for (std::size_t i = 0; i < windows.size(); ++i) {
            const auto protocols = propertyReply(m_c, cookies[i]);
            bool takesDelete = false;
            if (protocols && protocols->format == 32) {
                const auto *atoms = static_cast<const xcb_atom_t *>(xcb_get_property_value(protocols.get()));
                // The value length is in bytes, four per atom.
                const int count = xcb_get_property_value_length(protocols.get()) / 4;
                for (int j = 0; j < count; ++j)
                    takesDelete = takesDelete || atoms[j] == m_x.atom(WmDeleteWindow);
            }
            if (takesDelete)
                sendClientMessage(windows[i], XCB_EVENT_MASK_NO_EVENT, windows[i], m_x.atom(WmProtocols),
                                  m_x.atom(WmDeleteWindow), XCB_CURRENT_TIME, 0);
            else
                sendClientMessage(m_x.root(), XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                                  windows[i], m_x.atom(NetCloseWindow), XCB_CURRENT_TIME, kSourcePager, 0);
        }
    }

    // Borrowed: the XConnection is static in sweepTopWindows and outlives every pass.
    const XConnection &m_x;
    xcb_connection_t *m_c;
    const QByteArray m_suiteProfileArgument; // UTF-8, as the engine's command line holds it
    // Set by topLevelWindows; it chooses how raise acts.
    bool m_managed = false;
    std::unordered_map<uint32_t, bool> m_engineProcesses;
    std::unordered_map<uint32_t, bool> m_suiteProcesses;
};

} // namespace

// Any one sign is enough: WAYLAND_DISPLAY set, XDG_SESSION_TYPE equal to "wayland", or Qt itself
// running on its wayland platform.
bool isWaylandSession()
{
    // XWayland's DISPLAY may be set as well: the session type and the compositor's socket tell.
    return !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")
           || qEnvironmentVariable("XDG_SESSION_TYPE") == QLatin1String("wayland")
           || QGuiApplication::platformName() == QLatin1String("wayland");
}

bool sweepTopWindows(const WindowDecider &decide, const std::u16string &suiteProfileArgument)
{
    // Kept for the life of the process, so a connection of our own is opened once.
    static XConnection x;
    // Without a usable connection, `decide` is never called and the sweep reports false.
    if (!x.attach())
        return false;
    // A fresh Pass each time, so no cached per-process answer carries over from one sweep to the
    // next; the temporary is destroyed after run's final round trip.
    Pass(x, suiteProfileArgument).run(decide);
    return true;
}

} // namespace tavrin::platform
