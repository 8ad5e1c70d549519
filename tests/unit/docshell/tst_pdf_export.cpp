#include "doc_window.h"
#include "pdf_export.h"
#include "recent_store.h"

#include "ci_skip.h"
#include "fake_program.h"
#include "modal_driver.h"
#include "second_file_system.h"
#include "temp_home.h"
#include "unwritable_folder.h"
#include "window_driver.h"
#include "x11_processes.h"

#include <QGuiApplication>
#include <QMenu>
#include <QStatusBar>
#include <QStorageInfo>
#include <QToolBar>
#include <QtTest>

using namespace Tavrin;
using namespace tavrin::test;

namespace {

// What the fake engine does when asked to convert ("$5" is the output folder, "$6" the source).
QString engineShell(const QString &behaviour)
{
    const QString convertOnly = QStringLiteral("[ \"$1\" = --headless ] || exit 0\nb=$(basename \"$6\")\n");
    const QString write = QStringLiteral("printf 'PDF of %s' \"$6\" > \"$5/${b%.*}.pdf\"\n");
    if (behaviour == QLatin1String("writes"))
        return convertOnly + write;
    if (behaviour == QLatin1String("writes elsewhere"))
        return convertOnly + QStringLiteral("printf 'PDF' > \"$5/other.pdf\"\n");
    if (behaviour == QLatin1String("writes empty"))
        return convertOnly + QStringLiteral(": > \"$5/${b%.*}.pdf\"\n");
    if (behaviour == QLatin1String("hangs"))
        return convertOnly + QStringLiteral("while :; do sleep 0.1; done\n");
    if (behaviour == QLatin1String("crashes"))
        return convertOnly + write + QStringLiteral("kill -KILL $$\n");
    return QStringLiteral("exit 0\n"); // writes nothing
}

QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<absent>");
}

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
        cancelModalHandlers();
        QVERIFY(!QApplication::activeModalWidget());
        m_boxes.reset();
        m_home.reset();
    }

    void names_data()
    {
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("suggested");
        QTest::addColumn<QString>("produced");
        QTest::newRow("plain") << "/d/report.docx" << "report.pdf" << "report.pdf";
        QTest::newRow("two dots") << "/d/annual.report.docx" << "annual.pdf" << "annual.report.pdf";
        QTest::newRow("no suffix") << "/d/notes" << "notes.pdf" << "notes.pdf";
        QTest::newRow("dotted folder") << "/d/v1.2/report.docx" << "report.pdf" << "report.pdf";
    }
    void names()
    {
        QFETCH(QString, source);
        QFETCH(QString, suggested);
        QFETCH(QString, produced);
        QCOMPARE(suggestedPdfName(source), suggested);
        QCOMPARE(producedPdfName(source), produced);
        QCOMPARE(pdfConversionArguments("/out dir", source),
                 QStringList({"--headless", "--convert-to", "pdf", "--outdir", "/out dir", source}));
    }

    void judge_data()
    {
        QTest::addColumn<bool>("started");
        QTest::addColumn<bool>("finished");
        QTest::addColumn<bool>("normalExit");
        QTest::addColumn<qint64>("bytes");
        QTest::addColumn<QString>("message");
        QTest::newRow("good") << true << true << true << qint64(1200) << "";
        QTest::newRow("not started") << false << false << false << qint64(-1) << "Engine did not start";
        QTest::newRow("timed out, file present")
            << true << false << false << qint64(1200)
            << "PDF export failed: the engine took longer than 60 seconds and was stopped.";
        QTest::newRow("crashed, file present")
            << true << true << false << qint64(1200) << "PDF export failed: the engine stopped unexpectedly.";
        QTest::newRow("no file") << true << true << true << qint64(-1)
                                 << "PDF export failed: the engine produced no PDF from /d/a.docx.";
        QTest::newRow("empty file") << true << true << true << qint64(0)
                                    << "PDF export failed: the engine produced no PDF from /d/a.docx.";
    }
    void judge()
    {
        QFETCH(bool, started);
        QFETCH(bool, finished);
        QFETCH(bool, normalExit);
        QFETCH(qint64, bytes);
        QFETCH(QString, message);
        const ExportOutcome outcome =
            judgeConversion(ConversionRun{started, finished, normalExit, bytes}, QStringLiteral("/d/a.docx"), ExportWaits{});
        QCOMPARE(outcome.ok, message.isEmpty());
        QCOMPARE(outcome.message, message);
    }

    void shippedWaits()
    {
        QCOMPARE(ExportWaits{}.startMs, 5000);
        QCOMPARE(ExportWaits{}.finishMs, 60000);
    }

    void exportFaults_data()
    {
        QTest::addColumn<QString>("sourceName");
        QTest::addColumn<QString>("behaviour");
        QTest::addColumn<QString>("target");       // relative to the home, "<other-fs>/..." elsewhere
        QTest::addColumn<QStringList>("prepared"); // "relative path=content", present before the export
        QTest::addColumn<QString>("error");        // empty: success expected
        QTest::addColumn<QString>("suggested");

        const QString noPdf = QStringLiteral("PDF export failed: the engine produced no PDF from <source>.");
        QTest::newRow("converted and moved") << "report.docx" << "writes" << "out/report.pdf" << QStringList() << ""
                                             << "report.pdf";
        QTest::newRow("unrelated file of the engine's name stays")
            << "report.v2.docx" << "writes" << "out/final.pdf" << QStringList{"out/report.v2.pdf=unrelated"} << ""
            << "report.pdf";
        QTest::newRow("stale produced file is not reported")
            << "report.docx" << "nothing" << "out/new.pdf" << QStringList{"out/report.pdf=stale"} << noPdf
            << "report.pdf";
        QTest::newRow("engine writes nothing") << "report.docx" << "nothing" << "out/report.pdf" << QStringList()
                                               << noPdf << "report.pdf";
        QTest::newRow("engine writes another name") << "report.docx" << "writes elsewhere" << "out/report.pdf"
                                                    << QStringList() << noPdf << "report.pdf";
        QTest::newRow("engine writes an empty file") << "report.docx" << "writes empty" << "out/report.pdf"
                                                     << QStringList{"out/report.pdf=keep"} << noPdf << "report.pdf";
        QTest::newRow("engine hangs and is stopped")
            << "hang.docx" << "hangs" << "out/hang.pdf" << QStringList{"out/hang.pdf=keep"}
            << "PDF export failed: the engine took longer than 0.8 seconds and was stopped." << "hang.pdf";
        QTest::newRow("engine crashes") << "report.docx" << "crashes" << "out/report.pdf"
                                        << QStringList{"out/report.pdf=keep"}
                                        << "PDF export failed: the engine stopped unexpectedly." << "report.pdf";
        QTest::newRow("existing target replaced") << "report.docx" << "writes" << "out/report.pdf"
                                                  << QStringList{"out/report.pdf=old export"} << "" << "report.pdf";
        QTest::newRow("existing target of another name replaced")
            << "report.docx" << "writes" << "out/other.pdf" << QStringList{"out/other.pdf=old", "out/report.pdf=mine"}
            << "" << "report.pdf";
        QTest::newRow("unwritable target folder")
            << "report.docx" << "writes" << "locked/report.pdf" << QStringList{"locked/report.pdf=old"}
            << "PDF export failed: <target> could not be written (" << "report.pdf";
        QTest::newRow("two dots in the source name") << "annual.report.final.docx" << "writes" << "out/annual.pdf"
                                                     << QStringList() << "" << "annual.pdf";
        QTest::newRow("hostile characters in the source name")
            << "we'ird $(touch pwned) ;& `x` \\.v1.docx" << "writes" << "out/hostile.pdf" << QStringList() << ""
            << "we'ird $(touch pwned) ;& `x` \\.pdf";
        QTest::newRow("non-ASCII names") << "Résumé Ωmega 東京.docx" << "writes" << "out/Ausfuhr Übersicht.pdf"
                                         << QStringList() << "" << "Résumé Ωmega 東京.pdf";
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
        QMap<QString, QByteArray> before;
        for (const QString &item : prepared) {
            const QString path = place(item.section(QLatin1Char('='), 0, 0));
            writeBytes(path, item.section(QLatin1Char('='), 1).toUtf8());
            before.insert(path, fileBytes(path));
        }
        std::unique_ptr<UnwritableFolder> locked;
        if (target.startsWith(QLatin1String("locked/"))) {
            locked = std::make_unique<UnwritableFolder>(QFileInfo(targetPath).absolutePath());
            if (!locked->isEffective())
                TAVRIN_SKIP_UNLESS_CI("this machine cannot make a folder unwritable for the test user");
        }

        const QString source = m_home->filePath(QStringLiteral("docs/") + sourceName);
        writeBytes(source, "document");
        const FakeProgram engine(m_home->filePath(QStringLiteral("engine/soffice")), engineShell(behaviour));
        DocWindow window(Write, source, EngineSources{engine.path(), {}, {}}, ExportWaits{5000, 800});
        QCOMPARE(engine.waitForRuns(1).size(), 1);
        m_boxes->clear();

        const auto dialog = answerFileDialog(targetPath);
        actionTexted(menuTitled(&window, "&File")->actions(), "Export as &PDF")->trigger();

        // The current document is the source: the only dialog asks for the target.
        QVERIFY(dialog->seen);
        QCOMPARE(dialog->title, QStringLiteral("Export PDF"));
        QCOMPARE(dialog->selectedName, suggested);
        QCOMPARE(dialog->nameFilters, QStringList{"PDF (*.pdf)"});
        QVERIFY(!QGuiApplication::overrideCursor());

        const auto runs = engine.waitForRuns(2);
        QCOMPARE(runs.size(), 2);
        const QStringList arguments = runs.at(1).arguments;
        QCOMPARE(arguments.size(), 6);
        QCOMPARE(arguments.mid(0, 4), QStringList({"--headless", "--convert-to", "pdf", "--outdir"}));
        QCOMPARE(arguments.at(5), source);
        const QString outDir = arguments.at(4);
        QVERIFY(QFileInfo(outDir).isAbsolute());
        QVERIFY(outDir != QFileInfo(targetPath).absolutePath());
        QVERIFY2(!QFileInfo::exists(outDir), "the private folder is removed");
        QVERIFY(processesWithArgument(source).isEmpty());

        QList<BoxRecorder::Box> errors;
        for (const BoxRecorder::Box &box : m_boxes->boxes()) {
            if (box.title == QLatin1String("Engine error"))
                errors << box;
        }
        const QString status = window.statusBar()->currentMessage();
        if (error.isEmpty()) {
            QCOMPARE(status, "Exported PDF: " + targetPath);
            QVERIFY(errors.isEmpty());
            QCOMPARE(fileBytes(targetPath), "PDF of " + source.toUtf8());
            for (auto it = before.cbegin(); it != before.cend(); ++it) {
                if (it.key() != targetPath)
                    QCOMPARE(fileBytes(it.key()), it.value());
            }
        } else {
            QString expected = error;
            expected.replace(QLatin1String("<source>"), source).replace(QLatin1String("<target>"), targetPath);
            QVERIFY2(status.startsWith(expected), qPrintable(status));
            QVERIFY(!status.contains(QLatin1String("Exported PDF")));
            QCOMPARE(errors.size(), 1);
            QCOMPARE(errors.first().text, status);
            QCOMPARE(fileBytes(targetPath), before.value(targetPath, "<absent>"));
            for (auto it = before.cbegin(); it != before.cend(); ++it)
                QCOMPARE(fileBytes(it.key()), it.value());
        }
        QVERIFY(!QFile::exists(m_home->filePath(QStringLiteral("docs/pwned"))));
        QVERIFY(!QFile::exists(QDir::current().filePath(QStringLiteral("pwned"))));
        // Exporting changes neither the current document nor the recent list.
        QCOMPARE(window.currentFile(), source);
        QCOMPARE(RecentStore::load(), QStringList{source});
    }

    void engineThatDoesNotStart()
    {
        const QString notAProgram = m_home->filePath(QStringLiteral("engine/soffice"));
        writeBytes(notAProgram, "not a program");
        const QString source = m_home->filePath(QStringLiteral("docs/a.docx"));
        writeBytes(source, "document");
        DocWindow window(Write, source, EngineSources{notAProgram, {}, {}}, ExportWaits{});
        m_boxes->clear();
        answerFileDialog(m_home->filePath(QStringLiteral("a.pdf")));
        actionTexted(menuTitled(&window, "&File")->actions(), "Export as &PDF")->trigger();
        QCOMPARE(window.statusBar()->currentMessage(), QStringLiteral("Engine did not start"));
        QCOMPARE(m_boxes->boxes().size(), 1);
        QCOMPARE(m_boxes->boxes().first().title, QStringLiteral("Engine error"));
        QVERIFY(!QGuiApplication::overrideCursor());
        QVERIFY(!QFile::exists(m_home->filePath(QStringLiteral("a.pdf"))));
    }

    void sourceFromItsOwnDialog()
    {
        const FakeProgram engine(m_home->filePath(QStringLiteral("engine/soffice")), engineShell("writes"));
        DocWindow window(Write, QString(), EngineSources{engine.path(), {}, {}}, ExportWaits{});
        const QString source = m_home->filePath(QStringLiteral("docs/chosen.docx"));
        writeBytes(source, "document");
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
        QCOMPARE(window.statusBar()->currentMessage(), "Exported PDF: " + target);
        QCOMPARE(fileBytes(target), "PDF of " + source.toUtf8());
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
        QFETCH(bool, withDocument);
        const FakeProgram engine(m_home->filePath(QStringLiteral("engine/soffice")), engineShell("writes"));
        const QString source = withDocument ? m_home->filePath(QStringLiteral("docs/a.docx")) : QString();
        DocWindow window(Write, source, EngineSources{engine.path(), {}, {}}, ExportWaits{});
        window.setStatus(QStringLiteral("unchanged"));
        const auto dialog = answerFileDialog(QString());
        actionTexted(menuTitled(&window, "&File")->actions(), "Export as &PDF")->trigger();
        QVERIFY(dialog->seen);
        QCOMPARE(window.statusBar()->currentMessage(), QStringLiteral("unchanged"));
        QCOMPARE(engine.waitForRuns(2, 300).size(), 1);
        QVERIFY(m_boxes->boxes().isEmpty());
    }
};

QTEST_MAIN(TestPdfExport)
#include "tst_pdf_export.moc"
