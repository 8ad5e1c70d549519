/*
 * Runs the print program: a Qt application is created, the program's name, icon and description
 * are applied, and one print window opens with the installed engine's path, the program's folder
 * and the command-line documents.
 */
#include "print_center_app.h"

#include "engine_session.h"
#include "print_center_window.h"

#include <QApplication>

namespace tavrin {

CompanionIdentity printCenterIdentity()
{
    return {QStringLiteral("TAVRIN Print Center"), QStringLiteral("TAVRIN Print Center"),
            QStringLiteral(":/icons/tavrin-print.png"),
            //: The about box's line on what the program does
            QCoreApplication::translate("tavrin::PrintCenterWindow",
                                        "Prints documents on the system's printers through the office engine.")};
}

int runPrintCenterProgram(int argc, char **argv)
{
    QApplication app(argc, argv);
    applyCompanionIdentity(printCenterIdentity());
    // mid(1) drops the program's own path, so only the named documents are listed.
    PrintCenterWindow window(EngineSession::installed().enginePath(),
                             QCoreApplication::applicationDirPath(), QCoreApplication::arguments().mid(1));
    window.show();
    return app.exec();
}

} // namespace tavrin
