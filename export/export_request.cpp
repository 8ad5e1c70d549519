#include "export_request.h"

#include "export_format.h"

#include <QCoreApplication>

namespace tavrin {

ExportRequest parseExportArguments(const QStringList &arguments)
{
    ExportRequest request;
    bool optionsEnded = false;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString &argument = arguments.at(i);
        if (optionsEnded || !argument.startsWith(QLatin1Char('-')) || argument == QLatin1String("-")) {
            request.files << argument;
            continue;
        }
        if (argument == QLatin1String("--")) {
            optionsEnded = true;
            continue;
        }
        const qsizetype equals = argument.indexOf(QLatin1Char('='));
        const QString name = equals < 0 ? argument : argument.left(equals);
        const auto value = [&](QString &into) {
            if (equals >= 0) {
                into = argument.mid(equals + 1);
            } else if (i + 1 < arguments.size()) {
                into = arguments.at(++i);
            } else {
                //: %1 is a command-line switch ("--to"), which stays as it is
                request.usageError = QCoreApplication::translate("ExportCommand", "%1 needs a value").arg(name);
                return false;
            }
            if (into.isEmpty())
                request.usageError = QCoreApplication::translate("ExportCommand", "%1 needs a value").arg(name);
            return !into.isEmpty();
        };
        if (name == QLatin1String("--to")) {
            if (!value(request.format))
                return request;
            if (!exportFormat(request.format)) {
                //: %1 is the format given, %2 the list of formats the program knows ("pdf, docx, ...")
                request.usageError = QCoreApplication::translate("ExportCommand", "unknown format \"%1\" (one of: %2)")
                                         .arg(request.format, exportFormatNames().join(QStringLiteral(", ")));
                return request;
            }
        } else if (name == QLatin1String("--outdir")) {
            if (!value(request.outDir))
                return request;
        } else if (name == QLatin1String("--timeout")) {
            QString seconds;
            if (!value(seconds))
                return request;
            bool number = false;
            request.timeoutSeconds = seconds.toInt(&number);
            if (!number || request.timeoutSeconds <= 0) {
                //: %1 is the command-line switch, which stays as it is
                request.usageError =
                    QCoreApplication::translate("ExportCommand", "%1 needs a whole number of seconds above 0")
                        .arg(QStringLiteral("--timeout"));
                return request;
            }
        } else if (argument == QLatin1String("--replace")) {
            request.replace = true;
        } else if (argument == QLatin1String("--help") || argument == QLatin1String("-h")) {
            request.help = true;
        } else if (argument == QLatin1String("--version")) {
            request.version = true;
        } else {
            request.usageError = QCoreApplication::translate("ExportCommand", "unknown option \"%1\"").arg(argument);
            return request;
        }
    }
    // From a terminal the common wish goes without saying: a PDF.
    if (!request.files.isEmpty() && request.format.isEmpty())
        request.format = QStringLiteral("pdf");
    return request;
}

bool runsWithoutWindow(const QStringList &arguments)
{
    const ExportRequest request = parseExportArguments(arguments);
    return !request.files.isEmpty() || !request.usageError.isEmpty() || request.help || request.version;
}

QString exportUsage()
{
    // The switches, their values and the words tools read stay as they are; what they do is told in
    // the user's language. The option column keeps its width.
    const QString formats = exportFormatNames().join(QStringLiteral(", "));
    const QStringList lines{
        //: %1 is the program's command line with its switches, which stay as they are
        QCoreApplication::translate("ExportCommand", "Usage: %1")
            .arg(QStringLiteral("TavrinExport [--to FORMAT] [--outdir DIR] [--replace] [--timeout S] [FILE...]")),
        QCoreApplication::translate("ExportCommand", "Converts documents with the office engine. Without files, opens "
                                                     "the export window."),
        QStringLiteral("  --to FORMAT   ")
            //: What --to FORMAT does; %1 is the list of formats ("pdf, docx, ..."), "pdf" stays as it is
            + QCoreApplication::translate("ExportCommand", "one of: %1 (with files, pdf when not given)").arg(formats),
        QStringLiteral("  --outdir DIR  ")
            //: What --outdir DIR does
            + QCoreApplication::translate("ExportCommand", "where the results go (default: beside each document)"),
        QStringLiteral("  --replace     ")
            //: What --replace does
            + QCoreApplication::translate("ExportCommand", "overwrite existing results (default: such a file fails)"),
        QStringLiteral("  --timeout S   ")
            //: What --timeout S does
            + QCoreApplication::translate("ExportCommand",
                                          "seconds the engine may take over one document (default: 120)"),
        QStringLiteral("  --            ")
            //: What the switch -- does
            + QCoreApplication::translate("ExportCommand", "what follows is a file, even when it begins with a dash"),
        //: %1 and %2 are the lines tools read and stay as they are; keep the lines of this text short
        QCoreApplication::translate("ExportCommand",
                                    "Prints \"%1\" or \"%2\" per file. Exit status: 0 when every\n"
                                    "file was converted, 1 when any failed, 2 for a usage error; stopped by a signal, "
                                    "128 plus\n"
                                    "its number (130 for Ctrl+C, 143 for SIGTERM, 129 for SIGHUP).")
            .arg(QStringLiteral("ok <target>"), QStringLiteral("failed <document>: <reason>")),
    };
    return lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

} // namespace tavrin
