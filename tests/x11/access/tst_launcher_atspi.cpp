/*
 * Checks the launcher's accessibility as a screen reader sees it, from outside the process.
 * initTestCase starts a dbus-daemon session bus of the test's own and the AT-SPI bus launcher on
 * it, asks org.a11y.Bus for the accessibility bus's address, connects to it, then starts the
 * launcher with Qt accessibility forced on. AtspiReader walks the tree from the registry's root
 * with blocking calls (GetChildren, Properties.Get, GetRoleName, GetState, GetExtents). The tests
 * poll the tree until it shows what they need, and one also drives the keyboard with xdotool and
 * compares screen grabs. cleanupTestCase stops the launcher before the buses it uses.
 */
#include "program_switches.h"
#include "event_timeout.h"
#include "module_tile.h"
#include "temp_home.h"

#include <QCursor>
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusVariant>
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QProcess>
#include <QRect>
#include <QScreen>
#include <QtTest>

#include <memory>

using namespace tavrin;

namespace {

const QString kAccessible = QStringLiteral("org.a11y.atspi.Accessible");
// A bit index into the first 32-bit word of the state set that GetState returns, tested as 1u <<
// 12.
const int kStateFocused = 12; // ATSPI_STATE_FOCUSED

// One object of the accessibility tree, as a screen reader addresses it.
struct Node
{
    // service is the bus name of the application owning the object, and path is its object path
    // there.
    QString service;
    QString path;
};

// The accessibility tree of the running desktop, read over the accessibility bus as a screen
// reader reads it.
class AtspiReader
{
public:
    explicit AtspiReader(const QDBusConnection &bus)
        : m_bus(bus)
    {
    }

    // Blocks for up to 5000 ms; on an error or timeout the reply is an error message, which
    // callers spot by its type or by its missing arguments.
    QDBusMessage call(const Node &node, const QString &interface, const QString &method,
                      const QVariantList &arguments = {}) const
    {
        QDBusMessage message = QDBusMessage::createMethodCall(node.service, node.path, interface, method);
        message.setArguments(arguments);
        return m_bus.call(message, QDBus::Block, 5000);
    }

    // GetChildren answers with an array of (bus name, object path) structures, read by hand here;
    // an error reply gives an empty list, which also ends every recursive walk at that node.
    QList<Node> children(const Node &node) const
    {
        QList<Node> found;
        const QDBusMessage reply = call(node, kAccessible, QStringLiteral("GetChildren"));
        if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty())
            return found;
        const QDBusArgument list = reply.arguments().first().value<QDBusArgument>();
        list.beginArray();
        while (!list.atEnd()) {
            Node child;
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

    QString property(const Node &node, const QString &name) const
    {
        // Properties.Get wraps the value in a variant; an error gives an empty string, which looks
        // the same as an empty name.
        const QDBusMessage reply = call(node, QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("Get"),
                                        {kAccessible, name});
        if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty())
            return QString();
        return reply.arguments().first().value<QDBusVariant>().variant().toString();
    }

    QString roleName(const Node &node) const
    {
        const QDBusMessage reply = call(node, kAccessible, QStringLiteral("GetRoleName"));
        // An error reply has no arguments, so value(0) is an invalid QVariant and the role comes
        // back empty, matching no role compared below.
        return reply.arguments().value(0).toString();
    }

    bool isFocused(const Node &node) const
    {
        const QDBusMessage reply = call(node, kAccessible, QStringLiteral("GetState"));
        if (reply.arguments().isEmpty())
            return false;
        const QDBusArgument words = reply.arguments().first().value<QDBusArgument>();
        QList<uint> bits;
        words >> bits;
        // Only the first word is read, which holds bits 0 to 31; for example a word of 0x1000 has
        // bit 12 set and means focused.
        return !bits.isEmpty() && (bits.first() & (1u << kStateFocused));
    }

    // Where the object is on the screen.
    QRect extents(const Node &node) const
    {
        const QDBusMessage reply = call(node, QStringLiteral("org.a11y.atspi.Component"), QStringLiteral("GetExtents"),
                                        {QVariant::fromValue(uint(0))});
        if (reply.arguments().isEmpty())
            return QRect();
        const QDBusArgument box = reply.arguments().first().value<QDBusArgument>();
        int x = 0, y = 0, width = 0, height = 0;
        box.beginStructure();
        box >> x >> y >> width >> height;
        box.endStructure();
        return QRect(x, y, width, height);
    }

