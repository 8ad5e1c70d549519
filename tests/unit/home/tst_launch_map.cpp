/*
 * Checks the table from tavrin::moduleTiles: four tiles in a set order, each with key, glyph,
 * title, two-line subtitle, executable and two opaque accent colours. It also checks that changing
 * one returned list leaves the next call's list as it was. No QApplication is created.
 */
#include "module_tile.h"

#include <QtTest>

using namespace tavrin;

class TestLaunchMap : public QObject
{
    Q_OBJECT

private slots:
    void moduleTiles_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("subtitle");
        QTest::addColumn<QString>("accent");
        QTest::addColumn<QString>("accentDark");
        QTest::addColumn<QString>("exe");

        QTest::newRow("writer") << 0 << "writer" << "TAVRIN Writer" << "Create and edit\ndocuments (DOCX)" << "#0071F0"
                                  << "#0A3E8C" << "TavrinWrite.exe";
        QTest::newRow("sheet") << 1 << "sheet" << "TAVRIN Spreadsheet" << "Analyze data, formulas\nand charts (XLSX)"
                                 << "#1B8848" << "#0F6A3B" << "TavrinSheets.exe";
        QTest::newRow("present") << 2 << "present" << "TAVRIN Presentation" << "Create, present and\nrecord slide decks (PPTX)"
                                   << "#BA5D00" << "#A04800" << "TavrinPresent.exe";
        QTest::newRow("pdf") << 3 << "pdf" << "TAVRIN PDF Fill & Sign" << "View, fill, sign, edit\nand print PDF forms"
                               << "#E42836" << "#7A121C" << "TavrinPDF.exe";
    }

    void moduleTiles()
    {
        QFETCH(int, index);
        QFETCH(QString, key);
        QFETCH(QString, title);
        QFETCH(QString, subtitle);
        QFETCH(QString, accent);
        QFETCH(QString, accentDark);
        QFETCH(QString, exe);

        const QList<ModuleTile> tiles = tavrin::moduleTiles();
        QCOMPARE(tiles.size(), 4);
        const ModuleTile &tile = tiles.at(index);
        QCOMPARE(tile.key, key);
        // The glyph name must equal the key for every tile.
        QCOMPARE(tile.glyph, tile.key);
        QCOMPARE(tile.title, title);
        QCOMPARE(tile.subtitle, subtitle);
        // Exactly one newline means the subtitle is always two lines.
        QCOMPARE(tile.subtitle.count(QLatin1Char('\n')), 1);
        QCOMPARE(tile.exe, exe);
        for (const auto &[colour, text] : {std::pair{tile.accent, accent}, std::pair{tile.accentDark, accentDark}}) {
            QVERIFY(colour.isValid());
            // Alpha is checked on its own because HexRgb names leave it out.
            QCOMPARE(colour.alpha(), 255);
            // name() gives lower-case hex, so upper-casing it matches entries such as "#0071F0".
            QCOMPARE(colour.name(QColor::HexRgb).toUpper(), text);
        }
    }

    void everyCallIsAFreshList()
    {
        QList<ModuleTile> tiles = tavrin::moduleTiles();
        tiles[0].title = QStringLiteral("changed");
        tiles[0].accent = Qt::black;
        tiles.removeLast();

        const QList<ModuleTile> again = tavrin::moduleTiles();
        QCOMPARE(again.size(), 4);
        QCOMPARE(again.at(0).title, QStringLiteral("TAVRIN Writer"));
        // 0x00, 0x71, 0xF0 is Writer's "#0071F0", so the black set on the first list did not carry
        // over.
        QCOMPARE(again.at(0).accent, QColor(0x00, 0x71, 0xF0));
    }
};

QTEST_APPLESS_MAIN(TestLaunchMap)
#include "tst_launch_map.moc"
