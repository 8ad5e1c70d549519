#include "home_window.h"

#include "foreground.h"
#include "home_action.h"
#include "launch_log.h"
#include "module_start.h"

#include <QCoreApplication>
#include <QFileDialog>
#include <QMessageBox>
#include <QProcess>
#include <QStandardPaths>

// The home screen's action keys and the launch branches for everything that is not an engine
// component.

using namespace tavrin;

void HomeWindow::showLaunchBox(const QString &text)
{
    QMessageBox::information(this, QStringLiteral("TAVRIN Meridel"), text, QMessageBox::Ok, QMessageBox::NoButton);
}

void HomeWindow::launchPdf()
{
    writeLaunchLog(QStringLiteral("PDF tile: opening file dialog"));
    const QString chosen = QFileDialog::getOpenFileName(
        this, QStringLiteral("Open PDF"), QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation),
        QStringLiteral("PDF Files (*.pdf);;All Files (*.*)"));
    startModule(pdfStart(m_launchSetup, chosen));
}

void HomeWindow::launchModule(const QString &exe, const QList<QString> &args)
{
    startModule(moduleStart(m_launchSetup, exe, args));
}

void HomeWindow::startModule(const ModuleStart &start)
{
    switch (start.kind) {
    case ModuleStart::Kind::Box:
        showLaunchBox(start.boxText);
        return;
    case ModuleStart::Kind::Browser:
        platform::allowAnyProcessToTakeForeground();
        QProcess::startDetached(start.program, start.arguments, start.workingDirectory);
        writeLaunchLog(QStringLiteral("edge launched for PDF: ") + start.document);
        return;
    case ModuleStart::Kind::Fallback:
        QProcess::startDetached(start.program, start.arguments, start.workingDirectory);
        return;
    case ModuleStart::Kind::Companion: {
        platform::allowAnyProcessToTakeForeground();
        auto *process = new QProcess(this);
        process->setProgram(start.program);
        process->setArguments(start.arguments);
        process->setWorkingDirectory(start.workingDirectory);
        writeLaunchLog(QStringLiteral("about to startDetached module=") + start.program);
        const bool started = process->startDetached();
        writeLaunchLog(QStringLiteral("module startDetached result: ")
                       + (started ? QStringLiteral("true") : QStringLiteral("false")));
        process->deleteLater(); // the started program is not affected
        return;
    }
    }
}

void HomeWindow::openDocument()
{
    const QString path = QFileDialog::getOpenFileName(
        this, QStringLiteral("Open"), QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation),
        QStringLiteral("All supported (*.docx *.xlsx *.pptx *.pdf *.odt *.ods *.odp)"));
    if (path.isEmpty())
        return;
    const QString moduleId = moduleForDocument(path);
    if (!moduleId.isEmpty())
        launch(moduleId, {path});
}

void HomeWindow::onTileClicked(const QString &exe)
{
    launch(exe, {});
}

void HomeWindow::onSidebarAction(const QString &action)
{
    const HomeAction todo = homeAction(action);
    switch (todo.kind) {
    case HomeAction::Kind::Nothing:
        return;
    case HomeAction::Kind::Quit:
        QCoreApplication::quit();
        return;
    case HomeAction::Kind::About:
        QMessageBox::about(this, QStringLiteral("About TAVRIN Meridel"), aboutText());
        return;
    case HomeAction::Kind::Help:
        QMessageBox::information(this, QStringLiteral("Help"), helpText(), QMessageBox::Ok, QMessageBox::NoButton);
        return;
    case HomeAction::Kind::OpenDocument:
        openDocument();
        return;
    case HomeAction::Kind::Launch:
        launch(todo.moduleId, todo.arguments);
        return;
    }
}

void HomeWindow::onQuickAction(const QString &action)
{
    onSidebarAction(action);
}
