/*
 * Tests the export command at two levels: its planning and judging functions through data-driven
 * rows, and the built TAVRIN_EXPORT_PROGRAM run as a child process. For program runs, FakeProgram
 * installs kEngineShell as the engine, and the TAVRIN_SOFFICE variable names it to the program.
 * The tests then compare the printed ok and failed lines, the exit status, the engine runs the
 * fake recorded and what is left on disk. init gives every test and data row a fresh TempHome, and
 * cleanup removes it and unsets the engine variable.
 */
#include "export_format.h"
#include "export_plan.h"
#include "export_request.h"
#include "result_placement.h"

#include "ci_skip.h"
#include "fake_program.h"
#include "private_mount.h"
#include "sample_documents.h"
#include "second_file_system.h"
#include "temp_home.h"
#include "test_files.h"

#include <QDir>
#include <QProcess>
#include <QSet>
#include <QtTest>

#include <cerrno>
#include <csignal>
#include <sys/types.h>

using namespace tavrin;
using namespace tavrin::test;

namespace {

// A fake engine that converts like the real one: every argument after the "--outdir" value is a
// source; it writes "<base>.<suffix of the filter>" into the output folder, a PDF or a zip package.
// A source whose name holds "damaged" gets no result; one holding "crash" kills the engine there;
// one holding "big" gets a PDF of a mebibyte; at one holding "hang" the engine writes its process
// id into "engine.pid" beside the document and hangs.
const QString kEngineShell = QStringLiteral(
    "out=; filter=; prev=; sources=0\n"
    "for a in \"$@\"; do\n"
    "  if [ \"$sources\" = 1 ]; then\n"
    "    case \"$a\" in *crash*) kill -KILL $$;; *damaged*) continue;;\n"
    "      *hang*) echo $$ > \"${a%/*}/engine.pid\"; sleep 600;; esac\n"
    "    b=$(basename \"$a\"); ext=${filter%%:*}; f=\"$out/${b%.*}.$ext\"\n"
    "    if [ \"$ext\" = pdf ]; then printf '%%PDF-1.4\\nPDF of %s\\n%0100d\\n' \"$a\" 0 > \"$f\"\n"
    "      case \"$a\" in *big*) head -c 1048576 /dev/zero >> \"$f\";; esac\n"
    "      printf '%%%%EOF\\n' >> \"$f\"\n"
    "    else printf 'PK\\003\\004 %s %0100d PK\\005\\006\\n' \"$a\" 0 > \"$f\"; fi\n"
    "    continue\n"
    "  fi\n"
    "  [ \"$prev\" = --convert-to ] && filter=$a\n"
    "  [ \"$prev\" = --outdir ] && { out=$a; sources=1; }\n"
    "  prev=$a\n"
    "done\n");

// Holds what one run of the program gave back. An exitCode of -1 stands for a run that timed out
// or did not exit normally, so it never equals an expected 0, 1 or 2.
struct ProgramRun
{
    int exitCode = -1;
    QStringList lines;
    QString errors;
};

// Starts the program in `folder`, so relative document names resolve there, and waits up to
// kEventTimeoutMs. On a time-out the empty run is returned, and the still-running QProcess is
// killed as it is destroyed.
ProgramRun runExportProgram(const QStringList &arguments, const QString &folder)
{
    QProcess program;
    program.setWorkingDirectory(folder);
    program.start(QStringLiteral(TAVRIN_EXPORT_PROGRAM), arguments);
    ProgramRun run;
    if (!program.waitForFinished(kEventTimeoutMs))
        return run;
    run.exitCode = program.exitStatus() == QProcess::NormalExit ? program.exitCode() : -1;
    // Empty parts are dropped, so the newline after the last line adds no empty entry.
    run.lines = QString::fromUtf8(program.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    run.errors = QString::fromUtf8(program.readAllStandardError());
    return run;
}

// Gives planExport a FileFacts whose first two checks both answer true exactly for the listed
// paths, with the other members left empty, so a row can state which sources and targets exist.
FileFacts factsOf(const QStringList &files)
{
    // The set is captured by value, so the lambdas keep working after `files` is gone.
    const QSet<QString> set(files.cbegin(), files.cend());
    return {[set](const QString &path) { return set.contains(path); },
            [set](const QString &path) { return set.contains(path); }, {}, {}, {}};
}

} // namespace

class TestExportCommand : public QObject
{
    Q_OBJECT

private:
    // Made new before each test function and each data row, and removed after it; each row's files
    // and fake engine are created under it through filePath.
    std::unique_ptr<TempHome> m_home;

private slots:
    void init() { m_home = std::make_unique<TempHome>(); }
    void cleanup()
    {
        // The variable is unset before the home goes, since it may name a fake engine inside that
        // home.
        qunsetenv("TAVRIN_SOFFICE");
        m_home.reset();
    }

