#include "accessibility_bus.h"
#include "program_switches.h"
#include "engine_documents.h"
#include "event_timeout.h"
#include "temp_home.h"
#include "x11_processes.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QtTest>

#include <algorithm>
#include <memory>

using namespace tavrin;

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
        QVERIFY2(m_bus.start(), qPrintable(m_bus.error()));
        m_environment = m_bus.environment();

        // Qt and the engine's GTK plugin on Wayland, both on the accessibility bus.
        m_environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("wayland"));
        m_environment.insert(QStringLiteral("SAL_USE_VCLPLUGIN"), QStringLiteral("gtk3"));
        m_environment.insert(QStringLiteral("GDK_BACKEND"), QStringLiteral("wayland"));
    }

    void cleanupTestCase()
    {
        test::stopProcessesWithArgument(m_home.path(), 5000);
        for (QProcess *process : {&m_edition, &m_companion, &m_launcher}) {
            if (process->state() != QProcess::NotRunning) {
                process->terminate();
                if (!process->waitForFinished(test::kEventTimeoutMs))
                    process->kill();
                process->waitForFinished(test::kEventTimeoutMs);
            }
        }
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
        QString found;
        QStringList frames;
        const bool came = QTest::qWaitFor(
            [&] {
                frames = m_bus.frames();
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
    test::AccessibilityBus m_bus;
    QProcess m_launcher;
    QProcess m_companion;
    QProcess m_edition;
};

QTEST_GUILESS_MAIN(TestWaylandSession)
#include "tst_wayland_session.moc"
