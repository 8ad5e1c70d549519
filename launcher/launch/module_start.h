#pragma once

#include "launch_setup.h"

#include <QString>
#include <QStringList>

// What the launch routine does for an identifier that is not an engine component: the PDF form
// in an application-mode browser, a companion program under "modules", or a program beside the
// launcher. Computed as a plain value; HomeWindow carries it out.
namespace tavrin {

struct ModuleStart
{
    enum class Kind {
        Box,       // start nothing; show boxText in the "TAVRIN Meridel" box
        Browser,   // the browser with the PDF form; logged after the start
        Companion, // a program under "modules", in its own folder; logged before and after the start
        Fallback,  // a program beside the launcher; nothing logged
    };

    Kind kind = Kind::Box;
    QString program;          // the program path as tried last
    QStringList arguments;
    QString workingDirectory; // empty: the started program inherits the launcher's current folder
    QString document;         // Browser: the PDF form chosen, empty when the dialog was cancelled
    QString boxText;          // in the user's language
};

// The identifier of the PDF fill-and-sign module.
QString pdfModuleId();

// Program path relative to the launcher's folder for a companion identifier, or an empty string.
// Exact and case-sensitive.
QString companionRelativePath(const QString &moduleId);

// `path` when a program file exists there; otherwise, when `exeSuffixOptional` and it ends in ".exe", the same path
// without that suffix (whether or not that exists). Always the path tried last.
QString programPathTriedLast(const QString &path, bool exeSuffixOptional);

// The file URL of a chosen PDF as the browser receives it: absolute, every reserved, non-ASCII or
// space character percent-encoded.
QString pdfFileUrl(const QString &path);

// "--app=" with the file URL, or "--app=about:blank" when no file was chosen, then the switches
// that keep the browser from asking questions.
QStringList browserArguments(const QString &chosenPdf);

// The box shown when no browser candidate exists, in the user's language.
QString browserMissingText(const QStringList &browserCandidates);

// The browser start for the PDF the user chose in the dialog (empty when cancelled), or the box
// when no browser is installed.
ModuleStart pdfStart(const LaunchSetup &setup, const QString &chosenPdf);

// The companion start for a mapped identifier, otherwise the start of the program of that name
// beside the launcher; the box when the program is missing.
ModuleStart moduleStart(const LaunchSetup &setup, const QString &moduleId, const QStringList &args);

} // namespace tavrin
