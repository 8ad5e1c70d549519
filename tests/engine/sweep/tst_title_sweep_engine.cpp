#include "engine_profile.h"
#include "event_timeout.h"
#include "home_window.h"
#include "launch_setup.h"
#include "temp_home.h"
#include "title_recorder.h"
#include "x11_probe.h"
#include "x11_processes.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>
#include <QtTest>

#include <memory>

using namespace tavrin;

// The real launcher starts the real engine's components on the suite's branded profile: their
// windows come titled with the suite's name, the sweep closes Impress's template dialog, brings
// each new window to the front once and renames a title the engine puts its own name back into.
// A user's own engine on another profile is left as it is.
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
        QVERIFY(QDir().mkpath(setup.applicationDir + QStringLiteral("/branding/user-profile/user")));
        QVERIFY(QFile::copy(QStringLiteral(TAVRIN_SEED),
                            setup.applicationDir + QStringLiteral("/branding/user-profile/user/registrymodifications.xcu")));
        QVERIFY(!Tavrin::findEngine(setup.engineSources).isEmpty());
        m_profileUrl = QUrl::fromLocalFile(suiteEngineProfile(setup.applicationDir).root).toString(QUrl::FullyEncoded);

        m_window = std::make_unique<HomeWindow>();
        m_window->setLaunchSetup(setup);
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    }

    void cleanupTestCase()
    {
        test::stopProcessesWithArgument(m_profileUrl);
        test::stopProcessesWithArgument(m_home->filePath(QStringLiteral("own-profile")));
        m_window.reset();
        m_recorder.reset();
        m_probe.reset();
        m_home.reset();
    }

    void componentWindowIsBranded_data()
    {
        QTest::addColumn<QString>("moduleId");
        QTest::addColumn<QByteArray>("windowClass");
        QTest::addColumn<QString>("suffix");
        // The engine numbers new documents across its components: "Untitled 1", "Untitled 2", ...
        QTest::newRow("writer") << QStringLiteral("TavrinWrite.exe") << QByteArray("tavrin-writer")
                                << QStringLiteral(" - Tavrin Writer");
        QTest::newRow("calc") << QStringLiteral("TavrinSheets.exe") << QByteArray("tavrin-calc")
                              << QStringLiteral(" - Tavrin Calc");
        QTest::newRow("impress") << QStringLiteral("TavrinPresent.exe") << QByteArray("tavrin-impress")
                                 << QStringLiteral(" - Tavrin Impress");
    }

    void componentWindowIsBranded()
    {
        QFETCH(QString, moduleId);
        QFETCH(QByteArray, windowClass);
        QFETCH(QString, suffix);

        m_window->launch(moduleId, {});

        quint32 engineWindow = 0;
        QTRY_VERIFY_WITH_TIMEOUT((engineWindow = documentWindow(windowClass)) != 0, test::kEngineTimeoutMs);
        const QString title = QStringLiteral("Untitled %1").arg(m_engineWindows.size() + 1) + suffix;

        // How soon this happens is bench_sweep's to measure; here it has to happen.
        QTRY_VERIFY_WITH_TIMEOUT(m_probe->netWmName(engineWindow) == title && m_probe->wmName(engineWindow) == title,
                                 test::kEventTimeoutMs);
        QTRY_COMPARE_WITH_TIMEOUT(m_probe->activeWindow(), engineWindow, test::kEventTimeoutMs);
        m_engineWindows << engineWindow;

        if (windowClass == "tavrin-impress") {
            // The engine shows its template dialog with a new presentation; the sweep closes it. Both
            // wait on the engine, which under a loaded machine can take a while to act on a close.
            // Each wait takes its verdict from the one look that ended it, so a dialog the engine
            // shows again just then is left to the next wait.
            const QString dialog = QStringLiteral("Select a Template");
            const auto dialogClosed = [this, &dialog] { return !m_recorder->isShown(dialog); };
            QVERIFY(QTest::qWaitFor([this, &dialog] { return m_recorder->wasShown(dialog); }, test::kEngineTimeoutMs));
            QVERIFY(QTest::qWaitFor(dialogClosed, test::kEngineTimeoutMs));
            waitForAnotherSweep();
            if (QTest::currentTestFailed())
                return;
            // Should the engine bring the dialog back, the sweep asks it to close again.
            QVERIFY(QTest::qWaitFor(dialogClosed, test::kEngineTimeoutMs));
            QCOMPARE(m_probe->netWmName(engineWindow), title);
        }
    }

    void windowsAreRaisedOnlyOnce()
    {
        QCOMPARE(m_engineWindows.size(), 3);
        const quint32 writer = m_engineWindows.first();
        m_probe->activate(writer);
        QTRY_COMPARE_WITH_TIMEOUT(m_probe->activeWindow(), writer, test::kEventTimeoutMs);
        // Two more passes: a raise asked for by the first has reached the window manager by the second.
        for (int pass = 0; pass < 2 && !QTest::currentTestFailed(); ++pass)
            waitForAnotherSweep();
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(m_probe->activeWindow(), writer);
    }

    // The user's own engine on another profile (its own start centre and a document) while the
    // launcher's sweep runs: its titles stay the engine's and its start centre stays open.
    void ownEngineIsLeftAlone()
    {
        const QString engine = QStandardPaths::findExecutable(QStringLiteral("soffice"));
        QVERIFY(!engine.isEmpty());
        const QString own = QStringLiteral("-env:UserInstallation=")
                            + QUrl::fromLocalFile(m_home->filePath(QStringLiteral("own-profile"))).toString(QUrl::FullyEncoded);
        // A profile in use for a while: no first-start tip over its start centre.
        const QString ownSettings = m_home->filePath(QStringLiteral("own-profile/user/registrymodifications.xcu"));
        QVERIFY(QDir().mkpath(QFileInfo(ownSettings).path()));
        QFile settings(ownSettings);
        QVERIFY(settings.open(QIODevice::WriteOnly));
        settings.write("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                       "<oor:items xmlns:oor=\"http://openoffice.org/2001/registry\" "
                       "xmlns:xs=\"http://www.w3.org/2001/XMLSchema\" "
                       "xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\">\n"
                       "<item oor:path=\"/org.openoffice.Office.Common/Misc\"><prop oor:name=\"ShowTipOfTheDay\" "
                       "oor:op=\"fuse\"><value>false</value></prop></item>\n"
                       "<item oor:path=\"/org.openoffice.Office.Common/Misc\"><prop oor:name=\"FirstRun\" "
                       "oor:op=\"fuse\"><value>false</value></prop></item>\n"
                       "</oor:items>\n");
        settings.close();
        QVERIFY(QProcess::startDetached(engine, {own, QStringLiteral("--nologo"), QStringLiteral("--norestore")}));
        quint32 startCentre = 0;
        QTRY_VERIFY_WITH_TIMEOUT((startCentre = windowOfClass("libreoffice-startcenter")) != 0, test::kEngineTimeoutMs);
        // Two whole passes of the launcher's sweep after the window was there.
        for (int pass = 0; pass < 2 && !QTest::currentTestFailed(); ++pass)
            waitForAnotherSweep();
        if (QTest::currentTestFailed())
            return;
        QVERIFY(m_probe->exists(startCentre));
        QCOMPARE(m_probe->netWmName(startCentre), QStringLiteral("LibreOffice"));

        // A document of its own (the engine may show it in the start centre's window).
        QVERIFY(QProcess::startDetached(engine, {own, QStringLiteral("--nologo"), QStringLiteral("--norestore"),
                                                 QStringLiteral("--calc")}));
        quint32 document = 0;
        QTRY_VERIFY_WITH_TIMEOUT((document = windowOfClass("libreoffice-calc")) != 0, test::kEngineTimeoutMs);
        const QString documentTitle = m_probe->netWmName(document);
        QVERIFY2(documentTitle.endsWith(QStringLiteral(" - LibreOffice Calc")), qPrintable(documentTitle));
        for (int pass = 0; pass < 2 && !QTest::currentTestFailed(); ++pass)
            waitForAnotherSweep();
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(m_probe->netWmName(document), documentTitle);
        // By now the engine has long acted on any close request: the start centre is still there,
        // unless the engine showed the document in its window.
        QVERIFY(document == startCentre
                || (m_probe->exists(startCentre) && m_probe->netWmName(startCentre) == QStringLiteral("LibreOffice")));
    }

