#pragma once

#include <QString>
#include <QStringList>

namespace tavrin {

// The printers as the window lists them: the system's default first, the others in their order.
QStringList orderedPrinters(const QStringList &names, const QString &defaultName);

// The engine arguments that print `document` `copies` times on `printer` with the engine's
// print-to switch, on the suite profile at `profileRoot` (empty: the engine's own profile). The
// engine takes no copy count, so the document is named once per copy. Pure.
QStringList printArguments(const QString &profileRoot, const QString &printer, int copies, const QString &document);

// What became of one document, as the result list shows it.
struct PrintResult
{
    bool ok = false;
    QString document;
    QString text;
};

// The result of an engine run that printed `document`: ok when the engine started and ended by
// itself with status 0. Pure.
PrintResult printResult(const QString &document, const QString &printer, bool started, bool normalExit,
                        int exitCode);

// The sentence the window shows when the system has no printer.
QString noPrinterText();

} // namespace tavrin
