// The launcher's start-up sequence (process settings, application, identity and font, home window,
// event loop), ending at the home window's first paint.
//   bench-probe-launcher                 start, report the first paint and quit
//   bench-probe-launcher --texts FILE    write every text the home window shows, with its font, to
//                                        FILE (see home_texts.h) and quit without showing it
#include "first_paint.h"
#include "home_texts.h"
#include "home_window.h"
#include "launcher_app.h"
#include "tile_button.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QTableWidget>

namespace {

// Each text of the home window as it is drawn, in the font it is drawn in.
QList<HomeText> shownTexts(HomeWindow &window)
{
    QList<HomeText> texts;
    auto add = [&texts](const QFont &font, const QString &text) {
        if (!text.trimmed().isEmpty())
            texts.append({font, text});
    };
    const QList<QWidget *> widgets = window.findChildren<QWidget *>();
    for (QWidget *widget : widgets)
        widget->ensurePolished();
    for (QWidget *widget : widgets) {
        if (!widget->isVisibleTo(&window))
            continue;
        if (auto *tile = qobject_cast<TileButton *>(widget)) {
            // The tile paints its title and description in fonts of its own (see TileButton).
            QFont title = tile->font();
            title.setPointSizeF(11.5);
            title.setWeight(QFont::Bold);
            add(title, tile->accessibleName());
            QFont description = tile->font();
            description.setPointSizeF(9.5);
            add(description, tile->accessibleDescription());
        } else if (auto *label = qobject_cast<QLabel *>(widget)) {
            add(label->font(), label->text());
        } else if (auto *button = qobject_cast<QAbstractButton *>(widget)) {
            add(button->font(), button->text());
        } else if (auto *combo = qobject_cast<QComboBox *>(widget)) {
            add(combo->font(), combo->currentText());
        } else if (auto *table = qobject_cast<QTableWidget *>(widget)) {
            for (int column = 0; column < table->columnCount(); ++column) {
                if (const QTableWidgetItem *header = table->horizontalHeaderItem(column))
                    add(table->horizontalHeader()->font(), header->text());
                for (int row = 0; row < table->rowCount(); ++row) {
                    if (const QTableWidgetItem *item = table->item(row, column))
                        add(table->font(), item->text());
                }
            }
        } else if (auto *list = qobject_cast<QListWidget *>(widget)) {
            for (int row = 0; row < list->count(); ++row)
                add(list->font(), list->item(row)->text());
        }
    }
    return texts;
}

} // namespace

int main(int argc, char **argv)
{
    tavrin::prepareLauncherProcess();
    QApplication app(argc, argv);
    tavrin::applyLauncherIdentity(app);
    const QStringList arguments = QCoreApplication::arguments();
    const qsizetype texts = arguments.indexOf(QStringLiteral("--texts"));
    if (texts > 0) {
        HomeWindow window;
        return writeHomeTexts(arguments.value(texts + 1), shownTexts(window)) ? 0 : 1;
    }
    // As the launcher makes it (see runLauncher).
    HomeWindow window(nullptr, tavrin::homeWindowReveal());
    reportFirstPaint(&window);
    window.show();
    return app.exec();
}
