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
#include <QLocale>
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
    auto *title = new QLabel(tr("Export documents"), central);
    title->setObjectName(QStringLiteral("AppTitle"));
    layout->addWidget(title);
    auto *tag = new QLabel(tr("Choose or drop documents, pick a format and where the results go."), central);
    tag->setObjectName(QStringLiteral("AppTag"));
    layout->addWidget(tag);

    m_documents = new DocumentList(central);
    m_documents->setAccessibleName(tr("Documents to export"));
    layout->addWidget(m_documents, 2);

    const DocumentButtons listButtons = addDocumentButtons(layout, central, commands.addDocuments);
    m_add = listButtons.add;
    m_remove = listButtons.remove;

    auto *form = new QFormLayout;
    m_format = new QComboBox(central);
    //: The name screen readers give the list of formats
    m_format->setAccessibleName(tr("Format"));
    m_format->view()->setAccessibleName(tr("Formats"));
    m_format->addItem(tr("Choose a format"), QString());
    // The formats by their names ("PDF", "DOCX"), the same in every language.
    for (const QString &name : exportFormatNames())
        m_format->addItem(name.toUpper(), name);
    m_format->setCurrentIndex(std::max(0, m_format->findData(format)));
    auto *formatLabel = new QLabel(tr("F&ormat:"), central);
    formatLabel->setBuddy(m_format);
    form->addRow(formatLabel, m_format);

    auto *folderRow = new QHBoxLayout;
    m_folder = new QLineEdit(central);
    m_folder->setAccessibleName(tr("Target folder"));
    //: Where the results go when no target folder is given
    m_folder->setPlaceholderText(tr("Beside each document"));
    //: Button that chooses the target folder
    m_chooseFolder = companionAction(this, "exportChooseFolder", tr("Choose..."),
                                     tr("Choose the folder the results go to"));
    //: Button that chooses the target folder
    QPushButton *chooseFolder = actionButton(m_chooseFolder, tr("Choose..."), tr("Choose target folder"), central);
    chooseFolder->setProperty("flat", true);
    folderRow->addWidget(m_folder, 1);
    folderRow->addWidget(chooseFolder);
    auto *folderLabel = new QLabel(tr("&Target folder:"), central);
    folderLabel->setBuddy(m_folder);
    form->addRow(folderLabel, folderRow);

    m_replace = new QCheckBox(tr("&Replace existing files"), central);
    m_replace->setAccessibleName(tr("Replace existing files"));
    form->addRow(QString(), m_replace);
    layout->addLayout(form);

    auto *actions = new QHBoxLayout;
    m_progress = new QProgressBar(central);
    m_progress->setAccessibleName(tr("Export progress"));
    m_progress->setRange(0, 1);
    m_progress->setValue(0);
    //: Button that starts the export
    m_export = companionAction(this, "exportStart", tr("&Export"), tr("Convert the documents into the chosen format"));
    //: Button that stops the export
    m_cancel = companionAction(this, "exportCancel", tr("&Cancel"), tr("Stop after the document being converted now"));
    //: Button that stops the export
    QPushButton *cancel = actionButton(m_cancel, tr("&Cancel"), tr("Cancel export"), central);
    cancel->setProperty("flat", true);
    actions->addWidget(m_progress, 1);
    actions->addWidget(actionButton(m_export, tr("&Export"), tr("Export", "button that starts the export"), central));
    actions->addWidget(cancel);
    layout->addLayout(actions);

    m_results = new QListWidget(central);
    m_results->setFocusPolicy(Qt::StrongFocus);
    m_results->setAccessibleName(tr("Export results"));
    layout->addWidget(m_results, 1);
    m_summary = new QLabel(central);
    m_summary->setAccessibleName(tr("Export summary"));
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
            m_summary->setText(tr("Stopping after the current document..."));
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
    //: A file-dialog filter; %1 is the list of file patterns
    const QString documents = tr("Documents (%1)")
                                  .arg(QStringLiteral("*.odt *.docx *.doc *.rtf *.txt *.ods *.xlsx *.xls *.csv *.odp "
                                                      "*.pptx *.ppt"));
    const QStringList paths = QFileDialog::getOpenFileNames(this, tr("Add Documents"), QString(),
                                                            documents + QStringLiteral(";;") + tr("All files (*)"));
    addDocuments(paths);
}

void ExportWindow::chooseFolder()
{
    const QString folder = QFileDialog::getExistingDirectory(this, tr("Target Folder"), m_folder->text());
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
                item.failure = tr("no office engine was found; reinstall the suite to repair it");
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
    QString text;
    if (result.ok) {
        //: %1 is the path of the result
        text = tr("Done: %1").arg(result.target);
    } else if (result.cancelled) {
        //: %1 is the path of the document
        text = tr("Cancelled: %1").arg(result.source);
    } else {
        //: %1 is the path of the document, %2 why it has no result
        text = tr("Failed: %1: %2").arg(result.source, result.reason);
    }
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
    //: %1 documents of all %n were exported
    m_summary->setText(tr("%1 of %Ln document(s) exported.", nullptr, int(results.size()))
                           .arg(QLocale().toString(qlonglong(converted))));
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
