/*
 * Tests how EngineAdapter finds the office engine and how it starts it. EngineSources holds four
 * sources: the environment value, a registry reader callable, the fixed candidates and the path
 * beside the program. The discovery rows show the order: the environment value first, then the
 * registry, then the path beside the program, then the standard candidates, and the first that
 * exists wins. The launch tests start a FakeProgram and compare the arguments and working folder
 * it recorded. initTestCase must run first, since it creates the files that the "<t>" rows point
 * at.
 */
#include "engine_adapter.h"

#include "fake_program.h"
#include "temp_home.h"
#include "test_files.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QtTest>

using namespace Tavrin;
using tavrin::test::FakeProgram;
using tavrin::test::TempHome;

namespace {

// These are the exact texts the engineError signal must carry, first when no engine is found and
// second when a found engine cannot be started.
const QString kNotFound = QStringLiteral(
    "The TAVRIN office engine is not installed on this machine. Reinstall the Tavrin Productivity Suite to repair it.");
const QString kFailedToLaunch = QStringLiteral("The TAVRIN office engine could not be started. Re-run the TAVRIN Meridel installer to repair it.");

// Creates an empty file, making its parent folders first; QFile gives it no execute permission,
// which the "file without execute permission" row relies on.
void touch(const QString &path)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
}

} // namespace

class TestEngineAdapter : public QObject
{
    Q_OBJECT

private:
    // One temporary home serves every case, and each "<t>" in the rows expands to its path.
    TempHome m_home;
    // Gives each fake engine a folder of its own: the first is engines/1/soffice, the next
    // engines/2/soffice.
    int m_programs = 0;

    // Replaces every "<t>" with the home path, so "<t>/env/soffice" becomes "<home>/env/soffice";
    // empty text comes back empty, as the rows use it for "unset".
    QString expand(const QString &text) const
    {
        return text.isEmpty() ? text : QString(text).replace(QLatin1String("<t>"), m_home.path());
    }

    // A fresh fake engine, so that each case sees only its own runs.
    FakeProgram newFakeEngine()
    {
        // The counter is incremented before use, so numbering starts at 1.
        return FakeProgram(m_home.filePath(QStringLiteral("engines/%1/soffice").arg(++m_programs)));
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_home.isValid());
        QDir().mkpath(m_home.filePath(QStringLiteral("a-folder")));
        // These are the existing engine files the discovery rows name; "a-folder", made above,
        // lets a row check an environment value that names a folder.
        for (const char *name : {"env/soffice", "reg/soffice", "pf64/soffice.exe", "pf86/soffice.exe",
                                 "app/engine/program/soffice.exe", "usr/bin/soffice", "usr/lib/soffice"})
            touch(m_home.filePath(QLatin1String(name)));
    }

    // Checks three things: this platform's fixed candidates, the path derived beside a given
    // program folder, and that installedEngineSources reads TAVRIN_SOFFICE, uses both helpers and
    // supplies a registry reader.
    void shippedCandidates()
    {
        // Only this platform's candidates, every one of them absolute.
#ifdef Q_OS_WIN
        const QStringList expected{"C:/Program Files/LibreOffice/program/soffice.exe",
                                   "C:/Program Files (x86)/LibreOffice/program/soffice.exe"};
        const QString beside = QStringLiteral("D:/Suite/engine/program/soffice.exe");
#else
        const QStringList expected{"/usr/bin/soffice", "/usr/lib/libreoffice/program/soffice"};
        const QString beside = QStringLiteral("D:/Suite/engine/program/soffice");
#endif
        QCOMPARE(fixedEngineCandidates(), expected);
        // The beside path is the given folder plus engine/program/soffice, with ".exe" only on
        // Windows; the drive-letter input is treated as plain text.
        QCOMPARE(besideProgramEngine(QStringLiteral("D:/Suite")), beside);
        qputenv("TAVRIN_SOFFICE", "/some/engine");
        const EngineSources sources = installedEngineSources();
        // The variable is unset at once, so later cases never see it.
        qunsetenv("TAVRIN_SOFFICE");
        QCOMPARE(sources.environmentValue, QStringLiteral("/some/engine"));
        QCOMPARE(sources.fixedCandidates, fixedEngineCandidates());
        QCOMPARE(sources.besideProgram, besideProgramEngine(QCoreApplication::applicationDirPath()));
        // Only checks that a reader callable is set, not what it returns.
        QVERIFY(sources.readRegistryValue);
    }

