#include "doc_window.h"

#include "document_check.h"
#include "document_drop.h"
#include "document_suffix.h"
#include "look.h"
#include "pdf_export_job.h"
#include "print_job.h"
#include "recent_store.h"
#include "recent_store_writer.h"
#include "sweep_owner.h"
#include "window_fit.h"

#include <QCoreApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMenuBar>
#include <QMessageBox>
#include <QMimeData>
#include <QProcess>
#include <QProgressBar>
#include <QPrinterInfo>
#include <QPushButton>
#include <QScreen>
#include <QStatusBar>
#include <QStyle>
#include <QToolBar>
#include <QVBoxLayout>

namespace Tavrin {

namespace {

// The texts outside the class are translated under the window's own heading, "Tavrin::DocWindow".

QString tagLineFor(AppKind kind)
{
    switch (kind) {
    case Write:
        //: Line under the edition's name; the format names stay as they are
        return QCoreApplication::translate("Tavrin::DocWindow", "Word processing — DOCX / ODT / RTF");
    case Sheets:
        //: Line under the edition's name; the format names stay as they are
        return QCoreApplication::translate("Tavrin::DocWindow", "Spreadsheets — XLSX / ODS / CSV");
    default:
        //: Line under the edition's name; the format names stay as they are
        return QCoreApplication::translate("Tavrin::DocWindow", "Presentations — PPTX / ODP");
    }
}

// The suffixes the edition opens, as its open dialog offers them; what it accepts when dropped.
QStringList openSuffixesFor(AppKind kind)
{
    switch (kind) {
    case Write:
        return tavrin::editionSuffixes(tavrin::DocumentFamily::Text);
    case Sheets:
        return tavrin::editionSuffixes(tavrin::DocumentFamily::Spreadsheet);
    case Present:
        return tavrin::editionSuffixes(tavrin::DocumentFamily::Presentation);
    default:
        return {};
    }
}

// The open dialog's last filter: every file, whatever its suffix.
QString allFilesFilter()
{
    //: File-dialog filter; %1 is the file pattern, which stays as it is
    return QCoreApplication::translate("Tavrin::DocWindow", "All files (%1)").arg(QStringLiteral("*.*"));
}

QString openFilterFor(AppKind kind)
{
    QString label;
    switch (kind) {
    case Write:
        //: File-dialog filter name, followed by the file patterns
        label = QCoreApplication::translate("Tavrin::DocWindow", "Documents");
        break;
    case Sheets:
        //: File-dialog filter name, followed by the file patterns
        label = QCoreApplication::translate("Tavrin::DocWindow", "Workbooks");
        break;
    case Present:
        //: File-dialog filter name, followed by the file patterns
        label = QCoreApplication::translate("Tavrin::DocWindow", "Presentations");
        break;
    default:
        return allFilesFilter();
    }
    return tavrin::suffixFilter(label, openSuffixesFor(kind)) + QStringLiteral(";;") + allFilesFilter();
}

// How long a message about something under way stays in the status bar.
constexpr int kPassingMessageMs = 6000;

QString engineMissingText()
{
    //: %1 is the suite's name
    return QCoreApplication::translate("Tavrin::DocWindow",
                                       "The office engine was not found. Reinstall %1 to repair it.")
        .arg(QStringLiteral("TAVRIN Meridel"));
}

// A recent entry as a menu shows it: the path as written, no "&" taken for a mnemonic.
QString menuText(const QString &path)
{
    QString text = path;
    return text.replace(QLatin1Char('&'), QLatin1String("&&"));
}

} // namespace

DocWindow::DocWindow(AppKind kind, const QString &initialPath, QWidget *parent)
    : DocWindow(kind, initialPath, installedEngineSources(), parent)
{
}

DocWindow::DocWindow(AppKind kind, const QString &initialPath, const EngineSources &engineSources, QWidget *parent)
    : QMainWindow(parent)
    , m_kind(kind)
    , m_brand(brandFor(kind))
    , m_engine(new EngineAdapter(engineSources, this))
    , m_recentWriter(new RecentStoreWriter(this))
{
    connect(m_engine, &EngineAdapter::engineError, this, &DocWindow::onEngineError);
    // A document that could not go into the recent list is said, never dropped quietly.
    connect(m_recentWriter, &RecentStoreWriter::failed, this, [this](const QString &, const QString &reason) {
        //: %1 says why, e.g. another program kept the list locked
        setStatus(tr("The recent documents list was not updated: %1.").arg(reason));
    });
    setWindowTitle(m_brand.displayName);
    setWindowIcon(brandIcon(m_brand));
    // Until the window manager's frame is known, a frame of the style's title bar and edges.
    const int edge = style()->pixelMetric(QStyle::PM_MdiSubWindowFrameWidth);
    const QSize frame(2 * edge, style()->pixelMetric(QStyle::PM_TitleBarHeight) + 2 * edge);
    resize(tavrin::fitWindow(QSize(1100, 720), QSize(0, 0), screen()->availableGeometry().size(), frame).size);
    setAcceptDrops(true);
    buildMenus();
    buildBody();
    // On the window's parts only: the dialogs it opens keep the toolkit's own look and our palette.
    setPalette(tavrin::look::palette(tavrin::look::Scheme::Day));
    tavrin::look::styleWindowParts(this, appStylesheet(m_brand) + tavrin::look::dayFocusSheet());
    // Engine windows are rebranded wherever the suite runs, by one suite program per display.
    new tavrin::SweepOwner(this);
    if (!initialPath.isEmpty())
        openPath(initialPath);
    else
        openEngineFor(QString());
}

void DocWindow::changeEvent(QEvent *event)
{
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange && m_fullScreenAction)
        m_fullScreenAction->setChecked(isFullScreen()); // also when the window manager changed it
    // Once, when the window manager's frame is known: the frame, not only the window, fits the screen.
    if (event->type() != QEvent::ActivationChange || !isActiveWindow() || m_frameChecked || isMaximized()
        || isFullScreen())
        return;
    m_frameChecked = true;
    const tavrin::FrameFit fit = tavrin::fitFrame(frameGeometry(), geometry(), screen()->availableGeometry());
    if (!fit.moves)
        return;
    resize(fit.windowSize);
    move(fit.framePosition);
}