    // Every push button under the desktop's root, by name.
    QMap<QString, Node> pushButtons() const
    {
        // Keyed by name, so of two buttons with one name only the last found is kept, and an
        // unnamed button appears under the empty string.
        QMap<QString, Node> buttons;
        const Node root{QStringLiteral("org.a11y.atspi.Registry"), QStringLiteral("/org/a11y/atspi/accessible/root")};
        collect(root, 0, buttons);
        return buttons;
    }

    // The running application named `name` on the bus (its root object), if it is there.
    Node application(const QString &name) const
    {
        // A default Node with an empty service means no application of that name; callers test
        // service.isEmpty().
        const Node root{QStringLiteral("org.a11y.atspi.Registry"), QStringLiteral("/org/a11y/atspi/accessible/root")};
        for (const Node &app : children(root)) {
            if (property(app, QStringLiteral("Name")) == name)
                return app;
        }
        return {};
    }

    // The names of the running applications.
    QStringList applicationNames() const
    {
        const Node root{QStringLiteral("org.a11y.atspi.Registry"), QStringLiteral("/org/a11y/atspi/accessible/root")};
        QStringList names;
        for (const Node &app : children(root))
            names << property(app, QStringLiteral("Name"));
        return names;
    }

    // Every menu under `node`, by its name, with how many entries it lists: a menu of its own, or
    // a menu bar's entry, which lists its menu's entries as its children.
    void menus(const Node &node, int depth, QMap<QString, int> &found, bool inMenuBar = false) const
    {
        // The depth limit bounds how many blocking calls one walk makes, and it ends the walk even
        // if the tree loops.
        if (depth > 12)
            return;
        const QList<Node> below = children(node);
        const QString role = roleName(node);
        // Children are read before the role so that their count can be stored when this node is a
        // menu.
        if (role == QLatin1String("menu") || (inMenuBar && role == QLatin1String("menu item")))
            found.insert(property(node, QStringLiteral("Name")), int(below.size()));
        for (const Node &child : below)
            menus(child, depth + 1, found, role == QLatin1String("menu bar"));
    }

private:
    void collect(const Node &node, int depth, QMap<QString, Node> &buttons) const
    {
        // Same bound as in menus(), deeper because buttons sit under windows and panels.
        if (depth > 30)
            return;
        if (roleName(node) == QLatin1String("push button"))
            buttons.insert(property(node, QStringLiteral("Name")), node);
        for (const Node &child : children(node))
            collect(child, depth + 1, buttons);
    }

    QDBusConnection m_bus;
};

// The picture of a part of the screen.
QImage screenArea(const QRect &area)
{
    // Window id 0 grabs from the whole screen, so area must be in screen coordinates, as extents()
    // returns them.
    return QGuiApplication::primaryScreen()->grabWindow(0, area.x(), area.y(), area.width(), area.height()).toImage();
}

} // namespace

