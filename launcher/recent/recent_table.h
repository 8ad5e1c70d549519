#pragma once

#include "recent_documents.h"

#include <QList>
#include <QTableWidget>

// The recent documents as a table (the home screen's panel and the "view all" dialog): a header
// click sorts, Enter or a double click asks to open a row, the context menu (also on the "…" cell,
// the Menu key and Shift+F10) offers the list's actions. Each command is one QAction of the table
// (open, open folder, remove: the current row; remove missing, clear: the list), with Delete as
// the remove action's key.
class RecentTable : public QTableWidget
{
    Q_OBJECT

public:
    explicit RecentTable(QWidget *parent = nullptr);

    // Replaces the rows, keeping the sort the user chose.
    void setRows(const QList<tavrin::RecentRow> &rows);
    const QList<tavrin::RecentRow> &rows() const { return m_rows; }
    // The row record shown at table row `row`, or nullptr.
    const tavrin::RecentRow *rowAt(int row) const;
    // Makes the date column as wide as the widest date it can show.
    void fitDateColumn();
    // Hides the rows whose name or location does not contain `text` (any case).
    void setFilterText(const QString &text);
    // The context menu for table row `row` (-1: no row), as it would open; the caller owns it.
    QMenu *menuForRow(int row);

signals:
    void openRequested(const tavrin::RecentRow &row);
    void openFolderRequested(const tavrin::RecentRow &row);
    void removeRequested(const tavrin::RecentRow &row);
    void removeMissingRequested();
    void clearRequested();
    // setRows() has replaced the rows.
    void rowsChanged();

protected:
    void contextMenuEvent(QContextMenuEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void showMenu(int row, const QPoint &globalPos);
    QAction *addCommand(const char *objectName, const QString &text, const QString &statusTip);
    // Each command is enabled only when there is something for it to act on.
    void updateCommands();

    QAction *m_open = nullptr;
    QAction *m_openFolder = nullptr;
    QAction *m_remove = nullptr;
    QAction *m_removeMissing = nullptr;
    QAction *m_clear = nullptr;
    QList<tavrin::RecentRow> m_rows;
    QString m_filter;
};
