// Creates real top-level X11 windows for the title sweep's tests and benchmark, then reports the
// close requests they receive. It closes nothing itself and runs until it is stopped.
//
//   sweep-windows [--count N PREFIX] [--window TITLE [options]]...
//     --count N PREFIX     N plain windows titled "PREFIX 1" ... "PREFIX N"
//     --window TITLE       one window; the options after it apply to it:
//       --class INST,CLASS WM_CLASS (default "libreoffice,libreoffice-writer": posing as the
//                          engine's window, which names no process of its own)
//       --pid              _NET_WM_PID of this program: the window names a process, not the engine
//       --no-delete        WM_PROTOCOLS without WM_DELETE_WINDOW
//       --hidden           created but never mapped
//       --wm-name-only     no _NET_WM_NAME; WM_NAME as Latin-1 STRING
//       --compound-text    no _NET_WM_NAME; WM_NAME as COMPOUND_TEXT (UTF-8 segments beyond Latin-1)
//   Leading "-env:..." arguments are ignored: a copy run as "soffice.bin -env:UserInstallation=<URL>"
//   poses as the engine on that profile for the windows that name their process (--pid).
//
// Prints "window <id>" per window in the order given, "ready" once a window manager (if any) has
// taken every shown window, then "delete <id>" for each WM_DELETE_WINDOW message.
#include <xcb/xcb.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include <unistd.h>

namespace {

struct WindowRequest
{
    std::string title;
    std::string instance = "libreoffice";
    std::string windowClass = "libreoffice-writer";
    bool namesProcess = false;
    bool deleteProtocol = true;
    bool hidden = false;
    bool wmNameOnly = false;
    bool compoundText = false;
};

xcb_atom_t intern(xcb_connection_t *c, const char *name)
{
    xcb_intern_atom_reply_t *reply =
        xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, static_cast<uint16_t>(std::strlen(name)), name), nullptr);
    const xcb_atom_t atom = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    std::free(reply);
    return atom;
}

// UTF-8 to COMPOUND_TEXT: code points up to U+00FF as Latin-1 bytes, longer runs as UTF-8 segments.
std::string compoundText(const std::string &utf8)
{
    std::string out;
    bool inUtf8 = false;
    for (std::size_t i = 0; i < utf8.size();) {
        const auto lead = static_cast<unsigned char>(utf8[i]);
        std::size_t length = lead < 0x80 ? 1 : lead < 0xe0 ? 2 : lead < 0xf0 ? 3 : 4;
        unsigned codePoint = lead;
        if (length == 2)
            codePoint = ((lead & 0x1fu) << 6) | (static_cast<unsigned char>(utf8[i + 1]) & 0x3fu);
        const bool latin1 = length == 1 || (length == 2 && codePoint <= 0xff);
        if (latin1 && inUtf8) {
            out += "\x1b%@";
            inUtf8 = false;
        } else if (!latin1 && !inUtf8) {
            out += "\x1b%G";
            inUtf8 = true;
        }
        if (latin1)
            out += static_cast<char>(codePoint);
        else
            out.append(utf8, i, length);
        i += length;
    }
    if (inUtf8)
        out += "\x1b%@";
    return out;
}

void setProperty(xcb_connection_t *c, xcb_window_t w, xcb_atom_t property, xcb_atom_t type, const std::string &value)
{
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, w, property, type, 8, static_cast<uint32_t>(value.size()),
                        value.data());
}

// UTF-8 to Latin-1 for the STRING form; characters beyond Latin-1 become '?'.
std::string latin1(const std::string &utf8)
{
    std::string out;
    for (std::size_t i = 0; i < utf8.size(); ++i) {
        const auto byte = static_cast<unsigned char>(utf8[i]);
        if (byte < 0x80) {
            out += static_cast<char>(byte);
        } else if ((byte & 0xe0) == 0xc0 && i + 1 < utf8.size()) {
            const unsigned cp = ((byte & 0x1fu) << 6) | (static_cast<unsigned char>(utf8[++i]) & 0x3fu);
            out += cp <= 0xff ? static_cast<char>(cp) : '?';
        } else if (byte >= 0xc0) {
            out += '?';
        }
    }
    return out;
}

} // namespace

