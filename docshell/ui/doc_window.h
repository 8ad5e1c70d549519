#pragma once

#include "engine_adapter.h"
#include "pdf_export.h"
#include "tavrin_theme.h"

#include <QMainWindow>
#include <QString>

namespace Tavrin {

// The one window of an edition: a branded launch pad that hands every document to the engine.
class DocWindow : public QMainWindow
{
    Q_OBJECT

public:
    // Builds the whole window and opens `initialPath`, or a new document, in the engine.
    DocWindow(AppKind kind, const QString &initialPath, QWidget *parent = nullptr);
    // The same over the given engine sources and export waits instead of the installed ones (tests).
    DocWindow(AppKind kind, const QString &initialPath, const EngineSources &engineSources,
              const ExportWaits &exportWaits, QWidget *parent = nullptr);

    void setStatus(const QString &text);
    QString currentFile() const { return m_currentFile; }

private slots:
    void fileNew();
    void fileOpen();
    void fileOpenRecent();
    void fileSaveAs();
    void fileExportPdf();
    void filePrint();
    void showAbout();
    void onEngineError(const QString &msg);

private:
    void buildMenus();
    void buildBody();
    void openEngineFor(const QString &path);
    // The one way a chosen document is opened: made current, pushed to the recent store, opened.
    void openPath(const QString &path);

    AppKind m_kind;
    Brand m_brand;
    EngineAdapter *m_engine;
    QString m_currentFile;
    ExportWaits m_exportWaits;
};

} // namespace Tavrin
