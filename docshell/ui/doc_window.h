#pragma once

#include "engine_adapter.h"
#include "pdf_export.h"
#include "brand.h"

#include <QMainWindow>
#include <QPointer>
#include <QString>

#include <functional>

class QFileSystemWatcher;
class QListWidget;
class QMenu;
class QProgressBar;
class QPushButton;

namespace tavrin {
class PrintJob;
}

namespace Tavrin {

class RecentStoreWriter;

class PdfExportJob;

// The one window of an edition: a branded launch pad that hands every document to the engine.
class DocWindow : public QMainWindow
{
    Q_OBJECT

public:
    // Builds the whole window and opens `initialPath`, or a new document, in the engine.
    DocWindow(AppKind kind, const QString &initialPath, QWidget *parent = nullptr);
    // The same over the given engine sources instead of the installed ones (tests).
    DocWindow(AppKind kind, const QString &initialPath, const EngineSources &engineSources,
              QWidget *parent = nullptr);

    // Where PDF exports run, asked afresh for each export; without one they run cold, on the
    // edition's profile template.
    using ExportRouteSource = std::function<ExportRoute()>;
    void setExportRouteSource(ExportRouteSource source);

    void setStatus(const QString &text);
    // What a later start of the edition asked for: the window comes forward and opens `path`
    // (nothing more when it is empty).
    void takeOver(const QString &path);
    QString currentFile() const { return m_currentFile; }
    bool isExporting() const;

protected:
    void changeEvent(QEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private slots:
    void fileNew();
    void fileOpen();
    void fileSaveAs();
    void fileExportPdf();
    void filePrint();
    void showAbout();
    void onEngineError(const QString &msg);

private:
    QAction *makeAction(const char *name, const QString &text, const QString &statusTip);
    void createActions();
    void buildMenus();
    void buildBody();
    // Fills File › Open Recent and the window's list from the recent store, as it is now.
    void refreshRecent();
    // Follows the store's file: the home screen, Settings and the other windows change it too.
    void watchRecentStore();
    void openEngineFor(const QString &path);
    // Whether the current document (when there is one) is still where it was opened; when not,
    // says so and forgets it.
    bool currentDocumentStillThere();
    // The one way a chosen document is opened: checked, then made current, pushed to the recent
    // store and opened; a document that cannot be opened is only reported.
    void openPath(const QString &path);
    void startExport(const QString &source, const QString &target);
    void cancelExport();
    void exportFinished(const ExportOutcome &outcome);

    AppKind m_kind;
    Brand m_brand;
    EngineAdapter *m_engine;
    RecentStoreWriter *m_recentWriter;
    QString m_currentFile;
    ExportRouteSource m_exportRoute;
    QPointer<PdfExportJob> m_export;
    QPointer<tavrin::PrintJob> m_print;
    QAction *m_newAction = nullptr;
    QAction *m_openAction = nullptr;
    QAction *m_saveAsAction = nullptr;
    QAction *m_exportAction = nullptr;
    QAction *m_printAction = nullptr;
    QAction *m_exitAction = nullptr;
    QAction *m_editAction = nullptr;
    QAction *m_fullScreenAction = nullptr;
    QAction *m_statusBarAction = nullptr;
    QAction *m_aboutAction = nullptr;
    QProgressBar *m_exportProgress = nullptr;
    QPushButton *m_cancelExport = nullptr;
    QMenu *m_recentMenu = nullptr;
    QListWidget *m_recentList = nullptr;
    QFileSystemWatcher *m_recentWatcher = nullptr;
    bool m_frameChecked = false;
};

} // namespace Tavrin
