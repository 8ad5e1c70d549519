/*
 * Checks the suffix table and the helpers built on it. documentFamily maps the last suffix of a
 * file name, ignoring case, to a family. The edition and home lists come in a fixed order,
 * suffixFilter formats a dialog filter from a list, and the table lists each suffix once.
 */
#include "document_suffix.h"

#include <QSet>
#include <QtTest>

using namespace tavrin;

class TestDocumentSuffix : public QObject
{
    Q_OBJECT

private slots:
    void family_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<DocumentFamily>("family");
        QTest::newRow("docx") << "/d/Letter.docx" << DocumentFamily::Text;
        QTest::newRow("upper case") << "/d/Letter.DOCX" << DocumentFamily::Text;
        // Only the text after the last dot counts.
        QTest::newRow("last dot wins") << "/d/a.xlsx.odt" << DocumentFamily::Text;
        QTest::newRow("html") << "/d/page.htm" << DocumentFamily::Text;
        QTest::newRow("csv") << "/d/table.csv" << DocumentFamily::Spreadsheet;
        QTest::newRow("xlsm") << "/d/macros.xlsm" << DocumentFamily::Spreadsheet;
        QTest::newRow("ppsx") << "/d/show.ppsx" << DocumentFamily::Presentation;
        QTest::newRow("pdf") << "/d/form.Pdf" << DocumentFamily::Pdf;
        // A suffix outside the table gives Unknown.
        QTest::newRow("odg") << "/d/drawing.odg" << DocumentFamily::Unknown;
        QTest::newRow("no suffix") << "/d/README" << DocumentFamily::Unknown;
        // The suffix is taken from the file name only, never from a folder in the path.
        QTest::newRow("dot in folder only") << "/d/v1.docx/README" << DocumentFamily::Unknown;
    }
    void family()
    {
        QFETCH(QString, path);
        QFETCH(DocumentFamily, family);
        QCOMPARE(documentFamily(path), family);
    }

    // The lists each program takes from the table, in the order its dialogs and messages show them.
    void lists()
    {
        QCOMPARE(editionSuffixes(DocumentFamily::Text), QStringList({"docx", "doc", "odt", "rtf", "txt"}));
        QCOMPARE(editionSuffixes(DocumentFamily::Spreadsheet), QStringList({"xlsx", "xls", "ods", "csv"}));
        QCOMPARE(editionSuffixes(DocumentFamily::Presentation), QStringList({"pptx", "ppt", "odp"}));
        // PDF has no edition list of its own.
        QVERIFY(editionSuffixes(DocumentFamily::Pdf).isEmpty());
        QCOMPARE(homeSuffixes(), QStringList({"docx", "xlsx", "pptx", "odt", "ods", "odp", "pdf"}));
        // The filter is the title, then each suffix as *.suffix, separated by spaces and set in
        // parentheses.
        QCOMPARE(suffixFilter(QStringLiteral("Workbooks"), editionSuffixes(DocumentFamily::Spreadsheet)),
                 QStringLiteral("Workbooks (*.xlsx *.xls *.ods *.csv)"));
    }

    // A suffix is in the table once, in lower case, with a family: one answer per name.
    void eachSuffixOnce()
    {
        QSet<QString> seen;
        for (const DocumentSuffix &row : documentSuffixTable()) {
            // The failure message names the repeated suffix.
            QVERIFY2(!seen.contains(row.suffix), qPrintable(row.suffix));
            seen.insert(row.suffix);
            QCOMPARE(row.suffix, row.suffix.toLower());
            QVERIFY(!row.suffix.startsWith(QLatin1Char('.')));
            // Rows carry no leading dot and never the Unknown family.
            QVERIFY(row.family != DocumentFamily::Unknown);
        }
    }
};

QTEST_GUILESS_MAIN(TestDocumentSuffix)
#include "tst_document_suffix.moc"
