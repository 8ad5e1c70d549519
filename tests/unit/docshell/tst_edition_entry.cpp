// Starts the real edition programs (offscreen, with a fake engine) and checks what they hand over.
#include "event_timeout.h"
#include "fake_program.h"
#include "sample_documents.h"
#include "temp_home.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSettings>
#include <QUrl>
#include <QtTest>

using namespace tavrin::test;

class TestEditionEntry : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<TempHome> m_home;

    // Where the editions this test starts keep their per-user data. They run outside the test's
    // standard-path test mode: on Linux under the temporary home. Windows' per-user folders do not
    // follow HOME, so there they are the user's own application data, which the Windows tests only
    // ever see in a private Wine prefix: the recent lists in the roaming folder (`roaming`), the
    // suite's data, the engine profile among it, in the local one.
    QString dataFolder(const QString &name, bool roaming = true) const
    {
#ifdef Q_OS_WIN
        const QString root = qEnvironmentVariable(roaming ? "APPDATA" : "LOCALAPPDATA");
        return QDir::fromNativeSeparators(root) + QStringLiteral("/Corvane Systems/") + name;
#else
        Q_UNUSED(roaming);
        return m_home->filePath(QStringLiteral(".local/share/Corvane Systems/") + name);
#endif
    }

private slots:
    void init()
    {
        m_home = std::make_unique<TempHome>();
#ifdef Q_OS_WIN
        // The editions' lists start empty for each case, as the temporary home gives them on Linux.
        for (const char *edition : {"Tavrin Write", "Tavrin Sheets", "Tavrin Present"})
            QDir(dataFolder(QLatin1String(edition))).removeRecursively();
#endif
    }
    void cleanup() { m_home.reset(); }

    void startupDocument_data()
    {
        QTest::addColumn<QString>("program");
        QTest::addColumn<QString>("appName");
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QStringList>("engineArguments");
        const QString write = QStringLiteral(TAVRIN_WRITE_PROGRAM);
        QTest::newRow("write, nothing given") << write << "Tavrin Write" << QStringList()
                                              << QStringList{"--writer", "--nologo", "--nofirststartwizard", "--norestore"};
        QTest::newRow("sheets, nothing given") << QStringLiteral(TAVRIN_SHEETS_PROGRAM) << "Tavrin Sheets"
                                               << QStringList() << QStringList{"--calc", "--nologo", "--nofirststartwizard", "--norestore"};
        QTest::newRow("present, a document") << QStringLiteral(TAVRIN_PRESENT_PROGRAM) << "Tavrin Present"
                                             << QStringList{"<home>/d/deck.pptx"}
                                             << QStringList{"--impress", "--nologo", "--nofirststartwizard", "--norestore", "<home>/d/deck.pptx"};
        QTest::newRow("two arguments: the first is taken")
            << write << "Tavrin Write" << QStringList{"<home>/d/a.docx", "<home>/d/b.docx"}
            << QStringList{"--writer", "--nologo", "--nofirststartwizard", "--norestore", "<home>/d/a.docx"};
        QTest::newRow("Qt's own options are not documents")
            << write << "Tavrin Write" << QStringList{"-style", "fusion", "-reverse", "<home>/d/c.docx"}
            << QStringList{"--writer", "--nologo", "--nofirststartwizard", "--norestore", "<home>/d/c.docx"};
        QTest::newRow("only a Qt option") << write << "Tavrin Write" << QStringList{"-reverse"}
                                          << QStringList{"--writer", "--nologo", "--nofirststartwizard", "--norestore"};
        QTest::newRow("non-ASCII name") << write << "Tavrin Write" << QStringList{"<home>/d/Résumé Ωmega 東京 🚀.docx"}
                                        << QStringList{"--writer", "--nologo", "--nofirststartwizard", "--norestore", "<home>/d/Résumé Ωmega 東京 🚀.docx"};
        // Started from the document's folder: the engine and the recent list get the absolute path.
        QTest::newRow("relative name") << write << "Tavrin Write" << QStringList{"rel.docx"}
                                       << QStringList{"--writer", "--nologo", "--nofirststartwizard", "--norestore", "<home>/d/rel.docx"};
        // Names made only of a character that shows nothing, given from the document's folder.
        const struct
        {
            const char *label;
            QString name;
        } invisible[] = {
            {"zero width space", QStringLiteral("\u200B")},
            {"zero width non-joiner", QStringLiteral("\u200C")},
            {"zero width joiner", QStringLiteral("\u200D")},
            {"byte order mark", QStringLiteral("\uFEFF")},
            {"no-break space", QStringLiteral("\u00A0")},
            {"word joiner", QStringLiteral("\u2060")},
            {"ideographic space", QStringLiteral("\u3000")},
#ifndef Q_OS_WIN
            // Windows takes trailing spaces off every name: no file there is named by one alone.
            {"plain space", QStringLiteral(" ")},
#endif
            {"two zero width spaces", QStringLiteral("\u200B\u200B")},
            {"byte order mark, then a suffix", QStringLiteral("\uFEFF.docx")},
            {"no-break space, then a suffix", QStringLiteral("\u00A0.docx")},
        };
        for (const auto &entry : invisible) {
            QTest::addRow("relative name of only a %s", entry.label)
                << write << "Tavrin Write" << QStringList{entry.name}
                << QStringList{"--writer", "--nologo", "--nofirststartwizard", "--norestore", "<home>/d/" + entry.name};
        }
    }
    void startupDocument()
    {
        QFETCH(QString, program);
        QFETCH(QString, appName);
        QFETCH(QStringList, arguments);
        QFETCH(QStringList, engineArguments);
        // The named documents exist: what cannot be opened is never handed over.
        for (QString &argument : arguments)
            argument.replace(QLatin1String("<home>"), m_home->path());
        for (QString &argument : engineArguments)
            argument.replace(QLatin1String("<home>"), m_home->path());
        const QString folder = m_home->filePath(QStringLiteral("d"));
        QVERIFY(QDir().mkpath(folder));
        if (engineArguments.size() > 4) {
            QFile document(engineArguments.last());
            QVERIFY(document.open(QIODevice::WriteOnly));
            document.write(tavrin::test::sampleDocument(QFileInfo(document.fileName()).suffix()));
        }
        const FakeProgram engine(m_home->filePath(QStringLiteral("engine/soffice")));
        QVERIFY(engine.isValid());

        QProcess edition;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("TAVRIN_SOFFICE"), engine.path());
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        edition.setProcessEnvironment(env);
        edition.setWorkingDirectory(folder);
        edition.start(program, arguments);
        QVERIFY(edition.waitForStarted(5000));
        const auto runs = engine.waitForRuns(1, 15000);
        // The window stays open with its event loop running until it is closed.
        QCOMPARE(edition.state(), QProcess::Running);
        edition.kill();
        edition.waitForFinished(5000);
        QCOMPARE(runs.size(), 1);
        // The edition runs outside the test's standard-path test mode: its profile is the real one.
        const QString profile = dataFolder(QStringLiteral("TAVRIN Meridel/user-profile"), false);
        QStringList expected = engineArguments;
        expected.insert(4, QStringLiteral("-env:UserInstallation=") + QUrl::fromLocalFile(profile).toString(QUrl::FullyEncoded));
        QCOMPARE(runs.first().arguments, expected);

        QSettings store(dataFolder(appName + QStringLiteral("/tavrin-suite.ini")), QSettings::IniFormat);
        const QStringList recent = store.value(QStringLiteral("recent/paths")).toStringList();
        QCOMPARE(recent, engineArguments.size() > 4 ? QStringList{engineArguments.last()} : QStringList());
    }

    // One window per edition: a later start hands its document to the running window and ends;
    // one with no document only brings the window forward. A window that ended without closing
    // its socket leaves nothing that stops the next start.
    void laterStartsHandOver()
    {
        const FakeProgram engine(m_home->filePath(QStringLiteral("engine/soffice")));
        QVERIFY(engine.isValid());
        const QString document = m_home->filePath(QStringLiteral("d/second.docx"));
        QVERIFY(QDir().mkpath(QFileInfo(document).absolutePath()));
        {
            QFile file(document);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(tavrin::test::sampleDocument(QFileInfo(document).suffix()));
        }
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("TAVRIN_SOFFICE"), engine.path());
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        auto start = [&env](QProcess &edition, const QStringList &arguments) {
            edition.setProcessEnvironment(env);
            edition.start(QStringLiteral(TAVRIN_WRITE_PROGRAM), arguments);
            return edition.waitForStarted(5000);
        };

        QProcess first;
        QVERIFY(start(first, {}));
        QCOMPARE(engine.waitForRuns(1, kEventTimeoutMs).size(), 1); // its window is up, its socket open

        QProcess second;
        QVERIFY(start(second, {document}));
        QVERIFY(second.waitForFinished(kEventTimeoutMs));
        QCOMPARE(second.exitStatus(), QProcess::NormalExit);
        QCOMPARE(second.exitCode(), 0);
        // The first window opened it: the engine got it, and the store lists it.
        const auto runs = engine.waitForRuns(2, kEventTimeoutMs);
        QCOMPARE(runs.size(), 2);
        QCOMPARE(runs.at(1).arguments.last(), document);
        QSettings store(dataFolder(QStringLiteral("Tavrin Write/tavrin-suite.ini")), QSettings::IniFormat);
        QCOMPARE(store.value(QStringLiteral("recent/paths")).toStringList(), QStringList{document});

        QProcess third;
        QVERIFY(start(third, {}));
        QVERIFY(third.waitForFinished(kEventTimeoutMs));
        QCOMPARE(third.exitCode(), 0);
        QCOMPARE(first.state(), QProcess::Running);

        // Killed: its socket stays behind, and the next start opens a window of its own.
        first.kill();
        QVERIFY(first.waitForFinished(kEventTimeoutMs));
        QProcess fourth;
        QVERIFY(start(fourth, {}));
        QCOMPARE(engine.waitForRuns(3, kEventTimeoutMs).size(), 3);
        QCOMPARE(fourth.state(), QProcess::Running);
        fourth.kill();
        QVERIFY(fourth.waitForFinished(kEventTimeoutMs));
    }
};

QTEST_GUILESS_MAIN(TestEditionEntry)
#include "tst_edition_entry.moc"
