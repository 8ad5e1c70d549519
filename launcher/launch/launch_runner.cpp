#include "home_window.h"

#include "foreground.h"
#include "home_action.h"
#include "home_template.h"
#include "launch_log.h"
#include "module_start.h"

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

void HomeWindow::openDocument()
{
    const QString path = QFileDialog::getOpenFileName(
        this, QStringLiteral("Open"), QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation),
        QStringLiteral("All supported (*.docx *.xlsx *.pptx *.pdf *.odt *.ods *.odp)"));
    if (path.isEmpty())
        return;
    openDocumentFile(path);
}

void HomeWindow::chooseTemplate(const QString &title)
{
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
    if (watched != m_templateCombo)
        return QMainWindow::eventFilter(watched, event);
    if (event->type() == QEvent::Wheel) {
        // The body scrolls instead: a template never starts because the pointer passed over the list.
        if (auto *scroll = findChild<QScrollArea *>(QStringLiteral("homeScroll")))
            QCoreApplication::sendEvent(scroll->viewport(), event);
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
        action->setShortcutContext(Qt::WindowShortcut);
        const QString key = QString::fromLatin1(shortcut.key);
        connect(action, &QAction::triggered, this, [this, key] { onSidebarAction(key); });
        addAction(action);
    }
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
    case HomeAction::Kind::RecentFiles:
        showRecentDialog();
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
