#include "template_list.h"

#include "home_template.h"
#include "section_title.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QLabel>
#include <QStyledItemDelegate>
#include <QVBoxLayout>

namespace tavrin {

QComboBox *buildTemplateList(QVBoxLayout *column, QObject *keyFilter,
                             const std::function<void(const QString &title)> &choose)
{
    QLabel *templateTitle = sectionTitle(QStringLiteral("Create From Template"));
    column->addWidget(templateTitle);
    auto *combo = new QComboBox;
    column->addWidget(combo);
    templateTitle->setBuddy(combo); // a screen reader reads the title as the list's label
    combo->setFocusPolicy(Qt::TabFocus);
    // The styled delegate draws the list's rows by the style sheet: the current row is highlighted
    // (arrows and pointer alike) and every row gets its full height, the last one included.
    combo->setItemDelegate(new QStyledItemDelegate(combo));
    combo->view()->setAccessibleName(QStringLiteral("Templates"));
    combo->addItem(templatePrompt());
    for (const HomeTemplate &entry : homeTemplates())
        combo->addItem(entry.title);
    combo->setAccessibleName(QStringLiteral("Create from template"));
    // Arrow keys and the wheel open the list rather than start a template on their way past.
    combo->installEventFilter(keyFilter);
    // A choice the user made (not one set by code) starts the template; the list then asks again.
    QObject::connect(combo, &QComboBox::activated, keyFilter, [combo, choose](int index) {
        const QString title = combo->itemText(index);
        combo->setCurrentIndex(0);
        choose(title);
    });
    combo->setMaxVisibleItems(combo->count());
    return combo;
}

} // namespace tavrin