void DocWindow::dragEnterEvent(QDragEnterEvent *event)
{
    // Whatever the files are: on the drop, the refused ones are named instead of silently ignored.
    if (event->mimeData()->hasUrls())
        event->acceptProposedAction();
}

void DocWindow::dropEvent(QDropEvent *event)
{
    const tavrin::DropDecision decision = tavrin::decideDrop(event->mimeData()->urls(), openSuffixesFor(m_kind));
    event->acceptProposedAction();
    // After the drop has ended: the program the files came from is not kept waiting.
    QMetaObject::invokeMethod(
        this,
        [this, decision] {
            for (const QString &path : decision.accepted)
                openPath(path);
            if (!decision.refused.isEmpty())
                setStatus(tavrin::refusedDropText(decision.refused, openSuffixesFor(m_kind)));
        },
        Qt::QueuedConnection);
}

QAction *DocWindow::makeAction(const char *name, const QString &text, const QString &statusTip)
{
    auto *action = new QAction(text, this);
    action->setObjectName(QLatin1String(name));
    action->setStatusTip(statusTip);
    return action;
}

void DocWindow::createActions()
{
    // Each command once: the menu, the tool bar, the buttons and the shortcut all use the same action.
    m_newAction = makeAction("fileNew", tr("&New"), tr("Start a new document in the engine"));
    m_newAction->setShortcut(QKeySequence::New);
    m_newAction->setIcon(brandIcon(m_brand));
    m_newAction->setIconVisibleInMenu(false); // the edition's mark belongs on the tool bar only
    m_newAction->setIconText(tr("New"));
    connect(m_newAction, &QAction::triggered, this, &DocWindow::fileNew);

    m_openAction = makeAction("fileOpen", tr("&Open…"), tr("Open a document from a folder"));
    m_openAction->setShortcut(QKeySequence::Open);
    m_openAction->setIconText(tr("Open…"));
    connect(m_openAction, &QAction::triggered, this, &DocWindow::fileOpen);

    m_saveAsAction = makeAction("fileSaveAs", tr("Save &As…"),
                                tr("Save the document under another name in the engine"));
    m_saveAsAction->setShortcut(QKeySequence::SaveAs);
    m_saveAsAction->setIconText(tr("Save As…"));
    connect(m_saveAsAction, &QAction::triggered, this, &DocWindow::fileSaveAs);

    m_exportAction = makeAction("fileExportPdf", tr("Export as P&DF"),
                                tr("Export the document to a PDF file"));
    m_exportAction->setIconText(tr("Export PDF"));
    connect(m_exportAction, &QAction::triggered, this, &DocWindow::fileExportPdf);

    m_printAction = makeAction("filePrint", tr("&Print…"),
                               tr("Print the document on the default printer"));
    m_printAction->setShortcut(QKeySequence::Print);
    m_printAction->setIconText(tr("Print…"));
    connect(m_printAction, &QAction::triggered, this, &DocWindow::filePrint);

    m_exitAction = makeAction("fileExit", tr("E&xit"), tr("Close this window"));
    m_exitAction->setShortcut(QKeySequence::Quit);
    connect(m_exitAction, &QAction::triggered, this, &QWidget::close);

    m_editAction = makeAction("editInEngine", tr("Open in engine for editing"),
                              tr("Open the document in the engine's window to edit it"));
    connect(m_editAction, &QAction::triggered, this, [this] {
        if (currentDocumentStillThere())
            openEngineFor(m_currentFile);
    });

    m_fullScreenAction = makeAction("viewFullScreen", tr("&Full Screen"),
                                    tr("Show this window on the whole screen"));
    m_fullScreenAction->setShortcut(QKeySequence::FullScreen);
    m_fullScreenAction->setCheckable(true);
    connect(m_fullScreenAction, &QAction::toggled, this, [this](bool on) {
        setWindowState(on ? windowState() | Qt::WindowFullScreen : windowState() & ~Qt::WindowFullScreen);
    });

    m_statusBarAction = makeAction("viewStatusBar", tr("&Status Bar"),
                                   tr("Show or hide the status bar"));
    m_statusBarAction->setCheckable(true);
    m_statusBarAction->setChecked(true);
    connect(m_statusBarAction, &QAction::toggled, this, [this](bool on) { statusBar()->setVisible(on); });

    //: %1 is the edition's name, e.g. Tavrin Write™
    m_aboutAction = makeAction("helpAbout", tr("About %1").arg(m_brand.displayName),
                               tr("Show the edition's version and engine"));
    connect(m_aboutAction, &QAction::triggered, this, &DocWindow::showAbout);
}

