/*
 * Tests EngineSession's command-line builders and its routing of jobs against real processes and
 * files. visibleArguments and jobArguments are checked as pure functions over data tables, and
 * startVisible is checked end to end through a FakeProgram that records each run. routes starts a
 * fake engine instance, together with a lock file in its profile, before calling jobRoute. It then
 * checks instanceEnded after that process may have been killed. init gives each test function a
 * fresh TempHome, and cleanup stops any instance routes left running before that home is dropped.
 */
#include "engine_command.h"
#include "engine_session.h"
#include "fake_program.h"
#include "temp_home.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QtTest>

using namespace tavrin;

// Registers the route kind with Qt's meta-type system; without it QTest::addColumn and QFETCH
// could not carry EngineRoute::Kind values in the data tables below.
Q_DECLARE_METATYPE(tavrin::EngineRoute::Kind)

namespace {

// Builds each expected profile argument through the same profileArgument the code under test uses,
// so the rows hold whatever form that function gives a root.
QString url(const QString &path)
{
    return profileArgument(path);
}

// An absolute document path on this platform: "/d/a.odt" as given on Unix, on a drive on Windows,
// so that the engine gets it unchanged.
QString abs(const char *path)
{
#ifdef Q_OS_WIN
    return QStringLiteral("C:") + QString::fromUtf8(path);
#else
    return QString::fromUtf8(path);
#endif
}

} // namespace

class TestEngineSession : public QObject
{
    Q_OBJECT

private slots:
    // Each test function gets a fresh temporary home, so lock files, profiles and fake engine runs
    // from one test never reach the next.
    void init() { m_home = std::make_unique<test::TempHome>(); }
    void cleanup()
    {
        // routes may leave its fake instance running, and a failed check can leave it running too;
        // it is killed and awaited before the home is dropped, so no process outlives the
        // temporary profile.
        if (m_instance.state() != QProcess::NotRunning) {
            m_instance.kill();
            m_instance.waitForFinished();
        }
        m_home.reset();
    }

    // Every visible start carries the same switches, whichever program asks.
    void visibleArguments_data()
    {
        QTest::addColumn<QString>("componentSwitch");
        QTest::addColumn<QStringList>("documents");
        QTest::addColumn<QString>("templatePath");
        QTest::addColumn<QString>("profileRoot");
        QTest::addColumn<QStringList>("expected");
        // Relative documents are resolved against the working directory, so rows with switch-like
        // names build their expectations from it.
        const QString here = QDir::currentPath();
        const QStringList fixed{"--nologo", "--nofirststartwizard", "--norestore"};
        // Expected order: component switch, the three fixed switches, the profile argument, then
        // documents.
        QTest::newRow("component alone") << "--writer" << QStringList() << "" << "/p"
                                         << QStringList{"--writer"} + fixed + QStringList{url("/p")};
        QTest::newRow("document") << "--calc" << QStringList{abs("/d/a b.xlsx")} << "" << "/p"
                                  << QStringList{"--calc"} + fixed + QStringList{url("/p"), abs("/d/a b.xlsx")};
        // A document named "--headless" would be read by the engine as a switch, so it is expected
        // made absolute as here + "/--headless".
        QTest::newRow("switch-like document made absolute")
            << "--writer" << QStringList{"--headless"} << "" << "/p"
            << QStringList{"--writer"} + fixed + QStringList{url("/p"), here + "/--headless"};
        // The template comes after the profile argument, preceded by "-n", and is passed as a
        // single argument despite its space.
        QTest::newRow("template") << "--writer" << QStringList() << abs("/t/Lesson Plan.fott") << "/p"
                                  << QStringList{"--writer"} + fixed + QStringList{url("/p"), "-n", abs("/t/Lesson Plan.fott")};
        // An empty profile root leaves out the profile argument altogether, so the engine runs on
        // its own profile.
        QTest::newRow("engine's own profile") << "--impress" << QStringList{abs("/d/s.pptx")} << "" << ""
                                              << QStringList{"--impress"} + fixed + QStringList{abs("/d/s.pptx")};
        // An empty component switch is dropped rather than passed as an empty argument, so the
        // list starts with the fixed switches.
        QTest::newRow("no component") << "" << QStringList{abs("/d/a.odt")} << "" << "/p"
                                      << fixed + QStringList{url("/p"), abs("/d/a.odt")};
    }
    void visibleArguments()
    {
        QFETCH(QString, componentSwitch);
        QFETCH(QStringList, documents);
        QFETCH(QString, templatePath);
        QFETCH(QString, profileRoot);
        QFETCH(QStringList, expected);
        QCOMPARE(EngineSession::visibleArguments({componentSwitch, documents, templatePath}, profileRoot), expected);
    }