private:
    // A client window of the given class with a title.
    quint32 windowOfClass(const QByteArray &windowClass) const
    {
        for (const quint32 id : m_probe->clientList()) {
            if (m_probe->wmClass(id) == windowClass && !m_probe->netWmName(id).isEmpty())
                return id;
        }
        return 0;
    }

    // Waits until the sweep has made a whole pass from now: the engine puts its own name back into
    // the title of the spreadsheet window (not the active one), and the pass that rebrands it again
    // ran after that. The window was raised once already, so the pass must not raise it.
    void waitForAnotherSweep()
    {
        QVERIFY(m_engineWindows.size() >= 2);
        const quint32 sentinel = m_engineWindows.at(1);
        const QString rebranded = m_probe->netWmName(sentinel);
        QVERIFY(rebranded.endsWith(QStringLiteral(" - Tavrin Calc")));
        QString engineTitle = rebranded;
        engineTitle.replace(QStringLiteral(" - Tavrin Calc"), QStringLiteral(" - LibreOffice Calc"));
        m_probe->setTitle(sentinel, engineTitle);
        QTRY_COMPARE_WITH_TIMEOUT(m_probe->netWmName(sentinel), rebranded, test::kEventTimeoutMs);
    }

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

    std::unique_ptr<test::TempHome> m_home;
    std::unique_ptr<test::X11Probe> m_probe;
    std::unique_ptr<test::TitleRecorder> m_recorder;
    std::unique_ptr<HomeWindow> m_window;
    QString m_profileUrl;
    QList<quint32> m_engineWindows;
};

QTEST_MAIN(TestTitleSweepEngine)
#include "tst_title_sweep_engine.moc"
