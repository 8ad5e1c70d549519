#pragma once

#include <QByteArray>
#include <QList>
#include <QSet>
#include <QString>

struct xcb_connection_t;

namespace tavrin::test {

// Looks at the X display from outside the program under test, over a connection of its own.
class X11Probe
{
public:
    X11Probe();
    ~X11Probe();
    X11Probe(const X11Probe &) = delete;
    X11Probe &operator=(const X11Probe &) = delete;

    bool isValid() const;
    bool windowManagerRunning() const;

    // The window manager's client windows (_NET_CLIENT_LIST).
    QList<quint32> clientList() const;
    bool exists(quint32 window) const;
    bool isViewable(quint32 window) const;

    // _NET_WM_NAME; a null string when the window has none.
    QString netWmName(quint32 window) const;
    // WM_NAME decoded by its type (STRING as Latin-1, UTF8_STRING); the type's name goes to `type`.
    QString wmName(quint32 window, QByteArray *type = nullptr) const;
    // The class part of WM_CLASS ("libreoffice-writer").
    QByteArray wmClass(quint32 window) const;

    // Sets _NET_WM_NAME and WM_NAME (UTF-8) as a program retitling its own window would.
    void setTitle(quint32 window, const QString &title);

    quint32 activeWindow() const; // _NET_ACTIVE_WINDOW, 0 without one
    quint32 inputFocus() const;

    // Gives a window the focus as the user would: through the window manager, or directly without one.
    void activate(quint32 window);

    // Reports every window of `windows` that receives the keyboard focus from now on.
    void watchFocus(const QList<quint32> &windows);
    // The watched windows that have received the focus so far, in order; the list starts again.
    QList<quint32> takeFocused();
    // Activates `sentinel` (a watched window that has not the focus) and waits for it to get the
    // focus, which the window manager gives after whatever it was asked before. Returns false on
    // timeout; `before` receives the watched windows focused until then, in order.
    bool focusedBefore(quint32 sentinel, QList<quint32> *before, int timeoutMs);
    // Sends WM_DELETE_WINDOW to `window`, as a window manager would.
    void sendDelete(quint32 window);

private:
    void pumpEvents();

    QByteArray property(quint32 window, const char *name, QByteArray *type) const;
    quint32 atom(const char *name) const;

    xcb_connection_t *m_connection = nullptr;
    quint32 m_root = 0;
    QList<quint32> m_focused;
};

} // namespace tavrin::test
