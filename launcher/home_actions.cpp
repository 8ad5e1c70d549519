/*
 * Turns the home screen's keys, tiles and template choices into launches and message boxes.
 * onSidebarAction maps a key through homeAction and dispatches on its kind, and the tiles, quick
 * actions and standard shortcuts all funnel into it or into launch. Module and PDF requests become
 * a ModuleStart built from m_launchSetup, which startModule runs by kind. Every failed start ends
 * in a box naming the program's file. The event filter keeps the template combo from changing its
 * selection under the wheel or the navigation keys.
 */
#include "home_window.h"

#include "foreground.h"
#include "home_action.h"
#include "home_templates.h"
#include "launch_log.h"
#include "module_start.h"
#include "process_start.h"

#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QFileDialog>
#include <QKeyEvent>
#include <QMessageBox>
#include <QFileInfo>
#include <QProcess>
#include <QScrollArea>
#include <QStandardPaths>

// The home screen's action keys and the launch branches for everything that is not an engine
// component.

using namespace tavrin;

void HomeWindow::showLaunchBox(const QString &text)
{
    // With NoButton as the default, Qt picks the default button itself; the single Ok closes the
    // box.
    QMessageBox::information(this, QStringLiteral("TAVRIN Meridel"), text, QMessageBox::Ok, QMessageBox::NoButton);
}

void HomeWindow::launchPdf()
{
    writeLaunchLog(QStringLiteral("PDF tile: opening file dialog"));
    const QString chosen = QFileDialog::getOpenFileName(
        this, QStringLiteral("Open PDF"), QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation),
        QStringLiteral("PDF Files (*.pdf);;All Files (*.*)"));
    // The choice, empty when the dialog is cancelled, goes to pdfStart unchanged, so that case is
    // decided there.
    startModule(pdfStart(m_launchSetup, chosen));
}

void HomeWindow::launchModule(const QString &exe, const QList<QString> &args)
{
    startModule(moduleStart(m_launchSetup, exe, args));
}

void HomeWindow::startModule(const ModuleStart &start)
{
    // A program that could not be started is said in plain words, never only logged.
    const auto reportFailure = [this](const QString &program) {
        // Only the file name is shown: a program at /suite/bin/writer is reported as "writer could
        // not be started".
        showLaunchBox(QStringLiteral("%1 could not be started. Re-run the TAVRIN Meridel installer to repair it.")
                          .arg(QFileInfo(program).fileName()));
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
                                                        // A clean exit (no crash, code 0) needs no word to
                                                        // the user.
                                                        if (!end.crashed && end.exitCode == 0)
                                                            return;
                                                        reportViewerEnd(end, document);
                                                    })
                                 .ok;
        // Logged whether or not the start succeeded; a failure is reported just below.
        writeLaunchLog(QStringLiteral("edge launched for PDF: ") + start.document);
        if (!started)
            reportFailure(start.program);
        return;
    }
    case ModuleStart::Kind::Fallback:
        // The plain path: no foreground call, no watch and no log, only the box on failure.
        if (!QProcess::startDetached(start.program, start.arguments, start.workingDirectory))
            reportFailure(start.program);
        return;
    case ModuleStart::Kind::Companion: {
        platform::allowAnyProcessToTakeForeground();
        // The detached program outlives this local QProcess, which is destroyed on return.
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

void HomeWindow::reportViewerEnd(const platform::ProgramEnd &end, const QString &document)
{
    // A viewer that exits with code 3 is logged as "PDF viewer ended with exit status 3".
    writeLaunchLog(end.crashed ? QStringLiteral("PDF viewer crashed")
                               : QStringLiteral("PDF viewer ended with exit status %1").arg(end.exitCode));
    // An empty path reads "the file"; "/docs/report.pdf" reads as “report.pdf” in curly quotes.
    const QString what = document.isEmpty() ? QStringLiteral("the file")
                                            : QStringLiteral("\u201C%1\u201D").arg(QFileInfo(document).fileName());
    showLaunchBox(QStringLiteral("The PDF viewer closed with an error, so %1 may not have opened. Try again, or open "
                                 "the file from your file manager.")
                      .arg(what));
}

void HomeWindow::openDocument()
{
    const QString path = QFileDialog::getOpenFileName(
        this, QStringLiteral("Open"), QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation),
        QStringLiteral("All supported (*.docx *.xlsx *.pptx *.pdf *.odt *.ods *.odp)"));
    // A cancelled dialog returns an empty path, and nothing is opened.
    if (path.isEmpty())
        return;
    openDocumentFile(path);
}

void HomeWindow::chooseTemplate(const QString &title)
{
    // Nothing ends here, Blank starts the module with no arguments, Template starts the engine on
    // the template file, and Box shows the given text.
    const TemplateStart start = templateStart(m_launchSetup, title);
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

bool HomeWindow::eventFilter(QObject *watched, QEvent *event)
{
    // Only the template combo is filtered; every other object gets the base handling.
    if (watched != m_templateCombo)
        return QMainWindow::eventFilter(watched, event);
    if (event->type() == QEvent::Wheel) {
        // The body scrolls instead: a template never starts because the pointer passed over the list.
        if (auto *scroll = findChild<QScrollArea *>(QStringLiteral("homeScroll")))
            QCoreApplication::sendEvent(scroll->viewport(), event);
        // The wheel is consumed even when the scroll area is not found, so it never reaches the
        // combo.
        return true;
    }
    if (event->type() == QEvent::KeyPress) {
        switch (static_cast<QKeyEvent *>(event)->key()) {
        case Qt::Key_Up:
        case Qt::Key_Down:
        case Qt::Key_PageUp:
        case Qt::Key_PageDown:
        case Qt::Key_Home:
        case Qt::Key_End:
            // Returning true swallows the key, so the current item stays at the prompt; Enter and
            // other keys pass through.
            m_templateCombo->showPopup();
            return true;
        default:
            break;
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

void HomeWindow::addShortcuts()
{
    // What the help box promises: Ctrl+N new document, Ctrl+O open, Ctrl+P print.
    const struct
    {
        QKeySequence::StandardKey keys;
        const char *key;
        const char *name;
    } shortcuts[] = {
        {QKeySequence::New, "new", "New document"},
        {QKeySequence::Open, "open", "Open a document"},
        {QKeySequence::Print, "print", "Print"},
    };
    for (const auto &shortcut : shortcuts) {
        auto *action = new QAction(QString::fromLatin1(shortcut.name), this);
        action->setShortcut(shortcut.keys);
        // Active whenever this window is active, whichever child has the focus.
        action->setShortcutContext(Qt::WindowShortcut);
        const QString key = QString::fromLatin1(shortcut.key);
        // Each shortcut runs the same dispatch as the sidebar entry with that key, so both stay in
        // step.
        connect(action, &QAction::triggered, this, [this, key] { onSidebarAction(key); });
        addAction(action);
    }
}

void HomeWindow::onTileClicked(const QString &exe)
{
    // A tile starts its module with no arguments.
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
    case HomeAction::Kind::RecentFiles:
        showRecentDialog();
        return;
    case HomeAction::Kind::Launch:
        // The module id and arguments come from the key's mapping, not from the caller.
        launch(todo.moduleId, todo.arguments);
        return;
    }
}

void HomeWindow::onQuickAction(const QString &action)
{
    // Quick action keys share the sidebar's keys and dispatch.
    onSidebarAction(action);
}