    // filter is the value the engine gets after --convert-to. mismatch is empty when the
    // document's kind suits the format, and an unknown kind such as .wpd is not refused but left
    // to the engine.
    void formats_data()
    {
        QTest::addColumn<QString>("format");
        QTest::addColumn<QString>("document");
        QTest::addColumn<QString>("filter");
        QTest::addColumn<QString>("mismatch");
        const QString none;
        QTest::newRow("pdf of a text") << "pdf" << "a.docx" << "pdf" << none;
        QTest::newRow("pdf of a sheet") << "pdf" << "a.xlsx" << "pdf" << none;
        QTest::newRow("pdf of a slide show") << "pdf" << "a.odp" << "pdf" << none;
        QTest::newRow("docx of a text") << "docx" << "a.odt" << "docx:MS Word 2007 XML" << none;
        QTest::newRow("docx of plain text") << "docx" << "a.TXT" << "docx:MS Word 2007 XML" << none;
        QTest::newRow("xlsx of a sheet") << "xlsx" << "a.ods" << "xlsx:Calc MS Excel 2007 XML" << none;
        QTest::newRow("xlsx of csv") << "xlsx" << "a.csv" << "xlsx:Calc MS Excel 2007 XML" << none;
        QTest::newRow("pptx of a slide show") << "pptx" << "a.odp" << "pptx:Impress MS PowerPoint 2007 XML" << none;
        QTest::newRow("odt of a text") << "odt" << "a.docx" << "odt" << none;
        QTest::newRow("ods of a sheet") << "ods" << "a.xls" << "ods" << none;
        QTest::newRow("odp of a slide show") << "odp" << "a.pptx" << "odp" << none;
        QTest::newRow("unknown kind left to the engine") << "docx" << "a.wpd" << "docx:MS Word 2007 XML" << none;
        QTest::newRow("xlsx of a text") << "xlsx" << "a.docx" << "xlsx:Calc MS Excel 2007 XML"
                                        << "a text document cannot be exported as xlsx, which is for spreadsheets";
        QTest::newRow("docx of a sheet") << "docx" << "a.ods" << "docx:MS Word 2007 XML"
                                         << "a spreadsheet cannot be exported as docx, which is for text documents";
        QTest::newRow("odp of a text") << "odp" << "a.odt" << "odp"
                                       << "a text document cannot be exported as odp, which is for presentations";
        QTest::newRow("pptx of a sheet") << "pptx" << "a.xlsx" << "pptx:Impress MS PowerPoint 2007 XML"
                                         << "a spreadsheet cannot be exported as pptx, which is for presentations";
    }
    void formats()
    {
        QFETCH(QString, format);
        QFETCH(QString, document);
        QFETCH(QString, filter);
        QFETCH(QString, mismatch);
        // The optional is checked before it is dereferenced below, since every format in these
        // rows is expected to exist.
        const std::optional<ExportFormat> found = exportFormat(format);
        QVERIFY(found);
        QCOMPARE(found->filter, filter);
        // No file is created under `document`, so the verdict comes from the name alone: "a.ods"
        // asked as docx gives the spreadsheet message of the row "docx of a sheet".
        QCOMPARE(formatMismatch(*found, document), mismatch);
    }

