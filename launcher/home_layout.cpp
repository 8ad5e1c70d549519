#include "home_window.h"

#include "title_sweep.h"

#include <QTimer>
#include <QWidget>

// The home screen, built once by the constructor.
void HomeWindow::buildUi()
{
    auto *central = new QWidget(this);
    central->setObjectName(QStringLiteral("central"));
    setCentralWidget(central);

    // Twice a second the engine's windows are rebranded; the timer lives and dies with the window.
    auto *sweepTimer = new QTimer(this);
    connect(sweepTimer, &QTimer::timeout, this, [] { tavrin::rewriteOfficeTitles(); });
    sweepTimer->start(500);
}

