#include "doc_window.h"

#include "recent_store.h"
#include "sweep_owner.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMenuBar>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QStatusBar>
#include <QToolBar>
#include <QVBoxLayout>

namespace Tavrin {

namespace {

QString tagLineFor(AppKind kind)
{
    switch (kind) {
    case Write:
        return QStringLiteral("Word processing — DOCX / ODT / RTF");
    case Sheets:
        return QStringLiteral("Spreadsheets — XLSX / ODS / CSV");
    default:
        return QStringLiteral("Presentations — PPTX / ODP");
    }
}

QString openFilterFor(AppKind kind)
{
    switch (kind) {
    case Write:
        return QStringLiteral("Documents (*.docx *.doc *.odt *.rtf *.txt);;All files (*.*)");
    case Sheets:
        return QStringLiteral("Workbooks (*.xlsx *.xls *.ods *.csv);;All files (*.*)");
    case Present:
        return QStringLiteral("Presentations (*.pptx *.ppt *.odp);;All files (*.*)");
    default:
        return QStringLiteral("All files (*.*)");
    }
}

// The wait cursor for as long as the export blocks, restored on every way out.
class WaitCursor
{
public:
    WaitCursor() { QGuiApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { QGuiApplication::restoreOverrideCursor(); }
    WaitCursor(const WaitCursor &) = delete;
    WaitCursor &operator=(const WaitCursor &) = delete;
};

} // namespace

DocWindow::DocWindow(AppKind kind, const QString &initialPath, QWidget *parent)
    : DocWindow(kind, initialPath, installedEngineSources(), ExportWaits{}, parent)
{
}

DocWindow::DocWindow(AppKind kind, const QString &initialPath, const EngineSources &engineSources,
                     const ExportWaits &exportWaits, QWidget *parent)
    : QMainWindow(parent)
    , m_kind(kind)
    , m_brand(brandFor(kind))
    , m_engine(new EngineAdapter(engineSources, this))
    , m_exportWaits(exportWaits)
{
    connect(m_engine, &EngineAdapter::engineError, this, &DocWindow::onEngineError);
    setWindowTitle(m_brand.displayName);
    setWindowIcon(brandIcon(m_brand));
    resize(1100, 720);
    setStyleSheet(appStylesheet(m_brand));
    buildMenus();
    buildBody();
    // Engine windows are rebranded wherever the suite runs, by one suite program per display.
    new tavrin::SweepOwner(this);
    if (!initialPath.isEmpty())
        openPath(initialPath);
    else
        openEngineFor(QString());
}

void DocWindow::buildMenus()
{
    QMenuBar *bar = menuBar();

    QMenu *file = bar->addMenu(QStringLiteral("&File"));
    QAction *action = file->addAction(QStringLiteral("&New"));
    action->setShortcut(QKeySequence::New);
    connect(action, &QAction::triggered, this, &DocWindow::fileNew);
    action = file->addAction(QStringLiteral("&Open…"));
    action->setShortcut(QKeySequence::Open);
    connect(action, &QAction::triggered, this, &DocWindow::fileOpen);
    QMenu *recent = file->addMenu(QStringLiteral("Open &Recent"));
    for (const QString &path : RecentStore::load()) {
        QAction *entry = recent->addAction(path);
        connect(entry, &QAction::triggered, [this, path] { openPath(path); });
    }
    file->addSeparator();
    action = file->addAction(QStringLiteral("Save &As…"));
    action->setShortcut(QKeySequence::SaveAs);
    connect(action, &QAction::triggered, this, &DocWindow::fileSaveAs);
    action = file->addAction(QStringLiteral("Export as &PDF"));
    connect(action, &QAction::triggered, this, &DocWindow::fileExportPdf);
    action = file->addAction(QStringLiteral("&Print…"));
    action->setShortcut(QKeySequence::Print);
    connect(action, &QAction::triggered, this, &DocWindow::filePrint);
    file->addSeparator();
    action = file->addAction(QStringLiteral("E&xit"));
    action->setShortcut(QKeySequence::Quit);
    connect(action, &QAction::triggered, this, &QWidget::close);

    QMenu *edit = bar->addMenu(QStringLiteral("&Edit"));
    action = edit->addAction(QStringLiteral("Open in engine for editing"));
    connect(action, &QAction::triggered, this, [this] { openEngineFor(m_currentFile); });

    for (const char *title : {"&Insert", "&Layout", "&Review", "&View"})
        bar->addMenu(QString::fromLatin1(title));

    QMenu *help = bar->addMenu(QStringLiteral("&Help"));
    action = help->addAction(QStringLiteral("About ") + m_brand.displayName);
    connect(action, &QAction::triggered, this, &DocWindow::showAbout);

    QToolBar *tools = addToolBar(QStringLiteral("Main"));
    tools->setMovable(false);
    action = tools->addAction(brandIcon(m_brand), QStringLiteral("New"));
    connect(action, &QAction::triggered, this, &DocWindow::fileNew);
    action = tools->addAction(QStringLiteral("Open…"));
    connect(action, &QAction::triggered, this, &DocWindow::fileOpen);
    action = tools->addAction(QStringLiteral("Save As…"));
    connect(action, &QAction::triggered, this, &DocWindow::fileSaveAs);
    tools->addSeparator();
    action = tools->addAction(QStringLiteral("Export PDF"));
    connect(action, &QAction::triggered, this, &DocWindow::fileExportPdf);
    action = tools->addAction(QStringLiteral("Print…"));
    connect(action, &QAction::triggered, this, &DocWindow::filePrint);
}

void DocWindow::buildBody()
{
    auto *central = new QWidget(this);
    auto *column = new QVBoxLayout(central);
    column->setContentsMargins(24, 20, 24, 20);
    column->setSpacing(14);

    auto *title = new QLabel(m_brand.displayName);
    title->setObjectName(QStringLiteral("AppTitle"));
    column->addWidget(title);
    auto *tag = new QLabel(tagLineFor(m_kind));
    tag->setObjectName(QStringLiteral("AppTag"));
    column->addWidget(tag);

    auto *row = new QHBoxLayout;
    auto *newButton = new QPushButton(QStringLiteral("New"));
    connect(newButton, &QPushButton::clicked, this, &DocWindow::fileNew);
    row->addWidget(newButton);
    auto *openButton = new QPushButton(QStringLiteral("Open…"));
    openButton->setFlat(true);
    connect(openButton, &QPushButton::clicked, this, &DocWindow::fileOpen);
    row->addWidget(openButton);
    auto *editorButton = new QPushButton(QStringLiteral("Open in Editor"));
    connect(editorButton, &QPushButton::clicked, this, [this] { openEngineFor(m_currentFile); });
    row->addWidget(editorButton);
    row->addStretch();
    column->addLayout(row);

    auto *recentLabel = new QLabel(QStringLiteral("Recent documents"));
    recentLabel->setStyleSheet(QStringLiteral("font-weight:600; margin-top:8px;"));
    column->addWidget(recentLabel);

    auto *list = new QListWidget;
    for (const QString &path : RecentStore::load()) {
        const QFileInfo info(path);
        auto *item = new QListWidgetItem(info.fileName() + QStringLiteral("   —   ") + info.absolutePath());
        item->setData(Qt::UserRole, path);
        list->addItem(item);
    }
    connect(list, &QListWidget::itemActivated, this,
            [this](QListWidgetItem *item) { openPath(item->data(Qt::UserRole).toString()); });
    column->addWidget(list, 1);

    setCentralWidget(central);
    statusBar()->showMessage(QStringLiteral("Engine: ")
                                 + (m_engine->isAvailable() ? m_engine->sofficePath() : QStringLiteral("not detected")),
                             0);
}

void DocWindow::setStatus(const QString &text)
{
    statusBar()->showMessage(text, 0);
}

void DocWindow::showAbout()
{
    const QString text = m_brand.displayName + QStringLiteral("\nVersion 1.0.0\n")
                         + QStringLiteral("An edition of the Tavrin Productivity Suite by Corvane Systems.\n\n")
                         + QStringLiteral("Documents are edited by the office engine.\nEngine: ") + m_engine->sofficePath();
    QMessageBox::about(this, QStringLiteral("About ") + m_brand.displayName, text);
}

void DocWindow::openEngineFor(const QString &path)
{
    if (!m_engine->isAvailable()) {
        setStatus(QStringLiteral("LibreOffice engine not detected. Reinstall to repair."));
        return;
    }
    if (!m_engine->openInComponent(m_brand.engineSwitch, path, {}))
        return;
    if (path.isEmpty())
        setStatus(QStringLiteral("New document opened in engine (") + m_brand.engineSwitch + QLatin1Char(')'));
    else
        setStatus(QStringLiteral("Opened in engine: ") + path);
}

void DocWindow::openPath(const QString &path)
{
    m_currentFile = path;
    RecentStore::push(path);
    openEngineFor(path);
}

void DocWindow::fileNew()
{
    m_currentFile.clear();
    openEngineFor(QString());
}

void DocWindow::fileOpen()
{
    const QString path = QFileDialog::getOpenFileName(this, QStringLiteral("Open"), QString(), openFilterFor(m_kind));
    if (path.isEmpty())
        return;
    openPath(path);
}

void DocWindow::fileOpenRecent()
{
    // Recent documents open from the recent menu and list.
}

void DocWindow::fileSaveAs()
{
    if (!m_engine->isAvailable()) {
        onEngineError(QStringLiteral("Engine missing"));
        return;
    }
    if (!m_currentFile.isEmpty()) {
        openEngineFor(m_currentFile);
        return;
    }
    QMessageBox::information(this, QStringLiteral("Save As"),
                             QStringLiteral("Use the engine window's Save As to write a new file; the Tavrin shell "
                                            "delegates document save to the LibreOffice engine for format fidelity."));
    openEngineFor(QString());
}

void DocWindow::fileExportPdf()
{
    if (!m_engine->isAvailable()) {
        onEngineError(QStringLiteral("Engine missing"));
        return;
    }
    QString source = m_currentFile;
    if (source.isEmpty()) {
        source = QFileDialog::getOpenFileName(this, QStringLiteral("Choose a document to export to PDF"));
        if (source.isEmpty())
            return;
    }
    const QString target = QFileDialog::getSaveFileName(this, QStringLiteral("Export PDF"), suggestedPdfName(source),
                                                        QStringLiteral("PDF (*.pdf)"));
    if (target.isEmpty())
        return;

    ExportOutcome outcome;
    {
        const WaitCursor waiting;
        outcome = exportToPdf(m_engine->sofficePath(), source, target, m_exportWaits);
    }
    if (outcome.ok)
        setStatus(outcome.message);
    else
        onEngineError(outcome.message);
}

void DocWindow::filePrint()
{
    if (m_currentFile.isEmpty()) {
        QMessageBox::information(this, QStringLiteral("Print"),
                                 QStringLiteral("Open a document first — printing is handled by the engine's print "
                                                "subsystem."));
        return;
    }
    // A print that cannot start is said, as an open is; a failed start reaches onEngineError.
    if (!m_engine->isAvailable()) {
        setStatus(QStringLiteral("LibreOffice engine not detected. Reinstall to repair."));
        return;
    }
    m_engine->printDocument(m_brand.engineSwitch, m_currentFile);
}

void DocWindow::onEngineError(const QString &msg)
{
    setStatus(msg);
    QMessageBox::warning(this, QStringLiteral("Engine error"), msg, QMessageBox::Ok);
}

} // namespace Tavrin
