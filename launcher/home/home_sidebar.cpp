#include "home_sidebar.h"

#include "activation_keys.h"
#include "home_action_set.h"
#include "look_palette.h"
#include "pictograph.h"
#include "plain_label.h"

#include <QAction>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QListWidget>

namespace tavrin {

QListWidget *buildHomeSidebar(QHBoxLayout *body, const HomeActionSet &actions)
{
    struct SItem
    {
        QString label;
        QString key;
    };
    // The words of the home screen's commands, in the user's language.
    const SItem sidebarItems[] = {
        //: The sidebar's entry for the home screen itself
        {QCoreApplication::translate("HomeScreen", "Home"), QStringLiteral("home")},
        //: Command that starts a new document
        {QCoreApplication::translate("HomeScreen", "New"), QStringLiteral("new")},
        //: Command that opens a document
        {QCoreApplication::translate("HomeScreen", "Open"), QStringLiteral("open")},
        {QCoreApplication::translate("HomeScreen", "Recent Files"), QStringLiteral("recent")},
        {QString(), QStringLiteral("sep")},
        //: Command that prints documents
        {QCoreApplication::translate("HomeScreen", "Print"), QStringLiteral("print")},
        {QCoreApplication::translate("HomeScreen", "Export to PDF"), QStringLiteral("export_pdf")},
        {QCoreApplication::translate("HomeScreen", "Export to DOCX"), QStringLiteral("export_docx")},
        {QString(), QStringLiteral("sep")},
        {QCoreApplication::translate("HomeScreen", "Settings"), QStringLiteral("settings")},
        {QCoreApplication::translate("HomeScreen", "Help"), QStringLiteral("help")},
        //: %1 is the suite's brand or full name
        {QCoreApplication::translate("HomeScreen", "About %1").arg(QStringLiteral("TAVRIN")), QStringLiteral("about")},
        {QString(), QStringLiteral("sep")},
        //: Command that ends the program
        {QCoreApplication::translate("HomeScreen", "Exit"), QStringLiteral("exit")},
    };
    auto *sidebar = new QListWidget;
    body->addWidget(sidebar);
    sidebar->setFixedWidth(240);
    //: Accessible name of the home screen's sidebar
    sidebar->setAccessibleName(QCoreApplication::translate("HomeScreen", "Navigation"));
    // A click on a list or table gives it the focus, so Enter then acts on the clicked entry; the
    // buttons and the template list take it from Tab only, and a click on them shows no frame.
    sidebar->setFocusPolicy(Qt::StrongFocus);
    for (const SItem &entry : sidebarItems) {
        auto *item = new QListWidgetItem(entry.label, sidebar);
        item->setData(Qt::UserRole, entry.key);
        item->setData(Qt::AccessibleTextRole, plainLabel(entry.label));
        if (const QAction *action = actions.command(entry.key)) {
            item->setData(Qt::StatusTipRole, action->statusTip());
            item->setIcon(action->icon());
        } else if (entry.key == QLatin1String("home")) {
            item->setIcon(look::pictographIcon(look::Pictograph::Home, look::colour(look::Colour::NightText), Qt::white));
        }
        if (entry.key == QLatin1String("sep")) {
            item->setFlags(Qt::NoItemFlags);
            item->setSizeHint(QSize(0, 10));
        }
    }
    // The pictographs at the text's size: drawn, so no font is searched for them.
    sidebar->setIconSize(QSize(16, 16));
    sidebar->setCurrentRow(0);
    // "Home" and the separators carry no command: the home screen is the only screen.
    auto runEntry = [&actions](QListWidgetItem *item) {
        QAction *action = item ? actions.command(item->data(Qt::UserRole).toString()) : nullptr;
        if (action && action->isEnabled())
            action->trigger();
    };
    QObject::connect(sidebar, &QListWidget::itemClicked, &actions, runEntry);
    QObject::connect(new ActivationKeys(sidebar), &ActivationKeys::pressed, &actions,
                     [sidebar, runEntry] { runEntry(sidebar->currentItem()); });
    return sidebar;
}

} // namespace tavrin
