/*
 * Tests ExportWindow against a FakeProgram installed as the conversion engine inside a temporary
 * home that each test gets fresh. The first test fills the document list by drag and drop and by
 * addDocuments, picks a format, and then reads the results list and progress bar once
 * batchFinished fires. The second test holds the engine on a gate file between documents, so that
 * Cancel lands while a batch is running. Results are read only from the widgets found by their
 * accessible names, never from the window's internals.
 */
#include "export_window.h"

#include "fake_program.h"
#include "named_widget.h"
#include "sample_documents.h"
#include "temp_home.h"
#include "test_files.h"

#include <QApplication>
#include <QComboBox>
#include <QListWidget>
#include <QMimeData>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

using namespace tavrin;
using namespace tavrin::test;

namespace {

// Gathers the item texts in row order, so that a whole results list can be compared or searched at
// once.
QStringList rows(QListWidget *list)
{
    QStringList texts;
    for (int row = 0; row < list->count(); ++row)
        texts << list->item(row)->text();
    return texts;
}

} // namespace

class TestExportWindow : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<TempHome> m_home;

    // Writes one sample document per name under docs/, with content chosen by the name's suffix,
    // and returns the paths in the order given; the first failed write returns an empty list,
    // which callers catch with isEmpty.
    QStringList makeDocuments(const QStringList &names)
    {
        QStringList paths;
        for (const QString &name : names) {
            paths << m_home->filePath(QStringLiteral("docs/") + name);
            if (!writeTestFile(paths.last(), sampleDocument(QFileInfo(name).suffix())))
                return {};
        }
        return paths;
    }

