#pragma once

#include <functional>

namespace tavrin {

// What a long file operation running off the GUI thread is asked and tells: whether it should stop
// now, and how far it has come.
struct WorkControl
{
    std::function<bool()> stopRequested;               // empty: it runs to its end
    std::function<void(int done, int total)> progressed; // empty: nobody follows it

    bool stopped() const { return stopRequested && stopRequested(); }
    void progress(int done, int total) const
    {
        if (progressed)
            progressed(done, total);
    }
};

} // namespace tavrin
