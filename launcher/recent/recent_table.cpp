#include "recent_table.h"

#include "look_palette.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMenu>
#include <QStyle>

using tavrin::RecentRow;

namespace {

constexpr int kRowRole = Qt::UserRole;      // index into m_rows, on every cell
constexpr int kSortRole = Qt::UserRole + 1; // what a header click sorts by

// Sorts by its sort key rather than by its text, so dates sort as times.
class RecentItem : public QTableWidgetItem
{
public:
    RecentItem(const QString &text, const QVariant &sortKey)
        : QTableWidgetItem(text)
    {
        setData(kSortRole, sortKey);
    }

    bool operator<(const QTableWidgetItem &other) const override
    {
        const QVariant mine = data(kSortRole);
        const QVariant theirs = other.data(kSortRole);
        if (mine.typeId() == QMetaType::LongLong && theirs.typeId() == QMetaType::LongLong)
            return mine.toLongLong() < theirs.toLongLong();
        return mine.toString().compare(theirs.toString(), Qt::CaseInsensitive) < 0;
    }
};


} // namespace

RecentTable::RecentTable(QWidget *parent)
    : QTableWidget(0, 5, parent)
{
    setHorizontalHeaderLabels({
        //: Column of the recent files table: the file's name
        tr("Name"),
        //: Column of the recent files table: the file's format (DOCX, PDF, ...)
        tr("Type"),
        //: Column of the recent files table: the folder that holds the file
        tr("Location"),
        tr("Date Modified"),
        QString(),
    });
    horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    horizontalHeader()->setSectionResizeMode(2, QHeaderView::Stretch);
    verticalHeader()->setVisible(false);
    setShowGrid(false);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setTabKeyNavigation(false); // Tab leaves the table instead of walking its cells
    //: Accessible name of the recent files table
    setAccessibleName(tr("Recent files"));
    setAccessibleDescription(tr("Press Enter to open the selected file; the context menu offers more"));
    // No sort column until the user clicks a header: the rows keep the list's own order.
    horizontalHeader()->setSectionsClickable(true);
    horizontalHeader()->setSortIndicator(-1, Qt::AscendingOrder);
    horizontalHeader()->setSortIndicatorShown(true);
    connect(horizontalHeader(), &QHeaderView::sortIndicatorChanged, this,
            [this](int column, Qt::SortOrder order) {
                if (column >= 0)
                    sortItems(column, order);
            });

    //: Row menu entry that opens the selected recent file
    m_open = addCommand("actionRecentOpen", tr("Open"), tr("Open the selected file"));
    m_openFolder = addCommand("actionRecentOpenFolder", tr("Open Containing Folder"),
                              tr("Show the folder that holds the selected file"));
    m_remove = addCommand("actionRecentRemove", tr("Remove from List"),
                          tr("Take the selected file off the list; the file stays"));
    m_removeMissing = addCommand("actionRecentRemoveMissing", tr("Remove Missing Files"),
                                 tr("Take the files that are gone off the list"));
    m_clear = addCommand("actionRecentClear", tr("Clear List\u2026"),
                         tr("Clear the list of recent files in every TAVRIN program"));
    const auto currentEntry = [this] { return rowAt(currentRow()); };
    connect(m_open, &QAction::triggered, this, [this, currentEntry] {
        if (const RecentRow *row = currentEntry())
            emit openRequested(*row);
    });
    connect(m_openFolder, &QAction::triggered, this, [this, currentEntry] {
        if (const RecentRow *row = currentEntry())
            emit openFolderRequested(*row);
    });
    connect(m_remove, &QAction::triggered, this, [this, currentEntry] {
        if (const RecentRow *row = currentEntry())
            emit removeRequested(*row);
    });
    connect(m_removeMissing, &QAction::triggered, this, &RecentTable::removeMissingRequested);
    connect(m_clear, &QAction::triggered, this, &RecentTable::clearRequested);
    // Delete takes the current row off the list while the table has the focus.
    m_remove->setShortcuts(QKeySequence::Delete);
    m_remove->setShortcutContext(Qt::WidgetShortcut);
    m_remove->setShortcutVisibleInContextMenu(false); // the row menu shows words only, as it always did
    addAction(m_remove);
    connect(this, &QTableWidget::currentCellChanged, this, [this] { updateCommands(); });
    updateCommands();

    connect(this, &QAbstractItemView::activated, this, [this](const QModelIndex &index) {
        if (index.row() != currentRow())
            setCurrentCell(index.row(), index.column());
        if (rowAt(index.row()))
            m_open->trigger();
    });
    // The "…" cell is the row's menu, under the cell from its leading edge.
    connect(this, &QAbstractItemView::clicked, this, [this](const QModelIndex &index) {
        if (index.column() == 4) {
            const QRect cell = visualRect(index);
            showMenu(index.row(), viewport()->mapToGlobal(isRightToLeft() ? cell.bottomRight() : cell.bottomLeft()));
        }
    });
}

