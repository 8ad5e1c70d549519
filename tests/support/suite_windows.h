#pragma once

#include <QList>
#include <QString>

#include <functional>

class HomeWindow;
class QWidget;

namespace tavrin::test {

// One window of the suite, for the tests that go over all of them: `open` makes and shows it,
// hands it to `check` while it is shown, and closes it again. A dialog is opened the way a user
// opens it, checked from its own event loop and then closed with Escape (which `open` verifies).
struct SuiteWindow
{
    using Check = std::function<void(QWidget *window)>;

    QString name;
    bool dialog = false;
    std::function<void(const Check &check)> open;
};

// Every window of the suite, one row each; a new window is one more row here.
QList<SuiteWindow> suiteWindows();

// A home window whose launches could find no program (nothing in the tests starts one).
HomeWindow *newHomeWindow();

} // namespace tavrin::test