void DocWindow::buildMenus()
{
    createActions();
    QMenuBar *bar = menuBar();

    QMenu *file = bar->addMenu(tr("&File"));
    file->addAction(m_newAction);
    file->addAction(m_openAction);
    m_recentMenu = file->addMenu(tr("Open &Recent"));
    file->addSeparator();
    file->addAction(m_saveAsAction);
    file->addAction(m_exportAction);
    file->addAction(m_printAction);
    file->addSeparator();
    file->addAction(m_exitAction);

    QMenu *edit = bar->addMenu(tr("&Edit"));
    edit->addAction(m_editAction);

    // Only the window's own commands: what the document itself offers is in the engine's window.
    QMenu *view = bar->addMenu(tr("&View"));
    view->addAction(m_fullScreenAction);
    view->addAction(m_statusBarAction);

    QMenu *help = bar->addMenu(tr("&Help"));
    help->addAction(m_aboutAction);

    //: Name of the window's tool bar, as its context menu shows it
    QToolBar *tools = addToolBar(tr("Main", "tool bar"));
    tools->setMovable(false);
    tools->addAction(m_newAction);
    tools->addAction(m_openAction);
    tools->addAction(m_saveAsAction);
    tools->addSeparator();
    tools->addAction(m_exportAction);
    tools->addAction(m_printAction);
}

