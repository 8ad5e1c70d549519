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
#include "recent_store_writer.h"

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
    , m_recentWriter(new Tavrin::RecentStoreWriter(this))
{
    // A document that could not go into the recent list is said, never dropped quietly; one that
    // landed late shows up then.
    connect(m_recentWriter, &Tavrin::RecentStoreWriter::failed, this, [this](const QString &, const QString &reason) {
        //: %1 says why, as a clause
        showLaunchBox(tr("The recent documents list was not updated: %1.").arg(reason));
    });
    connect(m_recentWriter, &Tavrin::RecentStoreWriter::landed, this, [this] { emit documentRecorded(); });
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
        //: %1 is the suite's name
        QMessageBox::information(m_window, QStringLiteral("TAVRIN Meridel"),
                                 tr("The TAVRIN office engine is not installed on this machine. Re-run the %1 "
                                    "installer.")
                                     .arg(QStringLiteral("TAVRIN Meridel")),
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
        //: %1 is the system's error number, %2 the suite's name
        showLaunchBox(tr("The office engine could not be started (system error %1). Re-run the %2 installer to "
                         "repair it.")
                          .arg(QString::number(started.error), QStringLiteral("TAVRIN Meridel")));
}

void LaunchRunner::showLaunchBox(const QString &text)
{
    QMessageBox::information(m_window, QStringLiteral("TAVRIN Meridel"), text, QMessageBox::Ok, QMessageBox::NoButton);
}

void LaunchRunner::launchPdf()
{
    writeLaunchLog(QStringLiteral("PDF tile: opening file dialog"));
    //: Title of the dialog that chooses the PDF form to open
    const QString title = tr("Open PDF");
    //: A file type of the open dialog; %1 is its file pattern
    const QString pdfFiles = tr("PDF Files (%1)").arg(QStringLiteral("*.pdf"));
    //: A file type of the open dialog; %1 is its file pattern
    const QString allFiles = tr("All Files (%1)").arg(QStringLiteral("*.*"));
    const QString chosen = QFileDialog::getOpenFileName(
        m_window, title, QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation),
        pdfFiles + QStringLiteral(";;") + allFiles);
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
        //: %1 is a program's file name, %2 the suite's name
        showLaunchBox(tr("%1 could not be started. Re-run the %2 installer to repair it.")
                          .arg(QFileInfo(program).fileName(), QStringLiteral("TAVRIN Meridel")));
    };
    switch (start.kind) {
    case ModuleStart::Kind::Box:
        showLaunchBox(start.boxText);
        return;
    case ModuleStart::Kind::Browser: {
        platform::allowAnyProcessToTakeForeground();
        // A browser that hands the file to one already open ends at once, and well; one that
        // ends with an error may never have shown the file, and the user is told so.
        const QString document = start.document;
        const bool started = platform::startWatched(start.program, start.arguments, start.workingDirectory, this,
                                                    [this, document](const platform::ProgramEnd &end) {
                                                        if (end.crashed || end.exitCode != 0)
                                                            reportViewerEnd(end, document);
                                                    })
                                 .ok;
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

void LaunchRunner::reportViewerEnd(const platform::ProgramEnd &end, const QString &document)
{
    writeLaunchLog(end.crashed ? QStringLiteral("PDF viewer crashed")
                               : QStringLiteral("PDF viewer ended with exit status %1").arg(end.exitCode));
    if (document.isEmpty()) {
        showLaunchBox(tr("The PDF viewer closed with an error, so the file may not have opened. Try again, or open "
                         "the file from your file manager."));
        return;
    }
    //: %1 is the PDF's file name
    showLaunchBox(tr("The PDF viewer closed with an error, so \u201C%1\u201D may not have opened. Try again, or open "
                     "the file from your file manager.")
                      .arg(QFileInfo(document).fileName()));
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
    if (const DocumentProblem problem = EngineSession::checkDocument(absolute); !problem.isEmpty()) {
        writeLaunchLog(QStringLiteral("launch exe=") + moduleId + QStringLiteral(" refused: ") + problem.logText);
        showLaunchBox(problem.message);
        return;
    }
    m_recentWriter->push(recentStoreFor(moduleId), absolute);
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
    //: Title of the dialog that chooses a document to open
    const QString title = tr("Open");
    //: The open dialog's file type; %1 is the file patterns
    const QString supported =
        tr("All supported (%1)").arg(QStringLiteral("*.docx *.xlsx *.pptx *.pdf *.odt *.ods *.odp"));
    const QString path = QFileDialog::getOpenFileName(
        m_window, title, QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation), supported);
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