#ifndef Q_OS_WIN
    // Windows has the registry itself, and no file name can hold the key path's backslashes.
    void noRegistryFileStandsInForTheKey()
    {
        // Where there is no registry, a settings file named after the key path in the current
        // folder must not be able to choose the program the shell runs.
        const QString folder = m_home.filePath(QStringLiteral("cwd"));
        QDir().mkpath(folder);
        const QString keyPath =
            QStringLiteral("HKEY_LOCAL_MACHINE\\SOFTWARE\\Corvane Systems\\Tavrin Productivity Suite");
        // Plants three files named after the key path: bare, ".ini" and ".conf". Each holds a
        // SofficePath naming a file that exists, so any non-empty read would show that one of them
        // had been used.
        for (const QString &name : {keyPath, keyPath + QStringLiteral(".ini"), keyPath + QStringLiteral(".conf")}) {
            QFile planted(folder + QLatin1Char('/') + name);
            QVERIFY(planted.open(QIODevice::WriteOnly));
            planted.write("[General]\nSofficePath=" + m_home.filePath(QStringLiteral("env/soffice")).toUtf8() + "\n");
        }
        // The current folder is restored before the comparison, so a failing case does not leave
        // later cases running in the planted folder.
        const QString saved = QDir::currentPath();
        QVERIFY(QDir::setCurrent(folder));
        const QString registered = installedEngineSources().readRegistryValue();
        QDir::setCurrent(saved);
        QCOMPARE(registered, QString());
    }
