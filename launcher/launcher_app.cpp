#include "launcher_app.h"

#include "ahead_start.h"
#include "engine_ahead.h"
#include "first_paint.h"
#include "home_window.h"
#include "look.h"
#include "suite_identity.h"
#include "stop_requests.h"

#include <QApplication>
#include <QFont>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace tavrin {

void prepareLauncherProcess()
{
#if defined(__GLIBC__)
    // The threads only pass short messages and paint bands; none allocates enough to wait for
    // the lock of a shared arena, and each arena of its own costs resident pages at start-up.
    mallopt(M_ARENA_MAX, 1);
#endif
}

void applyLauncherIdentity(QApplication &app)
{
    // Qt's own texts (standard dialogs, none on the home window) once the home window has painted.
    applySuiteIdentity(launcherApplicationName(), ToolkitTexts::Later);
    QGuiApplication::setApplicationDisplayName(QStringLiteral("TAVRIN Meridel 1.0"));

    QFont font = QApplication::font();
    font.setFamily(QStringLiteral("Segoe UI"));
    font.setPointSizeF(10.0);
    app.setFont(font);
    // Menus, popups and the standard dialogs take the home window's navy and gold from the palette.
    look::applyLook(app, look::Scheme::Night);
}

HomeWindow::Reveal homeWindowReveal()
{
    return QGuiApplication::platformName() == QLatin1String("xcb") ? HomeWindow::Reveal::WhileBuilding
                                                                   : HomeWindow::Reveal::AfterBuilding;
}

int runLauncher(int argc, char **argv)
{
    prepareLauncherProcess();
    QApplication app(argc, argv);
    applyLauncherIdentity(app);
    if (app.arguments().contains(QStringLiteral("--start-engine")))
        return startEngineAheadAlone();
    HomeWindow window(nullptr, homeWindowReveal());
    EngineAhead *ahead = engineAheadAfterFirstPaint(&window);
    whenFirstPainted(&window, &app, [] { applyToolkitLanguage(QCoreApplication::applicationDirPath()); });
    // A session's end or a stop request quits like a close, so nothing started ahead is left behind.
    platform::StopRequests stops;
    QObject::connect(&stops, &platform::StopRequests::requested, &app, &QCoreApplication::quit);
    window.show();
    const int status = app.exec();
    ahead->finish();
    return status;
}

} // namespace tavrin
