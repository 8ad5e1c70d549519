/*
 * Turns the home screen's command keys into what they do and what they show. homeAction() looks a
 * key up in a fixed table, and homeCommands() builds the translated words, pictographs and
 * shortcuts for the same eleven keys, so a key added to one list needs adding to the other.
 * moduleForDocument() routes a file by first checking its lower-cased suffix against
 * homeSuffixes() and only then asking documentFamily() for its kind. The about and help texts are
 * translated anew on each call.
 */
#include "home_action.h"

#include "document_suffix.h"
#include "module_start.h"
#include "suite_identity.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QMap>

namespace tavrin {

HomeAction homeAction(const QString &key)
{
    using Kind = HomeAction::Kind;
    // Built once, on the first call, and shared by every later call; the three export keys start
    // the same program and differ only in the arguments they pass, and "export" passes none.
    static const QMap<QString, HomeAction> actions{
        {QStringLiteral("exit"), {Kind::Quit, {}, {}}},
        {QStringLiteral("about"), {Kind::About, {}, {}}},
        {QStringLiteral("help"), {Kind::Help, {}, {}}},
        {QStringLiteral("open"), {Kind::OpenDocument, {}, {}}},
        {QStringLiteral("recent"), {Kind::RecentFiles, {}, {}}},
        {QStringLiteral("new"), {Kind::Launch, QStringLiteral("TavrinWrite.exe"), {}}},
        {QStringLiteral("print"), {Kind::Launch, QStringLiteral("TavrinPrintCenter.exe"), {}}},
        {QStringLiteral("export_pdf"),
         {Kind::Launch, QStringLiteral("TavrinExport.exe"), {QStringLiteral("--to"), QStringLiteral("pdf")}}},
        {QStringLiteral("export_docx"),
         {Kind::Launch, QStringLiteral("TavrinExport.exe"), {QStringLiteral("--to"), QStringLiteral("docx")}}},
        {QStringLiteral("settings"), {Kind::Launch, QStringLiteral("TavrinSettings.exe"), {}}},
        // The export program asks for the format itself.
        {QStringLiteral("export"), {Kind::Launch, QStringLiteral("TavrinExport.exe"), {}}},
    };
    // QMap::value gives a default HomeAction for a key not in the table, whose kind is Nothing
    // with no module or arguments; the sidebar's "home" and "sep" keys end up here.
    return actions.value(key);
}

QList<HomeCommand> homeCommands()
{
    using look::Pictograph;
    // Fills a HomeCommand in field order; standardKey defaults to UnknownKey, which HomeActionSet
    // reads as "no shortcut", so only new, open and print get one.
    const auto command = [](const char *key, const char *objectName, const QString &text, Pictograph pictograph,
                            const QString &statusTip, QKeySequence::StandardKey standardKey = QKeySequence::UnknownKey) {
        return HomeCommand{QString::fromLatin1(key), QString::fromLatin1(objectName), text, pictograph, statusTip,
                           standardKey};
    };
    // Product names go in through arg() rather than into the source text, so translators see only
    // a placeholder and the names stay as written.
    const QString meridel = QStringLiteral("TAVRIN Meridel");
    const QString exporter = QStringLiteral("TAVRIN Export");
    // translate() runs while the list is built, so a list made before a translator is installed
    // stays in the source language.
    return {
        command("new", "actionNew",
                //: Command that starts a new document
                QCoreApplication::translate("HomeScreen", "New"), Pictograph::New,
                //: %1 is the word processor's name
                QCoreApplication::translate("HomeScreen", "Start a new document in %1")
                    .arg(QStringLiteral("TAVRIN Writer")),
                QKeySequence::New),
        command("open", "actionOpen",
                //: Command that opens a document
                QCoreApplication::translate("HomeScreen", "Open"), Pictograph::Open,
                QCoreApplication::translate("HomeScreen", "Open a document"), QKeySequence::Open),
        command("recent", "actionRecentFiles", QCoreApplication::translate("HomeScreen", "Recent Files"),
                Pictograph::Recent, QCoreApplication::translate("HomeScreen", "Show every recent document")),
        command("print", "actionPrint",
                //: Command that prints documents
                QCoreApplication::translate("HomeScreen", "Print"), Pictograph::Print,
                //: %1 is the name of the suite's printing program
                QCoreApplication::translate("HomeScreen", "Print documents in %1")
                    .arg(QStringLiteral("TAVRIN Print Center")),
                QKeySequence::Print),
        command("export_pdf", "actionExportPdf", QCoreApplication::translate("HomeScreen", "Export to PDF"),
                Pictograph::Export,
                //: %1 is the name of the suite's conversion program
                QCoreApplication::translate("HomeScreen", "Convert documents to PDF in %1").arg(exporter)),
        command("export_docx", "actionExportDocx", QCoreApplication::translate("HomeScreen", "Export to DOCX"),
                Pictograph::Export,
                //: %1 is the name of the suite's conversion program
                QCoreApplication::translate("HomeScreen", "Convert documents to DOCX in %1").arg(exporter)),
        command("export", "actionExport",
                //: Command that converts documents to another format
                QCoreApplication::translate("HomeScreen", "Export"), Pictograph::Export,
                //: %1 is the name of the suite's conversion program
                QCoreApplication::translate("HomeScreen", "Convert documents in %1").arg(exporter)),
        command("settings", "actionSettings", QCoreApplication::translate("HomeScreen", "Settings"),
                Pictograph::Settings,
                //: %1 is the name of the suite's settings program
                QCoreApplication::translate("HomeScreen", "Open %1").arg(QStringLiteral("TAVRIN Settings"))),
        command("help", "actionHelp", QCoreApplication::translate("HomeScreen", "Help"), Pictograph::Help,
                QCoreApplication::translate("HomeScreen", "How to use the home screen")),
        command("about", "actionAbout",
                //: %1 is the suite's brand or full name
                QCoreApplication::translate("HomeScreen", "About %1").arg(QStringLiteral("TAVRIN")),
                Pictograph::About, QCoreApplication::translate("HomeScreen", "About %1").arg(meridel)),
        command("exit", "actionExit",
                //: Command that ends the program
                QCoreApplication::translate("HomeScreen", "Exit"), Pictograph::Exit,
                //: %1 is the suite's name
                QCoreApplication::translate("HomeScreen", "Close %1").arg(meridel)),
    };
}

QString moduleForDocument(const QString &path)
{
    // QFileInfo::suffix takes the text after the last dot, so "Notes.tar.gz" gives "gz" and a name
    // with no dot gives an empty suffix, which fails the check below.
    const QString suffix = QFileInfo(path).suffix().toLower();
    // The suffix check comes first, so a file whose family documentFamily() recognises is still
    // refused unless homeSuffixes() lists its suffix.
    if (!homeSuffixes().contains(suffix))
        return {};
    switch (documentFamily(path)) {
    case DocumentFamily::Text:
        return writeEdition().moduleId;
    case DocumentFamily::Spreadsheet:
        return sheetsEdition().moduleId;
    case DocumentFamily::Presentation:
        return presentEdition().moduleId;
    case DocumentFamily::Pdf:
        return pdfModuleId();
    case DocumentFamily::Unknown:
        break;
    }
    // Unknown, and any value the switch does not name, ends here with an empty string, the same
    // answer as an unlisted suffix.
    return {};
}

// Returns the very list moduleForDocument checks against, so every suffix the open dialog offers
// passes that first check.
QStringList documentSuffixes()
{
    return homeSuffixes();
}

QString aboutText()
{
    //: The about box. %1 is the suite's name and version, %2 its maker's copyright line; keep the line breaks.
    return QCoreApplication::translate("HomeScreen",
                                       "%1\n"
                                       "Office Productivity Suite\n\n"
                                       "Create \u2022 Edit \u2022 Dictate \u2022 Record \u2022 Fill & Sign \u2022 Print \u2022 Export\n\n"
                                       "Documents are edited by the TAVRIN office engine.\n\n"
                                       "%2")
        .arg(QStringLiteral("TAVRIN Meridel 1.0"), QStringLiteral("\u00A9 Corvane Systems"));
}

// The shortcuts are written out as fixed words; they match the standard keys given to new, open
// and print in homeCommands(), so changing one means changing the other.
QString helpText()
{
    //: The help box; keep the line breaks.
    return QCoreApplication::translate("HomeScreen",
                                       "Open any module from the tile grid.\n\n"
                                       "Keyboard: Ctrl+N new document, Ctrl+O open, Ctrl+P print.\n\n"
                                       "Dictation and Recording Studio require microphone/camera permission.");
}

} // namespace tavrin
