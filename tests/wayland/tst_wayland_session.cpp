#include "program_switches.h"
#include "engine_documents.h"
#include "event_timeout.h"
#include "temp_home.h"
#include "x11_processes.h"

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusVariant>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QtTest>

#include <algorithm>
#include <memory>

using namespace tavrin;

namespace {

const QString kAccessible = QStringLiteral("org.a11y.atspi.Accessible");

struct Node
{
    QString service;
    QString path;
};

// The names of the desktop's top-level frames, read over the accessibility bus: the one place a
// Wayland session shows every program's window titles to another program.
class FrameReader
{
public:
    explicit FrameReader(const QDBusConnection &bus)
        : m_bus(bus)
    {
    }

    // "application: frame" for every frame of every application.
    QStringList frames() const
    {
        QStringList found;
        const Node root{QStringLiteral("org.a11y.atspi.Registry"), QStringLiteral("/org/a11y/atspi/accessible/root")};
        for (const Node &application : children(root)) {
            const QString applicationName = name(application);
            for (const Node &window : children(application)) {
                if (call(window, kAccessible, QStringLiteral("GetRoleName")).arguments().value(0).toString()
                    == QLatin1String("frame"))
                    found << applicationName + QStringLiteral(": ") + name(window);
            }
        }
        return found;
    }

private:
    QDBusMessage call(const Node &node, const QString &interface, const QString &method,
                      const QVariantList &arguments = {}) const
    {
        QDBusMessage message = QDBusMessage::createMethodCall(node.service, node.path, interface, method);
        message.setArguments(arguments);
        return m_bus.call(message, QDBus::Block, 5000);
    }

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

    QString name(const Node &node) const
    {
        const QDBusMessage reply = call(node, QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("Get"),
                                        {kAccessible, QStringLiteral("Name")});
        return reply.arguments().value(0).value<QDBusVariant>().variant().toString();
    }

    QDBusConnection m_bus;
};

} // namespace

