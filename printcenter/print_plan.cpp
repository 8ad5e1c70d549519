#include "print_plan.h"

#include "engine_command.h"

namespace tavrin {

QStringList orderedPrinters(const QStringList &names, const QString &defaultName)
{
    QStringList ordered = names;
    if (ordered.removeAll(defaultName) > 0)
        ordered.prepend(defaultName);
    return ordered;
}

QStringList printArguments(const QString &profileRoot, const QString &printer, int copies, const QString &document)
{
    QStringList arguments;
    if (!profileRoot.isEmpty())
        arguments << profileArgument(profileRoot);
    arguments << QStringLiteral("--headless") << QStringLiteral("--norestore") << QStringLiteral("--pt") << printer;
    for (int copy = 0; copy < std::max(1, copies); ++copy)
        arguments << documentArgument(document);
    return arguments;
}

PrintResult printResult(const QString &document, const QString &printer, bool started, bool normalExit, int exitCode)
{
    if (!started)
        return {false, document, QStringLiteral("Failed: %1: the engine could not be started").arg(document)};
    if (!normalExit)
        return {false, document, QStringLiteral("Failed: %1: the engine stopped unexpectedly").arg(document)};
    if (exitCode != 0)
        return {false, document,
                QStringLiteral("Failed: %1: the engine reported an error (exit status %2)").arg(document).arg(exitCode)};
    return {true, document, QStringLiteral("Sent to %1: %2").arg(printer, document)};
}

QString noPrinterText()
{
    return QStringLiteral("No printer is installed. Add a printer in your system's printer settings, then open "
                          "Print Center again.");
}

} // namespace tavrin
