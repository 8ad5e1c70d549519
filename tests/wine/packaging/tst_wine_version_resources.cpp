// The suite's Windows resources (.rc files and the generated icons), compiled by the MinGW-w64
// resource compiler and read back under Wine as Explorer reads them.
#include "wine_record.h"
#include "wine_session.h"

#include <QFile>
#include <QTest>

using namespace tavrin::test;

namespace {

// FNV-1a, 64 bits: the hash the reader prints for every icon image.
QString fnv1a(const QByteArray &bytes)
{
    // Standard 64-bit FNV-1a: the hash starts at the offset basis, and for each byte it is XORed
    // with that byte and then multiplied by the prime, wrapping modulo 2^64.
    quint64 hash = 0xcbf29ce484222325ULL;
    for (const char c : bytes) {
        // The quint8 cast stops bytes above 0x7f from being sign-extended into the upper bits
        // before the XOR.
        hash ^= quint8(c);
        hash *= 0x100000001b3ULL;
    }
    // The hash is printed as exactly 16 lower-case hex digits with zero padding, so 0xabc becomes
    // "0000000000000abc". The comparison of largestHash with this value only holds if the reader
    // prints its fnv field the same way.
    return QStringLiteral("%1").arg(hash, 16, 16, QLatin1Char('0'));
}

// "16x16 bits=32 format=png found=1 fnv=…" → its fields by name, with the size as "size".
QMap<QString, QString> iconFields(const QString &line)
{
    QMap<QString, QString> fields;
    // Example: "16x16 bits=32 format=png" yields size=16x16, bits=32 and format=png. The first
    // token is always stored as the size. An empty line still gives one empty part, so size is
    // then "".
    const QStringList parts = line.split(QLatin1Char(' '));
    fields.insert(QStringLiteral("size"), parts.value(0));
    for (const QString &part : parts.mid(1))
        fields.insert(part.section(QLatin1Char('='), 0, 0), part.section(QLatin1Char('='), 1));
    return fields;
}

// The languages of the version resources after US English: Spanish, German, French and Arabic,
// all in Unicode, as "<language><code page>" in lower-case hexadecimal.
const QStringList translatedTables{QStringLiteral("0c0a04b0"), QStringLiteral("040704b0"), QStringLiteral("040c04b0"),
                                   QStringLiteral("040104b0")};

// A brand name describes its program alike in every language.
QStringList inEveryLanguage(const QString &description)
{
    // The result has one copy of the description per entry in translatedTables, so the size check
    // in the test passes for every brand row.
    return QStringList(translatedTables.size(), description);
}

} // namespace

// One Wine session serves all rows. Each row runs the version_reader program against one compiled
// resource carrier and checks the version strings and icons it reports.
class TestWineVersionResources : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void programCarriesItsResources_data();
    void programCarriesItsResources();

private:
    WineSession m_wine;
};

void TestWineVersionResources::initTestCase()
{
    // If the session fails to start, the test case stops here with its error text, and no row
    // runs.
    QVERIFY2(m_wine.start(), qPrintable(m_wine.errorText()));
}

void TestWineVersionResources::cleanupTestCase()
{
    m_wine.stop();
}

