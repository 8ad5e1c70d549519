#include "home_action.h"

#include "document_suffix.h"
#include "module_start.h"
#include "suite_identity.h"

#include <QFileInfo>
#include <QMap>

namespace tavrin {

HomeAction homeAction(const QString &key)
{
    using Kind = HomeAction::Kind;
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
    return actions.value(key);
}

QList<HomeCommand> homeCommands()
{
    using look::Pictograph;
    const auto command = [](const char *key, const char *objectName, const char *text, Pictograph pictograph,
                            const char *statusTip, QKeySequence::StandardKey standardKey = QKeySequence::UnknownKey) {
        return HomeCommand{QString::fromLatin1(key),   QString::fromLatin1(objectName), QString::fromLatin1(text), pictograph,
                           QString::fromLatin1(statusTip), standardKey};
    };
    return {
        command("new", "actionNew", "New", Pictograph::New, "Start a new document in TAVRIN Writer",
                QKeySequence::New),
        command("open", "actionOpen", "Open", Pictograph::Open, "Open a document", QKeySequence::Open),
        command("recent", "actionRecentFiles", "Recent Files", Pictograph::Recent,
                "Show every recent document"),
        command("print", "actionPrint", "Print", Pictograph::Print, "Print documents in TAVRIN Print Center",
                QKeySequence::Print),
        command("export_pdf", "actionExportPdf", "Export to PDF", Pictograph::Export,
                "Convert documents to PDF in TAVRIN Export"),
        command("export_docx", "actionExportDocx", "Export to DOCX", Pictograph::Export,
                "Convert documents to DOCX in TAVRIN Export"),
        command("export", "actionExport", "Export", Pictograph::Export,
                "Convert documents in TAVRIN Export"),
        command("settings", "actionSettings", "Settings", Pictograph::Settings, "Open TAVRIN Settings"),
        command("help", "actionHelp", "Help", Pictograph::Help, "How to use the home screen"),
        command("about", "actionAbout", "About TAVRIN", Pictograph::About, "About TAVRIN Meridel"),
        command("exit", "actionExit", "Exit", Pictograph::Exit, "Close TAVRIN Meridel"),
    };
}

QString moduleForDocument(const QString &path)
{
    const QString suffix = QFileInfo(path).suffix().toLower();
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
    return {};
}

QStringList documentSuffixes()
{
    return homeSuffixes();
}

QString aboutText()
{
    return QStringLiteral("TAVRIN Meridel 1.0\n"
                          "Office Productivity Suite\n\n"
                          "Create \u2022 Edit \u2022 Dictate \u2022 Record \u2022 Fill & Sign \u2022 Print \u2022 Export\n\n"
                          "Documents are edited by the TAVRIN office engine.\n\n"
                          "\u00A9 Corvane Systems");
}

QString helpText()
{
    return QStringLiteral("Open any module from the tile grid.\n\n"
                          "Keyboard: Ctrl+N new document, Ctrl+O open, Ctrl+P print.\n\n"
                          "Dictation and Recording Studio require microphone/camera permission.");
}

} // namespace tavrin
