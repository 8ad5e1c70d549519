#include "launch_runner.h"

#include "engine_session.h"
#include "foreground.h"
#include "home_action.h"
#include "home_template.h"
#include "launch_log.h"
#include "module_start.h"
#include "process_start.h"
#include "recent_documents.h"
#include "recent_store.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QProcess>
#include <QStandardPaths>
#include <QWidget>

using namespace tavrin;

LaunchRunner::LaunchRunner(QWidget *window)
    : QObject(window)
    , m_window(window)
    , m_setup(LaunchSetup::standard())
{
}

void LaunchRunner::launch(const QString &exe, const QList<QString> &args)
{
    writeLaunchLog(QStringLiteral("launch exe=") + exe + QStringLiteral(" args=") + args.join(QLatin1Char(',')));

    const QString componentSwitch = engineSwitchFor(exe);
    if (!componentSwitch.isEmpty()) {
        launchEngine(componentSwitch, args);
        return;
    }
    if (exe == pdfModuleId()) {
        launchPdf(); // asks for the file itself, whatever the caller passed
        return;
    }
    launchModule(exe, args);
}

void LaunchRunner::launchEngine(const QString &componentSwitch, const QList<QString> &args, const QString &templatePath)
{
    const EngineSession session(m_setup.engineSources, m_setup.applicationDir);
    if (!session.isAvailable()) {
        QMessageBox::information(m_window, QStringLiteral("TAVRIN Meridel"),
                                 QStringLiteral("The TAVRIN office engine (LibreOffice 24.2.7) is not installed on "
                                                "this machine. Re-run the TAVRIN Meridel installer."),
                                 QMessageBox::Ok, QMessageBox::NoButton);
        return;
    }

    const EngineStartPlan plan = session.planVisibleStart({componentSwitch, args, templatePath});
    for (const QString &line : plan.logLines)
        writeLaunchLog(line);
    platform::allowAnyProcessToTakeForeground();
    writeLaunchLog(QStringLiteral("about to startDetached soffice=") + plan.program + QStringLiteral(" args=")
                   + plan.arguments.join(QLatin1Char('|')));
    platform::allowAnyProcessToTakeForeground();
    const platform::DetachedStart started = platform::startDetached(plan.program, plan.arguments, plan.workingDirectory);
    writeLaunchLog(QStringLiteral("cmd/start/B launch ok=%1 err=%2 cwd=%3 cmd=%4")
                       .arg(started.ok ? QStringLiteral("true") : QStringLiteral("false"))
                       .arg(started.error)
                       .arg(plan.workingDirectory, started.commandLine));
    if (!started.ok)
        showLaunchBox(QStringLiteral("The office engine could not be started (system error %1). Re-run the TAVRIN "
                                     "Meridel installer to repair it.")
                          .arg(started.error));
}

void LaunchRunner::showLaunchBox(const QString &text)
{
    QMessageBox::information(m_window, QStringLiteral("TAVRIN Meridel"), text, QMessageBox::Ok, QMessageBox::NoButton);
}

void LaunchRunner::launchPdf()
{
    writeLaunchLog(QStringLiteral("PDF tile: opening file dialog"));
    const QString chosen = QFileDialog::getOpenFileName(
        m_window, QStringLiteral("Open PDF"), QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation),
        QStringLiteral("PDF Files (*.pdf);;All Files (*.*)"));
    startModule(pdfStart(m_setup, chosen));
}

void LaunchRunner::launchModule(const QString &exe, const QList<QString> &args)
{
    startModule(moduleStart(m_setup, exe, args));
}

void LaunchRunner::startModule(const ModuleStart &start)
{
    // A program that could not be started is said in plain words, never only logged.
    const auto reportFailure = [this](const QString &program) {
        showLaunchBox(QStringLiteral("%1 could not be started. Re-run the TAVRIN Meridel installer to repair it.")
                          .arg(QFileInfo(program).fileName()));
    };
    switch (start.kind) {
    case ModuleStart::Kind::Box:
        showLaunchBox(start.boxText);
        return;
    case ModuleStart::Kind::Browser: {
        platform::allowAnyProcessToTakeForeground();
        const bool started = QProcess::startDetached(start.program, start.arguments, start.workingDirectory);
        writeLaunchLog(QStringLiteral("edge launched for PDF: ") + start.document);
        if (!started)
            reportFailure(start.program);
        return;
    }
    case ModuleStart::Kind::Fallback:
        if (!QProcess::startDetached(start.program, start.arguments, start.workingDirectory))
            reportFailure(start.program);
        return;
    case ModuleStart::Kind::Companion: {
        platform::allowAnyProcessToTakeForeground();
        QProcess process;
        process.setProgram(start.program);
        process.setArguments(start.arguments);
        process.setWorkingDirectory(start.workingDirectory);
        writeLaunchLog(QStringLiteral("about to startDetached module=") + start.program);
        const bool started = process.startDetached();
        writeLaunchLog(QStringLiteral("module startDetached result: ")
                       + (started ? QStringLiteral("true") : QStringLiteral("false")));
        if (!started)
            reportFailure(start.program);
        return;
    }
    }
}

void LaunchRunner::openDocumentFile(const QString &path)
{
    const QString moduleId = moduleForDocument(path);
    if (!moduleId.isEmpty())
        openRouted(path, moduleId);
}

void LaunchRunner::openRouted(const QString &path, const QString &moduleId)
{
    const QString absolute = QFileInfo(path).absoluteFilePath();
    // A damaged document is neither opened nor recorded.
    if (const QString problem = EngineSession::documentProblem(absolute); !problem.isEmpty()) {
        writeLaunchLog(QStringLiteral("launch exe=") + moduleId + QStringLiteral(" refused: ") + problem);
        showLaunchBox(problem);
        return;
    }
    Tavrin::RecentStore::push(recentStoreFor(moduleId), absolute);
    if (moduleId == pdfModuleId()) {
        // The file is known already: straight to the PDF module, without its own dialog.
        writeLaunchLog(QStringLiteral("launch exe=") + moduleId + QStringLiteral(" args=") + absolute);
        startModule(pdfStart(m_setup, absolute));
    } else {
        launch(moduleId, {absolute});
    }
    emit documentRecorded();
}

void LaunchRunner::openDocument()
{
    // The list's order is the dialog's own wording; what it lists is exactly homeSuffixes().
    const QString path = QFileDialog::getOpenFileName(
        m_window, QStringLiteral("Open"), QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation),
        QStringLiteral("All supported (*.docx *.xlsx *.pptx *.pdf *.odt *.ods *.odp)"));
    if (path.isEmpty())
        return;
    openDocumentFile(path);
}

void LaunchRunner::chooseTemplate(const QString &title)
{
    const TemplateStart start = templateStart(m_setup, title);
    switch (start.kind) {
    case TemplateStart::Kind::Nothing:
        return;
    case TemplateStart::Kind::Blank:
        launch(start.moduleId, {});
        return;
    case TemplateStart::Kind::Template:
        writeLaunchLog(QStringLiteral("template ") + title + QStringLiteral(" file=") + start.templatePath);
        launchEngine(engineSwitchFor(start.moduleId), {}, start.templatePath);
        return;
    case TemplateStart::Kind::Box:
        showLaunchBox(start.boxText);
        return;
    }
}
