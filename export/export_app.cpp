#include "export_app.h"

#include "engine_session.h"
#include "export_command.h"
#include "export_request.h"
#include "export_window.h"
#include "pdf_export.h"
#include "stop_requests.h"
#include "terminal.h"

#include <QApplication>
#include <QTextStream>

#include <cstdio>

namespace tavrin {

namespace {

int runWithoutWindow(const QStringList &arguments)
{
    QTextStream out(stdout);
    QTextStream err(stderr);
    const ExportRequest request = parseExportArguments(arguments);
    if (!request.usageError.isEmpty()) {
        err << "TavrinExport: " << request.usageError << "\n\n" << exportUsage() << Qt::flush;
        return 2;
    }
    if (request.help) {
        out << exportUsage() << Qt::flush;
        return 0;
    }
    if (request.version) {
        out << exportIdentity().title << ' ' << QCoreApplication::applicationVersion() << '\n' << Qt::flush;
        return 0;
    }
    const QString soffice = EngineSession::installed().enginePath();
    ExportCommandOutput output{&out, platform::standardErrorIsTerminal() ? &err : nullptr};
    return runExportCommand(request, soffice, Tavrin::defaultExportRoute().profileTemplate, output);
}

} // namespace

CompanionIdentity exportIdentity()
{
    return {QStringLiteral("TAVRIN Export"), QStringLiteral("TAVRIN Export"), QStringLiteral(":/icons/tavrin-export.png"),
            //: One line of the about box
            QCoreApplication::translate("ExportProgram", "Converts documents to PDF, Word, Excel, PowerPoint and "
                                                         "OpenDocument files, many at once.")};
}

int runExportProgram(int argc, char **argv)
{
    // Decided on the raw arguments, before any application object: a console run must not need
    // a display. The run itself reads QCoreApplication::arguments(), the wide command line on Windows.
    QStringList raw;
    for (int i = 1; i < argc; ++i)
        raw << QString::fromLocal8Bit(argv[i]);
    if (runsWithoutWindow(raw)) {
        QCoreApplication app(argc, argv);
        applyCompanionIdentity(exportIdentity());
        return runWithoutWindow(QCoreApplication::arguments().mid(1));
    }
    QApplication app(argc, argv);
    applyCompanionIdentity(exportIdentity());
    const ExportRequest request = parseExportArguments(QCoreApplication::arguments().mid(1));
    ExportWindow window(EngineSession::installed().enginePath(),
                        Tavrin::defaultExportRoute().profileTemplate, request.format);
    // Ctrl+C in the starting terminal, a termination or a hang-up close the window as its own
    // close does: a running batch ends its engine and removes its temporary folder on the way out.
    platform::StopRequests stops;
    QObject::connect(&stops, &platform::StopRequests::requested, &app, [](int status) { QCoreApplication::exit(status); });
    window.show();
    return app.exec();
}

} // namespace tavrin
