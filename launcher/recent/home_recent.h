#pragma once

#include "recent_documents.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>

class QWidget;
class RecentDialog;
class RecentTable;

namespace tavrin {
class RecentTableSlot;
}

// The home screen's recent documents: fills its table and the "View All Recent Files" dialog from
// the recent stores, and removes or clears entries in those stores.
class HomeRecent : public QObject
{
    Q_OBJECT

public:
    // `table` holds the home screen's own table, made once there is something to show in it;
    // boxes open over `window`.
    HomeRecent(QWidget *window, tavrin::RecentTableSlot *table);

    // Reads the recent stores again and shows what they hold.
    void refresh();
    // The same without waiting: the rows shown stay until the stores and files have answered.
    void refreshInBackground();
    // The dialog, opened or brought to the front.
    RecentDialog *showDialog();

signals:
    // A row whose file exists was chosen: open it with that module.
    void openRequested(const QString &path, const QString &moduleId);

private:
    void connectTable(RecentTable *table);
    // Shows `rows` in the home screen's table (made for them if they are the first) and the dialog.
    void showRows(const QList<tavrin::RecentRow> &rows);
    void openRecent(const tavrin::RecentRow &row);
    // Applies `change` to every store there is, off the GUI thread; said when a store refused it.
    void changeStores(std::function<bool(const QString &store)> change);
    void remove(const QString &path);
    void removeMissing();
    void clear();
    // A change the stores did not take is said, never passed over.
    void reportNotChanged();

    QWidget *m_window = nullptr;
    tavrin::RecentTableSlot *m_table = nullptr;
    QList<tavrin::RecentRow> m_rows;
    QPointer<RecentDialog> m_dialog;
    bool m_checkRunning = false;
    bool m_checkAgain = false; // asked for while one ran: its stores may be older than the ask
};
