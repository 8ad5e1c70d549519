#include "home_sidebar.h"

#include "activation_keys.h"
#include "fallback_faces.h"
#include "home_action_set.h"
#include "plain_label.h"

#include <QAction>
#include <QHBoxLayout>
#include <QListWidget>

namespace tavrin {

QListWidget *buildHomeSidebar(QHBoxLayout *body, const QFont &windowFont, const HomeActionSet &actions)
{
    struct SItem
    {
        QString label;
        QString key;
    };
    const SItem sidebarItems[] = {
        {QStringLiteral("\u2302  Home"), QStringLiteral("home")},
        {QStringLiteral("+  New"), QStringLiteral("new")},
        {QStringLiteral("\u2630  Open"), QStringLiteral("open")},
        {QStringLiteral("\u29D7  Recent Files"), QStringLiteral("recent")},
        {QString(), QStringLiteral("sep")},
        {QStringLiteral("\u2399  Print"), QStringLiteral("print")},
        {QStringLiteral("\u21A4  Export to PDF"), QStringLiteral("export_pdf")},
        {QStringLiteral("\u21A4  Export to DOCX"), QStringLiteral("export_docx")},
        {QString(), QStringLiteral("sep")},
        {QStringLiteral("\u2699  Settings"), QStringLiteral("settings")},
        {QStringLiteral("?  Help"), QStringLiteral("help")},
        {QStringLiteral("\u24D8  About TAVRIN"), QStringLiteral("about")},
        {QString(), QStringLiteral("sep")},
        {QStringLiteral("\u23FB  Exit"), QStringLiteral("exit")},
    };
    auto *sidebar = new QListWidget;
    body->addWidget(sidebar);
    sidebar->setFixedWidth(240);
    sidebar->setAccessibleName(QStringLiteral("Navigation"));
    // A click on a list or table gives it the focus, so Enter then acts on the clicked entry; the
    // buttons and the template list take it from Tab only, and a click on them shows no frame.
    sidebar->setFocusPolicy(Qt::StrongFocus);
    for (const SItem &entry : sidebarItems) {
        auto *item = new QListWidgetItem(entry.label, sidebar);
        item->setData(Qt::UserRole, entry.key);
        item->setData(Qt::AccessibleTextRole, plainLabel(entry.label));
        if (const QAction *action = actions.command(entry.key))
            item->setData(Qt::StatusTipRole, action->statusTip());
        if (entry.key == QLatin1String("sep")) {
            item->setFlags(Qt::NoItemFlags);
            item->setSizeHint(QSize(0, 10));
        }
    }
    // Several pictographs come from fallback fonts, which Qt searches anew for every size of a font.
    // The search runs once here, in the window's font, which the quick actions share with it; the
    // sidebar's own size is then told where it found them.
    QString sidebarText;
    for (const SItem &entry : sidebarItems)
        sidebarText += entry.label;
    const FallbackFaces sidebarFaces = fallbackFaces(windowFont, sidebarText);
    if (!sidebarFaces.faces.isEmpty())
        sidebar->setFont(withFallbackFaces(sidebarFaces));
    // Some pictographs come from fallback fonts with taller lines than the text font, which would
    // make their rows taller than the rest; every entry gets the height of a plain text row ("+  New",
    // whose characters are all in the text font). Only that row is measured: the others would load
    // the fallback faces at the sidebar's size before the first paint needs them.
    sidebar->ensurePolished();
    const int entryHeight = sidebar->sizeHintForRow(1);
    for (int row = 0; row < sidebar->count(); ++row) {
        if (sidebar->item(row)->flags() != Qt::NoItemFlags)
            sidebar->item(row)->setSizeHint(QSize(0, entryHeight));
    }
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
