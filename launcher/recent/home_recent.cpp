#include "home_window.h"

#include "engine_session.h"

#include "document_drop.h"
#include "home_action.h"
#include "launch_log.h"
#include "question_box.h"
#include "module_start.h"
#include "recent_dialog.h"
#include "recent_documents.h"
#include "recent_store.h"
#include "recent_table.h"

#include <QDesktopServices>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QFutureWatcher>
#include <QMessageBox>
#include <QMimeData>
#include <QUrl>
#include <QtConcurrent/QtConcurrentRun>

#include <utility>

// The home screen's recent documents, the "view all" dialog and documents dropped on the window.

using namespace tavrin;

namespace {

// The stores that exist: a change never creates the store of an edition that was never used.
QStringList existingStores()
{
    QStringList files;
    for (const RecentSource &source : recentSources()) {
        if (QFileInfo::exists(source.file))
            files << source.file;
    }
    return files;
}

} // namespace

void HomeWindow::openDocumentFile(const QString &path)
{
    const QString moduleId = moduleForDocument(path);
    if (!moduleId.isEmpty())
        openRouted(path, moduleId);
}

void HomeWindow::openRouted(const QString &path, const QString &moduleId)
{
    const QString absolute = QFileInfo(path).absoluteFilePath();
    // A damaged document is neither opened nor recorded.
    if (const QString problem = EngineSession::documentProblem(absolute); !problem.isEmpty()) {
        writeLaunchLog(QStringLiteral("launch exe=") + moduleId + QStringLiteral(" refused: ") + problem);
        showLaunchBox(problem);
        return;
    }
    Tavrin::RecentStore::push(recentStoreFor(moduleId), absolute);
    if (moduleId == pdfModuleId()) {
        // The file is known already: straight to the PDF module, without its own dialog.
        writeLaunchLog(QStringLiteral("launch exe=") + moduleId + QStringLiteral(" args=") + absolute);
        startModule(pdfStart(m_launchSetup, absolute));
    } else {
        launch(moduleId, {absolute});
    }
    refreshRecent();
}

void HomeWindow::refreshRecent()
{
    const QList<RecentRow> rows = recentRows(readRecentDocuments(recentSources()));
    m_recentTable->setRows(rows);
    if (m_recentDialog)
        m_recentDialog->table()->setRows(rows);
}

void HomeWindow::refreshRecentInBackground()
{
    if (m_recentCheckRunning) {
        m_recentCheckAgain = true;
        return;
    }
    m_recentCheckRunning = true;
    auto *watcher = new QFutureWatcher<QList<RecentDocument>>(this);
    connect(watcher, &QFutureWatcher<QList<RecentDocument>>::finished, this, [this, watcher] {
        m_recentCheckRunning = false;
        const QList<RecentRow> rows = recentRows(watcher->result());
        watcher->deleteLater();
        m_recentTable->setRows(rows);
        if (m_recentDialog)
            m_recentDialog->table()->setRows(rows);
        if (std::exchange(m_recentCheckAgain, false))
            refreshRecentInBackground();
    });
    watcher->setFuture(QtConcurrent::run([sources = recentSources()] { return readRecentDocuments(sources); }));
}

RecentDialog *HomeWindow::showRecentDialog()
{
    if (!m_recentDialog) {
        m_recentDialog = new RecentDialog(this);
        m_recentDialog->setAttribute(Qt::WA_DeleteOnClose);
        connectRecentTable(m_recentDialog->table());
        m_recentDialog->table()->setRows(m_recentTable->rows());
    }
    m_recentDialog->show();
    m_recentDialog->raise();
    m_recentDialog->activateWindow();
    return m_recentDialog;
}

void HomeWindow::connectRecentTable(RecentTable *table)
{
    connect(table, &RecentTable::openRequested, this, [this](const RecentRow &row) { openRecent(row); });
    connect(table, &RecentTable::openFolderRequested, this, [](const RecentRow &row) {
        QDesktopServices::openUrl(QUrl::fromLocalFile(QFileInfo(row.path).absolutePath()));
    });
    connect(table, &RecentTable::removeRequested, this, [this](const RecentRow &row) { removeRecent(row.path); });
    connect(table, &RecentTable::removeMissingRequested, this, [this] { removeMissingRecent(); });
    connect(table, &RecentTable::clearRequested, this, [this] { clearRecent(); });
}

void HomeWindow::openRecent(const RecentRow &row)
{
    if (!QFileInfo(row.path).isFile()) {
        QWidget *parent = m_recentDialog && m_recentDialog->isActiveWindow() ? static_cast<QWidget *>(m_recentDialog) : this;
        // The file is gone already: taking its entry off the list loses nothing.
        const auto answer = look::askYesNo(
            parent, QStringLiteral("TAVRIN Meridel"),
            QStringLiteral("\u201C%1\u201D was not found.\n\nRemove it from the list of recent files?").arg(row.name),
            look::Risk::Safe);
        if (answer == QMessageBox::Yes)
            removeRecent(row.path);
        return;
    }
    openRouted(row.path, row.moduleId);
}

void HomeWindow::removeRecent(const QString &path)
{
    for (const QString &store : existingStores())
        Tavrin::RecentStore::remove(store, path);
    refreshRecent();
}

void HomeWindow::removeMissingRecent()
{
    for (const QString &store : existingStores())
        Tavrin::RecentStore::removeMissing(store);
    refreshRecent();
}

void HomeWindow::clearRecent()
{
    QWidget *parent = m_recentDialog && m_recentDialog->isActiveWindow() ? static_cast<QWidget *>(m_recentDialog) : this;
    const auto answer = look::askYesNo(
        parent, QStringLiteral("Clear List"),
        QStringLiteral("Clear the list of recent files in every TAVRIN program?\n\nThe files themselves are not deleted."),
        look::Risk::Destructive);
    if (answer != QMessageBox::Yes)
        return;
    for (const QString &store : existingStores())
        Tavrin::RecentStore::clear(store);
    refreshRecent();
}

void HomeWindow::dragEnterEvent(QDragEnterEvent *event)
{
    // Whatever the files are: on the drop, the refused ones are named instead of silently ignored.
    if (event->mimeData()->hasUrls())
        event->acceptProposedAction();
}

void HomeWindow::dropEvent(QDropEvent *event)
{
    const DropDecision decision = decideDrop(event->mimeData()->urls(), documentSuffixes());
    event->acceptProposedAction();
    // After the drop has ended: the program the files came from is not kept waiting by a box.
    QMetaObject::invokeMethod(
        this,
        [this, decision] {
            for (const QString &path : decision.accepted)
                openDocumentFile(path);
            if (!decision.refused.isEmpty())
                showLaunchBox(refusedDropText(decision.refused, documentSuffixes()));
        },
        Qt::QueuedConnection);
}
