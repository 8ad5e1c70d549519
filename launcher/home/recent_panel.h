#pragma once

#include <QObject>

class HomeActionSet;
class QLabel;
class QVBoxLayout;
class RecentEmptyState;
class RecentTable;

namespace tavrin {

// The home screen's recent table, made the first time it is needed: while the recent stores hold
// nothing the empty state stands in its place, and a table nobody sees costs the start its models,
// header and style. Once made it stays, hidden again whenever the list is empty.
class RecentTableSlot : public QObject
{
    Q_OBJECT

public:
    RecentTableSlot(QVBoxLayout *column, QLabel *viewAll, RecentEmptyState *empty);

    // The table, made now if it was not there yet.
    RecentTable *table();
    // The table if it has been made, else nullptr.
    RecentTable *madeTable() const { return m_table; }

private:
    void showEmptyState();

    QVBoxLayout *m_column = nullptr;
    QLabel *m_viewAll = nullptr;
    RecentEmptyState *m_empty = nullptr;
    RecentTable *m_table = nullptr;
};

// The "Recent Files" panel, added to `column`: its heading, the place of the table (filled from the
// recent stores) and, in the table's place while it has no rows, the empty state. "View All Recent
// Files" and the empty state's Open and New offer the commands' actions.
RecentTableSlot *buildRecentPanel(QVBoxLayout *column, const HomeActionSet &actions);

} // namespace tavrin
