#pragma once

#include <QHash>
#include <QObject>
#include <QString>

class QAction;
class QWidget;

// The home screen's commands and tile starts, each one QAction made once and plugged into every
// place that offers it (sidebar, quick actions, export options, tiles, the empty recent list, the
// keyboard). Tests find them by object name.
class HomeActionSet : public QObject
{
    Q_OBJECT

public:
    // The actions with a shortcut are added to `window`, so the shortcut works anywhere in it.
    explicit HomeActionSet(QWidget *window);

    // The action of a command key ("new", "print", ...), or nullptr.
    QAction *command(const QString &key) const;
    // The action that starts a tile's module, or nullptr.
    QAction *tile(const QString &moduleId) const;

signals:
    void commandTriggered(const QString &key);
    void tileTriggered(const QString &moduleId);

private:
    QHash<QString, QAction *> m_commands;
    QHash<QString, QAction *> m_tiles;
};
