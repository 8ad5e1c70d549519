/*
 * Starts a private D-Bus session bus and the AT-SPI bus launcher on it, then connects to the
 * accessibility bus whose address the launcher reports, so tests can walk the accessibility tree
 * of programs started with environment(). start() has to succeed first; until then m_bus is null
 * and every query returns empty. Each query is a blocking D-Bus call. children, name and roleName
 * read a single object, while frames and findRole are built from them and walk down from the
 * registry's root. The destructor stops both processes and drops both named connections.
 */
#include "accessibility_bus.h"

#include "event_timeout.h"

#include <QDBusArgument>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusVariant>
#include <QTest>

namespace tavrin::test {

namespace {

const QString kAccessible = QStringLiteral("org.a11y.atspi.Accessible");

// Asks the process to end, kills it if it has not ended within the event timeout, and then waits
// again so it is reaped before the QProcess is destroyed.
void stop(QProcess &process)
{
    if (process.state() == QProcess::NotRunning)
        return;
    process.terminate();
    if (!process.waitForFinished(kEventTimeoutMs))
        process.kill();
    process.waitForFinished(kEventTimeoutMs);
}

// Blocks for up to 5 seconds. A failure comes back as an error message with no usable arguments,
// which every caller turns into an empty result.
QDBusMessage call(const QDBusConnection &bus, const AccessibleNode &node, const QString &interface,
                  const QString &method, const QVariantList &arguments = {})
{
    QDBusMessage message = QDBusMessage::createMethodCall(node.service, node.path, interface, method);
    message.setArguments(arguments);
    return bus.call(message, QDBus::Block, 5000);
}

} // namespace

// The launcher is stopped before the session bus it runs on. Both connections are then removed
// from Qt's registry of named connections.
AccessibilityBus::~AccessibilityBus()
{
    stop(m_busLauncher);
    stop(m_sessionBus);
    m_bus.reset();
    QDBusConnection::disconnectFromBus(m_connectionName);
    QDBusConnection::disconnectFromBus(m_connectionName + QStringLiteral("-session"));
}

bool AccessibilityBus::start()
{
    m_sessionBus.setProgram(QStringLiteral("dbus-daemon"));
    // --print-address=1 makes the daemon write its address to standard output, where it is read
    // below as the first line. --nofork keeps the daemon as the child that m_sessionBus can stop.
    m_sessionBus.setArguments({QStringLiteral("--session"), QStringLiteral("--nofork"), QStringLiteral("--print-address=1")});
    m_sessionBus.start();
    if (!m_sessionBus.waitForStarted(kEventTimeoutMs)) {
        m_error = QStringLiteral("dbus-daemon did not start");
        return false;
    }
    // Waits until a line can be read or the daemon has exited. The second canReadLine check tells
    // those two cases apart, so a daemon that died before printing its address counts as a
    // failure.
    if (!QTest::qWaitFor([this] { return m_sessionBus.canReadLine() || m_sessionBus.state() != QProcess::Running; },
                         kEventTimeoutMs)
        || !m_sessionBus.canReadLine()) {
        m_error = QStringLiteral("dbus-daemon gave no address");
        return false;
    }
    const QString sessionAddress = QString::fromUtf8(m_sessionBus.readLine()).trimmed();

    // This environment goes to the launcher and, through environment(), to the tests' programs. It
    // points them at the private session bus instead of the user's.
    m_environment = QProcessEnvironment::systemEnvironment();
    m_environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), sessionAddress);
    m_environment.insert(QStringLiteral("QT_LINUX_ACCESSIBILITY_ALWAYS_ON"), QStringLiteral("1"));
    m_busLauncher.setProcessEnvironment(m_environment);
    m_busLauncher.setProgram(QStringLiteral("/usr/libexec/at-spi-bus-launcher"));
    m_busLauncher.setArguments({QStringLiteral("--launch-immediately")});
    m_busLauncher.start();
    if (!m_busLauncher.waitForStarted(kEventTimeoutMs)) {
        m_error = QStringLiteral("at-spi-bus-launcher did not start");
        return false;
    }

    // Using the object's address in the names keeps two instances from sharing one Qt connection.
    m_connectionName = QStringLiteral("tavrin-a11y-%1").arg(quintptr(this));
    QDBusConnection session =
        QDBusConnection::connectToBus(sessionAddress, m_connectionName + QStringLiteral("-session"));
    // GetAddress is only asked once the launcher has registered org.a11y.Bus on the private
    // session bus. Asking earlier would find no one to answer.
    if (!session.isConnected()
        || !QTest::qWaitFor([&] { return session.interface()->isServiceRegistered(QStringLiteral("org.a11y.Bus")); },
                            kEventTimeoutMs)) {
        m_error = QStringLiteral("the accessibility bus launcher did not register");
        return false;
    }
    const QDBusMessage reply = session.call(QDBusMessage::createMethodCall(
        QStringLiteral("org.a11y.Bus"), QStringLiteral("/org/a11y/bus"), QStringLiteral("org.a11y.Bus"),
        QStringLiteral("GetAddress")));
    // An error reply carries no string, so an empty address means the call failed, and its error
    // message is kept in m_error.
    const QString address = reply.arguments().value(0).toString();
    if (address.isEmpty()) {
        m_error = QStringLiteral("no accessibility bus address: ") + reply.errorMessage();
        return false;
    }
    m_bus = std::make_unique<QDBusConnection>(QDBusConnection::connectToBus(address, m_connectionName));
    if (!m_bus->isConnected()) {
        m_error = QStringLiteral("the accessibility bus cannot be reached");
        return false;
    }
    return true;
}

