/*
 * Runs TAVRIN Settings: it creates the application, applies the program's identity, shows a
 * SettingsWindow for the program's own directory and runs the event loop until the application
 * quits.
 */
#include "settings_app.h"

#include "settings_window.h"

#include <QApplication>

namespace tavrin {

CompanionIdentity settingsIdentity()
{
    return {QStringLiteral("TAVRIN Settings"), QStringLiteral("TAVRIN Settings"),
            QStringLiteral(":/icons/tavrin-settings.png"),
            //: One line of the about box
            QCoreApplication::translate("SettingsProgram", "Shows the office engine the suite uses and looks after "
                                                           "the suite's own data.")};
}

int runSettingsProgram(int argc, char **argv)
{
    // The application object must exist before the identity's translations and the widgets are
    // made.
    QApplication app(argc, argv);
    applyCompanionIdentity(settingsIdentity());
    SettingsWindow window(QCoreApplication::applicationDirPath());
    window.show();
    return app.exec();
}

} // namespace tavrin