void RecentTable::setRows(const QList<RecentRow> &rows)
{
    const QString current = currentRow() >= 0 && rowAt(currentRow()) ? rowAt(currentRow())->path : QString();
    m_rows = rows;
    clearContents();
    setRowCount(int(m_rows.size()));
    //: Tool tip of the cell that opens a row's menu
    const QString moreActions = tr("More actions");
    for (int row = 0; row < m_rows.size(); ++row) {
        const RecentRow &entry = m_rows.at(row);
        RecentItem *cells[] = {
            new RecentItem(entry.name, entry.name),
            new RecentItem(entry.type, entry.type),
            new RecentItem(entry.location, entry.location),
            new RecentItem(entry.modified, QVariant::fromValue<qlonglong>(entry.sortTime)),
            new RecentItem(QStringLiteral("\u2026"), QVariant::fromValue<qlonglong>(row)),
        };
        for (int column = 0; column < 5; ++column) {
            RecentItem *item = cells[column];
            item->setData(kRowRole, row);
            if (entry.missing) {
                item->setForeground(tavrin::look::colour(tavrin::look::Colour::NightMissing));
                item->setToolTip(tavrin::missingFileText(entry.path));
            } else {
                item->setToolTip(entry.path);
            }
            setItem(row, column, item);
        }
        cells[4]->setToolTip(moreActions);
    }
    const int sortColumn = horizontalHeader()->sortIndicatorSection();
    if (sortColumn >= 0)
        sortItems(sortColumn, horizontalHeader()->sortIndicatorOrder());
    setFilterText(m_filter);
    for (int row = 0; row < rowCount(); ++row) {
        if (!current.isEmpty() && rowAt(row) && rowAt(row)->path == current)
            setCurrentCell(row, 0);
    }
    updateCommands();
    emit rowsChanged();
}

void RecentTable::fitDateColumn()
{
    ensurePolished(); // the font the style sheet gives
    // Two-digit month, day and hour: the widest text recentDateText() gives.
    const QString widest = tavrin::recentDateText(QDateTime(QDate(2026, 12, 28), QTime(12, 58)));
    const int margin = 2 * (style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, this) + 1);
    const int text = fontMetrics().horizontalAdvance(widest) + margin;
    horizontalHeader()->resizeSection(3, qMax(text, horizontalHeader()->sectionSizeHint(3)));
}

const RecentRow *RecentTable::rowAt(int row) const
{
    const QTableWidgetItem *cell = item(row, 0);
    if (!cell)
        return nullptr;
    const int index = cell->data(kRowRole).toInt();
    return index >= 0 && index < m_rows.size() ? &m_rows.at(index) : nullptr;
}

void RecentTable::setFilterText(const QString &text)
{
    m_filter = text;
    for (int row = 0; row < rowCount(); ++row) {
        const RecentRow *entry = rowAt(row);
        const bool shown = !entry || text.isEmpty() || entry->name.contains(text, Qt::CaseInsensitive)
                           || entry->location.contains(text, Qt::CaseInsensitive);
        setRowHidden(row, !shown);
    }
}

// No icon: a menu makes room for icons even where it hides them, and the row menu is words only.
QAction *RecentTable::addCommand(const char *objectName, const QString &text, const QString &statusTip)
{
    auto *action = new QAction(text, this);
    action->setObjectName(QString::fromLatin1(objectName));
    action->setStatusTip(statusTip);
    return action;
}

void RecentTable::updateCommands()
{
    const RecentRow *entry = rowAt(currentRow());
    bool anyMissing = false;
    for (const RecentRow &each : std::as_const(m_rows))
        anyMissing = anyMissing || each.missing;
    m_open->setEnabled(entry);
    m_openFolder->setEnabled(entry && !entry->missing);
    m_remove->setEnabled(entry);
    m_removeMissing->setEnabled(anyMissing);
    m_clear->setEnabled(!m_rows.isEmpty());
}

QMenu *RecentTable::menuForRow(int row)
{
    if (m_rows.isEmpty())
        return nullptr; // an empty list has nothing to act on
    // The row's commands act on the current row.
    if (rowAt(row) && row != currentRow())
        setCurrentCell(row, 0);
    updateCommands();

    auto *menu = new QMenu(this);
    //: Accessible name of a recent file's menu
    menu->setAccessibleName(tr("Recent file actions"));
    if (rowAt(row)) {
        menu->addAction(m_open);
        menu->addAction(m_openFolder);
        menu->addAction(m_remove);
        menu->addSeparator();
    }
    menu->addAction(m_removeMissing);
    menu->addAction(m_clear);
    return menu;
}

void RecentTable::showMenu(int row, const QPoint &globalPos)
{
    QMenu *menu = menuForRow(row);
    if (!menu)
        return;
    menu->setAttribute(Qt::WA_DeleteOnClose);
    // `globalPos` is the menu's top leading corner: in a right-to-left layout it opens to the left.
    QPoint corner = globalPos;
    if (isRightToLeft())
        corner.rx() -= menu->sizeHint().width() - 1;
    menu->popup(corner);
}

void RecentTable::contextMenuEvent(QContextMenuEvent *event)
{
    if (event->reason() == QContextMenuEvent::Mouse) {
        const QModelIndex index = indexAt(viewport()->mapFromGlobal(event->globalPos()));
        if (index.isValid())
            setCurrentCell(index.row(), index.column());
        showMenu(index.isValid() ? index.row() : -1, event->globalPos());
        return;
    }
    const int row = currentRow();
    const QPoint corner = isRightToLeft() ? viewport()->rect().topRight() : QPoint(0, 0);
    const QPoint at = row >= 0 ? visualRect(model()->index(row, 0)).center() : corner;
    showMenu(row, viewport()->mapToGlobal(at));
}

void RecentTable::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Menu || (event->key() == Qt::Key_F10 && event->modifiers() == Qt::ShiftModifier)) {
        QContextMenuEvent menuEvent(QContextMenuEvent::Keyboard, QPoint(), QPoint());
        contextMenuEvent(&menuEvent);
        return;
    }
    QTableWidget::keyPressEvent(event);
    // The view passes Enter on after opening; in a dialog it would press the default button too.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        event->accept();
}