private slots:
    // A new TempHome for each test, so that documents, outputs and the gate file from one test
    // never reach the next.
    void init() { m_home = std::make_unique<TempHome>(); }
    void cleanup() { m_home.reset(); }

    // Without --to the window asks for a format; dropped documents join the list; the batch ends
    // with a row per document and a full progress bar.
    void choosesFormatThenExports()
    {
        const FakeProgram engine(m_home->filePath(QStringLiteral("engine/soffice")), FakeBehaviour::writingPdfs());
        QVERIFY(engine.isValid());
        // The empty format leaves the choice to the Format box, so Export stays disabled until one
        // is picked.
        ExportWindow window(engine.path(), QString(), QString());
        window.show();
        auto *exportButton = named<QPushButton>(&window, QStringLiteral("Export"));
        auto *format = named<QComboBox>(&window, QStringLiteral("Format"));
        auto *results = named<QListWidget>(&window, QStringLiteral("Export results"));
        auto *progress = named<QProgressBar>(&window, QStringLiteral("Export progress"));
        QVERIFY(exportButton && format && results && progress);

        // Three documents of three kinds: a docx text document, an ods spreadsheet and an odt text
        // document.
        const QStringList docs = makeDocuments({QStringLiteral("a.docx"), QStringLiteral("b.ods"), QStringLiteral("c.odt")});
        QVERIFY(!docs.isEmpty());
        QMimeData mime;
        mime.setUrls({QUrl::fromLocalFile(docs.at(0)), QUrl::fromLocalFile(docs.at(1))});
        QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&window, &enter);
        QVERIFY(enter.isAccepted());
        QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&window, &drop);
        QVERIFY(drop.isAccepted());
        // After the drop the list holds a and b; adding c and a again gives a, b, c, so a document
        // already listed is not added twice and new ones go at the end.
        window.addDocuments({docs.at(2), docs.at(0)});
        QCOMPARE(window.documents().join(QLatin1Char('\n')), docs.join(QLatin1Char('\n')));
        QVERIFY(!exportButton->isEnabled()); // no format yet

        format->setCurrentIndex(format->findData(QStringLiteral("docx")));
        QVERIFY(exportButton->isEnabled());
        // The spy is made before the click so that the signal cannot be emitted before anything is
        // listening.
        QSignalSpy finished(&window, &ExportWindow::batchFinished);
        QTest::mouseClick(exportButton, Qt::LeftButton);
        QVERIFY(finished.wait(kEventTimeoutMs));
        // The fake engine writes PDFs whatever it is asked: the docx check turns them down.
        const QStringList shown = rows(results);
        // One row per document even though every document failed; each row names the document and
        // the reason it was refused.
        QCOMPARE(shown.size(), 3);
        QVERIFY(shown.contains(QStringLiteral("Failed: %1: a spreadsheet cannot be exported as docx, which is for text documents")
                                   .arg(docs.at(1))));
        QVERIFY(shown.contains(QStringLiteral("Failed: %1: the engine could not read it (damaged, or not a document it knows)")
                                   .arg(docs.at(2))));
        QVERIFY(shown.contains(QStringLiteral("Failed: %1: the result would replace the document itself (%1)").arg(docs.at(0))));
        // The bar reaches its maximum even when nothing succeeded, since every document has been
        // dealt with.
        QCOMPARE(progress->value(), progress->maximum());
        QVERIFY(exportButton->isEnabled());

        // The same spy is reused; wait() returns on the next emission, not on the one already
        // counted.
        format->setCurrentIndex(format->findData(QStringLiteral("pdf")));
        QTest::mouseClick(exportButton, Qt::LeftButton);
        QVERIFY(finished.wait(kEventTimeoutMs));
        // The second batch replaces the first batch's rows: exactly three rows, in list order,
        // with each output beside its document.
        QCOMPARE(rows(results), (QStringList{QStringLiteral("Done: ") + m_home->filePath(QStringLiteral("docs/a.pdf")),
                                             QStringLiteral("Done: ") + m_home->filePath(QStringLiteral("docs/b.pdf")),
                                             QStringLiteral("Done: ") + m_home->filePath(QStringLiteral("docs/c.pdf"))}));
    }

    // Cancel lets the document being converted finish and reports the rest as cancelled; the
    // window answers all the while.
    void cancelStopsAfterTheCurrentDocument()
    {
        const QString gate = m_home->filePath(QStringLiteral("gate"));
        // Before each document after the first the engine waits for the gate, and closes it behind it.
        const FakeProgram engine(m_home->filePath(QStringLiteral("engine/soffice")), FakeBehaviour::writingPdfs(gate));
        QVERIFY(engine.isValid());
        // The format is given from the start, so Export is enabled as soon as documents are
        // listed.
        ExportWindow window(engine.path(), QString(), QStringLiteral("pdf"));
        window.show();
        const QStringList docs = makeDocuments({QStringLiteral("one.odt"), QStringLiteral("two.odt"),
                                                QStringLiteral("three.odt")});
        window.addDocuments(docs);
        auto *exportButton = named<QPushButton>(&window, QStringLiteral("Export"));
        auto *cancel = named<QPushButton>(&window, QStringLiteral("Cancel export"));
        auto *results = named<QListWidget>(&window, QStringLiteral("Export results"));
        QVERIFY(exportButton && cancel && results);
        // Cancel is only enabled while a batch runs, and Export is disabled for the same span.
        QVERIFY(!cancel->isEnabled());
        QSignalSpy finished(&window, &ExportWindow::batchFinished);
        QTest::mouseClick(exportButton, Qt::LeftButton);
        QVERIFY(cancel->isEnabled());
        QVERIFY(!exportButton->isEnabled());
        // Waiting for the engine's first run makes sure the batch is underway before Cancel is
        // clicked.
        QCOMPARE(engine.waitForRuns(1).size(), 1);
        // Whether the first document is out yet or not, it is the current one or done: it completes,
        // the second may, the third is never begun.
        QTest::mouseClick(cancel, Qt::LeftButton);
        // Writing the gate lets the engine go on; without it, the second document would wait and
        // the batch would never finish.
        QVERIFY(writeTestFile(gate, "go"));
        QVERIFY(finished.wait(kEventTimeoutMs));
        const QStringList shown = rows(results);
        // Cancelled documents still get a row, so the list always has one row per document.
        QCOMPARE(shown.size(), 3);
        QVERIFY2(shown.contains(QStringLiteral("Done: ") + m_home->filePath(QStringLiteral("docs/one.pdf"))),
                 qPrintable(shown.join(QLatin1Char('\n'))));
        QVERIFY2(shown.contains(QStringLiteral("Cancelled: ") + docs.at(2)), qPrintable(shown.join(QLatin1Char('\n'))));
        // The third document was never handed to the engine, so no output file exists for it.
        QVERIFY(!QFileInfo::exists(m_home->filePath(QStringLiteral("docs/three.pdf"))));
    }
};

QTEST_MAIN(TestExportWindow)
#include "tst_export_window.moc"
