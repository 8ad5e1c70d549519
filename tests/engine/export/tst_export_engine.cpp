/*
 * Runs the built export program against the real engine and checks the files and output lines it
 * produces. runExportProgram runs the program with no input and collects the exit code and the
 * non-empty output lines. filesIn lists every entry of a folder, hidden ones included, so stray
 * files show in comparisons. The three tests cover a mixed batch with a damaged file and a noise
 * file, a refusal to overwrite the source through a linked output folder, and a conversion while
 * an engine holds the suite profile. cleanupTestCase stops every process whose command line names
 * the temporary home.
 */
#include "engine_documents.h"

#include "ci_skip.h"
#include "fake_program.h"
#include "temp_home.h"
#include "test_files.h"
#include "x11_processes.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QUrl>
#include <QtTest>

using namespace tavrin::test;

namespace {

// The defaults remain when the program times out, so a hang reads as exit code -1 with no lines.
struct ProgramRun
{
    int exitCode = -1;
    QStringList lines;
};

ProgramRun runExportProgram(const QStringList &arguments)
{
    QProcess program;
    // Input comes from the null device, so the program can never block waiting on the test's
    // input.
    program.setStandardInputFile(QProcess::nullDevice());
    program.start(QStringLiteral(TAVRIN_EXPORT_PROGRAM), arguments);
    ProgramRun run;
    if (!program.waitForFinished(kEngineTimeoutMs * 2))
        return run;
    // A crash also gives -1, because the exit code is only meaningful after a normal exit.
    run.exitCode = program.exitStatus() == QProcess::NormalExit ? program.exitCode() : -1;
    // Empty parts are dropped, so the newline after the last line adds no empty entry.
    run.lines = QString::fromUtf8(program.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    return run;
}

QStringList filesIn(const QString &folder)
{
    // Hidden and system entries are included and sorted by name, so lock or temporary files left
    // by the engine make the comparison fail.
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

} // namespace

class TestExportEngine : public QObject
{
    Q_OBJECT

private:
    TempHome m_home;
    QString m_docs;

    void stopOurEngines() { stopProcessesWithArgument(m_home.path(), 5000); }

private slots:
    void initTestCase()
    {
        QVERIFY(m_home.isValid());
        if (!QFileInfo::exists(QStringLiteral("/usr/bin/soffice")) || QStandardPaths::findExecutable("pdftotext").isEmpty())
            TAVRIN_SKIP_UNLESS_CI("the office engine or pdftotext is not installed");
        m_docs = m_home.filePath(QStringLiteral("Documents"));
        QVERIFY(QDir().mkpath(m_docs));
    }

    void cleanupTestCase() { stopOurEngines(); }

    // Three real documents of three kinds, one with a hostile name, a damaged one and random bytes
    // named as a document: one engine run converts the three; the other two never reach the
    // engine (which would draw the bytes as text), are reported and set the exit status.
    void batchWithHostileAndDamaged()
    {
        // A name that begins with a dash and holds an ampersand, both kinds of quote and non-ASCII
        // letters, to test argument and shell handling.
        const QString hostile = QStringLiteral("-lead & 'single' \"double\" \u00E9t\u00E9 \u6771\u4EAC.pptx");
        const QString text = makeEngineDocument(m_docs, QStringLiteral("Report one.docx"), QStringLiteral("docx"),
                                                QStringLiteral("TAVRIN-MARKER-TEXT"));
        const QString sheet = makeEngineDocument(m_docs, QStringLiteral("Budget.xlsx"), QStringLiteral("xlsx"),
                                                 QStringLiteral("TAVRIN-MARKER-SHEET"));
        const QString slides =
            makeEngineDocument(m_docs, hostile, QStringLiteral("pptx"), QStringLiteral("TAVRIN-MARKER-SLIDES"));
        QVERIFY(!text.isEmpty() && !sheet.isEmpty() && !slides.isEmpty());
        const QString damaged = m_docs + QStringLiteral("/Damaged.docx");
        // Only the first 300 bytes of a real document, so it starts like the real file but is cut
        // short.
        QVERIFY(writeTestFile(damaged, readTestFile(text).left(300)));
        // Bytes the engine would read as plain text and draw as pages of garbage.
        QByteArray noise(6000, '\0');
        // The same 6000 bytes are produced on every run, so a failure can be repeated.
        for (qsizetype i = 0; i < noise.size(); ++i)
            noise[i] = char((i * 7919 + 13) % 251);
        const QString random = m_docs + QStringLiteral("/Random.docx");
        QVERIFY(writeTestFile(random, noise));

        const QString out = m_home.filePath(QStringLiteral("Exported files"));
        const QString unrelated = out + QStringLiteral("/notes.txt");
        // A file the user already has in the output folder, which must come through the export
        // unchanged.
        QVERIFY(writeTestFile(unrelated, "the user's own file"));

        // The engine is reached through a recorder that hands every run on to the real one.
        const FakeProgram engine(m_home.filePath(QStringLiteral("engine/soffice")),
                                 QStringLiteral("exec /usr/bin/soffice \"$@\""));
        QVERIFY(engine.isValid());
        // Set only around the one program run and unset straight after, so later tests reach the
        // engine directly.
        qputenv("TAVRIN_SOFFICE", QFile::encodeName(engine.path()));
        const ProgramRun run =
            runExportProgram({QStringLiteral("--to"), QStringLiteral("pdf"), QStringLiteral("--outdir"), out, text,
                              damaged, random, slides, sheet});
        qunsetenv("TAVRIN_SOFFICE");

        // Exit status 1 because two of the five inputs failed, even though three converted.
        QCOMPARE(run.exitCode, 1);
        // completeBaseName removes only the last suffix, so the PDF keeps the rest of the hostile
        // name.
        const QString slidesPdf = out + QLatin1Char('/') + QFileInfo(hostile).completeBaseName() + QStringLiteral(".pdf");
        QStringList expected{QStringLiteral("ok ") + out + QStringLiteral("/Report one.pdf"),
                             QStringLiteral("ok ") + out + QStringLiteral("/Budget.pdf"), QStringLiteral("ok ") + slidesPdf,
                             QStringLiteral("failed %1: damaged or not a Word file").arg(damaged),
                             QStringLiteral("failed %1: damaged or not a Word file").arg(random)};
        QStringList printed = run.lines;
        // Both lists are sorted because the order of the output lines is not fixed.
        printed.sort();
        expected.sort();
        QCOMPARE(printed, expected);
        // One engine run for all three good documents; the damaged and noise files never reach it.
        QCOMPARE(engine.runs().size(), 1);

        QVERIFY2(pdfText(out + QStringLiteral("/Report one.pdf")).contains(QStringLiteral("TAVRIN-MARKER-TEXT")),
                 "the text document's PDF lacks its text");
        QVERIFY2(pdfText(out + QStringLiteral("/Budget.pdf")).contains(QStringLiteral("TAVRIN-MARKER-SHEET")),
                 "the spreadsheet's PDF lacks its text");
        QVERIFY2(pdfText(slidesPdf).contains(QStringLiteral("TAVRIN-MARKER-SLIDES")),
                 "the presentation's PDF lacks its text");
        QCOMPARE(readTestFile(unrelated), QByteArray("the user's own file"));
        // Listed in the name order that filesIn returns; nothing beyond the three PDFs and the
        // user's file may be present.
        QCOMPARE(filesIn(out), (QStringList{QFileInfo(slidesPdf).fileName(), QStringLiteral("Budget.pdf"),
                                            QStringLiteral("Report one.pdf"), QStringLiteral("notes.txt")}));
        QVERIFY(processesWithArgument(out).isEmpty());
    }

    // An output folder reached through a link to the document's own folder: the engine would
    // redraw the document over itself, so the export refuses it, like the plain folder.
    void replaceThroughALinkedFolder()
    {
        const QString folder = m_home.filePath(QStringLiteral("Linked"));
        QVERIFY(QDir().mkpath(folder));
        const QString source = makeEngineDocument(folder, QStringLiteral("Own.docx"), QStringLiteral("docx"),
                                                  QStringLiteral("TAVRIN-MARKER-OWN"));
        QVERIFY(!source.isEmpty());
        const QByteArray original = readTestFile(source);
        const QString link = m_home.filePath(QStringLiteral("LINK"));
        // The output folder is given through a link to the source's own folder, so the two paths
        // differ only as strings.
        QVERIFY(QFile::link(folder, link));
        const ProgramRun run = runExportProgram({QStringLiteral("--to"), QStringLiteral("docx"), QStringLiteral("--replace"),
                                                 QStringLiteral("--outdir"), link, source});
        // The message shows the target through the link path as given, not through the resolved
        // folder.
        QCOMPARE(run.lines, QStringList{QStringLiteral("failed %1: the result would replace the document itself (%2/Own.docx)")
                                            .arg(source, link)});
        QCOMPARE(run.exitCode, 1);
        // The source is byte for byte unchanged and no other file appeared beside it.
        QCOMPARE(readTestFile(source), original);
        QCOMPARE(filesIn(folder), QStringList{QStringLiteral("Own.docx")});
    }

    // A suite engine instance holds the suite profile with a document open: the export still
    // converts, beside the source, and leaves that engine and its document alone.
    void whileTheSuiteEngineRuns()
    {
        // The suite's profile folder under the data home, the one a running suite engine holds.
        const QString profileFolder =
            qEnvironmentVariable("XDG_DATA_HOME") + QStringLiteral("/Corvane Systems/TAVRIN Meridel/user-profile");
        const QString opened = makeEngineDocument(m_docs, QStringLiteral("Open in the suite.docx"),
                                                  QStringLiteral("docx"), QStringLiteral("TAVRIN-MARKER-OPEN"));
        QVERIFY(!opened.isEmpty());
        const QString profileUrl = QUrl::fromLocalFile(profileFolder).toString(QUrl::FullyEncoded);
        QVERIFY(QProcess::startDetached(QStringLiteral("/usr/bin/soffice"),
                                        {"-env:UserInstallation=" + profileUrl, "--writer", "--norestore", opened}));
        QVERIFY(!waitForWindowTitle(QStringLiteral("Open in the suite"), kEngineTimeoutMs).isEmpty());
        // Found by the profile URL as it appears on the engine's command line.
        const QList<qint64> suite = processesWithArgument(profileUrl);
        QVERIFY(!suite.isEmpty());

        const QString source = makeEngineDocument(m_docs, QStringLiteral("While it runs.docx"), QStringLiteral("docx"),
                                                  QStringLiteral("TAVRIN-MARKER-WHILE"));
        QVERIFY(!source.isEmpty());
        // Without --outdir the result is written beside the source, in the documents folder.
        const ProgramRun run = runExportProgram({QStringLiteral("--to"), QStringLiteral("odt"), source});
        const QString target = m_docs + QStringLiteral("/While it runs.odt");
        QCOMPARE(run.lines, QStringList{QStringLiteral("ok ") + target});
        QCOMPARE(run.exitCode, 0);
        // An .odt file is a ZIP package, so a complete result starts with the ZIP local-header
        // signature.
        QVERIFY(readTestFile(target).startsWith("PK\x03\x04"));
        // Its text survived: the engine turns the result into a PDF that carries it.
        const ProgramRun again = runExportProgram({QStringLiteral("--to"), QStringLiteral("pdf"), target});
        QCOMPARE(again.exitCode, 0);
        QVERIFY(pdfText(m_docs + QStringLiteral("/While it runs.pdf")).contains(QStringLiteral("TAVRIN-MARKER-WHILE")));
        // The same process list as before, so the running engine was neither stopped nor joined by
        // a new engine on its profile.
        QCOMPARE(processesWithArgument(profileUrl), suite);
        stopOurEngines();
    }
};

QTEST_MAIN(TestExportEngine)
#include "tst_export_engine.moc"
