#include "launcher_app.h"

#include "home_window.h"
#include "look.h"
#include "suite_identity.h"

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
    HomeWindow window;
    window.show();
    return app.exec();
}

} // namespace tavrin