void TestWineVersionResources::programCarriesItsResources_data()
{
    // carrier names a program found through WineSession::program. icon names a PNG under
    // TAVRIN_ARTWORK_DIR, without its extension.
    QTest::addColumn<QString>("carrier");
    QTest::addColumn<QString>("description");
    QTest::addColumn<QString>("product");
    QTest::addColumn<QString>("internalName");
    QTest::addColumn<QString>("icon");
    // The descriptions in Spanish, German, French and Arabic.
    QTest::addColumn<QStringList>("translatedDescriptions");

    // The launcher is the only row with real translations. The other rows repeat their brand name
    // in every language.
    QTest::newRow("launcher") << "resources-launcher" << "TAVRIN Meridel 1.0 Launcher" << "TAVRIN Meridel"
                              << "tavrin-meridel" << "tavrin-launcher"
                              << QStringList{QStringLiteral("Iniciador de TAVRIN Meridel 1.0"),
                                             QStringLiteral("Startprogramm von TAVRIN Meridel 1.0"),
                                             QStringLiteral("Lanceur de TAVRIN Meridel 1.0"),
                                             QStringLiteral("مشغّل TAVRIN Meridel 1.0")};
    QTest::newRow("write") << "resources-tavrin-write" << "Tavrin Write" << "Tavrin Write" << "tavrin-write"
                           << "tavrin-write" << inEveryLanguage(QStringLiteral("Tavrin Write"));
    QTest::newRow("sheets") << "resources-tavrin-sheets" << "Tavrin Sheets" << "Tavrin Sheets" << "tavrin-sheets"
                            << "tavrin-sheets" << inEveryLanguage(QStringLiteral("Tavrin Sheets"));
    QTest::newRow("present") << "resources-tavrin-present" << "Tavrin Present" << "Tavrin Present"
                             << "tavrin-present" << "tavrin-present" << inEveryLanguage(QStringLiteral("Tavrin Present"));
    // Export, Print Center and Settings report "TAVRIN Meridel" as their product and use
    // camel-case internal names, so their expected OriginalFilename is, for example,
    // "TavrinExport.exe".
    QTest::newRow("export") << "resources-tavrin-export" << "TAVRIN Export" << "TAVRIN Meridel" << "TavrinExport"
                            << "tavrin-export" << inEveryLanguage(QStringLiteral("TAVRIN Export"));
    QTest::newRow("print center") << "resources-tavrin-print" << "TAVRIN Print Center" << "TAVRIN Meridel"
                                  << "TavrinPrintCenter" << "tavrin-print"
                                  << inEveryLanguage(QStringLiteral("TAVRIN Print Center"));
    QTest::newRow("settings") << "resources-tavrin-settings" << "TAVRIN Settings" << "TAVRIN Meridel"
                              << "TavrinSettings" << "tavrin-settings" << inEveryLanguage(QStringLiteral("TAVRIN Settings"));
}

