/*
 * Tests PDF export from the name helpers up to whole exports. The units covered are the conversion
 * command, the verdicts judgeConversion gives on a ConversionRun, and the header and trailer
 * checks of observeProducedFile. Whole exports run through DocWindow and PdfExportJob against a
 * fake engine written in shell. init gives each case a fresh TempHome and BoxRecorder; cleanup
 * cancels pending dialog answers and requires that no modal widget is left. In a window export the
 * engine's first run opens the document and its second is the conversion, whose arguments, private
 * folder and profile the tests then check.
 */
#include "doc_window.h"
#include "pdf_export.h"
#include "pdf_export_job.h"
#include "recent_store.h"

#include "ci_skip.h"
#include "fake_program.h"
#include "modal_driver.h"
#include "second_file_system.h"
#include "temp_home.h"
#include "unwritable_folder.h"
#include "window_driver.h"
#include "x11_processes.h"
#include "sample_documents.h"

#include <QGuiApplication>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>
#include <QStatusBar>
#include <QStorageInfo>
#include <QToolBar>
#include <QUrl>
#include <QtTest>

#include <set>

#include <unistd.h>

// These types are registered so data rows and QSignalSpy arguments can carry them.
Q_DECLARE_METATYPE(Tavrin::ConversionRun)
Q_DECLARE_METATYPE(Tavrin::ExportOutcome)

using namespace Tavrin;
using namespace tavrin::test;

namespace {

// What the fake engine does when asked to convert: it finds the output folder after "--outdir"
// and takes the last argument as the source.
QString engineShell(const QString &behaviour)
{
    // The loop leaves out set to the argument after --outdir and prev set to the last argument;
    // without --outdir the script exits 0, so the run that opens the document writes nothing. The
    // PDF name swaps the last suffix, so /x/a.b.docx gives $out/a.b.pdf.
    const QString convertOnly = QStringLiteral(
        "out=; prev=; for a in \"$@\"; do [ \"$prev\" = --outdir ] && out=$a; prev=$a; done\n"
        "[ -n \"$out\" ] || exit 0\n"
        "src=$prev; b=$(basename \"$src\"); pdf=\"$out/${b%.*}.pdf\"\n");
    // Writes a PDF header, a line naming the source, 100 zero digits and an end marker; the
    // doubled percent signs are printf's escapes for literal ones.
    const QString write = QStringLiteral("printf '%%PDF-1.4\\nPDF of %s\\n%0100d\\n%%%%EOF\\n' \"$src\" 0 > \"$pdf\"\n");
    if (behaviour == QLatin1String("writes"))
        return convertOnly + write;
    if (behaviour == QLatin1String("writes, exit 1"))
        return convertOnly + write + QStringLiteral("exit 1\n");
    // The truncated output has the header and 2000 zero digits but no end marker.
    if (behaviour == QLatin1String("writes truncated"))
        return convertOnly + QStringLiteral("printf '%%PDF-1.4\\nPDF of %s\\n%02000d' \"$src\" 0 > \"$pdf\"\n");
    // This output has the end marker but no PDF header.
    if (behaviour == QLatin1String("writes a non-PDF"))
        return convertOnly + QStringLiteral("printf '<html>%0100d</html>\\n%%%%EOF\\n' 0 > \"$pdf\"\n");
    // Writes only under another name, so the expected output never appears.
    if (behaviour == QLatin1String("writes elsewhere"))
        return convertOnly + QStringLiteral("printf 'PDF' > \"$out/other.pdf\"\n");
    if (behaviour == QLatin1String("writes empty"))
        return convertOnly + QStringLiteral(": > \"$pdf\"\n");
    // Loops forever and keeps a looping background subshell too, so only a cancel ends the run,
    // and a child must end along with it.
    if (behaviour == QLatin1String("hangs"))
        return convertOnly + QStringLiteral("( while :; do sleep 0.1; done ) &\nwhile :; do sleep 0.1; done\n");
    // Writes a good PDF, then kills itself, so the run ends abnormally.
    if (behaviour == QLatin1String("crashes"))
        return convertOnly + write + QStringLiteral("kill -KILL $$\n");
    // Any other behaviour, "nothing" included, exits at once without writing.
    return QStringLiteral("exit 0\n"); // writes nothing
}

// Finds the export's cancel button by its accessible name, or null if the window has none.
QPushButton *cancelButton(QWidget *window)
{
    for (auto *button : window->findChildren<QPushButton *>()) {
        if (button->accessibleName() == QLatin1String("Cancel PDF export"))
            return button;
    }
    return nullptr;
}

QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    // A file that cannot be opened reads as "<absent>", so an expected absence compares as plain
    // bytes.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<absent>");
}

// Creates the parent folders and replaces any existing content.
void writeBytes(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

// A folder on another file system than the temporary folder, when this machine has one.
QString otherFileSystemFolder()
{
    return secondFileSystemFolder();
}

} // namespace

class TestPdfExport : public QObject
{
    Q_OBJECT

private:
    // Made in init and dropped in cleanup, so every case starts with an empty home.
    std::unique_ptr<TempHome> m_home;
    std::unique_ptr<BoxRecorder> m_boxes;

private slots:
    void init()
    {
        m_home = std::make_unique<TempHome>();
        QCoreApplication::setOrganizationName(QStringLiteral("Corvane Systems"));
        QCoreApplication::setApplicationName(QStringLiteral("Tavrin Write"));
        m_boxes = std::make_unique<BoxRecorder>();
    }
    void cleanup()
    {
        // Dialog answers left over from a failed case are cancelled, so they cannot answer a
        // dialog of the next case.
        cancelModalHandlers();
        QVERIFY(!QApplication::activeModalWidget());
        m_boxes.reset();
        m_home.reset();
    }

