/*
 * Main window of the print program: a list of documents, a printer and copy count, a print command
 * and a list of results. Documents arrive from the command line, the file dialog or drag and drop,
 * and each way funnels through addDocuments. Printing hands the list to one PrintJob at a time;
 * while it exists, m_job is set and updateControls locks the inputs, and its queued finished
 * signal clears it again. Every change to the job, the selection, the list or the printers ends in
 * updateControls.
 */
#include "print_center_window.h"

#include "companion_identity.h"
#include "companion_window.h"
#include "document_list.h"
#include "print_center_app.h"
#include "print_job.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QMimeData>
#include <QPrinterInfo>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace tavrin {

PrintCenterWindow::PrintCenterWindow(const QString &soffice, const QString &applicationDir,
                                     const QStringList &documents, QWidget *parent)
    : QMainWindow(parent)
    , m_soffice(soffice)
    , m_applicationDir(applicationDir)
{
    // The lambda gives the shared set-up this window's file chooser; the addDocuments action it
    // returns is reused for the list's add button below.
    const CompanionActions commands = setUpCompanionWindow(this, printCenterIdentity(), [this] { chooseDocuments(); });
    // Drops are filtered in dragEnterEvent, which refuses them while a job runs.
    setAcceptDrops(true);
    resize(680, 520);

    auto *central = new QWidget(this);
    auto *layout = new QVBoxLayout(central);
    auto *title = new QLabel(tr("Print documents"), central);
    title->setObjectName(QStringLiteral("AppTitle"));
    layout->addWidget(title);

    m_documents = new DocumentList(central);
    m_documents->setAccessibleName(tr("Documents to print"));
    // Stretch 2 here against 1 for the results list gives the documents two thirds of the spare
    // height.
    layout->addWidget(m_documents, 2);
    const DocumentButtons listButtons = addDocumentButtons(layout, central, commands.addDocuments);
    m_add = listButtons.add;
    m_remove = listButtons.remove;

    auto *form = new QFormLayout;
    m_printers = new QComboBox(central);
    m_printers->setAccessibleName(tr("Printer"));
    m_printers->view()->setAccessibleName(tr("Printers"));
    auto *printerLabel = new QLabel(tr("P&rinter:"), central);
    // The buddy lets the Alt+R mnemonic move focus to the printer list.
    printerLabel->setBuddy(m_printers);
    form->addRow(printerLabel, m_printers);
    // Shown only when the system offers no printer; loadPrinters sets its visibility.
    m_noPrinter = new QLabel(noPrinterText(), central);
    m_noPrinter->setAccessibleName(tr("No printer"));
    m_noPrinter->setWordWrap(true);
    form->addRow(QString(), m_noPrinter);
    m_copies = new QSpinBox(central);
    m_copies->setAccessibleName(tr("Number of copies"));
    // The keyboard lands in the box's own text field, which a screen reader names in its place.
    if (auto *field = m_copies->findChild<QLineEdit *>())
        field->setAccessibleName(tr("Number of copies"));
    // At least one copy is always requested; 99 is the upper bound.
    m_copies->setRange(1, 99);
    auto *copiesLabel = new QLabel(tr("&Copies:"), central);
    copiesLabel->setBuddy(m_copies);
    form->addRow(copiesLabel, m_copies);
    layout->addLayout(form);

    auto *actions = new QHBoxLayout;
    actions->addStretch(1);
    //: The command that prints the listed documents
    m_print = companionAction(this, "printStart", tr("&Print"), tr("Print the documents on the chosen printer"),
                              QKeySequence::Print);
    //: The print button's name for screen readers
    const QString printName = tr("Print");
    actions->addWidget(actionButton(m_print, tr("&Print"), printName, central));
    layout->addLayout(actions);

    m_results = new QListWidget(central);
    // Strong focus lets keyboard users tab into the results and read them.
    m_results->setFocusPolicy(Qt::StrongFocus);
    m_results->setAccessibleName(tr("Print results"));
    layout->addWidget(m_results, 1);
    setCentralWidget(central);
    styleCompanionWindow(this);

    // The remove button depends on the selection, so the controls are refreshed after a removal.
    connect(m_remove, &QAction::triggered, this, [this] {
        m_documents->removeSelected();
        updateControls();
    });
    connect(m_documents, &QListWidget::itemSelectionChanged, this, &PrintCenterWindow::updateControls);
    connect(m_print, &QAction::triggered, this, &PrintCenterWindow::startPrinting);
    // Both calls end in updateControls, so the last one sees the printers and the listed documents
    // together.
    loadPrinters();
    addDocuments(documents);
}

