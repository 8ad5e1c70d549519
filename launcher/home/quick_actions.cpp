#include "quick_actions.h"

#include "plain_label.h"
#include "action_button.h"
#include "home_action_set.h"
#include "section_title.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace tavrin {

void buildQuickActions(QVBoxLayout *column, const HomeActionSet &actions)
{
    struct QA
    {
        QString label;
        QString key;
    };
    column->addWidget(sectionTitle(QStringLiteral("Quick Actions")));
    const QA quickActions[] = {
        {QStringLiteral("+\nNew"), QStringLiteral("new")},
        {QStringLiteral("\u2630\nOpen"), QStringLiteral("open")},
        {QStringLiteral("\u2399\nPrint"), QStringLiteral("print")},
        {QStringLiteral("\u21A4\nExport"), QStringLiteral("export")},
    };
    auto *quickGrid = new QGridLayout;
    quickGrid->setSpacing(10);
    column->addLayout(quickGrid);
    int index = 0;
    for (const QA &action : quickActions) {
        auto *button = new QPushButton(action.label);
        quickGrid->addWidget(button, index / 2, index % 2);
        button->setAccessibleName(plainLabel(action.label));
        button->setFocusPolicy(Qt::TabFocus);
        button->setAutoDefault(true); // Enter and Return press it, as Space does
        button->setMinimumHeight(80);
        plugAction(button, actions.command(action.key));
        ++index;
    }
}

} // namespace tavrin