    // suggestedPdfPath swaps only the last suffix and keeps the folder, or appends ".pdf" when
    // there is no suffix; producedPdfName is the same name without the folder, and a dot in a
    // folder name such as v1.2 does not count.
    void names_data()
    {
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("suggested");
        QTest::addColumn<QString>("produced");
        QTest::newRow("plain") << "/d/report.docx" << "/d/report.pdf" << "report.pdf";
        QTest::newRow("two dots") << "/d/annual.report.docx" << "/d/annual.report.pdf" << "annual.report.pdf";
        QTest::newRow("three dots") << "/d/Q3.final.v2.docx" << "/d/Q3.final.v2.pdf" << "Q3.final.v2.pdf";
        QTest::newRow("no suffix") << "/d/notes" << "/d/notes.pdf" << "notes.pdf";
        QTest::newRow("dotted folder") << "/d/v1.2/report.docx" << "/d/v1.2/report.pdf" << "report.pdf";
    }
    void names()
    {
        QFETCH(QString, source);
        QFETCH(QString, suggested);
        QFETCH(QString, produced);
        QCOMPARE(suggestedPdfPath(source), suggested);
        QCOMPARE(producedPdfName(source), produced);
    }

    void command_data()
    {
        QTest::addColumn<bool>("suite");
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("profile");
        QTest::addColumn<QString>("handedSource");
        const QString here = QDir::currentPath();
        QTest::newRow("cold") << false << "/d/a b.docx" << "file:///priv%20x/profile" << "/d/a b.docx";
        QTest::newRow("cold, relative source") << false << "sub/a.docx" << "file:///priv%20x/profile"
                                               << here + "/sub/a.docx";
        QTest::newRow("cold, source named like a switch")
            << false << "-p.docx" << "file:///priv%20x/profile" << here + "/-p.docx";
        QTest::newRow("running suite engine") << true << "/d/a.docx" << "file:///home/u/suite%20profile"
                                              << "/d/a.docx";
        QTest::newRow("running suite engine, switch-like source")
            << true << "--headless" << "file:///home/u/suite%20profile" << here + "/--headless";
    }
    void command()
    {
        QFETCH(bool, suite);
        QFETCH(QString, source);
        QFETCH(QString, profile);
        QFETCH(QString, handedSource);
        // A suite route runs on the suite's own profile; the default route is cold and runs on a
        // profile inside the private folder.
        const ExportRoute route = suite ? ExportRoute{ExportRoute::Kind::SuiteEngine, "/home/u/suite profile", 7, {}}
                                        : ExportRoute{};
        const EngineCommand command = pdfConversionCommand("/usr/bin/soffice", route, "/priv x", "/priv x/out", source);
        QCOMPARE(command.program, QStringLiteral("/usr/bin/soffice"));
        // Headless only on the export's own profile: never on the suite's.
        QStringList expected{"-env:UserInstallation=" + profile};
        if (!suite)
            expected << "--headless";
        // Output goes to the given private folder, "/priv x/out", and the source always comes
        // last.
        expected << QStringList{"--norestore", "--nologo", "--convert-to", "pdf", "--outdir", "/priv x/out", handedSource};
        QCOMPARE(command.arguments, expected);
    }

    void defaultRouteIsCold() { QVERIFY(ExportRoute{}.kind == ExportRoute::Kind::Cold); }

    void judge_data()
    {
        QTest::addColumn<ConversionRun>("run");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<bool>("cancelled");
        QTest::addColumn<QString>("message");
        // Builds a started run from its exit kind, exit code, produced size, and whether the
        // header and trailer were seen.
        const auto run = [](bool normalExit, int exitCode, qint64 bytes, bool head, bool tail) {
            ConversionRun r;
            r.started = true;
            r.normalExit = normalExit;
            r.exitCode = exitCode;
            r.producedBytes = bytes;
            r.pdfHeader = head;
            r.pdfTrailer = tail;
            return r;
        };
        const QString noPdf = "PDF export failed: the engine produced no PDF from /d/a.docx.";
        const QString incomplete = "PDF export failed: the engine produced an incomplete PDF from /d/a.docx.";
        QTest::newRow("exit 0, good PDF") << run(true, 0, 1200, true, true) << true << false
                                          << "Exported PDF: /o/a.pdf";
        // A good PDF with exit code 1 still fails, reporting the code.
        QTest::newRow("exit 1, good PDF") << run(true, 1, 1200, true, true) << false << false
                                          << "PDF export failed: the engine reported an error (exit status 1).";
        QTest::newRow("exit 0, truncated") << run(true, 0, 1200, true, false) << false << false << incomplete;
        QTest::newRow("exit 0, not a PDF") << run(true, 0, 1200, false, true) << false << false
                                           << "PDF export failed: what the engine produced from /d/a.docx is not a PDF.";
        // One byte below kMinimumPdfBytes fails as incomplete, while exactly kMinimumPdfBytes
        // passes.
        QTest::newRow("exit 0, below the floor") << run(true, 0, kMinimumPdfBytes - 1, true, true) << false << false
                                                 << incomplete;
        QTest::newRow("exit 0, at the floor") << run(true, 0, kMinimumPdfBytes, true, true) << true << false
                                              << "Exported PDF: /o/a.pdf";
        // An empty file has no header, so it is reported as not a PDF rather than as incomplete.
        QTest::newRow("exit 0, empty") << run(true, 0, 0, false, false) << false << false
                                       << "PDF export failed: what the engine produced from /d/a.docx is not a PDF.";
        // A producedBytes of -1 means no file was found.
        QTest::newRow("exit 0, no file") << run(true, 0, -1, false, false) << false << false << noPdf;
        QTest::newRow("killed, good PDF") << run(false, 0, 1200, true, true) << false << false
                                          << "PDF export failed: the engine stopped unexpectedly.";
        // A cancel outranks a good PDF: it is reported as cancelled, not as exported.
        ConversionRun cancelled = run(true, 0, 1200, true, true);
        cancelled.cancelled = true;
        QTest::newRow("cancelled, good PDF") << cancelled << false << true
                                             << "PDF export cancelled; /o/a.pdf was not changed.";
        QTest::newRow("not started") << ConversionRun{} << false << false
                                     << "PDF export failed: the engine could not be started.";
    }
    void judge()
    {
        QFETCH(ConversionRun, run);
        QFETCH(bool, ok);
        QFETCH(bool, cancelled);
        QFETCH(QString, message);
        const ExportOutcome outcome = judgeConversion(run, QStringLiteral("/d/a.docx"), QStringLiteral("/o/a.pdf"));
        QCOMPARE(outcome.ok, ok);
        QCOMPARE(outcome.cancelled, cancelled);
        QCOMPARE(outcome.message, message);
    }

