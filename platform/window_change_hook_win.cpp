#include "window_change_hook.h"

#include <windows.h>

#include <map>

namespace tavrin::platform {

namespace {

// A WinEvent callback carries no user data: the listeners are found by the hook that called.
std::map<HWINEVENTHOOK, WindowChangeHook::Listener *> &listeners()
{
    static std::map<HWINEVENTHOOK, WindowChangeHook::Listener *> byHook;
    return byHook;
}

void CALLBACK onWinEvent(HWINEVENTHOOK hook, DWORD event, HWND window, LONG object, LONG child, DWORD, DWORD)
{
    // Only whole top-level windows: not their controls, carets or menus.
    if (object != OBJID_WINDOW || child != CHILDID_SELF || !window || GetAncestor(window, GA_ROOT) != window)
        return;
    const auto found = listeners().find(hook);
    if (found == listeners().end())
        return;
    (*found->second)(event == EVENT_OBJECT_SHOW ? WindowChangeHook::Change::Shown : WindowChangeHook::Change::Renamed,
                     window);
}

HWINEVENTHOOK install(DWORD event)
{
    // Out of context: no code of ours runs in other processes; events come through our message loop.
    return SetWinEventHook(event, event, nullptr, onWinEvent, 0, 0, WINEVENT_OUTOFCONTEXT | WINEVENT_SKIPOWNPROCESS);
}

} // namespace

WindowChangeHook::WindowChangeHook(Listener listener)
{
    auto *kept = new Listener(std::move(listener));
    HWINEVENTHOOK shown = install(EVENT_OBJECT_SHOW);
    HWINEVENTHOOK renamed = install(EVENT_OBJECT_NAMECHANGE);
    if (!shown || !renamed) {
        if (shown)
            UnhookWinEvent(shown);
        if (renamed)
            UnhookWinEvent(renamed);
        delete kept;
        return;
    }
    listeners()[shown] = kept;
    listeners()[renamed] = kept;
    m_shownHook = shown;
    m_renamedHook = renamed;
}

WindowChangeHook::~WindowChangeHook()
{
    if (!m_shownHook)
        return;
    Listener *kept = listeners()[static_cast<HWINEVENTHOOK>(m_shownHook)];
    UnhookWinEvent(static_cast<HWINEVENTHOOK>(m_shownHook));
    UnhookWinEvent(static_cast<HWINEVENTHOOK>(m_renamedHook));
    listeners().erase(static_cast<HWINEVENTHOOK>(m_shownHook));
    listeners().erase(static_cast<HWINEVENTHOOK>(m_renamedHook));
    delete kept;
}

bool WindowChangeHook::isInstalled() const
{
    return m_shownHook != nullptr;
}

} // namespace tavrin::platform
