#include "export_window.h"

#include "companion_identity.h"
#include "companion_window.h"
#include "document_list.h"
#include "export_app.h"
#include "export_batch_job.h"

#include <QCheckBox>
#include <QCloseEvent>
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
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace tavrin {

ExportWindow::ExportWindow(const QString &soffice, const QString &profileTemplate, const QString &format,
                           QWidget *parent)
    : QMainWindow(parent)
    , m_soffice(soffice)
    , m_profileTemplate(profileTemplate)
{
    const CompanionActions commands = setUpCompanionWindow(this, exportIdentity(), [this] { chooseDocuments(); });
    setAcceptDrops(true);
    resize(720, 560);

    auto *central = new QWidget(this);
    auto *layout = new QVBoxLayout(central);
    auto *title = new QLabel(QStringLiteral("Export documents"), central);
    title->setObjectName(QStringLiteral("AppTitle"));
    layout->addWidget(title);
    auto *tag = new QLabel(QStringLiteral("Choose or drop documents, pick a format and where the results go."), central);
    tag->setObjectName(QStringLiteral("AppTag"));
    layout->addWidget(tag);

    m_documents = new DocumentList(central);
    m_documents->setAccessibleName(QStringLiteral("Documents to export"));
    layout->addWidget(m_documents, 2);

    const DocumentButtons listButtons = addDocumentButtons(layout, central, commands.addDocuments);
    m_add = listButtons.add;
    m_remove = listButtons.remove;

    auto *form = new QFormLayout;
    m_format = new QComboBox(central);
    m_format->setAccessibleName(QStringLiteral("Format"));
    m_format->view()->setAccessibleName(QStringLiteral("Formats"));
    m_format->addItem(QStringLiteral("Choose a format"), QString());
    for (const QString &name : exportFormatNames())
        m_format->addItem(name.toUpper(), name);
    m_format->setCurrentIndex(std::max(0, m_format->findData(format)));
    auto *formatLabel = new QLabel(QStringLiteral("&Format:"), central);
    formatLabel->setBuddy(m_format);
    form->addRow(formatLabel, m_format);

    auto *folderRow = new QHBoxLayout;
    m_folder = new QLineEdit(central);
    m_folder->setAccessibleName(QStringLiteral("Target folder"));
    m_folder->setPlaceholderText(QStringLiteral("Beside each document"));
    m_chooseFolder = companionAction(this, "exportChooseFolder", QStringLiteral("Choose..."),
                                     QStringLiteral("Choose the folder the results go to"));
    QPushButton *chooseFolder =
        actionButton(m_chooseFolder, QStringLiteral("Choose..."), QStringLiteral("Choose target folder"), central);
    chooseFolder->setProperty("flat", true);
    folderRow->addWidget(m_folder, 1);
    folderRow->addWidget(chooseFolder);
    auto *folderLabel = new QLabel(QStringLiteral("&Target folder:"), central);
    folderLabel->setBuddy(m_folder);
    form->addRow(folderLabel, folderRow);

    m_replace = new QCheckBox(QStringLiteral("&Replace existing files"), central);
    m_replace->setAccessibleName(QStringLiteral("Replace existing files"));
    form->addRow(QString(), m_replace);
    layout->addLayout(form);

    auto *actions = new QHBoxLayout;
    m_progress = new QProgressBar(central);
    m_progress->setAccessibleName(QStringLiteral("Export progress"));
    m_progress->setRange(0, 1);
    m_progress->setValue(0);
    m_export = companionAction(this, "exportStart", QStringLiteral("&Export"),
                               QStringLiteral("Convert the documents into the chosen format"));
    m_cancel = companionAction(this, "exportCancel", QStringLiteral("&Cancel"),
                               QStringLiteral("Stop after the document being converted now"));
    QPushButton *cancel = actionButton(m_cancel, QStringLiteral("&Cancel"), QStringLiteral("Cancel export"), central);
    cancel->setProperty("flat", true);
    actions->addWidget(m_progress, 1);
    actions->addWidget(actionButton(m_export, QStringLiteral("&Export"), QStringLiteral("Export"), central));
    actions->addWidget(cancel);
    layout->addLayout(actions);

    m_results = new QListWidget(central);
    m_results->setFocusPolicy(Qt::StrongFocus);
    m_results->setAccessibleName(QStringLiteral("Export results"));
    layout->addWidget(m_results, 1);
    m_summary = new QLabel(central);
    m_summary->setAccessibleName(QStringLiteral("Export summary"));
    layout->addWidget(m_summary);
    setCentralWidget(central);
    styleCompanionWindow(this);

    connect(m_remove, &QAction::triggered, this, [this] {
        m_documents->removeSelected();
        updateControls();
    });
    connect(m_chooseFolder, &QAction::triggered, this, &ExportWindow::chooseFolder);
    connect(m_format, &QComboBox::currentIndexChanged, this, &ExportWindow::updateControls);
    connect(m_documents, &QListWidget::itemSelectionChanged, this, &ExportWindow::updateControls);
    connect(m_export, &QAction::triggered, this, &ExportWindow::startExport);
    connect(m_cancel, &QAction::triggered, this, [this] {
        if (m_job) {
            m_job->cancel();
            m_cancel->setEnabled(false);
            m_summary->setText(QStringLiteral("Stopping after the current document..."));
        }
    });
    updateControls();
}

ExportWindow::~ExportWindow() = default;

void ExportWindow::addDocuments(const QStringList &paths)
{
    m_documents->addDocuments(paths);
    updateControls();
}

QStringList ExportWindow::documents() const
{
    return m_documents->documents();
}

void ExportWindow::dragEnterEvent(QDragEnterEvent *event)
{
    if (!m_job && event->mimeData()->hasUrls())
        event->acceptProposedAction();
}

void ExportWindow::dropEvent(QDropEvent *event)
{
    addDocuments(droppedLocalFiles(event->mimeData()));
    event->acceptProposedAction();
}

void ExportWindow::closeEvent(QCloseEvent *event)
{
    // Closing ends the engine with the window (the job's destructor): nothing runs on unseen.
    delete m_job;
    m_job = nullptr;
    event->accept();
}

void ExportWindow::chooseDocuments()
{
    const QStringList paths = QFileDialog::getOpenFileNames(
        this, QStringLiteral("Add Documents"), QString(),
        QStringLiteral("Documents (*.odt *.docx *.doc *.rtf *.txt *.ods *.xlsx *.xls *.csv *.odp *.pptx *.ppt);;"
                       "All files (*)"));
    addDocuments(paths);
}

void ExportWindow::chooseFolder()
{
    const QString folder = QFileDialog::getExistingDirectory(this, QStringLiteral("Target Folder"), m_folder->text());
    if (!folder.isEmpty())
        m_folder->setText(folder);
}

void ExportWindow::startExport()
{
    const std::optional<ExportFormat> format = exportFormat(m_format->currentData().toString());
    if (m_job || !format || m_documents->count() == 0)
        return;
    QList<ExportItem> items =
        planExport(documents(), *format, m_folder->text().trimmed(), m_replace->isChecked(), diskFileFacts());
    if (m_soffice.isEmpty()) {
        for (ExportItem &item : items) {
            if (item.failure.isEmpty())
                item.failure = QStringLiteral("no office engine was found; reinstall the suite to repair it");
        }
    }
    m_results->clear();
    m_summary->clear();
    m_progress->setRange(0, int(items.size()));
    m_progress->setValue(0);
    m_job = new ExportBatchJob(m_soffice, m_profileTemplate, *format, items, m_replace->isChecked(), this);
    connect(m_job, &ExportBatchJob::documentDone, this,
            [this](int, const ExportResult &result) { onDocumentDone(result); });
    connect(m_job, &ExportBatchJob::progress, m_progress, [this](int done, int) { m_progress->setValue(done); });
    connect(m_job, &ExportBatchJob::finished, this, &ExportWindow::onBatchFinished, Qt::QueuedConnection);
    updateControls();
    m_job->start();
}

void ExportWindow::onDocumentDone(const ExportResult &result)
{
    const QString text = result.ok ? QStringLiteral("Done: %1").arg(result.target)
                         : result.cancelled
                             ? QStringLiteral("Cancelled: %1").arg(result.source)
                             : QStringLiteral("Failed: %1: %2").arg(result.source, result.reason);
    m_results->addItem(text);
}

void ExportWindow::onBatchFinished()
{
    if (!m_job)
        return;
    const QList<ExportResult> results = m_job->results();
    m_job->deleteLater();
    m_job = nullptr;
    const auto converted = std::count_if(results.cbegin(), results.cend(), [](const ExportResult &r) { return r.ok; });
    m_summary->setText(QStringLiteral("%1 of %2 documents exported.").arg(converted).arg(results.size()));
    updateControls();
    emit batchFinished();
}

void ExportWindow::updateControls()
{
    const bool running = m_job != nullptr;
    m_add->setEnabled(!running);
    m_remove->setEnabled(!running && !m_documents->selectedItems().isEmpty());
    m_format->setEnabled(!running);
    m_folder->setEnabled(!running);
    m_chooseFolder->setEnabled(!running);
    m_replace->setEnabled(!running);
    m_export->setEnabled(!running && m_documents->count() > 0 && !m_format->currentData().toString().isEmpty());
    m_cancel->setEnabled(running);
}

} // namespace tavrin