// The launcher on a real accessibility bus, read from outside as a screen reader reads it.
class TestLauncherAtspi : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Kept for the whole test case; cleanupTestCase resets it last, after every process is
        // gone.
        m_home = std::make_unique<test::TempHome>();
        // The accessibility tree is the subject here, not an engine of its own.
        QVERIFY(test::saveSwitchesForPrograms({false, false}));

        // A session bus of the test's own, and the accessibility bus behind it.
        m_sessionBus.setProgram(QStringLiteral("dbus-daemon"));
        // --print-address=1 writes the bus address to standard output, where readLine() below
        // picks it up.
        m_sessionBus.setArguments({QStringLiteral("--session"), QStringLiteral("--nofork"),
                                   QStringLiteral("--print-address=1")});
        m_sessionBus.start();
        QVERIFY2(m_sessionBus.waitForStarted(test::kEventTimeoutMs), "dbus-daemon did not start");
        // Also stops waiting if dbus-daemon exits; then no line is read and the address check
        // below fails with its message.
        QTRY_VERIFY_WITH_TIMEOUT(m_sessionBus.canReadLine() || m_sessionBus.state() != QProcess::Running,
                                 test::kEventTimeoutMs);
        const QString sessionAddress = QString::fromUtf8(m_sessionBus.readLine()).trimmed();
        QVERIFY2(!sessionAddress.isEmpty(), "dbus-daemon gave no address");

        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // This environment points the bus launcher at the private session bus; the launcher and
        // the edition started later get it too.
        environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), sessionAddress);
        m_busLauncher.setProcessEnvironment(environment);
        m_busLauncher.setProgram(QStringLiteral("/usr/libexec/at-spi-bus-launcher"));
        m_busLauncher.setArguments({QStringLiteral("--launch-immediately")});
        m_busLauncher.start();
        QVERIFY2(m_busLauncher.waitForStarted(test::kEventTimeoutMs), "at-spi-bus-launcher did not start");

        QDBusConnection session = QDBusConnection::connectToBus(sessionAddress, QStringLiteral("test-session"));
        QVERIFY(session.isConnected());
        // GetAddress is called only after the bus launcher has taken the name org.a11y.Bus on the
        // session bus.
        QTRY_VERIFY_WITH_TIMEOUT(session.interface()->isServiceRegistered(QStringLiteral("org.a11y.Bus")),
                                 test::kEventTimeoutMs);
        const QDBusMessage reply = session.call(QDBusMessage::createMethodCall(
            QStringLiteral("org.a11y.Bus"), QStringLiteral("/org/a11y/bus"), QStringLiteral("org.a11y.Bus"),
            QStringLiteral("GetAddress")));
        const QString a11yAddress = reply.arguments().value(0).toString();
        // On failure the reply's error message becomes the failure text.
        QVERIFY2(!a11yAddress.isEmpty(), qPrintable(reply.errorMessage()));
        m_a11yBus = std::make_unique<QDBusConnection>(
            QDBusConnection::connectToBus(a11yAddress, QStringLiteral("test-a11y")));
        QVERIFY(m_a11yBus->isConnected());

        // The pointer rests away from the tiles, so that no tile shows its hover rim.
        QCursor::setPos(1, 1);

        // Makes the launcher expose its tree on the accessibility bus without any desktop setting
        // turning accessibility on.
        environment.insert(QStringLiteral("QT_LINUX_ACCESSIBILITY_ALWAYS_ON"), QStringLiteral("1"));
        m_launcher.setProcessEnvironment(environment);
        m_launcher.setProgram(QStringLiteral(TAVRIN_LAUNCHER));
        m_launcher.setProcessChannelMode(QProcess::ForwardedChannels);
        m_launcher.start();
        QVERIFY2(m_launcher.waitForStarted(test::kEventTimeoutMs), "the launcher did not start");
    }

    void cleanupTestCase()
    {
        // The launcher stops first, then the bus launcher, then the session bus; each is
        // terminated, killed if it does not end in time, and waited for again.
        for (QProcess *process : {&m_launcher, &m_busLauncher, &m_sessionBus}) {
            if (process->state() != QProcess::NotRunning) {
                process->terminate();
                if (!process->waitForFinished(test::kEventTimeoutMs))
                    process->kill();
                process->waitForFinished(test::kEventTimeoutMs);
            }
        }
        // The connections are dropped before the named bus connections made in initTestCase are
        // disconnected.
        m_a11yBus.reset();
        QDBusConnection::disconnectFromBus(QStringLiteral("test-a11y"));
        QDBusConnection::disconnectFromBus(QStringLiteral("test-session"));
        m_home.reset();
    }

    // The tree shows the four tiles as push buttons named by their titles and described by their
    // subtitles.
    void tilesAreNamedOnTheBus()
    {
        AtspiReader reader(*m_a11yBus);
        QMap<QString, Node> buttons;
        const QList<ModuleTile> tiles = moduleTiles();
        // Refills buttons on every try, so a timeout's message lists the names seen on the last
        // try.
        auto allTilesListed = [&] {
            buttons = reader.pushButtons();
            for (const ModuleTile &tile : tiles) {
                if (!buttons.contains(tile.title))
                    return false;
            }
            return true;
        };
        QTRY_VERIFY2_WITH_TIMEOUT(allTilesListed(), qPrintable(QStringList(buttons.keys()).join(QLatin1String(", "))),
                                  test::kEventTimeoutMs);
        for (const ModuleTile &tile : tiles) {
            // Subtitle line breaks are expected as single spaces in the description.
            QCOMPARE(reader.property(buttons.value(tile.title), QStringLiteral("Description")),
                     QString(tile.subtitle).replace(QLatin1Char('\n'), QLatin1Char(' ')));
        }
        QVERIFY2(!buttons.contains(QString()), "a push button without a name");
    }

    // Tab moves the focus to the second tile, which then shows its ring; the next Tab takes the
    // focus on, and the tile looks as it did before.
    void focusedTileLooksDifferent()
    {
        AtspiReader reader(*m_a11yBus);
        const QList<ModuleTile> tiles = moduleTiles();
        QMap<QString, Node> buttons;
        // Polled because the launcher's tree appears on the bus some time after the launcher
        // starts.
        QTRY_VERIFY_WITH_TIMEOUT((buttons = reader.pushButtons()).contains(tiles.at(1).title), test::kEventTimeoutMs);
        const Node first = buttons.value(tiles.at(0).title);
        const Node second = buttons.value(tiles.at(1).title);

        // The window opens with the focus on the first tile, and the keyboard reaches it.
        QTRY_VERIFY_WITH_TIMEOUT(reader.isFocused(first), test::kEventTimeoutMs);
        const QRect area = reader.extents(second);
        // Tiles are expected to be larger than 100 by 100 pixels; the message shows the size
        // actually found.
        QVERIFY2(area.width() > 100 && area.height() > 100, qPrintable(QStringLiteral("%1x%2").arg(area.width()).arg(area.height())));
        const QImage unfocused = screenArea(area);

        // xdotool must exit with 0, or the key press may never have happened.
        QCOMPARE(QProcess::execute(QStringLiteral("xdotool"), {QStringLiteral("key"), QStringLiteral("Tab")}), 0);
        QTRY_VERIFY_WITH_TIMEOUT(reader.isFocused(second), test::kEventTimeoutMs);
        // The ring is drawn in the tile's margin: its outer edge turns white.
        const QPoint leftEdge(0, area.height() / 2);
        QTRY_COMPARE_WITH_TIMEOUT(screenArea(area).pixelColor(leftEdge), QColor(Qt::white), test::kEventTimeoutMs);
        // The edge was not white before the focus came, so the white comes from the ring.
        QVERIFY(unfocused.pixelColor(leftEdge) != QColor(Qt::white));
        QVERIFY(screenArea(area) != unfocused);

        QCOMPARE(QProcess::execute(QStringLiteral("xdotool"), {QStringLiteral("key"), QStringLiteral("Tab")}), 0);
        QTRY_VERIFY_WITH_TIMEOUT(!reader.isFocused(second), test::kEventTimeoutMs);
        // Once the focus leaves, the tile must return to exactly the pixels grabbed before the
        // first Tab.
        QTRY_VERIFY_WITH_TIMEOUT(screenArea(area) == unfocused, test::kEventTimeoutMs);
    }

    // An edition's menu bar, as a screen reader lists it: every menu has entries to choose.
    void editionMenusAreNotEmpty()
    {
        QProcess edition;
        // Shares the launcher's environment, so the edition joins the same accessibility bus with
        // accessibility forced on.
        edition.setProcessEnvironment(m_launcher.processEnvironment());
        edition.setProcessChannelMode(QProcess::ForwardedChannels);
        edition.start(QStringLiteral(TAVRIN_WRITE), {});
        QVERIFY2(edition.waitForStarted(test::kEventTimeoutMs), "Tavrin Write did not start");
        AtspiReader reader(*m_a11yBus);
        QMap<QString, int> menus;
        const auto menusListed = [&] {
            const Node app = reader.application(QStringLiteral("Tavrin Write"));
            if (app.service.isEmpty())
                return false;
            menus.clear();
            reader.menus(app, 0, menus);
            // Polling waits only for File and Help to appear; whatever other menus are present at
            // that moment are checked as well.
            return menus.contains(QStringLiteral("File")) && menus.contains(QStringLiteral("Help"));
        };
        QTRY_VERIFY2_WITH_TIMEOUT(menusListed(),
                                  qPrintable(QStringLiteral("applications: %1; menus: %2")
                                                 .arg(reader.applicationNames().join(QLatin1String(", ")),
                                                      QStringList(menus.keys()).join(QLatin1String(", ")))),
                                  test::kEventTimeoutMs);
        // Every menu found, not just File and Help, must list at least one entry.
        for (auto it = menus.cbegin(); it != menus.cend(); ++it)
            QVERIFY2(it.value() > 0, qPrintable(QStringLiteral("the menu \u201C%1\u201D is empty").arg(it.key())));
        edition.terminate();
        if (!edition.waitForFinished(test::kEventTimeoutMs))
            edition.kill();
    }

private:
    // Created in initTestCase once the accessibility bus address is known.
    std::unique_ptr<test::TempHome> m_home;
    QProcess m_sessionBus;
    QProcess m_busLauncher;
    QProcess m_launcher;
    std::unique_ptr<QDBusConnection> m_a11yBus;
};

QTEST_MAIN(TestLauncherAtspi)
#include "tst_launcher_atspi.moc"