    // The trailer must lie within the last kPdfTailBytes bytes: "%%EOF" followed by kPdfTailBytes
    // - 5 spaces starts exactly at that edge, while kPdfTailBytes spaces push it out.
    void observeFile_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<bool>("head");
        QTest::addColumn<bool>("tail");
        QTest::newRow("complete") << QByteArray("%PDF-1.7\n" + QByteArray(5000, 'x') + "\n%%EOF\n") << true << true;
        QTest::newRow("marker just inside the tail")
            << QByteArray("%PDF-1.7\n" + QByteArray(5000, 'x') + "%%EOF" + QByteArray(kPdfTailBytes - 5, ' '))
            << true << true;
        QTest::newRow("marker too far from the end")
            << QByteArray("%PDF-1.7\n" + QByteArray(5000, 'x') + "%%EOF" + QByteArray(kPdfTailBytes, ' ')) << true
            << false;
        QTest::newRow("truncated") << QByteArray("%PDF-1.7\n" + QByteArray(5000, 'x')) << true << false;
        // The header is judged only at the start, so this ZIP-like start fails even though "%%EOF"
        // follows.
        QTest::newRow("not a PDF") << QByteArray("PK\x03\x04 %%EOF") << false << true;
    }
    void observeFile()
    {
        QFETCH(QByteArray, content);
        QFETCH(bool, head);
        QFETCH(bool, tail);
        const QString path = m_home->filePath(QStringLiteral("seen.pdf"));
        writeBytes(path, content);
        ConversionRun run;
        // The same run is reused, so the absent file must reset the size to -1 and both flags to
        // false rather than keep the earlier values.
        observeProducedFile(path, run);
        QCOMPARE(run.producedBytes, qint64(content.size()));
        QCOMPARE(run.pdfHeader, head);
        QCOMPARE(run.pdfTrailer, tail);
        observeProducedFile(m_home->filePath(QStringLiteral("absent.pdf")), run);
        QCOMPARE(run.producedBytes, qint64(-1));
        QVERIFY(!run.pdfHeader && !run.pdfTrailer);
    }

    // Each row gives a source name, the engine's behaviour, a target, files written before the
    // export, the expected start of the error (empty for success), and the name the target dialog
    // should suggest.
    void exportFaults_data()
    {
        QTest::addColumn<QString>("sourceName");
        QTest::addColumn<QString>("behaviour");
        QTest::addColumn<QString>("target");       // relative to the home, "<other-fs>/..." elsewhere
        QTest::addColumn<QStringList>("prepared"); // "relative path=content", present before the export
        QTest::addColumn<QString>("error");        // empty: success expected
        QTest::addColumn<QString>("suggested");

        const QString noPdf = QStringLiteral("PDF export failed: the engine produced no PDF from <source>.");
        const QString incomplete = QStringLiteral("PDF export failed: the engine produced an incomplete PDF from <source>.");
        QTest::newRow("converted and moved") << "report.docx" << "writes" << "out/report.pdf" << QStringList() << ""
                                             << "report.pdf";
        QTest::newRow("unrelated file of the engine's name stays")
            << "report.v2.docx" << "writes" << "out/final.pdf" << QStringList{"out/report.v2.pdf=unrelated"} << ""
            << "report.v2.pdf";
        // A report.pdf already in the target folder is not taken for the engine's output, since
        // the engine writes into a private folder of its own.
        QTest::newRow("stale produced file is not reported")
            << "report.docx" << "nothing" << "out/new.pdf" << QStringList{"out/report.pdf=stale"} << noPdf
            << "report.pdf";
        QTest::newRow("engine writes nothing") << "report.docx" << "nothing" << "out/report.pdf" << QStringList()
                                               << noPdf << "report.pdf";
        QTest::newRow("engine writes another name") << "report.docx" << "writes elsewhere" << "out/report.pdf"
                                                    << QStringList() << noPdf << "report.pdf";
        // Each "=keep" file must hold its old content after the failed export.
        QTest::newRow("exit 1 with a good PDF") << "report.docx" << "writes, exit 1" << "out/report.pdf"
                                                << QStringList{"out/report.pdf=keep"}
                                                << "PDF export failed: the engine reported an error (exit status 1)."
                                                << "report.pdf";
        QTest::newRow("exit 0 with a truncated PDF") << "report.docx" << "writes truncated" << "out/report.pdf"
                                                     << QStringList{"out/report.pdf=keep"} << incomplete << "report.pdf";
        QTest::newRow("exit 0 with a non-PDF")
            << "report.docx" << "writes a non-PDF" << "out/report.pdf" << QStringList{"out/report.pdf=keep"}
            << "PDF export failed: what the engine produced from <source> is not a PDF." << "report.pdf";
        QTest::newRow("engine writes an empty file")
            << "report.docx" << "writes empty" << "out/report.pdf" << QStringList{"out/report.pdf=keep"}
            << "PDF export failed: what the engine produced from <source> is not a PDF." << "report.pdf";
        QTest::newRow("cancelled while the engine works")
            << "hang.docx" << "hangs" << "out/hang.pdf" << QStringList{"out/hang.pdf=keep"}
            << "PDF export cancelled; <target> was not changed." << "hang.pdf";
        QTest::newRow("engine killed") << "report.docx" << "crashes" << "out/report.pdf"
                                       << QStringList{"out/report.pdf=keep"}
                                       << "PDF export failed: the engine stopped unexpectedly." << "report.pdf";
        QTest::newRow("existing target replaced") << "report.docx" << "writes" << "out/report.pdf"
                                                  << QStringList{"out/report.pdf=old export"} << "" << "report.pdf";
        QTest::newRow("existing target of another name replaced")
            << "report.docx" << "writes" << "out/other.pdf" << QStringList{"out/other.pdf=old", "out/report.pdf=mine"}
            << "" << "report.pdf";
        // This message ends with a reason in brackets, so only its start is compared.
        QTest::newRow("unwritable target folder")
            << "report.docx" << "writes" << "locked/report.pdf" << QStringList{"locked/report.pdf=old"}
            << "PDF export failed: <target> could not be written (" << "report.pdf";
        QTest::newRow("two dots in the source name") << "annual.report.final.docx" << "writes" << "out/annual.pdf"
                                                     << QStringList() << "" << "annual.report.final.pdf";
        QTest::newRow("hostile characters in the source name")
            << "we'ird $(touch pwned) ;& `x` \\.v1.docx" << "writes" << "out/hostile.pdf" << QStringList() << ""
            << "we'ird $(touch pwned) ;& `x` \\.v1.pdf";
        QTest::newRow("source named like a switch") << "-p.docx" << "writes" << "out/switch.pdf" << QStringList()
                                                    << "" << "-p.pdf";
        QTest::newRow("non-ASCII names") << "Résumé Ωmega 東京.docx" << "writes" << "out/Ausfuhr Übersicht.pdf"
                                         << QStringList() << "" << "Résumé Ωmega 東京.pdf";
        // Outside CI this row is skipped when there is no second file system; the finished PDF has
        // to cross devices.
        QTest::newRow("target on another file system") << "report.docx" << "writes" << "<other-fs>/report.pdf"
                                                       << QStringList{"<other-fs>/report.pdf=old"} << "" << "report.pdf";
    }
    void exportFaults()
    {
        QFETCH(QString, sourceName);
        QFETCH(QString, behaviour);
        QFETCH(QString, target);
        QFETCH(QStringList, prepared);
        QFETCH(QString, error);
        QFETCH(QString, suggested);

        std::unique_ptr<QTemporaryDir> otherFs;
        // Maps a row path to a real one: "<other-fs>/" paths, whose prefix is 11 characters long,
        // go into one temporary folder on the second file system, and all others into the home;
        // the result is empty when there is no second file system.
        const auto place = [&](const QString &relative) -> QString {
            if (!relative.startsWith(QLatin1String("<other-fs>/")))
                return m_home->filePath(relative);
            if (!otherFs) {
                const QString folder = otherFileSystemFolder();
                if (folder.isEmpty())
                    return {};
                otherFs = std::make_unique<QTemporaryDir>(folder + QStringLiteral("/tavrin-export-XXXXXX"));
            }
            return otherFs->filePath(relative.mid(11));
        };
        const QString targetPath = place(target);
        if (targetPath.isEmpty())
            TAVRIN_SKIP_UNLESS_CI("no second file system here");
        QDir().mkpath(QFileInfo(targetPath).absolutePath());
        // Keeps each prepared file's bytes, so they can be checked afterwards.
        QMap<QString, QByteArray> before;
        for (const QString &item : prepared) {
            const QString path = place(item.section(QLatin1Char('='), 0, 0));
            writeBytes(path, item.section(QLatin1Char('='), 1).toUtf8());
            before.insert(path, fileBytes(path));
        }
        std::unique_ptr<UnwritableFolder> locked;
        // The folder is locked only after the prepared files are written, so the old target
        // already sits inside it.
        if (target.startsWith(QLatin1String("locked/"))) {
            locked = std::make_unique<UnwritableFolder>(QFileInfo(targetPath).absolutePath());
            if (!locked->isEffective())
                TAVRIN_SKIP_UNLESS_CI("this machine cannot make a folder unwritable for the test user");
        }

        const QString source = m_home->filePath(QStringLiteral("docs/") + sourceName);
        writeBytes(source, sampleDocument(QFileInfo(source).suffix()));
        // The window opens the document at once, which is the engine's first run; the boxes are
        // cleared after that, so only the export's boxes count.
        const FakeProgram engine(m_home->filePath(QStringLiteral("engine/soffice")), engineShell(behaviour));
        DocWindow window(Write, source, EngineSources{engine.path(), {}, {}});
        QCOMPARE(engine.waitForRuns(1).size(), 1);
        m_boxes->clear();

        // The answer is set up before the trigger, because the trigger shows the dialog.
        const auto dialog = answerFileDialog(targetPath);
        actionTexted(menuTitled(&window, "&File")->actions(), "Export as P&DF")->trigger();

        // The current document is the source: the only dialog asks for the target, in its folder.
        QVERIFY(dialog->seen);
        QCOMPARE(dialog->title, QStringLiteral("Export PDF"));
        QCOMPARE(dialog->selectedName, suggested);
        QCOMPARE(dialog->directory, QFileInfo(source).absolutePath());
        QCOMPARE(dialog->nameFilters, QStringList{"PDF (*.pdf)"});

        const auto runs = engine.waitForRuns(2);
        QCOMPARE(runs.size(), 2);
        // Only the hanging engine is still working at this point, and it is cancelled through the
        // visible button.
        if (behaviour == QLatin1String("hangs")) {
            QVERIFY(window.isExporting());
            QPushButton *cancel = cancelButton(&window);
            QVERIFY(cancel && !cancel->isHidden());
            QTest::mouseClick(cancel, Qt::LeftButton);
        }
        // Waits up to 20 seconds for the export to end; the cancel button must be hidden again
        // afterwards.
        QTRY_VERIFY_WITH_TIMEOUT(!window.isExporting(), 20000);
        QVERIFY(cancelButton(&window)->isHidden());

        // Nine arguments: the profile, six fixed switches, the output folder at index 7 and the
        // source at index 8.
        const QStringList arguments = runs.at(1).arguments;
        QCOMPARE(arguments.size(), 9);
        QVERIFY(arguments.at(0).startsWith(QLatin1String("-env:UserInstallation=file://")));
        QCOMPARE(arguments.mid(1, 6), QStringList({"--headless", "--norestore", "--nologo", "--convert-to", "pdf",
                                                   "--outdir"}));
        QCOMPARE(arguments.at(8), source);
        const QString outDir = arguments.at(7);
        // Index 22 skips "-env:UserInstallation=", leaving the profile's file URL.
        const QString profile = QUrl(arguments.at(0).mid(22)).toLocalFile();
        QVERIFY(QFileInfo(outDir).isAbsolute());
        // The profile and output folder share one private parent that is not the target's folder;
        // both are removed once the export ends, and no process still has the source among its
        // arguments.
        QCOMPARE(QFileInfo(profile).absolutePath(), QFileInfo(outDir).absolutePath());
        QVERIFY(outDir != QFileInfo(targetPath).absolutePath());
        QVERIFY2(!QFileInfo::exists(outDir), "the private folder is removed");
        QVERIFY(!QFileInfo::exists(profile));
        QVERIFY(processesWithArgument(source).isEmpty());

        QList<BoxRecorder::Box> errors;
        for (const BoxRecorder::Box &box : m_boxes->boxes()) {
            if (box.title == QLatin1String("Engine error"))
                errors << box;
        }
        const QString status = window.statusBar()->currentMessage();
        // On success, the target holds the fake PDF naming the source, and every other prepared
        // file is untouched.
        if (error.isEmpty()) {
            QCOMPARE(status, "Exported PDF: " + targetPath);
            QVERIFY(errors.isEmpty());
            QVERIFY(fileBytes(targetPath).startsWith("%PDF-1.4\nPDF of " + source.toUtf8() + "\n"));
            for (auto it = before.cbegin(); it != before.cend(); ++it) {
                if (it.key() != targetPath)
                    QCOMPARE(fileBytes(it.key()), it.value());
            }
        } else {
            QString expected = error;
            // Errors are compared by their start once the real paths are put in, and the error box
            // text must equal the status exactly.
            expected.replace(QLatin1String("<source>"), source).replace(QLatin1String("<target>"), targetPath);
            QVERIFY2(status.startsWith(expected), qPrintable(status));
            QVERIFY(!status.contains(QLatin1String("Exported PDF")));
            // A cancel is the user's own doing: reported, but not as an error.
            QCOMPARE(errors.size(), behaviour == QLatin1String("hangs") ? 0 : 1);
            if (!errors.isEmpty())
                QCOMPARE(errors.first().text, status);
            // The target keeps its old bytes, or stays absent if it had none.
            QCOMPARE(fileBytes(targetPath), before.value(targetPath, "<absent>"));
            for (auto it = before.cbegin(); it != before.cend(); ++it)
                QCOMPARE(fileBytes(it.key()), it.value());
        }
        // The pwned file from the shell-syntax row must exist neither beside the document nor in
        // the current folder.
        QVERIFY(!QFile::exists(m_home->filePath(QStringLiteral("docs/pwned"))));
        QVERIFY(!QFile::exists(QDir::current().filePath(QStringLiteral("pwned"))));
        // Exporting changes neither the current document nor the recent list.
        QCOMPARE(window.currentFile(), source);
        // The recent list holds only the document the window opened.
        QCOMPARE(RecentStore::load(), QStringList{source});
    }

    // The engine path names a file that is not a program, so the window's own open fails first and
    // the boxes are cleared before the export; the export must then fail to start, with one Engine
    // error box and no PDF.
    void engineThatDoesNotStart()
    {
        const QString notAProgram = m_home->filePath(QStringLiteral("engine/soffice"));
        writeBytes(notAProgram, "not a program");
        const QString source = m_home->filePath(QStringLiteral("docs/a.docx"));
        writeBytes(source, sampleDocument(QFileInfo(source).suffix()));
        DocWindow window(Write, source, EngineSources{notAProgram, {}, {}});
        m_boxes->clear();
        answerFileDialog(m_home->filePath(QStringLiteral("a.pdf")));
        actionTexted(menuTitled(&window, "&File")->actions(), "Export as P&DF")->trigger();
        QTRY_VERIFY_WITH_TIMEOUT(!window.isExporting(), 10000);
        QCOMPARE(window.statusBar()->currentMessage(), QStringLiteral("PDF export failed: the engine could not be started."));
        QCOMPARE(m_boxes->boxes().size(), 1);
        QCOMPARE(m_boxes->boxes().first().title, QStringLiteral("Engine error"));
        QVERIFY(!QFile::exists(m_home->filePath(QStringLiteral("a.pdf"))));
    }

    // With no current document, toolbar action 4 asks for a source first; its callback prepares
    // the target answer, so the two dialogs are answered in order and the target is suggested in
    // the source's folder.
    void sourceFromItsOwnDialog()
    {
        const FakeProgram engine(m_home->filePath(QStringLiteral("engine/soffice")), engineShell("writes"));
        DocWindow window(Write, QString(), EngineSources{engine.path(), {}, {}});
        const QString source = m_home->filePath(QStringLiteral("docs/chosen.docx"));
        writeBytes(source, sampleDocument(QFileInfo(source).suffix()));
        const QString target = m_home->filePath(QStringLiteral("chosen.pdf"));
        std::shared_ptr<SeenDialog> targetDialog;
        const auto sourceDialog = answerFileDialog(source, [&targetDialog, target] { targetDialog = answerFileDialog(target); });
        window.findChild<QToolBar *>()->actions().at(4)->trigger();
        QVERIFY(sourceDialog->seen);
        QCOMPARE(sourceDialog->title, QStringLiteral("Choose a document to export to PDF"));
        QVERIFY(sourceDialog->nameFilters.isEmpty() || sourceDialog->nameFilters == QStringList{"All Files (*)"});
        QVERIFY(targetDialog && targetDialog->seen);
        QCOMPARE(targetDialog->title, QStringLiteral("Export PDF"));
        QCOMPARE(targetDialog->selectedName, QStringLiteral("chosen.pdf"));
        QCOMPARE(targetDialog->directory, QFileInfo(source).absolutePath());
        QTRY_VERIFY_WITH_TIMEOUT(!window.isExporting(), 20000);
        QCOMPARE(window.statusBar()->currentMessage(), "Exported PDF: " + target);
        QVERIFY(fileBytes(target).startsWith("%PDF-1.4\nPDF of " + source.toUtf8() + "\n"));
        // Exporting a chosen file opens nothing, so there is no current file and nothing recent.
        QCOMPARE(window.currentFile(), QString());
        QVERIFY(RecentStore::load().isEmpty());
    }

    void cancelledDialogsDoNothing_data()
    {
        QTest::addColumn<bool>("withDocument");
        QTest::newRow("source dialog cancelled") << false;
        QTest::newRow("target dialog cancelled") << true;
    }
    void cancelledDialogsDoNothing()
    {
        // An empty answer cancels the dialog: the source dialog when there is no document, the
        // target dialog when there is one.
        QFETCH(bool, withDocument);
        const FakeProgram engine(m_home->filePath(QStringLiteral("engine/soffice")), engineShell("writes"));
        const QString source = withDocument ? m_home->filePath(QStringLiteral("docs/a.docx")) : QString();
        if (withDocument)
            writeBytes(source, sampleDocument(QFileInfo(source).suffix()));
        DocWindow window(Write, source, EngineSources{engine.path(), {}, {}});
        window.setStatus(QStringLiteral("unchanged"));
        const auto dialog = answerFileDialog(QString());
        actionTexted(menuTitled(&window, "&File")->actions(), "Export as P&DF")->trigger();
        QVERIFY(dialog->seen);
        // An export starts its engine before the trigger returns: none was started.
        QVERIFY(!window.isExporting());
        QCOMPARE(window.statusBar()->currentMessage(), QStringLiteral("unchanged"));
        QVERIFY(m_boxes->boxes().isEmpty());
    }

    // The save dialog asks before it replaces an existing file; the export follows the answer.
    void replaceQuestion_data()
    {
        QTest::addColumn<bool>("replace");
        QTest::newRow("No keeps the old file") << false;
        QTest::newRow("Yes replaces it") << true;
    }
    void replaceQuestion()
    {
        QFETCH(bool, replace);
        const FakeProgram engine(m_home->filePath(QStringLiteral("engine/soffice")), engineShell("writes"));
        const QString source = m_home->filePath(QStringLiteral("docs/q.docx"));
        writeBytes(source, sampleDocument(QFileInfo(source).suffix()));
        const QString target = m_home->filePath(QStringLiteral("docs/q.pdf"));
        // The 45 bytes include a zero byte, so the length is given rather than taken from the
        // string.
        const QByteArray old("%PDF-1.4 the old export\n\x00\xff binary tail\n%%EOF\n", 45);
        writeBytes(target, old);
        DocWindow window(Write, source, EngineSources{engine.path(), {}, {}});
        QCOMPARE(engine.waitForRuns(1).size(), 1);
        window.setStatus(QStringLiteral("unchanged"));
        m_boxes->clear();
        // Questions are answered No exactly when replace is false.
        m_boxes->answerQuestionsWithNo(!replace);

        const auto dialog = answerFileDialog(target);
        actionTexted(menuTitled(&window, "&File")->actions(), "Export as P&DF")->trigger();
        QVERIFY(dialog->seen);
        // Exactly one box: the dialog's question, naming the file.
        QCOMPARE(m_boxes->boxes().size(), 1);
        QCOMPARE(m_boxes->boxes().first().title, QStringLiteral("Export PDF"));
        QVERIFY2(m_boxes->boxes().first().text.contains(QStringLiteral("q.pdf")), qPrintable(m_boxes->boxes().first().text));
        if (!replace) {
            QVERIFY(!window.isExporting());
            QCOMPARE(window.statusBar()->currentMessage(), QStringLiteral("unchanged"));
            QCOMPARE(fileBytes(target), old);
            // After No, the folder holds just these two files, so nothing temporary was left
            // behind.
            QCOMPARE(QDir(QFileInfo(target).absolutePath()).entryList(QDir::Files),
                     QStringList({"q.docx", "q.pdf"}));
            return;
        }
        QTRY_VERIFY_WITH_TIMEOUT(!window.isExporting(), 20000);
        QCOMPARE(window.statusBar()->currentMessage(), "Exported PDF: " + target);
        QVERIFY(fileBytes(target).startsWith("%PDF-1.4\nPDF of " + source.toUtf8() + "\n"));
        // A successful replace adds no box beyond the question.
        QCOMPARE(m_boxes->boxes().size(), 1);
    }

    // While the engine works the window handles input; the cancel then ends the export.
    void windowStaysResponsive()
    {
        // The engine's runs are the open, then the conversion, then the New button's document
        // while the conversion still runs.
        const FakeProgram engine(m_home->filePath(QStringLiteral("engine/soffice")), engineShell("hangs"));
        const QString source = m_home->filePath(QStringLiteral("docs/slow.docx"));
        writeBytes(source, sampleDocument(QFileInfo(source).suffix()));
        DocWindow window(Write, source, EngineSources{engine.path(), {}, {}});
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCOMPARE(engine.waitForRuns(1).size(), 1);
        answerFileDialog(m_home->filePath(QStringLiteral("slow.pdf")));
        actionTexted(menuTitled(&window, "&File")->actions(), "Export as P&DF")->trigger();
        QVERIFY(window.isExporting());
        QCOMPARE(engine.waitForRuns(2).size(), 2);
        QVERIFY(window.statusBar()->currentMessage().startsWith(QStringLiteral("Exporting PDF: ")));
        // Both ways to export are off while one runs.
        QVERIFY(!actionTexted(menuTitled(&window, "&File")->actions(), "Export as P&DF")->isEnabled());
        QVERIFY(!window.findChild<QToolBar *>()->actions().at(4)->isEnabled());

        // A click on the New button is handled at once: the engine is asked for a new document.
        auto *newButton = window.centralWidget()->findChildren<QPushButton *>().at(0);
        // The New button is the central widget's first push button.
        QTest::mouseClick(newButton, Qt::LeftButton);
        QCOMPARE(window.statusBar()->currentMessage(), QStringLiteral("Opening a new document\u2026"));
        QCOMPARE(engine.waitForRuns(3).size(), 3);
        QVERIFY(window.isExporting());

        QPushButton *cancel = cancelButton(&window);
        QVERIFY(cancel && cancel->isVisible() && cancel->isEnabled());
        // The cancel button must take keyboard focus, so Space can press it.
        QCOMPARE(cancel->focusPolicy(), Qt::StrongFocus);
        QVERIFY(window.findChild<QProgressBar *>()->isVisible());
        cancel->setFocus();
        QTest::keyClick(cancel, Qt::Key_Space);
        QTRY_VERIFY_WITH_TIMEOUT(!window.isExporting(), 20000);
        QCOMPARE(window.statusBar()->currentMessage(),
                 "PDF export cancelled; " + m_home->filePath(QStringLiteral("slow.pdf")) + " was not changed.");
        QVERIFY(!window.findChild<QProgressBar *>()->isVisible());
        QVERIFY(actionTexted(menuTitled(&window, "&File")->actions(), "Export as P&DF")->isEnabled());
        // The cancelled export leaves no target and no process holding the source.
        QVERIFY(!QFile::exists(m_home->filePath(QStringLiteral("slow.pdf"))));
        QVERIFY(processesWithArgument(source).isEmpty());
        QVERIFY(m_boxes->boxes().isEmpty());
    }

    // The route the window is given decides the profile the conversion runs on.
    void windowAsksForTheRoute()
    {
        const FakeProgram engine(m_home->filePath(QStringLiteral("engine/soffice")), engineShell("writes"));
        const QString source = m_home->filePath(QStringLiteral("docs/r.docx"));
        writeBytes(source, sampleDocument(QFileInfo(source).suffix()));
        DocWindow window(Write, source, EngineSources{engine.path(), {}, {}});
        QCOMPARE(engine.waitForRuns(1).size(), 1);
        int asked = 0;
        // The route source is asked once per export; this suite route makes the conversion run on
        // "/suite/profile".
        window.setExportRouteSource([&asked] {
            ++asked;
            return ExportRoute{ExportRoute::Kind::SuiteEngine, QStringLiteral("/suite/profile"), 0, {}};
        });
        answerFileDialog(m_home->filePath(QStringLiteral("r.pdf")));
        actionTexted(menuTitled(&window, "&File")->actions(), "Export as P&DF")->trigger();
        QTRY_VERIFY_WITH_TIMEOUT(!window.isExporting(), 20000);
        QCOMPARE(asked, 1);
        const auto runs = engine.waitForRuns(2);
        QCOMPARE(runs.size(), 2);
        QCOMPARE(runs.at(1).arguments.first(), QStringLiteral("-env:UserInstallation=file:///suite/profile"));
        QCOMPARE(window.statusBar()->currentMessage(), "Exported PDF: " + m_home->filePath(QStringLiteral("r.pdf")));
    }

    // A cancel ends everything the engine started: a grandchild in a process group of its own and
    // processes that ignore the polite request included.
    void cancelEndsTheWholeTree()
    {
        // Every process of the engine carries the home path in its arguments, so none left with it
        // means the tree has ended.
        const QString marker = m_home->path();
        const QString grandchild = m_home->filePath(QStringLiteral("grandchild.pid"));
        // The grandchild notes its process id once it runs in a group of its own.
        const QString shell = QStringLiteral(
                                  "trap '' TERM\n"
                                  "( while :; do sleep 0.1; done ) &\n"
                                  "perl -e 'setpgrp(0, 0); exec @ARGV' sh -c "
                                  "'echo $$ > \"$0.new\"; mv \"$0.new\" \"$0\"; while :; do sleep 0.1; done' '")
                              + grandchild + QStringLiteral("' &\nwhile :; do sleep 0.1; done\n");
        // The script ignores TERM, starts a looping subshell, and runs a grandchild that leads its
        // own process group. The grandchild writes its pid via a rename, so a partial file is
        // never read, and then loops.
        const FakeProgram engine(m_home->filePath(QStringLiteral("engine/soffice")), shell);
        const QString source = m_home->filePath(QStringLiteral("docs/tree.docx"));
        writeBytes(source, sampleDocument(QFileInfo(source).suffix()));
        const QString target = m_home->filePath(QStringLiteral("tree.pdf"));
        PdfExportJob job(engine.path(), ExportRoute{}, source, target);
        QSignalSpy finished(&job, &PdfExportJob::finished);
        job.start();
        QVERIFY(job.isRunning());
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(grandchild), 20000);
        const qint64 grandchildPid = fileBytes(grandchild).trimmed().toLongLong();
        QVERIFY(grandchildPid > 0);
        // It leads a group of its own, within the engine's session rather than ours.
        QCOMPARE(::getpgid(pid_t(grandchildPid)), pid_t(grandchildPid));
        QVERIFY(::getsid(pid_t(grandchildPid)) != ::getsid(0));

        job.cancel();
        QVERIFY(finished.wait(20000));
        const ExportOutcome outcome = finished.first().first().value<ExportOutcome>();
        QVERIFY(outcome.cancelled);
        QVERIFY(!job.isRunning());
        QCOMPARE(processesWithArgument(marker), QList<qint64>());
        // The grandchild's /proc entry is either gone or has an empty cmdline, as an exited
        // process awaiting collection has.
        QVERIFY(!QFileInfo::exists(QStringLiteral("/proc/%1/cmdline").arg(grandchildPid))
                || fileBytes(QStringLiteral("/proc/%1/cmdline").arg(grandchildPid)).isEmpty());
        QVERIFY(!QFile::exists(target));
    }

    // The first cold export that succeeds keeps its profile as the template; later ones start
    // from a copy of it and leave it as it was. A failed export keeps nothing.
    void profileTemplate()
    {
        // The engine notes in the PDF whether its profile was set up before, then sets it up; while
        // "fail-fresh" exists, a start on a fresh profile fails.
        const QString shell = QStringLiteral(
            "out=; prev=; for a in \"$@\"; do [ \"$prev\" = --outdir ] && out=$a; prev=$a; done\n"
            "src=$prev; b=$(basename \"$src\"); pdf=\"$out/${b%.*}.pdf\"\n"
            "p=$(printf '%s' \"$1\" | sed 's|^-env:UserInstallation=file://||; s|%20| |g')\n"
            "if [ -f \"$p/user/ready\" ]; then state=prepared; else state=fresh; fi\n"
            "mkdir -p \"$p/user\"; echo set-up >> \"$p/user/ready\"\n"
            "[ \"$state\" = fresh ] && [ -f \"$(dirname \"$src\")/fail-fresh\" ] && exit 3\n"
            "printf '%%PDF-1.4\\n%s\\nPDF of %s\\n%0100d\\n%%%%EOF\\n' \"$state\" \"$src\" 0 > \"$pdf\"\n");
        // The script takes the profile path from the first argument and marks the PDF "fresh" or
        // "prepared" by whether user/ready exists. It then appends "set-up" to that file, and
        // exits 3 on a fresh profile while docs/fail-fresh exists.
        const FakeProgram engine(m_home->filePath(QStringLiteral("engine/soffice")), shell);
        const QString source = m_home->filePath(QStringLiteral("docs/t.docx"));
        writeBytes(source, sampleDocument(QFileInfo(source).suffix()));
        const QString target = m_home->filePath(QStringLiteral("t.pdf"));
        ExportRoute route;
        route.profileTemplate = m_home->filePath(QStringLiteral("cache/conversion-profile"));
        // Every call makes a new job and returns a default outcome if the job does not finish
        // within 20 seconds; finished is checked first in case it was already emitted.
        const auto exportOnce = [&]() -> ExportOutcome {
            PdfExportJob job(engine.path(), route, source, target);
            QSignalSpy finished(&job, &PdfExportJob::finished);
            job.start();
            if (finished.isEmpty() && !finished.wait(20000))
                return {};
            return finished.first().first().value<ExportOutcome>();
        };

        writeBytes(m_home->filePath(QStringLiteral("docs/fail-fresh")), "the first start fails");
        QVERIFY(!exportOnce().ok);
        // The failed first export keeps no template.
        QVERIFY(!QFileInfo::exists(route.profileTemplate));
        QFile::remove(m_home->filePath(QStringLiteral("docs/fail-fresh")));

        QVERIFY(exportOnce().ok);
        QVERIFY(fileBytes(target).startsWith("%PDF-1.4\nfresh\n"));
        const QString ready = route.profileTemplate + QStringLiteral("/user/ready");
        // A single "set-up" line shows the template is the profile of the successful fresh run.
        QCOMPARE(fileBytes(ready), QByteArray("set-up\n"));
        // Nothing else, such as a temporary copy, is left beside the template.
        QCOMPARE(QDir(QFileInfo(route.profileTemplate).absolutePath()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
                 QStringList{"conversion-profile"});

        QVERIFY(exportOnce().ok);
        QVERIFY(fileBytes(target).startsWith("%PDF-1.4\nprepared\n"));
        // Still one line, so the later export ran on a copy and left the template as it was.
        QCOMPARE(fileBytes(ready), QByteArray("set-up\n"));
    }

    // A job that goes while its engine works takes the whole tree with it.
    void destroyedJobEndsTheTree()
    {
        const QString marker = m_home->path();
        const QString ready = m_home->filePath(QStringLiteral("subshell.pid"));
        // The script starts a looping subshell, records its pid via a rename, then loops.
        const FakeProgram engine(m_home->filePath(QStringLiteral("engine/soffice")),
                                 QStringLiteral("( while :; do sleep 0.1; done ) &\necho $! > '") + ready
                                     + QStringLiteral(".new'; mv '") + ready + QStringLiteral(".new' '") + ready
                                     + QStringLiteral("'\nwhile :; do sleep 0.1; done\n"));
        const QString source = m_home->filePath(QStringLiteral("docs/gone.docx"));
        writeBytes(source, sampleDocument(QFileInfo(source).suffix()));
        {
            PdfExportJob job(engine.path(), ExportRoute{}, source, m_home->filePath(QStringLiteral("gone.pdf")));
            job.start();
            QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(ready), 20000);
            // At least the engine and its subshell run before the job leaves scope.
            QVERIFY(processesWithArgument(marker).size() >= 2);
        }
        // Once the job is destroyed, every process naming the home must end within 20 seconds.
        QTRY_COMPARE_WITH_TIMEOUT(processesWithArgument(marker), QList<qint64>(), 20000);
    }
};

QTEST_MAIN(TestPdfExport)
#include "tst_pdf_export.moc"
