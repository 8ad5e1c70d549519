#include "launch_map.h"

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

        QTest::newRow("writer") << 0 << "writer" << "TAVRIN Writer" << "Create and edit\ndocuments (DOCX)" << "#1E88FF"
                                  << "#0A3E8C" << "TavrinWrite.exe";
        QTest::newRow("sheet") << 1 << "sheet" << "TAVRIN Spreadsheet" << "Analyze data, formulas\nand charts (XLSX)"
                                 << "#2ED573" << "#0F6A3B" << "TavrinSheets.exe";
        QTest::newRow("present") << 2 << "present" << "TAVRIN Presentation" << "Create, present and\nrecord slide decks (PPTX)"
                                   << "#FF8C1A" << "#A04800" << "TavrinPresent.exe";
        QTest::newRow("pdf") << 3 << "pdf" << "TAVRIN PDF Fill & Sign" << "View, fill, sign, edit\nand print PDF forms"
                               << "#E63946" << "#7A121C" << "TavrinPDF.exe";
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
        QCOMPARE(tile.glyph, tile.key);
        QCOMPARE(tile.title, title);
        QCOMPARE(tile.subtitle, subtitle);
        QCOMPARE(tile.subtitle.count(QLatin1Char('\n')), 1);
        QCOMPARE(tile.exe, exe);
        for (const auto &[colour, text] : {std::pair{tile.accent, accent}, std::pair{tile.accentDark, accentDark}}) {
            QVERIFY(colour.isValid());
            QCOMPARE(colour.alpha(), 255);
            QCOMPARE(colour.name(QColor::HexRgb).toUpper(), text);
        }
    }

    void seedRecents()
    {
        const QList<RecentFile> recents = tavrin::seedRecents();
        QCOMPARE(recents.size(), 4);
        const QStringList names{"Hearing Accommodations K12.docx", "Instructional Modifications.pptx",
                                "Student Accommodations.xlsx", "Consent Form (Signed).pdf"};
        const QStringList types{"DOCX", "PPTX", "XLSX", "PDF"};
        const QStringList times{"12/01/2026 9:42 PM", "12/01/2026 8:17 PM", "12/01/2026 7:59 PM", "12/01/2026 6:34 PM"};
        for (int i = 0; i < recents.size(); ++i) {
            QCOMPARE(recents.at(i).name, names.at(i));
            QCOMPARE(recents.at(i).type, types.at(i));
            QCOMPARE(recents.at(i).location, QStringLiteral("C:\\Users\\Demo\\Documents\\TAVRIN"));
            QCOMPARE(recents.at(i).modified, times.at(i));
        }
        // Newest first, by the display text of one evening.
        for (int i = 1; i < recents.size(); ++i) {
            const QTime earlier = QTime::fromString(recents.at(i).modified.mid(11), QStringLiteral("h:mm AP"));
            const QTime later = QTime::fromString(recents.at(i - 1).modified.mid(11), QStringLiteral("h:mm AP"));
            QVERIFY(earlier.isValid() && later.isValid());
            QVERIFY(earlier < later);
        }
    }

    void everyCallIsAFreshList()
    {
        QList<ModuleTile> tiles = tavrin::moduleTiles();
        tiles[0].title = QStringLiteral("changed");
        tiles[0].accent = Qt::black;
        tiles.removeLast();
        QList<RecentFile> recents = tavrin::seedRecents();
        recents[1].name = QStringLiteral("changed");
        recents.clear();

        const QList<ModuleTile> again = tavrin::moduleTiles();
        QCOMPARE(again.size(), 4);
        QCOMPARE(again.at(0).title, QStringLiteral("TAVRIN Writer"));
        QCOMPARE(again.at(0).accent, QColor(0x1E, 0x88, 0xFF));
        QCOMPARE(tavrin::seedRecents().at(1).name, QStringLiteral("Instructional Modifications.pptx"));
    }
};

QTEST_APPLESS_MAIN(TestLaunchMap)
#include "tst_launch_map.moc"
