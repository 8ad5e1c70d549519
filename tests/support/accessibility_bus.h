#pragma once

#include <QDBusConnection>
#include <QList>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

#include <memory>

namespace tavrin::test {

// An object on the accessibility bus: the application's bus name and the object's path.
struct AccessibleNode
{
    QString service;
    QString path;
};

// A session bus of the test's own with the accessibility bus behind it, as a desktop session has:
// programs started with `environment()` show their windows, menus and controls there.
class AccessibilityBus
{
public:
    AccessibilityBus() = default;
    ~AccessibilityBus();
    AccessibilityBus(const AccessibilityBus &) = delete;
    AccessibilityBus &operator=(const AccessibilityBus &) = delete;

    // Starts both buses; false with `error()` saying why.
    bool start();
    QString error() const { return m_error; }

    // The system environment with the session bus and Qt's accessibility turned on.
    QProcessEnvironment environment() const { return m_environment; }

    // The applications on the bus.
    QList<AccessibleNode> applications() const;
    QList<AccessibleNode> children(const AccessibleNode &node) const;
    QString name(const AccessibleNode &node) const;
    QString roleName(const AccessibleNode &node) const;

    // "application: frame" for every frame of every application.
    QStringList frames() const;

    // The first object below `node` (depth first, the node itself included) whose role is `role`,
    // looking no deeper than `depth` levels.
    AccessibleNode findRole(const AccessibleNode &node, const QString &role, int depth) const;

private:
    QString m_error;
    QProcessEnvironment m_environment;
    QProcess m_sessionBus;
    QProcess m_busLauncher;
    std::unique_ptr<QDBusConnection> m_bus;
    QString m_connectionName;
};

} // namespace tavrin::test
