#pragma once

#include "print_plan.h"

#include <QMainWindow>
#include <QStringList>

class QComboBox;
class QLabel;
class QListWidget;
class QAction;
class QSpinBox;

namespace tavrin {

class DocumentList;

class PrintJob;

// The Print Center: documents (chosen, dropped or from the command line), the system's printers
// with the default first, a number of copies, and a result per document.
class PrintCenterWindow : public QMainWindow
{
    Q_OBJECT

public:
    PrintCenterWindow(const QString &soffice, const QString &applicationDir, const QStringList &documents,
                      QWidget *parent = nullptr);
    ~PrintCenterWindow() override;

    void addDocuments(const QStringList &paths);
    QStringList documents() const;

signals:
    void printFinished();

protected:
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    void loadPrinters();
    void chooseDocuments();
    void startPrinting();
    void updateControls();

    QString m_soffice;
    QString m_applicationDir;
    DocumentList *m_documents = nullptr;
    QAction *m_add = nullptr;
    QAction *m_remove = nullptr;
    QComboBox *m_printers = nullptr;
    QLabel *m_noPrinter = nullptr;
    QSpinBox *m_copies = nullptr;
    QAction *m_print = nullptr;
    QListWidget *m_results = nullptr;
    PrintJob *m_job = nullptr;
};

} // namespace tavrin