    // Jobs: headless only on a private profile, never on the suite's.
    void jobArguments_data()
    {
        QTest::addColumn<EngineRoute::Kind>("kind");
        QTest::addColumn<QStringList>("jobSwitches");
        QTest::addColumn<QStringList>("documents");
        QTest::addColumn<QStringList>("expected");
        const QString here = QDir::currentPath();
        const auto privateKind = EngineRoute::Kind::PrivateProfile;
        const auto suiteKind = EngineRoute::Kind::SuiteInstance;
        const QStringList convert = EngineSession::conversionSwitches("pdf", "/o");
        // Expected order: the route's profile argument, "--headless" only for a private profile,
        // "--norestore", "--nologo", the job switches, then the documents in the order given.
        QTest::newRow("conversion, private profile")
            << privateKind << convert << QStringList{abs("/d/a.docx"), abs("/e/a.odt")}
            << QStringList{url("/p x"), "--headless", "--norestore", "--nologo", "--convert-to", "pdf", "--outdir", "/o",
                           abs("/d/a.docx"), abs("/e/a.odt")};
        // The same conversion sent to the running suite instance drops only "--headless"; the
        // route's profile argument is still first.
        QTest::newRow("conversion, suite instance")
            << suiteKind << convert << QStringList{abs("/d/a.docx")}
            << QStringList{url("/p x"), "--norestore", "--nologo", "--convert-to", "pdf", "--outdir", "/o", abs("/d/a.docx")};
        // QStringList(3, path) repeats the document, and each copy is expected as its own
        // argument, three entries for three copies.
        QTest::newRow("printer, three copies, private")
            << privateKind << EngineSession::printerSwitches("Office Laser") << QStringList(3, abs("/d/a b.odt"))
            << QStringList{url("/p x"), "--headless", "--norestore", "--nologo", "--pt", "Office Laser", abs("/d/a b.odt"),
                           abs("/d/a b.odt"), abs("/d/a b.odt")};
        // "-p.docx" is relative and starts with a dash, so it is expected as here + "/-p.docx" and
        // not as a switch.
        QTest::newRow("printer, suite instance, dash name")
            << suiteKind << EngineSession::printerSwitches("P") << QStringList{"-p.docx"}
            << QStringList{url("/p x"), "--norestore", "--nologo", "--pt", "P", here + "/-p.docx"};
        QTest::newRow("default printer, private")
            << privateKind << EngineSession::defaultPrinterSwitches() << QStringList{abs("/d/a.odt")}
            << QStringList{url("/p x"), "--headless", "--norestore", "--nologo", "-p", abs("/d/a.odt")};
    }
    void jobArguments()
    {
        QFETCH(EngineRoute::Kind, kind);
        QFETCH(QStringList, jobSwitches);
        QFETCH(QStringList, documents);
        QFETCH(QStringList, expected);
        // The profile root holds a space to show that it stays one argument; the instance id is 42
        // for the suite kind and 0 otherwise.
        const EngineRoute route{kind, QStringLiteral("/p x"), kind == EngineRoute::Kind::SuiteInstance ? 42 : 0};
        QCOMPARE(EngineSession::jobArguments(route, jobSwitches, documents), expected);
    }