void DocWindow::buildBody()
{
    // The buttons take focus from the keyboard only, so their focus frame never shows for a click.
    auto *central = new QWidget(this);
    auto *column = new QVBoxLayout(central);
    column->setContentsMargins(24, 20, 24, 20);
    column->setSpacing(14);

    auto *title = new QLabel(m_brand.displayName);
    title->setObjectName(QStringLiteral("AppTitle"));
    // At the window's leading edge: a label aligns its words by their own direction, and the
    // edition's name, in Latin letters in every language, would keep to the left in a right-to-left
    // window.
    title->setAlignment(QStyle::visualAlignment(central->layoutDirection(), Qt::AlignLeading | Qt::AlignVCenter));
    column->addWidget(title);
    auto *tag = new QLabel(tagLineFor(m_kind));
    tag->setObjectName(QStringLiteral("AppTag"));
    column->addWidget(tag);

    auto *row = new QHBoxLayout;
    auto *newButton = new QPushButton(tr("New"));
    connect(newButton, &QPushButton::clicked, m_newAction, &QAction::trigger);
    row->addWidget(newButton);
    auto *openButton = new QPushButton(tr("Open…"));
    openButton->setFlat(true);
    connect(openButton, &QPushButton::clicked, m_openAction, &QAction::trigger);
    row->addWidget(openButton);
    auto *editorButton = new QPushButton(tr("Open in Editor"));
    connect(editorButton, &QPushButton::clicked, m_editAction, &QAction::trigger);
    row->addWidget(editorButton);
    row->addStretch();
    column->addLayout(row);
    for (QPushButton *button : {newButton, openButton, editorButton}) {
        button->setFocusPolicy(Qt::TabFocus);
        button->setAutoDefault(true); // Enter and Return press it, as Space does
    }

    auto *recentLabel = new QLabel(tr("Recent documents"));
    recentLabel->setStyleSheet(tavrin::look::sectionHeadingSheet());
    column->addWidget(recentLabel);

    auto *list = new QListWidget;
    m_recentList = list;
    list->setAccessibleName(tr("Recent documents"));
    list->setFocusPolicy(Qt::StrongFocus); // a click gives it the focus: Enter opens the clicked entry
    connect(list, &QListWidget::itemActivated, this,
            [this](QListWidgetItem *item) { openPath(item->data(Qt::UserRole).toString()); });
    column->addWidget(list, 1);
    refreshRecent();
    watchRecentStore();
    // The window opens with no control marked; the first Tab goes to New.
    central->setFocus();

    setCentralWidget(central);

    // Shown while an export runs; the window stays usable meanwhile.
    m_exportProgress = new QProgressBar(this);
    m_exportProgress->setRange(0, 0);
    m_exportProgress->setMaximumWidth(160);
    m_exportProgress->setAccessibleName(tr("PDF export in progress"));
    m_exportProgress->hide();
    m_cancelExport = new QPushButton(tr("Cancel export"), this);
    m_cancelExport->setAccessibleName(tr("Cancel PDF export"));
    m_cancelExport->setFocusPolicy(Qt::StrongFocus);
    m_cancelExport->setStyleSheet(tavrin::look::statusBarButtonSheet(m_brand.primaryDark));
    m_cancelExport->hide();
    connect(m_cancelExport, &QPushButton::clicked, this, &DocWindow::cancelExport);
    statusBar()->addPermanentWidget(m_exportProgress);
    statusBar()->addPermanentWidget(m_cancelExport);

    // Only what the user needs to know, for as long as it is true: a missing engine.
    if (!m_engine->isAvailable())
        setStatus(engineMissingText());
}

void DocWindow::refreshRecent()
{
    const QStringList paths = RecentStore::load();
    m_recentMenu->clear();
    for (const QString &path : paths) {
        QAction *entry = m_recentMenu->addAction(menuText(path));
        connect(entry, &QAction::triggered, this, [this, path] { openPath(path); });
    }
    // Never an empty menu: without recent documents it says so, greyed out.
    if (paths.isEmpty())
        m_recentMenu->addAction(tr("No recent documents"))->setEnabled(false);
    const QString current = m_recentList->currentItem() ? m_recentList->currentItem()->data(Qt::UserRole).toString()
                                                        : QString();
    m_recentList->clear();
    for (const QString &path : paths) {
        const QFileInfo info(path);
        //: A recent document in the window's list: %1 is the file's name, %2 its folder
        auto *item = new QListWidgetItem(tr("%1   —   %2").arg(info.fileName(), info.absolutePath()));
        item->setData(Qt::UserRole, path);
        //: A recent document as a screen reader says it: %1 is the file's name, %2 its folder
        item->setData(Qt::AccessibleTextRole, tr("%1, %2").arg(info.fileName(), info.absolutePath()));
        m_recentList->addItem(item);
        if (path == current)
            m_recentList->setCurrentItem(item);
    }
}