QList<AccessibleNode> AccessibilityBus::applications() const
{
    return children({QStringLiteral("org.a11y.atspi.Registry"), QStringLiteral("/org/a11y/atspi/accessible/root")});
}

// GetChildren replies with an array of (bus name, object path) structures, each read into one
// node. A failed call or an empty reply gives an empty list.
QList<AccessibleNode> AccessibilityBus::children(const AccessibleNode &node) const
{
    QList<AccessibleNode> found;
    if (!m_bus)
        return found;
    const QDBusMessage reply = call(*m_bus, node, kAccessible, QStringLiteral("GetChildren"));
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty())
        return found;
    const QDBusArgument list = reply.arguments().first().value<QDBusArgument>();
    list.beginArray();
    while (!list.atEnd()) {
        AccessibleNode child;
        QDBusObjectPath path;
        list.beginStructure();
        list >> child.service >> path;
        list.endStructure();
        child.path = path.path();
        found << child;
    }
    list.endArray();
    return found;
}

QString AccessibilityBus::name(const AccessibleNode &node) const
{
    if (!m_bus)
        return {};
    // Properties.Get wraps the value in a variant, which is unwrapped here. Any failure gives an
    // empty string.
    const QDBusMessage reply = call(*m_bus, node, QStringLiteral("org.freedesktop.DBus.Properties"),
                                    QStringLiteral("Get"), {kAccessible, QStringLiteral("Name")});
    return reply.arguments().value(0).value<QDBusVariant>().variant().toString();
}

QString AccessibilityBus::roleName(const AccessibleNode &node) const
{
    if (!m_bus)
        return {};
    return call(*m_bus, node, kAccessible, QStringLiteral("GetRoleName")).arguments().value(0).toString();
}

// Only direct children of each application are checked for the "frame" role, giving entries like
// "app: Main window". Frames nested deeper are not listed.
QStringList AccessibilityBus::frames() const
{
    QStringList found;
    for (const AccessibleNode &application : applications()) {
        const QString applicationName = name(application);
        for (const AccessibleNode &window : children(application)) {
            if (roleName(window) == QLatin1String("frame"))
                found << applicationName + QStringLiteral(": ") + name(window);
        }
    }
    return found;
}

// Checks the node first, then each child in order with one level less, and returns the first
// match. Depth 0 checks only the node itself; depth 1 also checks its children. An empty path in
// the result means nothing was found.
AccessibleNode AccessibilityBus::findRole(const AccessibleNode &node, const QString &role, int depth) const
{
    if (roleName(node) == role)
        return node;
    if (depth <= 0)
        return {};
    for (const AccessibleNode &child : children(node)) {
        const AccessibleNode found = findRole(child, role, depth - 1);
        if (!found.path.isEmpty())
            return found;
    }
    return {};
}

} // namespace tavrin::test
