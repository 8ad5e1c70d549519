/*
 * Creates one QAction per home command and per module tile, owned by this object, and indexes them
 * by command key and by module id. Triggering an action only emits commandTriggered or
 * tileTriggered with its key; what happens next belongs to whoever connects those signals.
 * Commands with a standard key also join the window, so their shortcuts work anywhere in it.
 */
#include "home_action_set.h"

#include "glyph_icon.h"
#include "pictograph.h"
#include "home_action.h"
#include "look_palette.h"
#include "module_tile.h"

#include <QAction>
#include <QWidget>

using namespace tavrin;

HomeActionSet::HomeActionSet(QWidget *window)
    : QObject(window)
{
    const QColor ink = look::colour(look::Colour::NightText);
    for (const HomeCommand &command : homeCommands()) {
        auto *action = new QAction(look::pictographIcon(command.pictograph, ink, Qt::white), command.text, this);
        action->setObjectName(command.objectName);
        action->setStatusTip(command.statusTip);
        if (command.standardKey != QKeySequence::UnknownKey) {
            action->setShortcuts(command.standardKey);
            action->setShortcutContext(Qt::WindowShortcut);
            window->addAction(action);
        }
        // Captured by value, so the signal still carries the key once the loop has moved on.
        const QString key = command.key;
        connect(action, &QAction::triggered, this, [this, key] { emit commandTriggered(key); });
        m_commands.insert(key, action);
    }
    for (const ModuleTile &moduleTile : moduleTiles()) {
        // "actionTileWriter" for the tile whose glyph is "writer".
        const QString name = QStringLiteral("actionTile") + moduleTile.key.left(1).toUpper() + moduleTile.key.mid(1);
        auto *action = new QAction(look::glyphIcon(QString(), ink, moduleTile.accent), moduleTile.title, this);
        action->setObjectName(name);
        // The subtitle is copied before replace(), which edits in place, so its line breaks become
        // spaces in the tip while the tile's own text is left untouched.
        action->setStatusTip(QString(moduleTile.subtitle).replace(QLatin1Char('\n'), QLatin1Char(' ')));
        const QString moduleId = moduleTile.exe;
        connect(action, &QAction::triggered, this, [this, moduleId] { emit tileTriggered(moduleId); });
        m_tiles.insert(moduleId, action);
    }
}

QAction *HomeActionSet::command(const QString &key) const
{
    return m_commands.value(key);
}

QAction *HomeActionSet::tile(const QString &moduleId) const
{
    return m_tiles.value(moduleId);
}