void DocWindow::watchRecentStore()
{
    const QString store = RecentStore::settingsPath(); // creates the folder, so it can be watched
    m_recentWatcher = new QFileSystemWatcher(this);
    // The folder: the store is replaced whole (a new file each time) and may not exist yet.
    m_recentWatcher->addPath(QFileInfo(store).absolutePath());
    if (QFileInfo::exists(store))
        m_recentWatcher->addPath(store);
    auto changed = [this, store] {
        if (QFileInfo::exists(store) && !m_recentWatcher->files().contains(store))
            m_recentWatcher->addPath(store);
        refreshRecent();
    };
    connect(m_recentWatcher, &QFileSystemWatcher::directoryChanged, this, changed);
    connect(m_recentWatcher, &QFileSystemWatcher::fileChanged, this, changed);
}

void DocWindow::takeOver(const QString &path)
{
    if (isMinimized())
        showNormal();
    show();
    raise();
    activateWindow();
    if (!path.isEmpty())
        openPath(path);
}

void DocWindow::setStatus(const QString &text)
{
    statusBar()->showMessage(text, 0);
}

void DocWindow::showAbout()
{
    //: %1 is the edition's name, %2 its version, %3 the suite's name, %4 the maker's name and
    //: %5 the path of the office engine's program (empty when it is missing)
    const QString text = tr("%1\nVersion %2\nAn edition of the %3 by %4.\n\n"
                            "Documents are edited by the office engine.\nEngine: %5")
                             .arg(m_brand.displayName, QStringLiteral("1.0.0"),
                                  QStringLiteral("Tavrin Productivity Suite"), QStringLiteral("Corvane Systems"),
                                  m_engine->sofficePath());
    //: %1 is the edition's name, e.g. Tavrin Write™
    QMessageBox::about(this, tr("About %1").arg(m_brand.displayName), text);
}

void DocWindow::openEngineFor(const QString &path)
{
    if (!m_engine->isAvailable()) {
        setStatus(engineMissingText());
        return;
    }
    if (!m_engine->openInComponent(m_brand.engineSwitch, path))
        return;
    // True only while the document's window is on its way: the message goes again by itself.
    QString text = tr("Opening a new document\u2026");
    if (!path.isEmpty()) {
        //: %1 is the document's file name
        text = tr("Opening %1\u2026").arg(QFileInfo(path).fileName());
    }
    statusBar()->showMessage(text, kPassingMessageMs);
}

void DocWindow::openPath(const QString &path)
{
    const DocumentCheck check = checkDocument(path);
    if (!check.ok) {
        setStatus(check.message);
        return;
    }
    // A damaged document is neither opened nor recorded: the engine would show it as garbage.
    if (const QString problem = tavrin::EngineSession::documentProblem(check.absolutePath); !problem.isEmpty()) {
        onEngineError(problem);
        return;
    }
    m_currentFile = check.absolutePath;
    m_recentWriter->push(RecentStore::settingsPath(), check.absolutePath);
    refreshRecent(); // at once, not only when the watcher reports the change
    openEngineFor(check.absolutePath);
}

void DocWindow::fileNew()
{
    m_currentFile.clear();
    openEngineFor(QString());
}

void DocWindow::fileOpen()
{
    const QString path = QFileDialog::getOpenFileName(this, tr("Open", "title of the dialog that opens a document"),
                                                      QString(), openFilterFor(m_kind));
    if (path.isEmpty())
        return;
    openPath(path);
}

bool DocWindow::currentDocumentStillThere()
{
    if (m_currentFile.isEmpty())
        return true;
    const DocumentCheck check = checkDocument(m_currentFile);
    if (check.ok)
        return true;
    // Moved or deleted since it was opened: said, and no longer taken for the current document.
    m_currentFile.clear();
    onEngineError(check.message);
    return false;
}

void DocWindow::fileSaveAs()
{
    if (!currentDocumentStillThere())
        return;
    if (!m_engine->isAvailable()) {
        onEngineError(tr("Engine missing"));
        return;
    }
    if (!m_currentFile.isEmpty()) {
        openEngineFor(m_currentFile);
        return;
    }
    QMessageBox::information(this, tr("Save As"),
                             tr("To save a new document under a name of your choice, use Save As in "
                                "the window where you edit it."));
    openEngineFor(QString());
}

