#pragma once

#include <QString>
#include <QStringList>

namespace tavrin {

// The export program's command line:
// TavrinExport [--to FORMAT] [--outdir DIR] [--replace] [--timeout S] [FILE...]
struct ExportRequest
{
    QString format;     // empty without files: the window asks for it; with files: pdf
    QString outDir;     // empty: beside each source
    bool replace = false;
    int timeoutSeconds = 120; // per document
    QStringList files;  // as given
    bool help = false;
    bool version = false;
    QString usageError; // not empty: the command line is wrong, and why
};

// Reads the arguments after the program name. Options may also be written "--to=pdf"; "--" ends
// the options, so that a file named like a switch can still be given. Pure.
ExportRequest parseExportArguments(const QStringList &arguments);

// Whether the program does its work without a window: files to convert, help, version or a usage
// error. Pure.
bool runsWithoutWindow(const QStringList &arguments);

// The usage text for --help and usage errors.
QString exportUsage();

} // namespace tavrin