    // The route table: a running suite instance takes a job; without one, or with one on another
    // profile, the job's own profile; an instance that ended after it was chosen sends the job
    // back to its own profile.
    void routes_data()
    {
        QTest::addColumn<QString>("instanceProfile"); // "": no instance; "suite": the suite's
        QTest::addColumn<bool>("endsInBetween");
        QTest::addColumn<EngineRoute::Kind>("kind");
        QTest::addColumn<bool>("ended");
        QTest::newRow("no instance") << "" << false << EngineRoute::Kind::PrivateProfile << false;
        QTest::newRow("suite instance") << "suite" << false << EngineRoute::Kind::SuiteInstance << false;
        QTest::newRow("instance on another profile")
            << "other" << false << EngineRoute::Kind::PrivateProfile << false;
        // The instance is still alive when jobRoute runs, so the route is SuiteInstance; only the
        // later instanceEnded call sees it gone.
        QTest::newRow("instance ended in between") << "suite" << true << EngineRoute::Kind::SuiteInstance << true;
    }
    void routes()
    {
        QFETCH(QString, instanceProfile);
        QFETCH(bool, endsInBetween);
        QFETCH(EngineRoute::Kind, kind);
        QFETCH(bool, ended);
        // An empty engine path is enough here, because routing is checked only against profiles
        // and running processes.
        const EngineSession session = EngineSession::withEngine({}, m_home->filePath(QStringLiteral("app")));
        const QString privateProfile = m_home->filePath(QStringLiteral("job/profile"));
        if (!instanceProfile.isEmpty()) {
            // "suite" puts the instance on the session's own profile root; any other non-empty
            // value puts it on an unrelated folder in the temporary home.
            const QString root = instanceProfile == QLatin1String("suite") ? session.profile().root
                                                                          : m_home->filePath(QStringLiteral("mine"));
            // As the engine does: a lock file in the profile it runs on, and the profile on its command line.
            QVERIFY(QDir().mkpath(root));
            QFile lock(root + QStringLiteral("/.lock"));
            QVERIFY(lock.open(QIODevice::WriteOnly));
            lock.close();
            // Starts the fake instance with the profile argument for root on its command line, so
            // a process naming that profile is running while jobRoute chooses.
            m_instance.start(QStringLiteral(TAVRIN_FAKE_INSTANCE), {profileArgument(root)});
            QVERIFY(m_instance.waitForStarted());
        }
        const EngineRoute route = session.jobRoute(privateProfile);
        QCOMPARE(route.kind, kind);
        if (kind == EngineRoute::Kind::SuiteInstance) {
            QCOMPARE(route.profileRoot, session.profile().root);
            // A suite route carries the process id of the instance that was running, which ties
            // the route to that one process.
            QCOMPARE(route.instanceId, m_instance.processId());
        } else {
            // Without a usable suite instance, the route falls back to the private profile passed
            // to jobRoute.
            QCOMPARE(route.profileRoot, privateProfile);
        }
        if (endsInBetween) {
            // Killed only after the route was chosen, so instanceEnded has to notice the change on
            // its own.
            m_instance.kill();
            QVERIFY(m_instance.waitForFinished());
        }
        QCOMPARE(EngineSession::instanceEnded(route), ended);
    }

    // A visible start through the session is a detached start in the engine's folder.
    void visibleStartReportsWhatHappened()
    {
        // The fake engine records each run's arguments and working directory, read back below with
        // waitForRuns.
        const test::FakeProgram engine(m_home->filePath(QStringLiteral("engine/soffice")));
        QVERIFY(engine.isValid());
        const EngineSession session = EngineSession::withEngine(engine.path(), m_home->filePath(QStringLiteral("app")));
        const EngineStartResult started = session.startVisible({QStringLiteral("--writer"), {}, {}});
        QVERIFY(started.ok);
        QVERIFY(started.message.isEmpty());
        const auto runs = engine.waitForRuns(1);
        QCOMPARE(runs.size(), 1);
        // The recorded arguments equal visibleArguments against the session's profile root, so
        // startVisible adds nothing of its own.
        QCOMPARE(runs.first().arguments, EngineSession::visibleArguments({QStringLiteral("--writer"), {}, {}},
                                                                         session.profile().root));
        // The engine is started in the folder that holds its program file.
        QCOMPARE(runs.first().workingDirectory, QFileInfo(engine.path()).absolutePath());

        // A directory given as the engine cannot be started, which exercises the failure report.
        const QString folder = m_home->filePath(QStringLiteral("not-a-program"));
        QVERIFY(QDir().mkpath(folder));
        const EngineStartResult failed = EngineSession::withEngine(folder, {}).startVisible({});
        QVERIFY(!failed.ok);
        QVERIFY(!failed.message.isEmpty());
        // The failure message contains no "--", so command-line switches are not echoed into it.
        QVERIFY(!failed.message.contains(QLatin1String("--")));

        // With no engine path at all, the message is the fixed missingEngineText rather than a
        // start error.
        const EngineStartResult missing = EngineSession::withEngine({}, {}).startVisible({});
        QVERIFY(!missing.ok);
        QCOMPARE(missing.message, EngineSession::missingEngineText());
    }

private:
    std::unique_ptr<test::TempHome> m_home;
    // Fake engine instance used by routes; a member so cleanup can end it even when a check fails
    // before the row finishes.
    QProcess m_instance;
};

QTEST_GUILESS_MAIN(TestEngineSession)
#include "tst_engine_session.moc"