// A Wayland session (headless weston, no X display): the suite's programs run on Qt's Wayland
// platform, the engine shows native Wayland windows carrying the suite's name from its profile,
// and the launcher notes once that the sweep has nothing it may do there.
class TestWaylandSession : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(m_home.isValid());
        QVERIFY2(!qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") && qEnvironmentVariableIsEmpty("DISPLAY"),
                 "not in a Wayland session of the test's own");
        qunsetenv("TAVRIN_SOFFICE");
        // The edition's own engine start is what this session checks.
        QVERIFY(test::saveSwitchesForPrograms({false, false}));
        const QString engine = QStandardPaths::findExecutable(QStringLiteral("soffice"));
        QVERIFY(!engine.isEmpty());
        QVERIFY(QDir().mkpath(m_home.filePath(QStringLiteral("Documents"))));
        m_document = makeEngineDocument(m_home.filePath(QStringLiteral("Documents")), QStringLiteral("Letter.odt"),
                                        QStringLiteral("odt"), QStringLiteral("TAVRIN-WAYLAND"), engine,
                                        m_home.filePath(QStringLiteral("maker-profile")));
        QVERIFY(!m_document.isEmpty());

        // A session bus of the test's own, and the accessibility bus behind it.
        m_sessionBus.setProgram(QStringLiteral("dbus-daemon"));
        m_sessionBus.setArguments({QStringLiteral("--session"), QStringLiteral("--nofork"),
                                   QStringLiteral("--print-address=1")});
        m_sessionBus.start();
        QVERIFY2(m_sessionBus.waitForStarted(test::kEventTimeoutMs), "dbus-daemon did not start");
        QTRY_VERIFY_WITH_TIMEOUT(m_sessionBus.canReadLine() || m_sessionBus.state() != QProcess::Running,
                                 test::kEventTimeoutMs);
        const QString sessionAddress = QString::fromUtf8(m_sessionBus.readLine()).trimmed();
        QVERIFY2(!sessionAddress.isEmpty(), "dbus-daemon gave no address");

        m_environment = QProcessEnvironment::systemEnvironment();
        m_environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), sessionAddress);
        m_busLauncher.setProcessEnvironment(m_environment);
        m_busLauncher.setProgram(QStringLiteral("/usr/libexec/at-spi-bus-launcher"));
        m_busLauncher.setArguments({QStringLiteral("--launch-immediately")});
        m_busLauncher.start();
        QVERIFY2(m_busLauncher.waitForStarted(test::kEventTimeoutMs), "at-spi-bus-launcher did not start");

        QDBusConnection session = QDBusConnection::connectToBus(sessionAddress, QStringLiteral("test-session"));
        QVERIFY(session.isConnected());
        QTRY_VERIFY_WITH_TIMEOUT(session.interface()->isServiceRegistered(QStringLiteral("org.a11y.Bus")),
                                 test::kEventTimeoutMs);
        const QDBusMessage reply = session.call(QDBusMessage::createMethodCall(
            QStringLiteral("org.a11y.Bus"), QStringLiteral("/org/a11y/bus"), QStringLiteral("org.a11y.Bus"),
            QStringLiteral("GetAddress")));
        const QString a11yAddress = reply.arguments().value(0).toString();
        QVERIFY2(!a11yAddress.isEmpty(), qPrintable(reply.errorMessage()));
        m_a11yBus = std::make_unique<QDBusConnection>(
            QDBusConnection::connectToBus(a11yAddress, QStringLiteral("test-a11y")));
        QVERIFY(m_a11yBus->isConnected());

        // Qt and the engine's GTK plugin on Wayland, both on the accessibility bus.
        m_environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("wayland"));
        m_environment.insert(QStringLiteral("QT_LINUX_ACCESSIBILITY_ALWAYS_ON"), QStringLiteral("1"));
        m_environment.insert(QStringLiteral("SAL_USE_VCLPLUGIN"), QStringLiteral("gtk3"));
        m_environment.insert(QStringLiteral("GDK_BACKEND"), QStringLiteral("wayland"));
    }

    void cleanupTestCase()
    {
        test::stopProcessesWithArgument(m_home.path(), 5000);
        for (QProcess *process : {&m_edition, &m_companion, &m_launcher, &m_busLauncher, &m_sessionBus}) {
            if (process->state() != QProcess::NotRunning) {
                process->terminate();
                if (!process->waitForFinished(test::kEventTimeoutMs))
                    process->kill();
                process->waitForFinished(test::kEventTimeoutMs);
            }
        }
        m_a11yBus.reset();
        QDBusConnection::disconnectFromBus(QStringLiteral("test-a11y"));
        QDBusConnection::disconnectFromBus(QStringLiteral("test-session"));
    }

    // The launcher's window shows, and its log says once that the sweep leaves the engine's
    // windows to the compositor.
    void launcherRunsAndNotesTheSession()
    {
        start(m_launcher, QStringLiteral(TAVRIN_LAUNCHER), {});
        QVERIFY(!waitForFrame(QStringLiteral("TAVRIN Meridel 1.0")).isEmpty());

        QFile log(qEnvironmentVariable("XDG_DATA_HOME") + QStringLiteral("/Corvane Systems/TAVRIN Meridel/launch.log"));
        QVERIFY(log.open(QIODevice::ReadOnly));
        const QByteArray text = log.readAll();
        const QList<QByteArray> lines = text.split('\n');
        const QString wanted = QStringLiteral(" | title sweep: Wayland session, engine windows are neither closed nor raised");
        QCOMPARE(std::count_if(lines.cbegin(), lines.cend(),
                               [&](const QByteArray &line) { return QString::fromUtf8(line).endsWith(wanted); }),
                 1);
        QVERIFY(!text.contains("no X11 display"));
    }

    void companionRuns()
    {
        start(m_companion, QStringLiteral(TAVRIN_SETTINGS), {});
        QVERIFY(!waitForFrame(QStringLiteral("TAVRIN Settings")).isEmpty());
    }

    // A document opened through Tavrin Write: the engine's native Wayland window is named by the
    // engine itself, as nothing could rename it there.
    void editionOpensABrandedEngineWindow()
    {
        start(m_edition, QStringLiteral(TAVRIN_WRITE), {m_document});
        const QString frame = waitForFrame(QStringLiteral("Letter.odt - "));
        QVERIFY(frame.endsWith(QStringLiteral("- Tavrin Writer")));
    }

private:
    void start(QProcess &process, const QString &program, const QStringList &arguments)
    {
        process.setProcessEnvironment(m_environment);
        process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        process.start(program, arguments);
        QVERIFY2(process.waitForStarted(test::kEventTimeoutMs), qPrintable(program));
    }

    // The first frame on the bus whose name contains `fragment`, once there is one; empty if none came.
    QString waitForFrame(const QString &fragment)
    {
        FrameReader reader(*m_a11yBus);
        QString found;
        QStringList frames;
        const bool came = QTest::qWaitFor(
            [&] {
                frames = reader.frames();
                for (const QString &frame : frames) {
                    if (frame.contains(fragment))
                        found = frame;
                }
                return !found.isEmpty();
            },
            test::kEngineTimeoutMs);
        if (!came)
            qWarning("no frame with \"%s\" among: %s", qPrintable(fragment), qPrintable(frames.join(QStringLiteral(", "))));
        return found;
    }

    test::TempHome m_home;
    QString m_document;
    QProcessEnvironment m_environment;
    QProcess m_sessionBus;
    QProcess m_busLauncher;
    QProcess m_launcher;
    QProcess m_companion;
    QProcess m_edition;
    std::unique_ptr<QDBusConnection> m_a11yBus;
};

QTEST_GUILESS_MAIN(TestWaylandSession)
#include "tst_wayland_session.moc"
