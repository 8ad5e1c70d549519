#pragma once

#include "export_plan.h"

#include <QMainWindow>
#include <QStringList>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QProgressBar;
class QAction;

namespace tavrin {

class DocumentList;

class ExportBatchJob;

// The export program's window: documents (chosen or dropped), a format and a target folder, then
// a progress bar over the batch and a result per document. The batch runs without blocking.
class ExportWindow : public QMainWindow
{
    Q_OBJECT

public:
    // `format`: preselected ("pdf", ...), or empty to have the user choose one.
    ExportWindow(const QString &soffice, const QString &profileTemplate, const QString &format,
                 QWidget *parent = nullptr);
    ~ExportWindow() override;

    // Adds documents to the list (skipping ones already there).
    void addDocuments(const QStringList &paths);
    QStringList documents() const;

signals:
    // The batch has ended; every document has its row in the result list.
    void batchFinished();

protected:
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dropEvent(QDropEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void chooseDocuments();
    void chooseFolder();
    void startExport();
    void onDocumentDone(const ExportResult &result);
    void onBatchFinished();
    void updateControls();

    QString m_soffice;
    QString m_profileTemplate;
    DocumentList *m_documents = nullptr;
    QAction *m_add = nullptr;
    QAction *m_remove = nullptr;
    QComboBox *m_format = nullptr;
    QLineEdit *m_folder = nullptr;
    QAction *m_chooseFolder = nullptr;
    QCheckBox *m_replace = nullptr;
    QAction *m_export = nullptr;
    QAction *m_cancel = nullptr;
    QProgressBar *m_progress = nullptr;
    QListWidget *m_results = nullptr;
    QLabel *m_summary = nullptr;
    ExportBatchJob *m_job = nullptr;
};

} // namespace tavrin
