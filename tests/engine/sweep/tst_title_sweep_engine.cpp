#include "engine_profile.h"
#include "home_window.h"
#include "launch_plan.h"
#include "temp_home.h"
#include "title_recorder.h"
#include "x11_probe.h"
#include "x11_processes.h"

#include <QDir>
#include <QElapsedTimer>
#include <QUrl>
#include <QtTest>

#include <memory>

using namespace tavrin;

// The real launcher starts the real engine's components; its sweep rebrands their windows, closes
// Impress's template dialog and brings each new window to the front once.
class TestTitleSweepEngine : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        m_home = std::make_unique<test::TempHome>();
        QVERIFY(m_home->isValid());
        m_probe = std::make_unique<test::X11Probe>();
        QVERIFY(m_probe->isValid());
        QVERIFY(m_probe->windowManagerRunning());
        m_recorder = std::make_unique<test::TitleRecorder>();
        QVERIFY(m_recorder->isValid());

        LaunchSetup setup = LaunchSetup::standard();
        setup.applicationDir = m_home->filePath(QStringLiteral("app"));
        QVERIFY(QDir().mkpath(setup.applicationDir));
        QVERIFY(!firstExisting(setup.engineCandidates).isEmpty());
        m_profileUrl = QUrl::fromLocalFile(suiteEngineProfile(setup.applicationDir).root).toString(QUrl::FullyEncoded);

        m_window = std::make_unique<HomeWindow>();
        m_window->setLaunchSetup(setup);
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    }

    void cleanupTestCase()
    {
        test::stopProcesses(test::processesWithArgument(m_profileUrl));
        m_window.reset();
        m_recorder.reset();
        m_probe.reset();
        m_home.reset();
    }

    void componentWindowIsRebranded_data()
    {
        QTest::addColumn<QString>("moduleId");
        QTest::addColumn<QByteArray>("windowClass");
        QTest::addColumn<QString>("suffix");
        // The engine numbers new documents across its components: "Untitled 1", "Untitled 2", ...
        QTest::newRow("writer") << QStringLiteral("TavrinWrite.exe") << QByteArray("libreoffice-writer")
                                << QStringLiteral(" - Tavrin Writer");
        QTest::newRow("calc") << QStringLiteral("TavrinSheets.exe") << QByteArray("libreoffice-calc")
                              << QStringLiteral(" - Tavrin Calc");
        QTest::newRow("impress") << QStringLiteral("TavrinPresent.exe") << QByteArray("libreoffice-impress")
                                 << QStringLiteral(" - Tavrin Impress");
    }

    void componentWindowIsRebranded()
    {
        QFETCH(QString, moduleId);
        QFETCH(QByteArray, windowClass);
        QFETCH(QString, suffix);

        m_window->launch(moduleId, {});

        // The engine's first start builds its profile; give it time to show the window at all.
        quint32 engineWindow = 0;
        QElapsedTimer shown;
        for (QDeadlineTimer deadline(m_engineWindows.isEmpty() ? 90000 : 30000); !engineWindow && !deadline.hasExpired();
             QTest::qWait(50)) {
            engineWindow = documentWindow(windowClass);
        }
        QVERIFY2(engineWindow, "the engine showed no window");
        shown.start();
        const QString title = QStringLiteral("Untitled %1").arg(m_engineWindows.size() + 1) + suffix;

        QTRY_VERIFY_WITH_TIMEOUT(m_probe->netWmName(engineWindow) == title && m_probe->wmName(engineWindow) == title,
                                 2500);
        QVERIFY2(shown.elapsed() <= 2000, qPrintable(QStringLiteral("rebranded after %1 ms").arg(shown.elapsed())));
        QTRY_COMPARE_WITH_TIMEOUT(m_probe->activeWindow(), engineWindow, 2000);
        m_engineWindows << engineWindow;

        if (windowClass == "libreoffice-impress") {
            // The engine shows its template dialog with a new presentation; the sweep closes it.
            QTRY_VERIFY_WITH_TIMEOUT(m_recorder->titlesSeen().contains(QStringLiteral("Select a Template")), 4000);
            QTRY_VERIFY_WITH_TIMEOUT(!hasTemplateDialog(), 4000);
            QTest::qWait(1000);
            QVERIFY(!hasTemplateDialog());
            QCOMPARE(m_probe->netWmName(engineWindow), title);
        }
    }

    void windowsAreRaisedOnlyOnce()
    {
        QCOMPARE(m_engineWindows.size(), 3);
        const quint32 writer = m_engineWindows.first();
        m_probe->activate(writer);
        QTRY_COMPARE_WITH_TIMEOUT(m_probe->activeWindow(), writer, 3000);
        QTest::qWait(1600); // three sweeps
        QCOMPARE(m_probe->activeWindow(), writer);
    }

private:
    // A titled client window of the given engine class that is not one found before.
    quint32 documentWindow(const QByteArray &windowClass) const
    {
        const QList<quint32> clients = m_probe->clientList();
        for (const quint32 id : clients) {
            if (!m_engineWindows.contains(id) && m_probe->wmClass(id) == windowClass
                && m_probe->netWmName(id).contains(QStringLiteral("Untitled ")))
                return id;
        }
        return 0;
    }

    // Whether Impress's "Select a Template" dialog is on the desktop now.
    bool hasTemplateDialog() const
    {
        const QList<quint32> clients = m_probe->clientList();
        for (const quint32 id : clients) {
            if (m_probe->netWmName(id) == QLatin1String("Select a Template"))
                return true;
        }
        return false;
    }

    std::unique_ptr<test::TempHome> m_home;
    std::unique_ptr<test::X11Probe> m_probe;
    std::unique_ptr<test::TitleRecorder> m_recorder;
    std::unique_ptr<HomeWindow> m_window;
    QString m_profileUrl;
    QList<quint32> m_engineWindows;
};

QTEST_MAIN(TestTitleSweepEngine)
#include "tst_title_sweep_engine.moc"
