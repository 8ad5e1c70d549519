#include "home_window.h"

// The home screen's action keys and the launch branches for everything that is not an engine
// component.

void HomeWindow::launchOther(const QString &exe, const QList<QString> &args)
{
    Q_UNUSED(exe);
    Q_UNUSED(args);
}

void HomeWindow::onTileClicked(const QString &exe)
{
    launch(exe, {});
}

void HomeWindow::onSidebarAction(const QString &action)
{
    Q_UNUSED(action);
}

void HomeWindow::onQuickAction(const QString &action)
{
    onSidebarAction(action);
}