    // window tells whether the program should open its window. The rows expect it for no arguments
    // at all and for "--to docx" alone, but never for a row holding a document or a faulty option.
    // When usageError is set, the other parsed columns are not compared.
    void arguments_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("format");
        QTest::addColumn<QString>("outDir");
        QTest::addColumn<bool>("replace");
        QTest::addColumn<QStringList>("files");
        QTest::addColumn<QString>("usageError");
        QTest::addColumn<bool>("window");
        QTest::newRow("nothing: the window asks") << QStringList{} << "" << "" << false << QStringList{} << "" << true;
        QTest::newRow("format only: the window") << QStringList{"--to", "docx"} << "docx" << "" << false
                                                 << QStringList{} << "" << true;
        QTest::newRow("files default to pdf") << QStringList{"a.odt"} << "pdf" << "" << false << QStringList{"a.odt"}
                                              << "" << false;
        QTest::newRow("all options") << QStringList{"--to", "xlsx", "--outdir", "out", "--replace", "a.ods", "b.csv"}
                                     << "xlsx" << "out" << true << QStringList{"a.ods", "b.csv"} << "" << false;
        // The equals form keeps the space inside "o d" as part of the value.
        QTest::newRow("equals form") << QStringList{"--to=odp", "--outdir=o d", "p.pptx"} << "odp" << "o d" << false
                                     << QStringList{"p.pptx"} << "" << false;
        // "--" ends the options, so "-p.docx" and "--replace" after it are files and replace stays
        // false.
        QTest::newRow("dash file after --") << QStringList{"--to", "pdf", "--", "-p.docx", "--replace"} << "pdf" << ""
                                            << false << QStringList{"-p.docx", "--replace"} << "" << false;
        QTest::newRow("unknown format") << QStringList{"--to", "doc", "a.odt"} << "doc" << "" << false
                                        << QStringList{} << "unknown format \"doc\" (one of: pdf, docx, xlsx, pptx, odt, ods, odp)"
                                        << false;
        QTest::newRow("missing value") << QStringList{"a.odt", "--outdir"} << "" << "" << false << QStringList{"a.odt"}
                                       << "--outdir needs a value" << false;
        QTest::newRow("time limit not a number") << QStringList{"--timeout", "soon", "a.odt"} << "" << "" << false
                                                 << QStringList{} << "--timeout needs a whole number of seconds above 0"
                                                 << false;
        // Without "--", a name starting with a dash is taken for an option and refused.
        QTest::newRow("unknown option") << QStringList{"-p.docx"} << "" << "" << false << QStringList{}
                                        << "unknown option \"-p.docx\"" << false;
    }
    void arguments()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, format);
        QFETCH(QString, outDir);
        QFETCH(bool, replace);
        QFETCH(QStringList, files);
        QFETCH(QString, usageError);
        QFETCH(bool, window);
        const ExportRequest request = parseExportArguments(arguments);
        QCOMPARE(request.usageError, usageError);
        if (usageError.isEmpty()) {
            QCOMPARE(request.format, format);
            QCOMPARE(request.outDir, outDir);
            QCOMPARE(request.replace, replace);
            QCOMPARE(request.files, files);
        }
        // runsWithoutWindow is given the raw arguments, not the parsed request, and must agree
        // with window even for rows with a usage error.
        QCOMPARE(runsWithoutWindow(arguments), !window);
    }

    // onDisk lists what factsOf reports as existing. A target is computed for every source, failed
    // ones included, and an empty failure means the document will be converted.
    void plan_data()
    {
        QTest::addColumn<QStringList>("sources");
        QTest::addColumn<QString>("format");
        QTest::addColumn<QString>("outDir");
        QTest::addColumn<bool>("replace");
        QTest::addColumn<QStringList>("onDisk");
        QTest::addColumn<QStringList>("targets");
        QTest::addColumn<QStringList>("failures");
        QTest::newRow("beside each source") << QStringList{"/d/a.docx", "/e/b.odt"} << "pdf" << "" << false
                                            << QStringList{"/d/a.docx", "/e/b.odt"}
                                            << QStringList{"/d/a.pdf", "/e/b.pdf"} << QStringList{"", ""};
        QTest::newRow("into the output folder") << QStringList{"/d/a.docx", "/e/b.ods"} << "pdf" << "/out" << false
                                                << QStringList{"/d/a.docx", "/e/b.ods"}
                                                << QStringList{"/out/a.pdf", "/out/b.pdf"} << QStringList{"", ""};
        // Only the last suffix is replaced: "v1.2 report.final.odt" becomes "v1.2
        // report.final.docx".
        QTest::newRow("dotted names keep their dots") << QStringList{"/d/v1.2 report.final.odt"} << "docx" << "" << false
                                                      << QStringList{"/d/v1.2 report.final.odt"}
                                                      << QStringList{"/d/v1.2 report.final.docx"} << QStringList{""};
        QTest::newRow("existing target fails without replace")
            << QStringList{"/d/a.docx", "/d/b.docx"} << "pdf" << "" << false
            << QStringList{"/d/a.docx", "/d/b.docx", "/d/a.pdf"} << QStringList{"/d/a.pdf", "/d/b.pdf"}
            << QStringList{"/d/a.pdf already exists and was not replaced", ""};
        QTest::newRow("existing target with replace") << QStringList{"/d/a.docx"} << "pdf" << "" << true
                                                      << QStringList{"/d/a.docx", "/d/a.pdf"}
                                                      << QStringList{"/d/a.pdf"} << QStringList{""};
        QTest::newRow("missing source") << QStringList{"/d/gone.docx", "/d/a.docx"} << "pdf" << "" << false
                                        << QStringList{"/d/a.docx"} << QStringList{"/d/gone.pdf", "/d/a.pdf"}
                                        << QStringList{"no such document", ""};
        // a.docx as docx would land on itself, b.ods is the wrong kind, and c.odt still goes
        // ahead, so one item's failure does not stop the others.
        QTest::newRow("wrong kind in the middle") << QStringList{"/d/a.docx", "/d/b.ods", "/d/c.odt"} << "docx" << ""
                                                  << false << QStringList{"/d/a.docx", "/d/b.ods", "/d/c.odt"}
                                                  << QStringList{"/d/a.docx", "/d/b.docx", "/d/c.docx"}
                                                  << QStringList{"the result would replace the document itself (/d/a.docx)",
                                                                 "a spreadsheet cannot be exported as docx, which is for text documents",
                                                                 ""};
        // Both sources lead to /out/a.pdf. The first keeps that target, and the second fails even
        // with replace, with a message naming the document that took the target first.
        QTest::newRow("two documents, one target") << QStringList{"/d/a.docx", "/e/a.odt"} << "pdf" << "/out" << true
                                                   << QStringList{"/d/a.docx", "/e/a.odt"}
                                                   << QStringList{"/out/a.pdf", "/out/a.pdf"}
                                                   << QStringList{"", "/out/a.pdf is already the result of /d/a.docx"};
    }
    void plan()
    {
        QFETCH(QStringList, sources);
        QFETCH(QString, format);
        QFETCH(QString, outDir);
        QFETCH(bool, replace);
        QFETCH(QStringList, onDisk);
        QFETCH(QStringList, targets);
        QFETCH(QStringList, failures);
        // Items come back one per source, in source order, as the index-by-index comparison below
        // requires.
        const QList<ExportItem> items = planExport(sources, *exportFormat(format), outDir, replace, factsOf(onDisk));
        QCOMPARE(items.size(), sources.size());
        for (int i = 0; i < items.size(); ++i) {
            QCOMPARE(items.at(i).target, targets.at(i));
            QCOMPARE(items.at(i).failure, failures.at(i));
        }
    }

    void engineRuns()
    {
        // Same-named results go into separate runs; documents failed beforehand into none.
        const QStringList sources{"/d/a.docx", "/e/a.odt", "/d/b.docx", "/f/a.rtf", "/d/gone.odt", "/d/c.txt"};
        QStringList onDisk = sources;
        onDisk.removeAll(QStringLiteral("/d/gone.odt"));
        const QList<ExportItem> items =
            planExport(sources, *exportFormat(QStringLiteral("pdf")), {}, false, factsOf(onDisk));
        // The values are indices into items. The results /d/a.pdf, /e/a.pdf and /f/a.pdf share the
        // base name a.pdf, so items 0, 1 and 3 each go to a different run. b (2) and c (5) join
        // the first run, and the missing /d/gone.odt (4) is in none. Within a run the fake engine
        // writes every result into the one "$out" folder under its base name, which is why
        // same-named results cannot share a run.
        const QList<QList<int>> runs = planEngineRuns(items);
        QCOMPARE(runs, (QList<QList<int>>{{0, 2, 5}, {1}, {3}}));
    }

    // A file needs the start and end markers of its format, but the markers alone are not enough:
    // "tiny" has the pdf start and %%EOF yet is judged incomplete. The package bytes asked as pdf
    // also count as incomplete, not as a wrong kind. With no file, the reason follows how the run
    // ended: a clean exit blames the document, a crash blames the engine, and a non-zero status is
    // quoted.
    void judge_data()
    {
        QTest::addColumn<QString>("format");
        QTest::addColumn<QByteArray>("content"); // "<absent>": no file
        QTest::addColumn<bool>("normalExit");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("reason");
        // A hundred '0' bytes give the good samples some body between their markers.
        const QByteArray pad(100, '0');
        const QByteArray pdf = "%PDF-1.4\n" + pad + "\n%%EOF\n";
        const QByteArray zip = "PK\x03\x04" + pad + "PK\x05\x06" + pad;
        QTest::newRow("good pdf") << "pdf" << pdf << true << 0 << "";
        QTest::newRow("good docx") << "docx" << zip << true << 0 << "";
        QTest::newRow("pdf without end") << "pdf" << QByteArray("%PDF-1.4\n" + pad) << true << 0
                                         << "the engine produced an incomplete pdf file";
        QTest::newRow("zip cut short") << "xlsx" << QByteArray("PK\x03\x04" + pad) << true << 0
                                       << "the engine produced an incomplete xlsx file";
        QTest::newRow("pdf asked, zip made") << "pdf" << zip << true << 0 << "the engine produced an incomplete pdf file";
        QTest::newRow("tiny") << "pdf" << QByteArray("%PDF-%%EOF") << true << 0
                              << "the engine produced an incomplete pdf file";
        QTest::newRow("nothing, clean run") << "pdf" << QByteArray("<absent>") << true << 0
                                            << "the engine could not read it (damaged, or not a document it knows)";
        QTest::newRow("nothing, crash") << "odt" << QByteArray("<absent>") << false << 0
                                        << "the engine stopped unexpectedly";
        QTest::newRow("nothing, error") << "odt" << QByteArray("<absent>") << true << 81
                                        << "the engine reported an error (exit status 81)";
    }
    void judge()
    {
        QFETCH(QString, format);
        QFETCH(QByteArray, content);
        QFETCH(bool, normalExit);
        QFETCH(int, exitCode);
        QFETCH(QString, reason);
        const QString path = m_home->filePath(QStringLiteral("produced"));
        // The sentinel row writes nothing, so nothing exists at the path when it is observed.
        if (content != "<absent>")
            QVERIFY(writeTestFile(path, content));
        // The last field is the cancelled flag, as in retryRule, and it is never set for these
        // rows.
        const RunEnd run{true, normalExit, exitCode, false};
        // observeProduced records what is at the path, and judgeProduced turns that and the run's
        // end into a reason that is empty for a good result.
        QCOMPARE(judgeProduced(observeProduced(path), *exportFormat(format), run), reason);
    }

    // The rows expect a document to be retried alone only after a batch of two or more ends in a
    // crash or an error status without being cancelled. A clean run means a missing result is the
    // document's own fault, and a lone document has no batch to leave.
    void retryRule_data()
    {
        QTest::addColumn<bool>("normalExit");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<bool>("cancelled");
        QTest::addColumn<int>("documents");
        QTest::addColumn<bool>("retry");
        QTest::newRow("clean run: the document's own fault") << true << 0 << false << 3 << false;
        QTest::newRow("crash in a batch") << false << 0 << false << 3 << true;
        QTest::newRow("error in a batch") << true << 1 << false << 2 << true;
        QTest::newRow("crash alone") << false << 0 << false << 1 << false;
        QTest::newRow("cancelled batch") << true << 0 << true << 3 << false;
    }
    void retryRule()
    {
        QFETCH(bool, normalExit);
        QFETCH(int, exitCode);
        QFETCH(bool, cancelled);
        QFETCH(int, documents);
        QFETCH(bool, retry);
        QCOMPARE(retryAlone(RunEnd{true, normalExit, exitCode, cancelled}, documents), retry);
    }

    // The program itself, with a fake engine that records what it is given.
    void program_data()
    {
        QTest::addColumn<QStringList>("documents");   // created in the work folder
        QTest::addColumn<QStringList>("existing");    // created in the work folder
        QTest::addColumn<QStringList>("options");     // placed before the documents
        QTest::addColumn<QStringList>("lines");       // "<w>" is the work folder
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<int>("engineRuns");
        QTest::addColumn<QString>("filter");
        QTest::addColumn<QStringList>("results");     // files that must exist afterwards
        // In these rows exit status 0 means every document converted, 1 that at least one failed,
        // and 2 a usage error. Here all three documents go to the engine in a single run.
        QTest::newRow("one batch, all converted")
            << QStringList{"a.docx", "b b.odt", "c.txt"} << QStringList{} << QStringList{"--to", "pdf"}
            << QStringList{"ok <w>/a.pdf", "ok <w>/b b.pdf", "ok <w>/c.pdf"} << 0 << 1 << "pdf"
            << QStringList{"a.pdf", "b b.pdf", "c.pdf"};
        QTest::newRow("default format is pdf, into outdir")
            << QStringList{"a.docx"} << QStringList{} << QStringList{"--outdir", "out"}
            << QStringList{"ok <w>/out/a.pdf"} << 0 << 1 << "pdf" << QStringList{"out/a.pdf"};
        // The fake engine skips the damaged name and still exits cleanly, so no retry follows and
        // the run count stays at one.
        QTest::newRow("damaged in the middle")
            << QStringList{"a.docx", "damaged.docx", "c.odt"} << QStringList{} << QStringList{"--to", "docx", "--outdir", "o"}
            << QStringList{"ok <w>/o/a.docx", "failed <w>/damaged.docx: the engine could not read it (damaged, or not a document it knows)",
                           "ok <w>/o/c.docx"}
            << 1 << 1 << "docx:MS Word 2007 XML" << QStringList{"o/a.docx", "o/c.docx"};
        // The fake engine kills itself at crash.ods after writing a.ods's result; the batch run
        // and two single runs make three.
        QTest::newRow("crash in the middle: the others retried alone")
            << QStringList{"a.ods", "crash.ods", "c.csv"} << QStringList{} << QStringList{"--to", "xlsx", "--outdir", "o"}
            << QStringList{"ok <w>/o/a.xlsx", "failed <w>/crash.ods: the engine stopped unexpectedly", "ok <w>/o/c.xlsx"}
            << 1 << 3 << "xlsx:Calc MS Excel 2007 XML" << QStringList{"o/a.xlsx", "o/c.xlsx"};
        // The existing a.pdf is kept and a.docx never reaches the engine, while b.docx still
        // converts.
        QTest::newRow("existing target kept without replace")
            << QStringList{"a.docx", "b.docx"} << QStringList{"a.pdf"} << QStringList{"--to", "pdf"}
            << QStringList{"failed <w>/a.docx: <w>/a.pdf already exists and was not replaced", "ok <w>/b.pdf"} << 1
            << 1 << "pdf" << QStringList{"b.pdf"};
        QTest::newRow("existing target replaced")
            << QStringList{"a.odp"} << QStringList{"a.pptx"} << QStringList{"--to", "pptx", "--replace"}
            << QStringList{"ok <w>/a.pptx"} << 0 << 1 << "pptx:Impress MS PowerPoint 2007 XML" << QStringList{"a.pptx"};
        QTest::newRow("wrong kind fails alone")
            << QStringList{"a.docx", "b.ods"} << QStringList{} << QStringList{"--to", "ods", "--outdir", "o"}
            << QStringList{"failed <w>/a.docx: a text document cannot be exported as ods, which is for spreadsheets",
                           "ok <w>/o/b.ods"}
            << 1 << 1 << "ods" << QStringList{"o/b.ods"};
        // Documents whose names start with "random" get bytes that are no document (see the loop
        // in program). The program itself refuses each one with a message naming the kind its
        // suffix claims.
        QTest::newRow("damaged documents never reach the engine")
            << QStringList{"random.docx", "b.docx", "random.ods", "random.pdf"} << QStringList{} << QStringList{"--to", "pdf"}
            << QStringList{"failed <w>/random.docx: damaged or not a Word file", "ok <w>/b.pdf",
                           "failed <w>/random.ods: damaged or not an OpenDocument spreadsheet file",
                           "failed <w>/random.pdf: damaged or not a PDF file"}
            << 1 << 1 << "pdf" << QStringList{"b.pdf"};
        // gone.docx is never created, so the only document fails beforehand and no engine starts;
        // the filter column is then unused.
        QTest::newRow("nothing to convert starts no engine")
            << QStringList{} << QStringList{} << QStringList{"--to", "pdf", "gone.docx"}
            << QStringList{"failed <w>/gone.docx: no such document"} << 1 << 0 << "" << QStringList{};
        // rtf is not a known format, so the run gives exit 2, usage text on standard error and
        // nothing on standard output.
        QTest::newRow("usage error") << QStringList{"a.docx"} << QStringList{} << QStringList{"--to", "rtf"}
                                     << QStringList{} << 2 << 0 << "" << QStringList{};
        // After "--", the dash-named document is converted to -p.odt beside itself.
        QTest::newRow("dash-named document after --")
            << QStringList{"-p.docx"} << QStringList{} << QStringList{"--to", "odt", "--"} << QStringList{"ok <w>/-p.odt"}
            << 0 << 1 << "odt" << QStringList{"-p.odt"};
    }
    void program()
    {
        QFETCH(QStringList, documents);
        QFETCH(QStringList, existing);
        QFETCH(QStringList, options);
        QFETCH(QStringList, lines);
        QFETCH(int, exitCode);
        QFETCH(int, engineRuns);
        QFETCH(QString, filter);
        QFETCH(QStringList, results);
        // The fake engine is written under the home, and runs() later reports each start with its
        // arguments.
        const FakeProgram engine(m_home->filePath(QStringLiteral("engine/soffice")), kEngineShell);
        QVERIFY(engine.isValid());
        // The variable is set in this process's environment before the program starts, and
        // runExportProgram's QProcess passes that environment on by default.
        qputenv("TAVRIN_SOFFICE", QFile::encodeName(engine.path()));
        const QString work = m_home->filePath(QStringLiteral("work"));
        QVERIFY(QDir().mkpath(work));
        for (const QString &name : documents) {
            // Names starting with "random" get bytes that are no document package; the rest get a
            // sample of the kind their suffix names, marked with their name.
            const QByteArray content = name.startsWith(QLatin1String("random"))
                                           ? QByteArray("\x13\x88 not a package at all \xff\x01", 26)
                                           : sampleDocument(QFileInfo(name).suffix(), "document " + name.toUtf8());
            QVERIFY(writeTestFile(work + QLatin1Char('/') + name, content));
        }
        // Pre-existing targets hold a known text, so the check further down can tell whether they
        // were overwritten.
        for (const QString &name : existing)
            QVERIFY(writeTestFile(work + QLatin1Char('/') + name, "document " + name.toUtf8()));

        // Options come first, then the documents by relative name. The program runs inside work,
        // so printed paths begin with the work folder that replaces "<w>".
        const ProgramRun run = runExportProgram(options + documents, work);
        QCOMPARE(run.exitCode, exitCode);
        QStringList expected = lines;
        expected.replaceInStrings(QStringLiteral("<w>"), work);
        QStringList printed = run.lines;
        printed.sort();
        // Both lists are sorted, so only which lines appear is checked, not their order.
        expected.sort();
        QCOMPARE(printed, expected);
        if (exitCode == 2)
            QVERIFY2(run.errors.contains(QLatin1String("Usage: TavrinExport")), qPrintable(run.errors));
        // A script reads the lines alone: no progress line when standard error is no terminal.
        QVERIFY2(!run.errors.contains(QLatin1String("Exporting")), qPrintable(run.errors));

        const QList<ProgramRecord> records = engine.runs();
        QCOMPARE(records.size(), engineRuns);
        if (engineRuns > 0) {
            // The first run holds every document that could go, each as an absolute path.
            const QStringList first = records.first().arguments;
            // The value after --convert-to must be the row's filter, for example "docx:MS Word
            // 2007 XML" for docx but plain "pdf" for pdf.
            QCOMPARE(first.at(first.indexOf(QStringLiteral("--convert-to")) + 1), filter);
            QVERIFY(first.at(0).startsWith(QLatin1String("-env:UserInstallation=file://")));
            QVERIFY(!first.at(0).contains(QLatin1String("user-profile"))); // a private profile
            // A document goes to the engine unless it failed before any conversion.
            for (const QString &name : documents) {
                const QString path = work + QLatin1Char('/') + name;
                // A failed line whose reason does not start with "the engine" means the program
                // decided before converting. In "damaged in the middle", damaged.docx fails with
                // "the engine could not read it" and so must be in the first run. In "existing
                // target kept without replace", a.docx must be absent from it.
                const bool decidedBefore = std::any_of(lines.cbegin(), lines.cend(), [&](const QString &line) {
                    return line.startsWith(QStringLiteral("failed <w>/%1: ").arg(name))
                           && !line.contains(QLatin1String(": the engine"));
                });
                // The != acts as an exclusive or: the path is in the first run exactly when the
                // document was not decided beforehand.
                QVERIFY2(first.contains(path) != decidedBefore, qPrintable(first.join(QLatin1Char('|'))));
            }
        }
        for (const QString &name : results) {
            const QByteArray bytes = readTestFile(work + QLatin1Char('/') + name);
            // Each result must start the way the fake engine writes a pdf or a package, so the
            // file at the target came from the engine.
            QVERIFY2(bytes.startsWith("%PDF-") || bytes.startsWith("PK\x03\x04"), qPrintable(name));
        }
        for (const QString &name : existing) {
            if (!options.contains(QStringLiteral("--replace")))
                QCOMPARE(readTestFile(work + QLatin1Char('/') + name), "document " + name.toUtf8());
        }
        // Nothing but the documents and the results is left in the work folder.
        QStringList left;
        // Hidden files and subfolders are included, so a leftover temporary or lock file anywhere
        // under work fails the comparison.
        QDirIterator it(work, QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
        while (it.hasNext())
            left << QDir(work).relativeFilePath(it.next());
        QStringList allowed = documents + existing + results;
        left.sort();
        // Duplicates are dropped because a replaced target, like a.pptx in "existing target
        // replaced", is both an existing file and a result.
        allowed.removeDuplicates();
        allowed.sort();
        QCOMPARE(left, allowed);
    }

    // The result lands only by a rename inside the target's folder: links and read-only files
    // are refused alike on the temporary folder's file system and on another one.
    void placement_data()
    {
        QTest::addColumn<bool>("otherFileSystem");
        QTest::addColumn<QString>("before"); // "none", "file", "link", "read-only"
        QTest::addColumn<bool>("replace");
        QTest::addColumn<QString>("failure");
        const QString link = QStringLiteral("it is a link to another file, and links are never written through");
        const QString readOnly = QStringLiteral("it is read-only, so it was not replaced");
        // Each of the six cases runs once per file system, giving twelve rows. A link is refused
        // with the same reason with or without replace, while an existing file without replace
        // gets a hint to use --replace.
        for (const bool other : {false, true}) {
            const char *where = other ? "other file system" : "same file system";
            QTest::addRow("%s: new target", where) << other << "none" << false << "";
            QTest::addRow("%s: existing kept", where) << other << "file" << false
                                                      << "it exists; use --replace to overwrite it";
            QTest::addRow("%s: existing replaced", where) << other << "file" << true << "";
            QTest::addRow("%s: link refused", where) << other << "link" << true << link;
            QTest::addRow("%s: link kept without replace", where) << other << "link" << false << link;
            QTest::addRow("%s: read-only refused", where) << other << "read-only" << true << readOnly;
        }
    }
    void placement()
    {
        QFETCH(bool, otherFileSystem);
        QFETCH(QString, before);
        QFETCH(bool, replace);
        QFETCH(QString, failure);
        // The temporary folder on the second file system is removed with its contents when this
        // test ends.
        std::unique_ptr<QTemporaryDir> other;
        if (otherFileSystem) {
            const QString second = secondFileSystemFolder();
            // With no second file system found, the row goes to TAVRIN_SKIP_UNLESS_CI.
            if (second.isEmpty())
                TAVRIN_SKIP_UNLESS_CI("no second file system on this machine");
            other = std::make_unique<QTemporaryDir>(second + QStringLiteral("/placement-XXXXXX"));
            QVERIFY(other->isValid());
        }
        const QString folder = other ? other->path() : m_home->filePath(QStringLiteral("out"));
        QVERIFY(QDir().mkpath(folder));
        // The produced file always lies under the home, so in the other-file-system rows the
        // result has to cross file systems to reach the target.
        const QString produced = m_home->filePath(QStringLiteral("engine-out/a.pdf"));
        QVERIFY(writeTestFile(produced, "%PDF-new"));
        const QString target = folder + QStringLiteral("/a.pdf");
        const QString outside = m_home->filePath(QStringLiteral("elsewhere/linked.pdf"));
        QVERIFY(writeTestFile(outside, "outside"));
        if (before == QLatin1String("link")) {
            // The target becomes a symbolic link to a file outside the folder.
            QVERIFY(QFile::link(outside, target));
        } else if (before != QLatin1String("none")) {
            QVERIFY(writeTestFile(target, "old"));
            // The target gets read permission only, for owner, group and others, with no write
            // bit.
            if (before == QLatin1String("read-only"))
                QVERIFY(QFile::setPermissions(target, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
        }

        // placeResult returns an empty string when the result was placed, and the reason
        // otherwise.
        QCOMPARE(placeResult(produced, target, replace), failure);
        if (failure.isEmpty())
            QCOMPARE(readTestFile(target), QByteArray("%PDF-new"));
        else if (before != QLatin1String("link"))
            QCOMPARE(readTestFile(target), QByteArray("old"));
        // For link rows the target is never read, since that would follow the link. Instead the
        // link must still be a link, and the file it points at must keep its content, so nothing
        // was written through it.
        QCOMPARE(QFileInfo(target).isSymLink(), before == QLatin1String("link"));
        QCOMPARE(readTestFile(outside), QByteArray("outside"));
        // Nothing half-placed is left beside the target.
        QCOMPARE(QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
                 QStringList{QStringLiteral("a.pdf")});
    }

    // An output folder that is a link to the document's own folder: the result would be the
    // document itself, so it is refused before any conversion, as with the plain folder.
    void outputFolderLinkedToTheSource_data()
    {
        QTest::addColumn<QString>("outDir");
        QTest::newRow("plain folder") << "";
        QTest::newRow("link to the folder") << "LINK";
        QTest::newRow("link inside a link") << "LINK/../LINK";
    }
    void outputFolderLinkedToTheSource()
    {
        QFETCH(QString, outDir);
        const FakeProgram engine(m_home->filePath(QStringLiteral("engine/soffice")), kEngineShell);
        QVERIFY(engine.isValid());
        qputenv("TAVRIN_SOFFICE", QFile::encodeName(engine.path()));
        const QString work = m_home->filePath(QStringLiteral("work"));
        QVERIFY(writeTestFile(work + QStringLiteral("/doc.pdf"), "%PDF-1.4 the user's document %%EOF"));
        // LINK inside work points back at work itself.
        QVERIFY(QFile::link(work, work + QStringLiteral("/LINK")));
        const QString out = outDir.isEmpty() ? work : work + QLatin1Char('/') + outDir;
        // --replace is given, so the refusal cannot be the ordinary "already exists" one.
        const ProgramRun run = runExportProgram({QStringLiteral("--to"), QStringLiteral("pdf"), QStringLiteral("--replace"),
                                                 QStringLiteral("--outdir"), out, QStringLiteral("doc.pdf")},
                                                work);
        QCOMPARE(run.exitCode, 1);
        // QDir::cleanPath works on the text alone, so for "LINK/../LINK" the expected message
        // names work/LINK, the same as for the plain link.
        QCOMPARE(run.lines, QStringList{QStringLiteral("failed %1/doc.pdf: the result would replace the document itself (%2/doc.pdf)")
                                            .arg(work, QDir::cleanPath(out))});
        QCOMPARE(readTestFile(work + QStringLiteral("/doc.pdf")), QByteArray("%PDF-1.4 the user's document %%EOF"));
        // The document is refused before any conversion: the fake engine never ran and the
        // document is unchanged.
        QCOMPARE(engine.runs().size(), 0);
    }

    // A disk that fills up while the result is written: no part of a file is left at the target,
    // so the next export is not refused by a broken file, and the other documents still land.
    void fullDisk()
    {
        QTemporaryDir mountPoint;
        QVERIFY(mountPoint.isValid());
        // The mount is a 256 KiB tmpfs. mounted is declared after mountPoint, so it is destroyed
        // before the temporary folder is removed.
        const auto mounted = PrivateMount::tmpfs(mountPoint.path(), "256k");
        if (!mounted)
            TAVRIN_SKIP_UNLESS_CI("no small file system can be mounted here (needs root)");
        const FakeProgram engine(m_home->filePath(QStringLiteral("engine/soffice")), kEngineShell);
        QVERIFY(engine.isValid());
        qputenv("TAVRIN_SOFFICE", QFile::encodeName(engine.path()));
        const QString work = m_home->filePath(QStringLiteral("work"));
        // Both documents have the same content; only the name makes the fake engine append a
        // mebibyte of zeros to big's pdf. That pdf cannot fit in 256 KiB, while small's can.
        for (const char *name : {"big.docx", "small.docx"})
            QVERIFY(writeTestFile(work + QLatin1Char('/') + QLatin1String(name), sampleDocument(QStringLiteral("docx"))));
        const QString out = mountPoint.path();
        // No --to is given, so the results are pdf files.
        const ProgramRun run = runExportProgram({QStringLiteral("--outdir"), out, QStringLiteral("big.docx"),
                                                 QStringLiteral("small.docx")},
                                                work);
        QCOMPARE(run.exitCode, 1);
        QCOMPARE(run.lines.size(), 2);
        QVERIFY2(run.lines.contains(QStringLiteral("ok %1/small.pdf").arg(out)), qPrintable(run.lines.join('\n')));
        // filter matches a substring, so exactly one line must report the write failure, with its
        // reason following the opening parenthesis.
        QVERIFY2(run.lines.filter(QStringLiteral("failed %1/big.docx: %2/big.pdf could not be written (").arg(work, out)).size() == 1,
                 qPrintable(run.lines.join('\n')));
        // Only small.pdf is on the small disk, so nothing of big.pdf, whole or partial, remains
        // there.
        QCOMPARE(QDir(out).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
                 QStringList{QStringLiteral("small.pdf")});
    }

    // An engine that hangs on one document: its run is ended at the time limit, that document
    // fails, and the others are converted.
    void hungEngine()
    {
        const FakeProgram engine(m_home->filePath(QStringLiteral("engine/soffice")), kEngineShell);
        QVERIFY(engine.isValid());
        qputenv("TAVRIN_SOFFICE", QFile::encodeName(engine.path()));
        const QString work = m_home->filePath(QStringLiteral("work"));
        for (const char *name : {"a.docx", "hang.docx", "c.docx"})
            QVERIFY(writeTestFile(work + QLatin1Char('/') + QLatin1String(name), sampleDocument(QStringLiteral("docx"))));
        // --timeout 5 gives a run five seconds. hang.docx comes second, after a.docx has been
        // converted in the same run.
        const ProgramRun run = runExportProgram({QStringLiteral("--timeout"), QStringLiteral("5"), QStringLiteral("a.docx"),
                                                 QStringLiteral("hang.docx"), QStringLiteral("c.docx")},
                                                work);
        // The fake engine wrote its process id into work/engine.pid when it reached hang.docx.
        const qint64 enginePid = readTestFile(work + QStringLiteral("/engine.pid")).trimmed().toLongLong();
        QVERIFY(enginePid > 0);
        // kill with signal 0 only probes, and failing with ESRCH means no such process exists.
        const auto engineGone = [enginePid] { return ::kill(pid_t(enginePid), 0) != 0 && errno == ESRCH; };
        // Cleanup happens before any assertion, so a failing comparison below cannot leave a
        // ten-minute sleeper behind. The negative id addresses the process group with that id.
        if (!engineGone()) {
            ::kill(-pid_t(enginePid), SIGKILL); // never left behind by a failing run: its whole group
            ::kill(pid_t(enginePid), SIGKILL);
        }
        QCOMPARE(run.exitCode, 1);
        QStringList printed = run.lines;
        printed.sort();
        QCOMPARE(printed, (QStringList{QStringLiteral("failed %1/hang.docx: the engine did not finish it within 5 seconds and was stopped").arg(work),
                                       QStringLiteral("ok %1/a.pdf").arg(work), QStringLiteral("ok %1/c.pdf").arg(work)}));
        QCOMPARE(engine.runs().size(), 2); // the documents after the hung one, in a run of their own
        QTRY_VERIFY_WITH_TIMEOUT(engineGone(), kEventTimeoutMs);
    }

    // Asked to stop by a signal, the program ends its engine's whole process tree, removes its
    // temporary folder, reports what was not done and exits as shells expect.
    void stopSignals_data()
    {
        // The expected status is 128 plus the signal number: 130 for SIGINT (2), 143 for SIGTERM
        // (15) and 129 for SIGHUP (1).
        QTest::addColumn<int>("signalNumber");
        QTest::addColumn<int>("exitCode");
        QTest::newRow("interrupt (Ctrl+C)") << int(SIGINT) << 130;
        QTest::newRow("termination") << int(SIGTERM) << 143;
        QTest::newRow("hang-up") << int(SIGHUP) << 129;
    }
    void stopSignals()
    {
        QFETCH(int, signalNumber);
        QFETCH(int, exitCode);
        const FakeProgram engine(m_home->filePath(QStringLiteral("engine/soffice")), kEngineShell);
        QVERIFY(engine.isValid());
        const QString work = m_home->filePath(QStringLiteral("work"));
        const QString temp = m_home->filePath(QStringLiteral("tmp"));
        QVERIFY(QDir().mkpath(temp));
        QVERIFY(writeTestFile(work + QStringLiteral("/hang.docx"), sampleDocument(QStringLiteral("docx"))));
        QProcess program;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // Both variables are set only in the child's environment. TMPDIR points the program's
        // temporary files into a folder the test requires to be empty at the end, and no --timeout
        // is given, so only the signal ends the hanging run.
        environment.insert(QStringLiteral("TAVRIN_SOFFICE"), engine.path());
        environment.insert(QStringLiteral("TMPDIR"), temp);
        program.setProcessEnvironment(environment);
        program.setWorkingDirectory(work);
        program.start(QStringLiteral(TAVRIN_EXPORT_PROGRAM), {QStringLiteral("hang.docx")});
        QVERIFY(program.waitForStarted());
        // The engine is at work (and hanging) once it has written its process id.
        QTRY_VERIFY_WITH_TIMEOUT(readTestFile(work + QStringLiteral("/engine.pid")).endsWith('\n'), kEventTimeoutMs);
        const qint64 enginePid = readTestFile(work + QStringLiteral("/engine.pid")).trimmed().toLongLong();
        QVERIFY(enginePid > 0);
        // The signal goes to the program alone, so the engine must be ended by the program.
        QCOMPARE(::kill(pid_t(program.processId()), signalNumber), 0);
        // Results are taken first, the engine is killed if it is still there, and only then come
        // the assertions, so a failure does not leave the hanging engine running.
        const bool ended = program.waitForFinished(kEventTimeoutMs);
        const auto engineGone = [enginePid] { return ::kill(pid_t(enginePid), 0) != 0 && errno == ESRCH; };
        const bool engineEnded = engineGone();
        if (!engineEnded) {
            ::kill(-pid_t(enginePid), SIGKILL); // never left behind by a failing run: its whole group
            ::kill(pid_t(enginePid), SIGKILL);
        }
        QVERIFY(ended);
        // NormalExit shows that the program handled the signal and chose its exit status; dying
        // from the signal would be reported as a CrashExit.
        QCOMPARE(program.exitStatus(), QProcess::NormalExit);
        QCOMPARE(program.exitCode(), exitCode);
        QVERIFY(engineEnded);
        // The program's temporary folder under TMPDIR must be gone.
        QCOMPARE(QDir(temp).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList());
        // The single output line must report the document as cancelled.
        QCOMPARE(QString::fromUtf8(program.readAllStandardOutput()).trimmed(),
                 QStringLiteral("failed %1/hang.docx: cancelled").arg(work));
    }

    // The window is asked to stop as the command is: it closes and exits as shells expect, never
    // killed half-way by the signal itself.
    void windowStopSignals_data() { stopSignals_data(); }
    void windowStopSignals()
    {
        QFETCH(int, signalNumber);
        QFETCH(int, exitCode);
        QProcess program;
        // With no arguments the program opens its window instead of exporting.
        program.start(QStringLiteral(TAVRIN_EXPORT_PROGRAM), {});
        QVERIFY(program.waitForStarted());
        // The program has taken the signal over once the kernel lists it as caught.
        const auto catches = [&program, signalNumber] {
            const QByteArray status = readTestFile(QStringLiteral("/proc/%1/status").arg(program.processId()));
            const int at = status.indexOf("SigCgt:");
            if (at < 0)
                return false;
            // SigCgt is a hex mask in which bit n - 1 is set when signal n has a handler, and 7
            // skips the "SigCgt:" label. For SIGTERM (15), bit 14 is tested.
            const qulonglong caught = status.mid(at + 7, status.indexOf('\n', at) - at - 7).trimmed().toULongLong(nullptr, 16);
            return (caught >> (signalNumber - 1) & 1) != 0;
        };
        // A signal sent before the handler is installed would end the program by its default
        // action, which QProcess reports as a crash.
        QTRY_VERIFY_WITH_TIMEOUT(catches(), kEventTimeoutMs);
        QCOMPARE(::kill(pid_t(program.processId()), signalNumber), 0);
        QVERIFY(program.waitForFinished(kEventTimeoutMs));
        QCOMPARE(program.exitStatus(), QProcess::NormalExit);
        QCOMPARE(program.exitCode(), exitCode);
    }

    // On a terminal a progress line is rewritten in place and cleared before each result line.
    void progressOnATerminal()
    {
        // script runs a command under a pseudo-terminal, so the program's standard error is a
        // terminal.
        const QString script = QStandardPaths::findExecutable(QStringLiteral("script"));
        if (script.isEmpty())
            TAVRIN_SKIP_UNLESS_CI("no script(1) to give the program a terminal");
        const FakeProgram engine(m_home->filePath(QStringLiteral("engine/soffice")), kEngineShell);
        QVERIFY(engine.isValid());
        qputenv("TAVRIN_SOFFICE", QFile::encodeName(engine.path()));
        const QString work = m_home->filePath(QStringLiteral("work"));
        for (const char *name : {"a.docx", "b.odt"})
            QVERIFY(writeTestFile(work + QLatin1Char('/') + QLatin1String(name),
                                  sampleDocument(QFileInfo(QLatin1String(name)).suffix())));
        QProcess terminal;
        terminal.setWorkingDirectory(work);
        // -q drops script's own messages, -e passes on the command's exit status, -c gives the
        // command, and the typescript goes to /dev/null. Everything the program shows arrives on
        // script's standard output.
        terminal.start(script, {QStringLiteral("-qec"),
                                QStringLiteral(TAVRIN_EXPORT_PROGRAM) + QStringLiteral(" --to pdf a.docx b.odt"),
                                QStringLiteral("/dev/null")});
        QVERIFY(terminal.waitForFinished(kEventTimeoutMs));
        QCOMPARE(terminal.exitCode(), 0);
        const QString shown = QString::fromUtf8(terminal.readAllStandardOutput());
        // "\r\x1b[K" returns to the start of the line and erases to its end, which is how the
        // progress line is rewritten; after both documents it reads "2 of 2 done".
        QVERIFY2(shown.contains(QLatin1String("\r\x1b[KExporting: 2 of 2 done")), qPrintable(shown));
        // The result line starts with the same erase, so no progress text is left in front of it.
        QVERIFY2(shown.contains(QStringLiteral("\r\x1b[Kok %1/a.pdf").arg(work)), qPrintable(shown));
        QVERIFY2(shown.contains(QStringLiteral("ok %1/b.pdf").arg(work)), qPrintable(shown));
    }
};

// The test process itself shows no widgets, so a GUI-less application object is enough; the window
// in windowStopSignals belongs to the child process.
QTEST_GUILESS_MAIN(TestExportCommand)
#include "tst_export_command.moc"