#endif

    // Each row supplies a relative path, either through the environment value or as a candidate;
    // off Windows, the drive-letter path is relative too.
    void plantedRelativeEngineNeverRuns_data()
    {
        QTest::addColumn<QString>("environment");
        QTest::addColumn<QStringList>("candidates");
        const QString windowsPath = QStringLiteral("C:/Program Files/LibreOffice/program/soffice.exe");
        QTest::newRow("a Windows path, relative here") << QString() << QStringList{windowsPath};
        QTest::newRow("relative environment value") << windowsPath << QStringList();
        QTest::newRow("relative registry-like value") << QStringLiteral("program/soffice") << QStringList();
        QTest::newRow("dot-relative candidate") << QString() << QStringList{QStringLiteral("./program/soffice")};
    }
    void plantedRelativeEngineNeverRuns()
    {
        QFETCH(QString, environment);
        QFETCH(QStringList, candidates);
        // Somebody's folder holds programs at every relative name discovery could try.
        const QString folder = m_home.filePath(QStringLiteral("planted"));
        // Files exist at exactly these relative names inside the folder made current, so only a
        // path resolved against the current folder could find them.
        for (const QString &name : {QStringLiteral("C:/Program Files/LibreOffice/program/soffice.exe"),
                                    QStringLiteral("program/soffice")})
            touch(folder + QLatin1Char('/') + name);
        const QString saved = QDir::currentPath();
        QVERIFY(QDir::setCurrent(folder));
        // The environment value also serves as the registry reply, and the path beside the program
        // is left empty.
        EngineSources sources{environment, [environment] { return environment; }, candidates};
        EngineAdapter adapter(sources);
        // The folder is restored straight after construction, so the test relies on discovery
        // running in the constructor while the planted folder is current.
        QDir::setCurrent(saved);
        // On failure, the message shows the path that was chosen.
        QVERIFY2(!adapter.isAvailable(), qPrintable(adapter.sofficePath()));
    }

    // The columns are the four source values, the expected path, whether the registry reader
    // should be called, and the EngineFinding source that Settings would show.
    void discovery_data()
    {
        QTest::addColumn<QString>("environment");
        QTest::addColumn<QString>("registry");
        QTest::addColumn<QString>("beside");
        QTest::addColumn<QStringList>("candidates");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<bool>("registryRead");
        QTest::addColumn<int>("source");
        // Windows' standard locations and Linux's, as each platform's candidate list holds them.
        const QStringList windows{"<t>/pf64/soffice.exe", "<t>/pf86/soffice.exe"};
        const QStringList linux{"<t>/usr/bin/soffice", "<t>/usr/lib/soffice"};
        // These paths never exist, for rows where no standard location should match.
        const QStringList none{"<t>/nope/a.exe", "<t>/nope/b.exe"};
        const QString beside = QStringLiteral("<t>/app/engine/program/soffice.exe");
        const int env = int(EngineFinding::Source::Environment);
        const int reg = int(EngineFinding::Source::Registry);
        const int app = int(EngineFinding::Source::BesideProgram);
        const int standard = int(EngineFinding::Source::StandardLocation);
        const int nowhere = int(EngineFinding::Source::None);

        // Row order is environment, registry, beside, candidates, expected path, registry read,
        // source. In "environment missing -> registry", for instance, the environment file does
        // not exist, so the registry is read once and its existing file wins.
        QTest::newRow("environment file wins")
            << "<t>/env/soffice" << "<t>/reg/soffice" << beside << windows << "<t>/env/soffice" << false << env;
        QTest::newRow("environment folder accepted")
            << "<t>/a-folder" << "<t>/reg/soffice" << beside << windows << "<t>/a-folder" << false << env;
        QTest::newRow("environment missing -> registry")
            << "<t>/gone/soffice" << "<t>/reg/soffice" << beside << windows << "<t>/reg/soffice" << true << reg;
        QTest::newRow("environment unset -> registry")
            << "" << "<t>/reg/soffice" << beside << windows << "<t>/reg/soffice" << true << reg;
        QTest::newRow("registry only, nothing standard (Windows installer)")
            << "" << "<t>/reg/soffice" << "<t>/gone" << none << "<t>/reg/soffice" << true << reg;
        QTest::newRow("registry missing file -> beside the programs")
            << "" << "<t>/gone/soffice" << beside << windows << beside << true << app;
        QTest::newRow("beside the programs before Program Files") << "" << "" << beside << windows << beside << true << app;
        QTest::newRow("beside the programs before /usr") << "" << "" << beside << linux << beside << true << app;
        QTest::newRow("registry empty -> standard") << "" << "" << "" << windows << "<t>/pf64/soffice.exe" << true << standard;
        QTest::newRow("64-bit folder before 32-bit")
            << "" << "" << "<t>/gone" << windows << "<t>/pf64/soffice.exe" << true << standard;
        QTest::newRow("32-bit folder") << "" << "" << "" << windows.mid(1) << "<t>/pf86/soffice.exe" << true << standard;
        QTest::newRow("skips missing candidates")
            << "" << "" << "" << (none + linux) << "<t>/usr/bin/soffice" << true << standard;
        QTest::newRow("last candidate") << "" << "" << "" << (none + linux.mid(1)) << "<t>/usr/lib/soffice" << true << standard;
        // The environment path comes back exactly as written, with ".." and "//" left in.
        QTest::newRow("kept as written")
            << "<t>/env/../env//soffice" << "" << beside << windows << "<t>/env/../env//soffice" << false << env;
        // Every source misses here, so the path is empty and isAvailable is false, yet the
        // registry was still read once.
        QTest::newRow("nothing anywhere") << "<t>/gone" << "<t>/gone2" << "<t>/gone3" << none << "" << true << nowhere;
    }
    void discovery()
    {
        QFETCH(QString, environment);
        QFETCH(QString, registry);
        QFETCH(QString, beside);
        QFETCH(QStringList, candidates);
        QFETCH(QString, expected);
        QFETCH(bool, registryRead);
        QFETCH(int, source);
        int registryReads = 0;
        EngineSources sources;
        sources.environmentValue = expand(environment);
        // Counts the calls, so the test can show the registry is read only when the environment
        // value yields nothing, and then just once.
        sources.readRegistryValue = [&] {
            ++registryReads;
            return expand(registry);
        };
        for (const QString &candidate : candidates)
            sources.fixedCandidates << expand(candidate);
        sources.besideProgram = expand(beside);

        EngineAdapter adapter(sources);
        QCOMPARE(adapter.sofficePath(), expand(expected));
        QCOMPARE(adapter.isAvailable(), !expected.isEmpty());
        // Expects one read when the environment value fails and none when it wins.
        QCOMPARE(registryReads, registryRead ? 1 : 0);
        // Settings shows the same finding, with its source.
        QCOMPARE(int(adapter.session().finding().source), source);
    }

    // Empty sources find nothing, so openInComponent returns false and engineError fires once with
    // the not-found text.
    void unavailableEngineStartsNothing()
    {
        EngineAdapter adapter(EngineSources{});
        QSignalSpy errors(&adapter, &EngineAdapter::engineError);
        QVERIFY(!adapter.isAvailable());
        QVERIFY(adapter.sofficePath().isEmpty());
        QVERIFY(!adapter.openInComponent(QStringLiteral("--writer"), QStringLiteral("/x.docx")));
        QCOMPARE(errors.size(), 1);
        QCOMPARE(errors.at(0).at(0).toString(), kNotFound);
    }

    void engineThatIsNotAProgram_data()
    {
        QTest::addColumn<QString>("path");
        QTest::newRow("folder") << "<t>/a-folder";
        QTest::newRow("file without execute permission") << "<t>/env/soffice";
    }
    // A folder or a non-executable file counts as available, since discovery only checks that the
    // path exists; launching it then fails once with the could-not-start text.
    void engineThatIsNotAProgram()
    {
        QFETCH(QString, path);
        EngineAdapter adapter(EngineSources{expand(path), {}, {}});
        QVERIFY(adapter.isAvailable());
        QSignalSpy errors(&adapter, &EngineAdapter::engineError);
        QVERIFY(!adapter.openInComponent(QStringLiteral("--writer"), QString()));
        QCOMPARE(errors.size(), 1);
        QCOMPARE(errors.at(0).at(0).toString(), kFailedToLaunch);
    }

    // The expected order is the component switch, then the fixed launcher switches with the suite
    // profile argument, then the file; an empty switch or path is left out rather than passed as
    // an empty argument.
    void argumentOrder_data()
    {
        QTest::addColumn<QString>("componentSwitch");
        QTest::addColumn<QString>("filePath");
        QTest::addColumn<QStringList>("expected");
        // The launcher's switches: no splash, no first-start wizard, nothing restored.
        const QStringList fixed{"--nologo", "--nofirststartwizard", "--norestore", tavrin::test::suiteProfileArgument()};
        // Built from the root path, so the document path is absolute on each platform, such as
        // "/docs/a.docx".
        const QString docs = QDir::rootPath() + QStringLiteral("docs/"); // absolute on every platform
        QTest::newRow("switch and file") << "--writer" << docs + "a.docx" << QStringList{"--writer"} + fixed + QStringList{docs + "a.docx"};
        QTest::newRow("empty path: no empty argument") << "--calc" << "" << QStringList{"--calc"} + fixed;
        QTest::newRow("empty switch: none passed") << "" << docs + "a.odt" << fixed + QStringList{docs + "a.odt"};
    }
    void argumentOrder()
    {
        QFETCH(QString, componentSwitch);
        QFETCH(QString, filePath);
        QFETCH(QStringList, expected);
        const FakeProgram engine = newFakeEngine();
        QVERIFY(engine.isValid());
        EngineAdapter adapter(EngineSources{engine.path(), {}, {}});
        QSignalSpy errors(&adapter, &EngineAdapter::engineError);
        QVERIFY(adapter.openInComponent(componentSwitch, filePath));
        QCOMPARE(errors.size(), 0);
        // Waits until the fake engine has noted one run, then compares its recorded arguments and
        // working folder.
        const auto runs = engine.waitForRuns(1);
        QCOMPARE(runs.size(), 1);
        QCOMPARE(runs.at(0).arguments, expected);
        QCOMPARE(runs.at(0).workingDirectory, QFileInfo(engine.path()).absolutePath()); // as the launcher's starts
    }

    // The names hold spaces, quotes, shell syntax, line breaks, leading dashes, relative paths and
    // non-ASCII text; several of them would create a file named pwned in the home if a shell
    // interpreted them.
    void hostileDocumentNamesArriveUnaltered_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("spaces") << "<t>/my docs/Quarterly report final.docx";
        QTest::newRow("quotes") << "<t>/he said \"hi\" it's.docx";
        QTest::newRow("command substitution") << "<t>/$(touch <t>/pwned) `touch <t>/pwned`.docx";
        QTest::newRow("separators") << "<t>/a; touch <t>/pwned & b | c.docx";
        QTest::newRow("backslashes") << "<t>/back\\slash\\\\ and \\\" quote.docx";
        QTest::newRow("line break and tab") << "<t>/two\nlines\tand tab.docx";
        QTest::newRow("looks like an option") << "--headless";
        QTest::newRow("print option") << "-p";
        QTest::newRow("leading dash document") << "-p.docx";
        QTest::newRow("relative") << "report.docx";
        QTest::newRow("colon as in a URL") << "macro:x.docx";
        QTest::newRow("long") << "<t>/" + QString(210, QLatin1Char('n')) + ".docx";
        QTest::newRow("non-ASCII") << "<t>/Résumé – Ωmega 東京 🚀.docx";
        QTest::newRow("glob and variables") << "<t>/*.docx $HOME %USERPROFILE% ~";
    }
    void hostileDocumentNamesArriveUnaltered()
    {
        QFETCH(QString, name);
        const QString path = expand(name);
        const FakeProgram engine = newFakeEngine();
        EngineAdapter adapter(EngineSources{engine.path(), {}, {}});
        QVERIFY(adapter.openInComponent(QStringLiteral("--writer"), path));
        const auto runs = engine.waitForRuns(1);
        QCOMPARE(runs.size(), 1);
        // One argument, absolute, so that no name can pass for one of the engine's switches.
        const QString absolute = QFileInfo(path).absoluteFilePath();
        QVERIFY(QDir::isAbsolutePath(absolute) && !absolute.startsWith(QLatin1Char('-')));
        // The full expected list for this edition holds the absolute path as its only document
        // argument.
        QCOMPARE(runs.at(0).arguments, tavrin::test::editionEngineArguments(QStringLiteral("--writer"), {absolute}));
        // No pwned file exists, so no part of any name was run as a command.
        QVERIFY(!QFile::exists(m_home.filePath(QStringLiteral("pwned"))));
    }
};

QTEST_GUILESS_MAIN(TestEngineAdapter)
#include "tst_engine_adapter.moc"
