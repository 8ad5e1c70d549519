#include "real_launcher.h"
#include "temp_home.h"
#include "x11_processes.h"

#include <QApplication>
#include <QtTest>

#include <memory>

using namespace tavrin;

// The real launcher on a real X server: its tiles, clicked with the pointer, start the real
// engine components.
class TestHomeTilesReal : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        m_home = std::make_unique<test::TempHome>();
        QVERIFY2(m_launcher.start(QStringLiteral(TAVRIN_LAUNCHER_PATH)), "the home window did not appear");
    }

    void cleanupTestCase()
    {
        // The engine processes all carry the temporary profile path; the launcher is ours.
        if (m_home)
            test::stopProcessesWithArgument(m_home->path());
        m_launcher.stop();
        m_home.reset();
    }

    void tileStartsComponent_data()
    {
        QTest::addColumn<int>("tile");
        QTest::addColumn<QString>("component");
        QTest::addColumn<QString>("exe");
        // The first click starts the engine; the later ones reach the running engine.
        QTest::newRow("Writer") << 0 << "Writer" << "TavrinWrite.exe";
        QTest::newRow("Spreadsheet") << 1 << "Calc" << "TavrinSheets.exe";
        QTest::newRow("Presentation") << 2 << "Impress" << "TavrinPresent.exe";
    }

    void tileStartsComponent()
    {
        QFETCH(int, tile);
        QFETCH(QString, component);
        QFETCH(QString, exe);

        m_launcher.clickTile(tile);

        // The launcher's sweep rebrands the new window and raises it once, in one pass; waiting
        // for the rebranded title means that raise is over before the next tile is clicked.
        const QString title = test::waitForWindowTitle(QStringLiteral(" Tavrin ") + component, 120000);
        QVERIFY2(!title.isEmpty(), qPrintable(test::clientWindowTitles().join(QStringLiteral(" / "))));
        QVERIFY(!title.contains(QLatin1String("TAVRIN Meridel")));

        // The click went through the launch routine, which logged it, in the launcher's own log.
        QFile log(m_home->filePath(QStringLiteral(".local/share/Corvane Systems/TAVRIN Meridel/launch.log")));
        QVERIFY(log.open(QIODevice::ReadOnly));
        QVERIFY(log.readAll().contains(QStringLiteral("| launch exe=%1 args=\n").arg(exe).toUtf8()));
        QVERIFY(!test::processesWithArgument(m_home->path()).isEmpty());
    }

private:
    std::unique_ptr<test::TempHome> m_home;
    test::RealLauncher m_launcher;
};

QTEST_MAIN(TestHomeTilesReal)
#include "tst_home_tiles_real.moc"