int main(int argc, char **argv)
{
    std::vector<WindowRequest> requests;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--count" && i + 2 < argc) {
            const int count = std::atoi(argv[i + 1]);
            const std::string prefix = argv[i + 2];
            for (int n = 1; n <= count; ++n)
                requests.push_back(WindowRequest{prefix + " " + std::to_string(n)});
            i += 2;
        } else if (arg == "--window" && i + 1 < argc) {
            requests.push_back(WindowRequest{argv[++i]});
        } else if (!requests.empty() && arg == "--class" && i + 1 < argc) {
            const std::string value = argv[++i];
            const std::size_t comma = value.find(',');
            requests.back().instance = value.substr(0, comma);
            requests.back().windowClass = comma == std::string::npos ? value : value.substr(comma + 1);
        } else if (!requests.empty() && arg == "--pid") {
            requests.back().namesProcess = true;
        } else if (!requests.empty() && arg == "--no-delete") {
            requests.back().deleteProtocol = false;
        } else if (!requests.empty() && arg == "--hidden") {
            requests.back().hidden = true;
        } else if (!requests.empty() && arg == "--wm-name-only") {
            requests.back().wmNameOnly = true;
        } else if (!requests.empty() && arg == "--compound-text") {
            requests.back().compoundText = true;
        } else if (requests.empty() && arg.rfind("-env:", 0) == 0) {
            // stands for the engine's own arguments
        } else {
            std::fprintf(stderr, "sweep-windows: unexpected argument %s\n", arg.c_str());
            return 2;
        }
    }

    xcb_connection_t *c = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(c)) {
        std::fprintf(stderr, "sweep-windows: cannot open the display\n");
        return 1;
    }
    const xcb_screen_t *screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
    const xcb_atom_t netWmName = intern(c, "_NET_WM_NAME");
    const xcb_atom_t utf8String = intern(c, "UTF8_STRING");
    const xcb_atom_t compound = intern(c, "COMPOUND_TEXT");
    const xcb_atom_t wmProtocols = intern(c, "WM_PROTOCOLS");
    const xcb_atom_t wmDelete = intern(c, "WM_DELETE_WINDOW");
    const xcb_atom_t netWmPing = intern(c, "_NET_WM_PING");
    const xcb_atom_t wmState = intern(c, "WM_STATE");
    const xcb_atom_t wmCheck = intern(c, "_NET_SUPPORTING_WM_CHECK");
    const xcb_atom_t netWmPid = intern(c, "_NET_WM_PID");

    std::vector<xcb_window_t> windows;
    for (std::size_t n = 0; n < requests.size(); ++n) {
        const WindowRequest &request = requests[n];
        const xcb_window_t w = xcb_generate_id(c);
        const uint32_t values[] = {screen->white_pixel, XCB_EVENT_MASK_STRUCTURE_NOTIFY};
        xcb_create_window(c, XCB_COPY_FROM_PARENT, w, screen->root, static_cast<int16_t>(20 + (n % 40) * 20),
                          static_cast<int16_t>(20 + (n % 30) * 15), 320, 120, 0, XCB_WINDOW_CLASS_INPUT_OUTPUT,
                          screen->root_visual, XCB_CW_BACK_PIXEL | XCB_CW_EVENT_MASK, values);
        if (request.compoundText) {
            setProperty(c, w, XCB_ATOM_WM_NAME, compound, compoundText(request.title));
        } else if (request.wmNameOnly) {
            setProperty(c, w, XCB_ATOM_WM_NAME, XCB_ATOM_STRING, latin1(request.title));
        } else {
            setProperty(c, w, netWmName, utf8String, request.title);
            setProperty(c, w, XCB_ATOM_WM_NAME, utf8String, request.title);
        }
        setProperty(c, w, XCB_ATOM_WM_CLASS, XCB_ATOM_STRING, request.instance + '\0' + request.windowClass + '\0');
        if (request.namesProcess) {
            const uint32_t pid = static_cast<uint32_t>(getpid());
            xcb_change_property(c, XCB_PROP_MODE_REPLACE, w, netWmPid, XCB_ATOM_CARDINAL, 32, 1, &pid);
        }
        std::vector<xcb_atom_t> protocols{netWmPing};
        if (request.deleteProtocol)
            protocols.push_back(wmDelete);
        xcb_change_property(c, XCB_PROP_MODE_REPLACE, w, wmProtocols, XCB_ATOM_ATOM, 32,
                            static_cast<uint32_t>(protocols.size()), protocols.data());
        if (!request.hidden)
            xcb_map_window(c, w);
        windows.push_back(w);
    }
    xcb_flush(c);

    // With a window manager, wait until it has taken every shown window (it sets WM_STATE).
    xcb_get_property_reply_t *check = xcb_get_property_reply(
        c, xcb_get_property(c, 0, screen->root, wmCheck, XCB_ATOM_WINDOW, 0, 1), nullptr);
    const bool managed = check && xcb_get_property_value_length(check) == 4;
    std::free(check);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (managed && std::chrono::steady_clock::now() < deadline) {
        std::vector<xcb_get_property_cookie_t> cookies;
        for (std::size_t n = 0; n < windows.size(); ++n)
            cookies.push_back(xcb_get_property(c, 0, windows[n], wmState, wmState, 0, 2));
        bool all = true;
        for (std::size_t n = 0; n < windows.size(); ++n) {
            xcb_get_property_reply_t *state = xcb_get_property_reply(c, cookies[n], nullptr);
            all = all && (requests[n].hidden || (state && state->type == wmState));
            std::free(state);
        }
        if (all)
            break;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }

    for (const xcb_window_t w : windows)
        std::printf("window %u\n", w);
    std::printf("ready\n");
    std::fflush(stdout);

    while (xcb_generic_event_t *event = xcb_wait_for_event(c)) {
        if ((event->response_type & 0x7f) == XCB_CLIENT_MESSAGE) {
            const auto *message = reinterpret_cast<xcb_client_message_event_t *>(event);
            if (message->type == wmProtocols && message->data.data32[0] == wmDelete) {
                std::printf("delete %u\n", message->window);
                std::fflush(stdout);
            } else if (message->type == wmProtocols && message->data.data32[0] == netWmPing) {
                // Answer the window manager's ping so that it never takes us for hung.
                xcb_client_message_event_t reply = *message;
                reply.window = screen->root;
                xcb_send_event(c, 0, screen->root,
                               XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                               reinterpret_cast<const char *>(&reply));
                xcb_flush(c);
            }
        }
        std::free(event);
    }
    xcb_disconnect(c);
    return 0;
}
