#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

class QWidget;
class RecentDialog;
class RecentTable;

namespace tavrin {
struct RecentRow;
}

// The home screen's recent documents: fills its table and the "View All Recent Files" dialog from
// the recent stores, and removes or clears entries in those stores.
class HomeRecent : public QObject
{
    Q_OBJECT

public:
    // `table` is the home screen's own; boxes open over `window`.
    HomeRecent(QWidget *window, RecentTable *table);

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
    void openRecent(const tavrin::RecentRow &row);
    void remove(const QString &path);
    void removeMissing();
    void clear();
    // A change the stores did not take is said, never passed over.
    void reportNotChanged();

    QWidget *m_window = nullptr;
    RecentTable *m_table = nullptr;
    QPointer<RecentDialog> m_dialog;
    bool m_checkRunning = false;
    bool m_checkAgain = false; // asked for while one ran: its stores may be older than the ask
};
