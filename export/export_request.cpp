#include "export_request.h"

#include "export_format.h"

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
                request.usageError = QStringLiteral("%1 needs a value").arg(name);
                return false;
            }
            if (into.isEmpty())
                request.usageError = QStringLiteral("%1 needs a value").arg(name);
            return !into.isEmpty();
        };
        if (name == QLatin1String("--to")) {
            if (!value(request.format))
                return request;
            if (!exportFormat(request.format)) {
                request.usageError = QStringLiteral("unknown format \"%1\" (one of: %2)")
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
                request.usageError = QStringLiteral("--timeout needs a whole number of seconds above 0");
                return request;
            }
        } else if (argument == QLatin1String("--replace")) {
            request.replace = true;
        } else if (argument == QLatin1String("--help") || argument == QLatin1String("-h")) {
            request.help = true;
        } else if (argument == QLatin1String("--version")) {
            request.version = true;
        } else {
            request.usageError = QStringLiteral("unknown option \"%1\"").arg(argument);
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
    return QStringLiteral(
               "Usage: TavrinExport [--to FORMAT] [--outdir DIR] [--replace] [--timeout S] [FILE...]\n"
               "Converts documents with the office engine. Without files, opens the export window.\n"
               "  --to FORMAT   one of: %1 (with files, pdf when not given)\n"
               "  --outdir DIR  where the results go (default: beside each document)\n"
               "  --replace     overwrite existing results (default: such a file fails)\n"
               "  --timeout S   seconds the engine may take over one document (default: 120)\n"
               "  --            what follows is a file, even when it begins with a dash\n"
               "Prints \"ok <target>\" or \"failed <document>: <reason>\" per file. Exit status: 0 when every\n"
               "file was converted, 1 when any failed, 2 for a usage error; stopped by a signal, 128 plus\n"
               "its number (130 for Ctrl+C, 143 for SIGTERM, 129 for SIGHUP).\n")
        .arg(exportFormatNames().join(QStringLiteral(", ")));
}

} // namespace tavrin
