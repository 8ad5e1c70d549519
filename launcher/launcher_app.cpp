#include "launcher_app.h"

#include "ahead_start.h"
#include "engine_ahead.h"
#include "home_window.h"
#include "look.h"
#include "suite_identity.h"
#include "stop_requests.h"

#include <QApplication>
#include <QFont>

namespace tavrin {

void applyLauncherIdentity(QApplication &app)
{
    applySuiteIdentity(launcherApplicationName());
    QGuiApplication::setApplicationDisplayName(QStringLiteral("TAVRIN Meridel 1.0"));

    QFont font = QApplication::font();
    font.setFamily(QStringLiteral("Segoe UI"));
    font.setPointSizeF(10.0);
    app.setFont(font);
    // Menus, popups and the standard dialogs take the home window's navy and gold from the palette.
    look::applyLook(app, look::Scheme::Night);
}

int runLauncher(int argc, char **argv)
{
    QApplication app(argc, argv);
    applyLauncherIdentity(app);
    if (app.arguments().contains(QStringLiteral("--start-engine")))
        return startEngineAheadAlone();
    HomeWindow window;
    EngineAhead *ahead = engineAheadAfterFirstPaint(&window);
    // A session's end or a stop request quits like a close, so nothing started ahead is left behind.
    platform::StopRequests stops;
    QObject::connect(&stops, &platform::StopRequests::requested, &app, &QCoreApplication::quit);
    window.show();
    const int status = app.exec();
    ahead->finish();
    return status;
}

} // namespace tavrin