void TestWineVersionResources::programCarriesItsResources()
{
    QFETCH(QString, carrier);
    QFETCH(QString, description);
    QFETCH(QString, product);
    QFETCH(QString, internalName);
    QFETCH(QString, icon);
    QFETCH(QStringList, translatedDescriptions);

    // The carrier's path is converted to its Windows form and hex-encoded, and this is the
    // reader's only argument.
    const QString program = WineSession::program(carrier);
    const WineSession::Run run = m_wine.run(WineSession::program(QStringLiteral("version_reader")),
                                            {hexOf(WineSession::windowsPath(program))});
    // A run that did not finish, or that exited non-zero, fails the row and shows the reader's
    // error output.
    QVERIFY2(run.finished && run.exitCode == 0, run.errors.constData());
    const WineRecord read(run.output);

    QCOMPARE(read.value(QStringLiteral("versionInfo")), QStringLiteral("1"));
    QCOMPARE(read.value(QStringLiteral("fixedFileVersion")), QStringLiteral("1.0.0.0"));
    QCOMPARE(read.value(QStringLiteral("fixedProductVersion")), QStringLiteral("1.0.0.0"));
    // The single expected translation pair is US English with the Unicode code page. The
    // unqualified string.* keys checked below are compared against the English values.
    QCOMPARE(read.value(QStringLiteral("translation")), QStringLiteral("040904b0"));
    QCOMPARE(read.text(QStringLiteral("string.ProductName")), product);
    QCOMPARE(read.text(QStringLiteral("string.FileDescription")), description);
    QCOMPARE(read.text(QStringLiteral("string.FileVersion")), QStringLiteral("1.0.0.0"));
    QCOMPARE(read.text(QStringLiteral("string.ProductVersion")), QStringLiteral("1.0.0.0"));
    QCOMPARE(read.text(QStringLiteral("string.CompanyName")), QStringLiteral("Corvane Systems"));
    QCOMPARE(read.text(QStringLiteral("string.InternalName")), internalName);
    // Example: internalName "tavrin-write" gives "tavrin-write.exe".
    QCOMPARE(read.text(QStringLiteral("string.OriginalFilename")), internalName + QStringLiteral(".exe"));

    // The same strings in Spanish, German, French and Arabic after the English ones: each table has
    // its own description, the names stay as they are.
    QCOMPARE(read.value(QStringLiteral("translations")),
             (QStringList{QStringLiteral("040904b0")} + translatedTables).join(QLatin1Char(' ')));
    // A data row with the wrong number of descriptions fails here, before the loop indexes into
    // the list.
    QCOMPARE(translatedDescriptions.size(), translatedTables.size());
    for (qsizetype i = 0; i < translatedTables.size(); ++i) {
        // This builds keys such as "string.0c0a04b0." followed by a field name, for example
        // FileDescription.
        const QString table = QStringLiteral("string.") + translatedTables.at(i) + QLatin1Char('.');
        QCOMPARE(read.text(table + QStringLiteral("FileDescription")), translatedDescriptions.at(i));
        QCOMPARE(read.text(table + QStringLiteral("ProductName")), product);
        QCOMPARE(read.text(table + QStringLiteral("CompanyName")), QStringLiteral("Corvane Systems"));
        QCOMPARE(read.text(table + QStringLiteral("InternalName")), internalName);
        QCOMPARE(read.text(table + QStringLiteral("OriginalFilename")), internalName + QStringLiteral(".exe"));
        QCOMPARE(read.text(table + QStringLiteral("FileVersion")), QStringLiteral("1.0.0.0"));
    }
    // The English table read under its own name says what the first table says.
    QCOMPARE(read.text(QStringLiteral("string.040904b0.FileDescription")), description);

    // One icon group of seven 32-bit images; the largest is the very PNG the edition shows.
    QCOMPARE(read.values(QStringLiteral("iconGroup")), QStringList{QStringLiteral("7")});
    // largestHash stays empty when no 256x256 image is listed. fnv1a always returns 16 digits, so
    // the final comparison then fails.
    QStringList sizes;
    QString largestHash;
    for (const QString &line : read.values(QStringLiteral("icon"))) {
        const QMap<QString, QString> image = iconFields(line);
        QCOMPARE(image.value(QStringLiteral("found")), QStringLiteral("1"));
        QCOMPARE(image.value(QStringLiteral("bits")), QStringLiteral("32"));
        sizes.append(image.value(QStringLiteral("size")));
        // Only the 256x256 image has to be PNG-encoded. The other sizes are checked only for being
        // found and having 32 bits.
        if (image.value(QStringLiteral("size")) == QLatin1String("256x256")) {
            QCOMPARE(image.value(QStringLiteral("format")), QStringLiteral("png"));
            largestHash = image.value(QStringLiteral("fnv"));
        }
    }
    // Both lists are sorted the same lexicographic way, so the order of the reader's output does
    // not matter. A missing, extra or duplicate size still fails the comparison.
    sizes.sort();
    QStringList expectedSizes{"16x16", "24x24", "32x32", "48x48", "64x64", "128x128", "256x256"};
    expectedSizes.sort();
    QCOMPARE(sizes, expectedSizes);

    // Example: icon "tavrin-write" opens tavrin-write.png in the artwork folder fixed at build
    // time.
    QFile png(QStringLiteral(TAVRIN_ARTWORK_DIR "/") + icon + QStringLiteral(".png"));
    QVERIFY2(png.open(QIODevice::ReadOnly), qPrintable(png.fileName()));
    // The bytes of the largest embedded image must hash the same as the artwork file, so it has to
    // be that PNG byte for byte.
    QCOMPARE(largestHash, fnv1a(png.readAll()));
}

// The test runs without a GUI application object, because all the work happens in Wine child
// processes.
QTEST_GUILESS_MAIN(TestWineVersionResources)
#include "tst_wine_version_resources.moc"