PrintCenterWindow::~PrintCenterWindow() = default;

void PrintCenterWindow::loadPrinters()
{
    const QStringList printers =
        orderedPrinters(QPrinterInfo::availablePrinterNames(), QPrinterInfo::defaultPrinterName());
    m_printers->clear();
    // The shown text may carry a default marker, but the item data stays the bare printer name,
    // which startPrinting reads.
    for (const QString &name : printers)
        //: The system's default printer in the list; %1 is its name
        m_printers->addItem(name == QPrinterInfo::defaultPrinterName() ? tr("%1 (default)").arg(name) : name, name);
    m_noPrinter->setVisible(printers.isEmpty());
    updateControls();
}

void PrintCenterWindow::addDocuments(const QStringList &paths)
{
    m_documents->addDocuments(paths);
    updateControls();
}

QStringList PrintCenterWindow::documents() const
{
    return m_documents->documents();
}

void PrintCenterWindow::dragEnterEvent(QDragEnterEvent *event)
{
    // A drop only follows an accepted drag, so refusing here also keeps dropEvent from adding
    // documents during a job.
    if (!m_job && event->mimeData()->hasUrls())
        event->acceptProposedAction();
}

void PrintCenterWindow::dropEvent(QDropEvent *event)
{
    addDocuments(droppedLocalFiles(event->mimeData()));
    event->acceptProposedAction();
}

void PrintCenterWindow::chooseDocuments()
{
    //: File-dialog filter; %1 is the file patterns, which stay as they are
    const QString documentsFilter =
        tr("Documents (%1)")
            .arg(QStringLiteral("*.odt *.docx *.doc *.rtf *.txt *.ods *.xlsx *.xls *.csv *.odp *.pptx *.ppt *.pdf"));
    //: File-dialog filter; %1 is the file pattern, which stays as it is
    const QString allFilter = tr("All files (%1)").arg(QStringLiteral("*"));
    // The two filters are joined by Qt's ";;" separator; a cancelled dialog returns an empty list.
    addDocuments(QFileDialog::getOpenFileNames(this, tr("Add Documents"), QString(),
                                               documentsFilter + QStringLiteral(";;") + allFilter));
}

void PrintCenterWindow::startPrinting()
{
    // An empty combo box has no current data, which gives an empty name here.
    const QString printer = m_printers->currentData().toString();
    // The guard holds however the command is triggered: one job at a time, and a printer and at
    // least one document are required.
    if (m_job || printer.isEmpty() || m_documents->count() == 0)
        return;
    // Results show the current run only.
    m_results->clear();
    // The job is a child of the window, so it goes with the window if that closes first.
    m_job = new PrintJob(EngineSession::withEngine(m_soffice, m_applicationDir), printer, m_copies->value(), documents(),
                         this);
    connect(m_job, &PrintJob::documentDone, this,
            [this](int, const PrintResult &result) { m_results->addItem(result.text); });
    // Queued, so the job is deleted only after its finished signal has returned; clearing m_job
    // then lets a new run start and re-enables the controls.
    connect(m_job, &PrintJob::finished, this, [this] {
        m_job->deleteLater();
        m_job = nullptr;
        updateControls();
        emit printFinished();
    }, Qt::QueuedConnection);
    // Controls are locked before the job starts, so no input can change while it runs.
    updateControls();
    m_job->start();
}

void PrintCenterWindow::updateControls()
{
    // Printer and copies need printers and no job, adding needs no job, removing also needs a
    // selection, and printing needs printers, no job and at least one document.
    const bool running = m_job != nullptr;
    const bool printers = m_printers->count() > 0;
    m_printers->setEnabled(printers && !running);
    m_copies->setEnabled(printers && !running);
    m_add->setEnabled(!running);
    m_remove->setEnabled(!running && !m_documents->selectedItems().isEmpty());
    m_print->setEnabled(printers && !running && m_documents->count() > 0);
}

} // namespace tavrin