void DocWindow::fileExportPdf()
{
    if (isExporting())
        return;
    if (!m_engine->isAvailable()) {
        onEngineError(tr("Engine missing"));
        return;
    }
    QString source = m_currentFile;
    if (source.isEmpty()) {
        source = QFileDialog::getOpenFileName(this, tr("Choose a document to export to PDF"));
        if (source.isEmpty())
            return;
    }
    // The dialog asks before it replaces an existing file; the export only writes what it allows.
    //: File-dialog filter; %1 is the file pattern, which stays as it is
    const QString filter = tr("PDF (%1)").arg(QStringLiteral("*.pdf"));
    const QString target = QFileDialog::getSaveFileName(this, tr("Export PDF"), suggestedPdfPath(source), filter);
    if (target.isEmpty())
        return;
    startExport(source, target);
}

void DocWindow::setExportRouteSource(ExportRouteSource source)
{
    m_exportRoute = std::move(source);
}

bool DocWindow::isExporting() const
{
    return m_export && m_export->isRunning();
}

void DocWindow::startExport(const QString &source, const QString &target)
{
    const ExportRoute route = m_exportRoute ? m_exportRoute() : currentExportRoute(QCoreApplication::applicationDirPath());
    auto *job = new PdfExportJob(m_engine->sofficePath(), route, source, target, this);
    m_export = job;
    // A profile copied before, or a PDF copied across devices after, shows how far it has come.
    connect(job, &PdfExportJob::progress, m_exportProgress, [this](int done, int total) {
        m_exportProgress->setRange(0, done < total ? total : 0);
        m_exportProgress->setValue(done);
    });
    connect(job, &PdfExportJob::finished, this, [this, job](const ExportOutcome &outcome) {
        job->deleteLater();
        exportFinished(outcome);
    });
    m_exportAction->setEnabled(false);
    m_exportProgress->show();
    m_cancelExport->setEnabled(true);
    m_cancelExport->show();
    //: %1 is the path of the PDF file being written
    setStatus(tr("Exporting PDF: %1…").arg(target));
    job->start();
}

void DocWindow::cancelExport()
{
    if (!isExporting())
        return;
    m_cancelExport->setEnabled(false);
    setStatus(tr("Cancelling the PDF export…"));
    m_export->cancel();
}

void DocWindow::exportFinished(const ExportOutcome &outcome)
{
    m_exportProgress->hide();
    m_exportProgress->setRange(0, 0);
    m_cancelExport->hide();
    m_exportAction->setEnabled(true);
    if (outcome.ok || outcome.cancelled)
        setStatus(outcome.message);
    else
        onEngineError(outcome.message);
}

void DocWindow::filePrint()
{
    if (m_currentFile.isEmpty()) {
        //: Title of the box that says there is nothing to print yet
        QMessageBox::information(this, tr("Print"), tr("Open a document first, then print it."));
        return;
    }
    if (!currentDocumentStillThere())
        return;
    // A print that cannot start is said, as an open is.
    if (!m_engine->isAvailable()) {
        setStatus(engineMissingText());
        return;
    }
    if (m_print && m_print->isRunning()) {
        setStatus(tr("A print is already on its way; try again when it is done."));
        return;
    }
    const QString printer = QPrinterInfo::defaultPrinterName();
    if (printer.isEmpty()) {
        onEngineError(tr("No printer is installed. Add a printer in your system's printer settings, "
                         "then print again."));
        return;
    }
    auto *job = new tavrin::PrintJob(m_engine->session(), printer, 1, {m_currentFile}, this);
    m_print = job;
    connect(job, &tavrin::PrintJob::documentDone, this, [this](int, const tavrin::PrintResult &result) {
        if (result.ok)
            setStatus(result.text);
        else
            onEngineError(result.text);
    });
    connect(job, &tavrin::PrintJob::finished, job, &QObject::deleteLater);
    //: %1 is the document's file name, %2 the printer's name
    setStatus(tr("Printing %1 on %2…").arg(QFileInfo(m_currentFile).fileName(), printer));
    job->start();
}

void DocWindow::onEngineError(const QString &msg)
{
    setStatus(msg);
    QMessageBox::warning(this, tr("Engine error"), msg, QMessageBox::Ok);
}

} // namespace Tavrin
