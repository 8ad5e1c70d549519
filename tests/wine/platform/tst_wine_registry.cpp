// The registry step of the engine discovery against Wine's real registry: the value is written
// with Wine's own reg tool, as an installer would, and read back through the Windows core.
#include "wine_record.h"
#include "wine_session.h"

#include <QTest>

using namespace tavrin::test;

namespace {

const QString kSuiteKey = QStringLiteral("HKLM\\SOFTWARE\\Corvane Systems\\Tavrin Productivity Suite");

} // namespace

class TestWineRegistry : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void readsSofficePath_data();
    void readsSofficePath();

private:
    // Runs Wine's reg tool; true when it succeeded.
    bool reg(const QStringList &arguments);
    // Removes the suite's key with everything under it; nothing to do when it is not there.
    void deleteSuiteKey();

    WineSession m_wine;
};

bool TestWineRegistry::reg(const QStringList &arguments)
{
    const WineSession::Run run = m_wine.runWineTool(QStringList{QStringLiteral("reg")} + arguments);
    if (!run.finished || run.exitCode != 0)
        qWarning("reg %s: %s", qPrintable(arguments.join(QLatin1Char(' '))), run.errors.constData());
    return run.finished && run.exitCode == 0;
}

void TestWineRegistry::deleteSuiteKey()
{
    m_wine.runWineTool({QStringLiteral("reg"), QStringLiteral("delete"), kSuiteKey, QStringLiteral("/f")});
}

void TestWineRegistry::initTestCase()
{
    QVERIFY2(m_wine.start(), qPrintable(m_wine.errorText()));
}

void TestWineRegistry::cleanupTestCase()
{
    // The prefix is reused by later runs; leave no value of ours behind.
    deleteSuiteKey();
    m_wine.stop();
}

void TestWineRegistry::readsSofficePath_data()
{
    QTest::addColumn<QString>("type"); // empty: the key is not there at all
    QTest::addColumn<QString>("valueName");
    QTest::addColumn<QString>("data");
    QTest::addColumn<QString>("expected");

    const QString engine = QStringLiteral("C:\\Program Files\\LibreOffice\\program\\soffice.exe");
    QTest::newRow("string") << "REG_SZ" << "SofficePath" << engine << engine;
    QTest::newRow("string with spaces and symbols") << "REG_SZ" << "SofficePath"
                                                    << "D:\\Apps & Tools (x86)\\Engine 24.2\\soffice.exe"
                                                    << "D:\\Apps & Tools (x86)\\Engine 24.2\\soffice.exe";
    QTest::newRow("expandable string, as written") << "REG_EXPAND_SZ" << "SofficePath"
                                                   << "%ProgramFiles%\\LibreOffice\\program\\soffice.exe"
                                                   << "%ProgramFiles%\\LibreOffice\\program\\soffice.exe";
    QTest::newRow("empty string") << "REG_SZ" << "SofficePath" << "" << "";
    QTest::newRow("missing key") << "" << "" << "" << "";
    QTest::newRow("missing value") << "REG_SZ" << "OtherPath" << engine << "";
    QTest::newRow("other letter case of the name") << "REG_SZ" << "sofficepath" << engine << engine;
    QTest::newRow("number") << "REG_DWORD" << "SofficePath" << "1" << "";
    QTest::newRow("binary") << "REG_BINARY" << "SofficePath" << "43003a005c00" << "";
    QTest::newRow("several strings") << "REG_MULTI_SZ" << "SofficePath" << engine << "";
}

void TestWineRegistry::readsSofficePath()
{
    QFETCH(QString, type);
    QFETCH(QString, valueName);
    QFETCH(QString, data);
    QFETCH(QString, expected);

    deleteSuiteKey();
    if (!type.isEmpty()) {
        QVERIFY(reg({QStringLiteral("add"), kSuiteKey, QStringLiteral("/v"), valueName, QStringLiteral("/t"), type,
                     QStringLiteral("/d"), data, QStringLiteral("/f")}));
    }

    const WineSession::Run run = m_wine.run(WineSession::program(QStringLiteral("registry_reader")), {});
    QVERIFY2(run.finished && run.exitCode == 0, run.errors.constData());
    const WineRecord read(run.output);
    QVERIFY(read.contains(QStringLiteral("sofficePath")));
    QCOMPARE(read.text(QStringLiteral("sofficePath")), expected);
}

QTEST_GUILESS_MAIN(TestWineRegistry)
#include "tst_wine_registry.moc"
