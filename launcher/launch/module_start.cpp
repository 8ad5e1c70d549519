/*
 * Turns a module identifier, or a PDF choice, into a ModuleStart value without starting anything:
 * kind, program, arguments, working directory, document and box text. Companion identifiers map to
 * fixed paths under the launcher folder. Any other identifier is looked for directly in that
 * folder as a Fallback program. A PDF goes to the first existing browser in application mode. When
 * the program is missing, the kind is left at its default and box text is set instead; the runner
 * then carries out whichever kind results.
 */
#include "module_start.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QMap>
#include <QUrl>

namespace tavrin {

namespace {

// A folder where the program should be is a broken installation, not a program.
bool programExists(const QString &path)
{
    const QFileInfo info(path);
    // A directory with the program's name is rejected just like a missing file.
    return info.exists() && !info.isDir();
}

} // namespace

QString pdfModuleId()
{
    return QStringLiteral("TavrinPDF.exe");
}

QString companionRelativePath(const QString &moduleId)
{
    static const QMap<QString, QString> moduleMap{
        {QStringLiteral("TavrinNotes.exe"), QStringLiteral("modules/joplin/Joplin.exe")},
        {QStringLiteral("TavrinMail.exe"), QStringLiteral("modules/thunderbird/core/thunderbird.exe")},
        {QStringLiteral("TavrinPublisher.exe"), QStringLiteral("modules/scribus/Scribus.exe")},
        {QStringLiteral("TavrinRecord.exe"), QStringLiteral("modules/obs/bin/64bit/obs64.exe")},
        {QStringLiteral("TavrinDictation.exe"), QStringLiteral("modules/dictation/TavrinDictation.exe")},
    };
    return moduleMap.value(moduleId);
}

QString programPathTriedLast(const QString &path, bool exeSuffixOptional)
{
    static const QString exeSuffix = QStringLiteral(".exe");
    // The path is returned unchanged when the suffix is required, the path exists, or it has no
    // ".exe" ending. Otherwise "modules/joplin/Joplin.exe" becomes "modules/joplin/Joplin", and
    // the caller checks whether that exists.
    if (!exeSuffixOptional || programExists(path) || !path.endsWith(exeSuffix))
        return path;
    return path.chopped(exeSuffix.size());
}

QString pdfFileUrl(const QString &path)
{
    return QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath()).toString(QUrl::FullyEncoded);
}

QStringList browserArguments(const QString &chosenPdf)
{
    // An empty choice, such as a cancelled dialog, still opens the browser, on a blank page.
    const QString page = chosenPdf.isEmpty() ? QStringLiteral("about:blank") : pdfFileUrl(chosenPdf);
    return {QStringLiteral("--app=") + page, QStringLiteral("--no-first-run"),
            QStringLiteral("--no-default-browser-check")};
}

QString browserMissingText(const QStringList &browserCandidates)
{
    const QString module = QStringLiteral("PDF Fill & Sign");
#ifdef Q_OS_WIN
    Q_UNUSED(browserCandidates);
    //: %1 is the name of the PDF module
    return QCoreApplication::translate("LaunchRunner",
                                       "Microsoft Edge is required for %1. It is included with Windows 10/11.")
        .arg(module);
#else
    //: %1 is the name of the PDF module, %2 the places looked at, one per line
    return QCoreApplication::translate("LaunchRunner",
                                       "A Chromium-family browser (Microsoft Edge, Chromium or Google Chrome) is "
                                       "required for %1. None was found at:\n%2")
        .arg(module, browserCandidates.join(QLatin1Char('\n')));
#endif
}

ModuleStart pdfStart(const LaunchSetup &setup, const QString &chosenPdf)
{
    ModuleStart start;
    // An empty program means no candidate exists.
    start.program = firstExisting(setup.browserCandidates);
    if (start.program.isEmpty()) {
        start.boxText = browserMissingText(setup.browserCandidates);
        return start;
    }
    start.kind = ModuleStart::Kind::Browser;
    start.arguments = browserArguments(chosenPdf);
    // Kept so that an error exit from the viewer can name the file.
    start.document = chosenPdf;
    return start;
}

ModuleStart moduleStart(const LaunchSetup &setup, const QString &moduleId, const QStringList &args)
{
    const QDir launcherFolder(setup.applicationDir);
    ModuleStart start;
    start.arguments = args;

    const QString relativePath = companionRelativePath(moduleId);
    if (!relativePath.isEmpty()) {
        // The relative path is joined under the launcher folder, with the suffix fallback applied.
        start.program = programPathTriedLast(launcherFolder.filePath(relativePath), setup.exeSuffixOptional);
        if (!programExists(start.program)) {
            // Arguments are cleared so a failed start carries only the box text.
            start.arguments.clear();
            start.boxText = QCoreApplication::translate("LaunchRunner",
                                                        "Module file missing:\n%1\n\nRe-run the installer to repair.")
                                .arg(start.program);
            return start;
        }
        start.kind = ModuleStart::Kind::Companion;
        // A companion runs from its own folder; Fallback starts leave the working directory empty.
        start.workingDirectory = QFileInfo(start.program).absolutePath();
        return start;
    }

    // A non-companion identifier is used directly as a file name; for example, "TavrinFoo.exe"
    // becomes applicationDir/TavrinFoo.exe.
    start.program = programPathTriedLast(launcherFolder.filePath(moduleId), setup.exeSuffixOptional);
    if (!programExists(start.program)) {
        start.arguments.clear();
        start.boxText =
            QCoreApplication::translate("LaunchRunner", "Module not installed in this build:\n%1").arg(moduleId);
        return start;
    }
    start.kind = ModuleStart::Kind::Fallback;
    return start;
}

} // namespace tavrin
