#pragma once

#include <functional>
#include <string>

// Windows: hears of windows shown and windows renamed in every process of the desktop, through
// out-of-context WinEvent hooks. Qt-free, so that the Windows core builds it with MinGW and MSVC.
namespace tavrin::platform {

class WindowChangeHook
{
public:
    enum class Change { Shown, Renamed };
    // Called on the installing thread, from its message loop, with the top-level window concerned.
    using Listener = std::function<void(Change change, void *window)>;

    explicit WindowChangeHook(Listener listener);
    ~WindowChangeHook();
    WindowChangeHook(const WindowChangeHook &) = delete;
    WindowChangeHook &operator=(const WindowChangeHook &) = delete;

    // Whether the system took both hooks.
    bool isInstalled() const;

private:
    void *m_shownHook = nullptr;
    void *m_renamedHook = nullptr;
};

} // namespace tavrin::platform
