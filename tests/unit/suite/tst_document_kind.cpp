/*
 * Checks documentKindProblem, which compares a file's content with what its suffix promises. The
 * data rows pair a file name and content with the expected problem text, which is empty when the
 * content fits. Passing rows use zip packages built by zipPackage, a fixed compound header and
 * PDFs. Failing rows cover random, empty, truncated and renamed content. A last test wraps a large
 * package in a counting buffer to bound how much of it the check reads.
 */
#include "document_kind.h"

#include "sample_documents.h"
#include "temp_home.h"
#include "test_files.h"

#include <QBuffer>
#include <QRandomGenerator>
#include <QtTest>

using namespace tavrin;
using namespace tavrin::test;

namespace {

// Eight fixed header bytes padded with zeros to 512 bytes. The old-format rows use it whole, and
// one row cuts it to five bytes.
const QByteArray kOle2 = QByteArray("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8) + QByteArray(504, '\0');

QByteArray randomBytes(int size)
{
    // Leaving the bytes uninitialized is fine, because every byte is overwritten below.
    // bounded(256) gives a value from 0 to 255 for each one.
    QByteArray bytes(size, Qt::Uninitialized);
    QRandomGenerator generator(20261214); // the same bytes on every run
    for (char &byte : bytes)
        byte = char(generator.bounded(256));
    return bytes;
}

// A device that answers only as far as the check may read: the first bytes and the last
// stretch where a zip package keeps its directory. Anything else read fails the test.
class WatchedBuffer : public QBuffer
{
public:
    using QBuffer::QBuffer;
    // Sum of the counts readData returned. A negative return, which is an error, adds nothing.
    qint64 bytesRead = 0;

protected:
    // Every read on the device ends up here, so counting in this one place covers them all.
    qint64 readData(char *data, qint64 maxSize) override
    {
        const qint64 read = QBuffer::readData(data, maxSize);
        bytesRead += std::max<qint64>(0, read);
        return read;
    }
};

} // namespace

class TestDocumentKind : public QObject
{
    Q_OBJECT

private slots:
    void check_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("problem");
        // Minimal packages: a content-types part with a document part, and a mimetype entry with
        // content.
        const QByteArray ooxml = zipPackage({{"[Content_Types].xml", "<Types/>"}, {"word/document.xml", "<w/>"}});
        const QByteArray odf = zipPackage({{"mimetype", "application/vnd.oasis.opendocument.text"}, {"content.xml", "<c/>"}});
        const QString none;

        QTest::newRow("Word package") << "a.docx" << ooxml << none;
        // Suffix case is ignored.
        QTest::newRow("Excel package, suffix in capitals") << "a.XLSX" << ooxml << none;
        QTest::newRow("PowerPoint package") << "a.pptx" << ooxml << none;
        QTest::newRow("OpenDocument text") << "a.odt" << odf << none;
        QTest::newRow("OpenDocument spreadsheet") << "a.ods" << odf << none;
        QTest::newRow("OpenDocument presentation") << "a.odp" << odf << none;
        QTest::newRow("old Word file") << "a.doc" << kOle2 << none;
        QTest::newRow("old Excel file") << "a.xls" << kOle2 << none;
        QTest::newRow("old PowerPoint file") << "a.ppt" << kOle2 << none;
        QTest::newRow("PDF") << "a.pdf" << QByteArray("%PDF-1.7\n...\n%%EOF\n") << none;
        // Packages with an archive comment after the directory, and packages in zip64 form, also
        // pass.
        QTest::newRow("package with an archive comment")
            << "a.docx" << zipPackage({{"[Content_Types].xml", "<Types/>"}}, false, "made by hand PK\x05\x06") << none;
        QTest::newRow("zip64 package") << "a.odt" << zipPackage({{"mimetype", "x"}}, true) << none;
        // Suffixes that promise no format pass even with random or empty content.
        QTest::newRow("plain text promises nothing") << "a.txt" << randomBytes(300) << none;
        QTest::newRow("csv promises nothing") << "a.csv" << QByteArray() << none;

