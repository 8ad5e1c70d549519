/*
 * Keeps the home window's recent-files table and the optional recent-files dialog showing the same
 * rows, and turns their requests into actions. refresh() reads the sources at once,
 * refreshInBackground() reads them on a worker, and showRows pushes the result to whichever tables
 * exist. Removing and clearing go through changeStores, which edits every existing store on a
 * worker and then rereads the list in the background. Opening a row first checks the file, and
 * openRequested is emitted only for a file that is there.
 */
#include "home_recent.h"

#include "question_box.h"
#include "recent_dialog.h"
#include "recent_panel.h"
#include "recent_documents.h"
#include "recent_store.h"
#include "recent_table.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QFutureWatcher>
#include <QMessageBox>
#include <QUrl>
#include <QtConcurrent/QtConcurrentRun>

#include <utility>

using namespace tavrin;

// Parented to the window, so it is deleted along with it.
HomeRecent::HomeRecent(QWidget *window, RecentTableSlot *table)
    : QObject(window)
    , m_window(window)
    , m_table(table)
{
}

void HomeRecent::refresh()
{
    // Reads the stores on the calling thread, so the caller waits for the disk.
    showRows(recentRows(readRecentDocuments(recentSources())));
}

void HomeRecent::showRows(const QList<RecentRow> &rows)
{
    // The rows are kept so that a dialog opened later can start with them.
    m_rows = rows;
    RecentTable *table = m_table->madeTable();
    // A table is asked for from table() and connected only when there are rows to show, so an
    // empty list does not create a table.
    if (!table && !rows.isEmpty()) {
        table = m_table->table();
        connectTable(table);
    }
    if (table)
        table->setRows(rows);
    if (m_dialog)
        m_dialog->table()->setRows(rows);
}

void HomeRecent::refreshInBackground()
{
    // A request that arrives while a read is running is folded into one more read after it. Any
    // number of such requests cause a single rerun, and results of overlapping reads cannot land
    // out of order.
    if (m_checkRunning) {
        m_checkAgain = true;
        return;
    }
    m_checkRunning = true;
    auto *watcher = new QFutureWatcher<QList<RecentDocument>>(this);
    connect(watcher, &QFutureWatcher<QList<RecentDocument>>::finished, this, [this, watcher] {
        // Cleared before the rows are shown, so the rerun below can start.
        m_checkRunning = false;
        const QList<RecentRow> rows = recentRows(watcher->result());
        watcher->deleteLater();
        showRows(rows);
        if (std::exchange(m_checkAgain, false))
            refreshInBackground();
    });
    // The sources are gathered on this thread and captured by value; only readRecentDocuments runs
    // on the worker.
    watcher->setFuture(QtConcurrent::run([sources = recentSources()] { return readRecentDocuments(sources); }));
}

RecentDialog *HomeRecent::showDialog()
{
    // The dialog is built once and reused while it exists. It deletes itself when closed.
    if (!m_dialog) {
        m_dialog = new RecentDialog(m_window);
        m_dialog->setAttribute(Qt::WA_DeleteOnClose);
        connectTable(m_dialog->table());
        // The new dialog's table starts from the last rows shown, without another read.
        m_dialog->table()->setRows(m_rows);
    }
    m_dialog->show();
    m_dialog->raise();
    m_dialog->activateWindow();
    return m_dialog;
}

void HomeRecent::connectTable(RecentTable *table)
{
    connect(table, &RecentTable::openRequested, this, [this](const RecentRow &row) { openRecent(row); });
    connect(table, &RecentTable::openFolderRequested, this, [](const RecentRow &row) {
        QDesktopServices::openUrl(QUrl::fromLocalFile(QFileInfo(row.path).absolutePath()));
    });
    connect(table, &RecentTable::removeRequested, this, [this](const RecentRow &row) { remove(row.path); });
    connect(table, &RecentTable::removeMissingRequested, this, [this] { removeMissing(); });
    connect(table, &RecentTable::clearRequested, this, [this] { clear(); });
}

void HomeRecent::openRecent(const RecentRow &row)
{
    if (!QFileInfo(row.path).isFile()) {
        // The question is shown over the dialog when it is the active window, otherwise over the
        // home window.
        QWidget *parent = m_dialog && m_dialog->isActiveWindow() ? static_cast<QWidget *>(m_dialog) : m_window;
        // The file is gone already: taking its entry off the list loses nothing.
        //: %1 is the missing document's file name
        const auto answer = look::askYesNo(
            parent, QStringLiteral("TAVRIN Meridel"),
            tr("\u201C%1\u201D was not found.\n\nRemove it from the list of recent files?").arg(row.name),
            look::Risk::Safe);
        if (answer == QMessageBox::Yes)
            remove(row.path);
        return;
    }
    emit openRequested(row.path, row.moduleId);
}

void HomeRecent::reportNotChanged()
{
    QMessageBox::information(m_window, QStringLiteral("TAVRIN Meridel"),
                             tr("The list of recent files could not be changed: another TAVRIN program may be using "
                                "it, or it cannot be written. Try again in a moment."),
                             QMessageBox::Ok, QMessageBox::NoButton);
}

void HomeRecent::changeStores(std::function<bool(const QString &store)> change)
{
    // The stores are changed on a worker: another program holding a store's lock, or a slow disk,
    // never holds up the window. The table follows once every store has answered.
    auto *watcher = new QFutureWatcher<bool>(this);
    connect(watcher, &QFutureWatcher<bool>::finished, this, [this, watcher] {
        const bool changed = watcher->result();
        watcher->deleteLater();
        // The list is reread whether or not the change succeeded, so the table shows what the
        // stores now hold.
        refreshInBackground();
        if (!changed)
            reportNotChanged();
    });
    // Store file names are copied here so that the worker gets its own list.
    QStringList files;
    for (const RecentSource &source : recentSources())
        files << source.file;
    watcher->setFuture(QtConcurrent::run([files, change = std::move(change)] {
        bool changed = true;
        for (const QString &store : files) {
            // A store that does not exist is left so: an edition never used gets no list.
            if (QFileInfo::exists(store))
                changed = change(store) && changed;
        }
        return changed;
    }));
}

void HomeRecent::remove(const QString &path)
{
    // The path is removed from every store, not only from the one the row came from.
    changeStores([path](const QString &store) { return Tavrin::RecentStore::remove(store, path); });
}

void HomeRecent::removeMissing()
{
    changeStores([](const QString &store) { return Tavrin::RecentStore::removeMissing(store); });
}

void HomeRecent::clear()
{
    // Same choice of parent as in openRecent.
    QWidget *parent = m_dialog && m_dialog->isActiveWindow() ? static_cast<QWidget *>(m_dialog) : m_window;
    //: Title of the box that asks before the recent files list is cleared
    const QString title = tr("Clear List");
    const auto answer = look::askYesNo(
        parent, title,
        tr("Clear the list of recent files in every TAVRIN program?\n\nThe files themselves are not deleted."),
        look::Risk::Destructive);
    // Any answer other than Yes leaves the stores untouched.
    if (answer != QMessageBox::Yes)
        return;
    changeStores([](const QString &store) { return Tavrin::RecentStore::clear(store); });
}
