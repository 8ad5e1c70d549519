#include "recent_panel.h"

#include "action_button.h"
#include "home_action_set.h"
#include "label_activation.h"
#include "look_palette.h"
#include "recent_empty_state.h"
#include "recent_table.h"
#include "section_title.h"

#include <QAction>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace tavrin {

RecentTable *buildRecentPanel(QVBoxLayout *column, const HomeActionSet &actions)
{
    auto *recentPanel = new QFrame;
    // By name: a rule without a selector would reach the row menu and the labels inside.
    recentPanel->setObjectName(QStringLiteral("recentPanel"));
    column->addWidget(recentPanel);
    auto *recentColumn = new QVBoxLayout(recentPanel);
    recentColumn->setContentsMargins(16, 12, 16, 12);
    auto *recentHeading = new QHBoxLayout;
    recentColumn->addLayout(recentHeading);
    auto *recentTitle = new QLabel(QStringLiteral("Recent Files"));
    recentHeading->addWidget(recentTitle);
    setFontSize(recentTitle, 12, true);
    recentHeading->addStretch();
    auto *viewAll = new QLabel(QStringLiteral("View All Recent Files  \u203A"));
    recentHeading->addWidget(viewAll);
    // The transparent border keeps the label's place; it turns amber while the label has focus.
    viewAll->setObjectName(QStringLiteral("viewAllRecent"));
    viewAll->setAccessibleName(QStringLiteral("View all recent files"));
    QAction *recentFiles = actions.command(QStringLiteral("recent"));
    viewAll->setStatusTip(recentFiles->statusTip());
    QObject::connect(new LabelActivation(viewAll), &LabelActivation::activated, recentFiles, &QAction::trigger);

    auto *table = new RecentTable;
    recentColumn->addWidget(table);
    table->setFocusPolicy(Qt::StrongFocus);
    table->setFixedHeight(190);
    // The dates are short; show them whole instead of elided at the default section width.
    table->fitDateColumn();
    // In the table's place while the list is empty, at the same height, so nothing below moves.
    auto *recentEmpty = new RecentEmptyState;
    recentColumn->addWidget(recentEmpty);
    recentEmpty->setFixedHeight(190);
    plugAction(recentEmpty->openButton(), actions.command(QStringLiteral("open")));
    plugAction(recentEmpty->newButton(), actions.command(QStringLiteral("new")));
    auto showEmptyState = [table, recentEmpty] {
        const bool empty = table->rows().isEmpty();
        table->setVisible(!empty);
        recentEmpty->setVisible(empty);
    };
    QObject::connect(table, &RecentTable::rowsChanged, recentEmpty, showEmptyState);
    showEmptyState();
    return table;
}

} // namespace tavrin