        QTest::newRow("random bytes named docx") << "x.docx" << randomBytes(4096) << "damaged or not a Word file";
        QTest::newRow("random bytes named xls") << "x.xls" << randomBytes(4096) << "damaged or not an Excel file";
        QTest::newRow("random bytes named pdf") << "x.pdf" << randomBytes(4096) << "damaged or not a PDF file";
        QTest::newRow("empty docx") << "e.docx" << QByteArray() << "damaged or not a Word file";
        QTest::newRow("empty pdf") << "e.pdf" << QByteArray() << "damaged or not a PDF file";
        QTest::newRow("empty odp") << "e.odp" << QByteArray() << "damaged or not an OpenDocument presentation file";
        // Cutting 10 bytes off the end, or keeping only 60 bytes, loses the directory at the end,
        // so the package fails.
        QTest::newRow("package cut short") << "t.docx" << ooxml.left(ooxml.size() - 10) << "damaged or not a Word file";
        QTest::newRow("package cut to its first part") << "t.pptx" << ooxml.left(60) << "damaged or not a PowerPoint file";
        QTest::newRow("compound header cut short") << "t.ppt" << kOle2.left(5) << "damaged or not a PowerPoint file";
        // A valid file of another kind fails, so the check follows the format of this suffix, not
        // any known format.
        QTest::newRow("Word package renamed odt") << "r.odt" << ooxml << "damaged or not an OpenDocument text file";
        QTest::newRow("OpenDocument renamed xlsx") << "r.xlsx" << odf << "damaged or not an Excel file";
        QTest::newRow("Word package renamed doc") << "r.doc" << ooxml << "damaged or not a Word file";
        QTest::newRow("old Word file renamed docx") << "r.docx" << kOle2 << "damaged or not a Word file";
        QTest::newRow("PDF renamed docx") << "r.docx" << QByteArray("%PDF-1.7\n%%EOF\n") << "damaged or not a Word file";
        // A zip without the content-types part is not a Word package.
        QTest::newRow("plain zip without content types") << "z.docx" << zipPackage({{"word/document.xml", "<w/>"}})
                                                         << "damaged or not a Word file";
        // The OpenDocument check looks at the entry names, not for the text anywhere in the bytes.
        QTest::newRow("entry name only inside a part")
            << "z.ods" << zipPackage({{"content.xml", "mimetype"}}) << "damaged or not an OpenDocument spreadsheet file";
        // The PDF header must begin at the first byte. One leading space fails.
        QTest::newRow("PDF header not at the start") << "p.pdf" << QByteArray(" %PDF-1.7\n%%EOF\n")
                                                     << "damaged or not a PDF file";
    }
    void check()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, content);
        QFETCH(QString, problem);
        // Each row writes into its own temporary home, so the files of different rows never
        // collide.
        TempHome home;
        const QString path = home.filePath(name);
        QVERIFY(writeTestFile(path, content));
        QCOMPARE(documentKindProblem(path), problem);
    }

    // A large package is judged by its first bytes and its directory alone.
    void readsOnlyTheEnds()
    {
        // An 8 MiB random part sits between the small parts, so reading the whole file would far
        // exceed the bound.
        QByteArray package = zipPackage({{"[Content_Types].xml", "<Types/>"},
                                         {"word/media/picture.png", randomBytes(8 << 20)},
                                         {"word/document.xml", "<w/>"}});
        WatchedBuffer file(&package);
        QVERIFY(file.open(QIODevice::ReadOnly));
        // This overload takes an open device and the promise from documentPromise for the name, in
        // place of a path.
        QCOMPARE(documentKindProblem(file, documentPromise(QStringLiteral("big.docx"))), QString());
        // 128 KiB is under 2% of the package, so only the start and the directory region fit
        // within it.
        QVERIFY2(file.bytesRead < 128 * 1024, qPrintable(QString::number(file.bytesRead)));
    }
};

QTEST_GUILESS_MAIN(TestDocumentKind)
#include "tst_document_kind.moc"
