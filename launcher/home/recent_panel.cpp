#include "recent_panel.h"

#include "action_button.h"
#include "home_action_set.h"
#include "label_activation.h"
#include "look_palette.h"
#include "recent_empty_state.h"
#include "recent_table.h"
#include "section_title.h"

#include <QAction>
#include <QCoreApplication>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace tavrin {

RecentTableSlot::RecentTableSlot(QVBoxLayout *column, QLabel *viewAll, RecentEmptyState *empty)
    : QObject(column->parentWidget())
    , m_column(column)
    , m_viewAll(viewAll)
    , m_empty(empty)
{
}

RecentTable *RecentTableSlot::table()
{
    if (m_table)
        return m_table;
    m_table = new RecentTable;
    // Hidden until it has rows, so that making it never shows an empty table for a moment.
    m_table->setVisible(false);
    // In the empty state's place, and next after "View All Recent Files" when Tab moves on.
    m_column->insertWidget(m_column->indexOf(m_empty), m_table);
    QWidget::setTabOrder(m_viewAll, m_table);
    m_table->setFocusPolicy(Qt::StrongFocus);
    m_table->setFixedHeight(190);
    // The dates are short; show them whole instead of elided at the default section width.
    m_table->fitDateColumn();
    connect(m_table, &RecentTable::rowsChanged, this, &RecentTableSlot::showEmptyState);
    showEmptyState();
    return m_table;
}

void RecentTableSlot::showEmptyState()
{
    const bool empty = !m_table || m_table->rows().isEmpty();
    if (m_table)
        m_table->setVisible(!empty);
    m_empty->setVisible(empty);
}

RecentTableSlot *buildRecentPanel(QVBoxLayout *column, const HomeActionSet &actions)
{
    auto *recentPanel = new QFrame;
    // By name: a rule without a selector would reach the row menu and the labels inside.
    recentPanel->setObjectName(QStringLiteral("recentPanel"));
    column->addWidget(recentPanel);
    auto *recentColumn = new QVBoxLayout(recentPanel);
    recentColumn->setContentsMargins(16, 12, 16, 12);
    auto *recentHeading = new QHBoxLayout;
    recentColumn->addLayout(recentHeading);
    auto *recentTitle = new QLabel(QCoreApplication::translate("HomeScreen", "Recent Files"));
    recentHeading->addWidget(recentTitle);
    setFontSize(recentTitle, 12, true);
    recentHeading->addStretch();
    // The chevron is drawn after the words, whatever their language.
    auto *viewAll = new QLabel(
        QStringLiteral("%1  \u203A").arg(QCoreApplication::translate("HomeScreen", "View All Recent Files")));
    recentHeading->addWidget(viewAll);
    // The transparent border keeps the label's place; it turns amber while the label has focus.
    viewAll->setObjectName(QStringLiteral("viewAllRecent"));
    //: Accessible name of the link that opens the list of every recent file
    viewAll->setAccessibleName(QCoreApplication::translate("HomeScreen", "View all recent files"));
    QAction *recentFiles = actions.command(QStringLiteral("recent"));
    viewAll->setStatusTip(recentFiles->statusTip());
    QObject::connect(new LabelActivation(viewAll), &LabelActivation::activated, recentFiles, &QAction::trigger);

    // The table's place, at the table's height, so nothing below moves when the first row comes.
    auto *recentEmpty = new RecentEmptyState;
    recentColumn->addWidget(recentEmpty);
    recentEmpty->setFixedHeight(190);
    plugAction(recentEmpty->openButton(), actions.command(QStringLiteral("open")));
    plugAction(recentEmpty->newButton(), actions.command(QStringLiteral("new")));
    return new RecentTableSlot(recentColumn, viewAll, recentEmpty);
}

} // namespace tavrin
