#include "home_window.h"
#include "launcher_app.h"
#include "temp_home.h"
#include "tile_button.h"
#include "x11_processes.h"

#include <QApplication>
#include <QProcess>
#include <QtTest>

#include <memory>

using namespace tavrin;

namespace {

QString run(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(10000)) {
        process.kill();
        process.waitForFinished();
        return {};
    }
    return QString::fromUtf8(process.readAllStandardOutput()).trimmed();
}

} // namespace

// The real launcher on a real X server: its tiles, clicked with the pointer, start the real
// engine components.
class TestHomeTilesReal : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        m_home = std::make_unique<test::TempHome>();
        m_launcher.setProgram(QStringLiteral(TAVRIN_LAUNCHER_PATH));
        m_launcher.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_launcher.start();
        QVERIFY(m_launcher.waitForStarted());

        const QString title = test::waitForWindowTitle(QStringLiteral("TAVRIN Meridel 1.0"), 30000);
        QVERIFY2(!title.isEmpty(), "the home window did not appear");
        QTRY_VERIFY_WITH_TIMEOUT(!(m_windowId = homeWindowId()).isEmpty(), 10000);

        // Where the tiles sit inside the home window: the same screen, built here at the
        // launcher's window size without being shown on the display.
        const QStringList geometry = run(QStringLiteral("xdotool"), {QStringLiteral("getwindowgeometry"),
                                                                     QStringLiteral("--shell"), m_windowId})
                                         .split(QLatin1Char('\n'));
        QSize size;
        for (const QString &line : geometry) {
            if (line.startsWith(QLatin1String("WIDTH=")))
                size.setWidth(line.mid(6).toInt());
            if (line.startsWith(QLatin1String("HEIGHT=")))
                size.setHeight(line.mid(7).toInt());
        }
        QCOMPARE(size, QSize(1680, 940));
        applyLauncherIdentity(*qApp);
        HomeWindow model;
        model.setAttribute(Qt::WA_DontShowOnScreen);
        model.resize(size);
        model.show();
        const QList<TileButton *> tiles = model.findChildren<TileButton *>();
        QCOMPARE(tiles.size(), 4);
        QTRY_VERIFY(tiles.last()->mapTo(&model, QPoint(0, 0)).y() > 300); // laid out
        for (TileButton *tile : tiles)
            m_tileCentres << tile->mapTo(&model, tile->rect().center());
    }

    void cleanupTestCase()
    {
        // The engine processes all carry the temporary profile path; the launcher is ours.
        if (m_home)
            test::stopProcesses(test::processesWithArgument(m_home->path()));
        if (m_launcher.state() != QProcess::NotRunning) {
            test::stopProcesses({m_launcher.processId()});
            m_launcher.waitForFinished(5000);
        }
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

        // The engine's windows open over the launcher: bring the home window back to the front.
        const QPoint centre = m_tileCentres.at(tile);
        run(QStringLiteral("xdotool"), {QStringLiteral("windowactivate"), QStringLiteral("--sync"), m_windowId});
        run(QStringLiteral("xdotool"), {QStringLiteral("mousemove"), QStringLiteral("--window"), m_windowId,
                                        QString::number(centre.x()), QString::number(centre.y()),
                                        QStringLiteral("click"), QStringLiteral("1")});

        const QString title = test::waitForWindowTitle(QStringLiteral(" ") + component, 120000);
        QVERIFY2(!title.isEmpty(), qPrintable(test::clientWindowTitles().join(QStringLiteral(" / "))));
        QVERIFY(!title.contains(QLatin1String("TAVRIN Meridel")));

        // The click went through the launch routine, which logged it, in the launcher's own log.
        QFile log(m_home->filePath(QStringLiteral(".local/share/Corvane Systems/TAVRIN Meridel/launch.log")));
        QVERIFY(log.open(QIODevice::ReadOnly));
        QVERIFY(log.readAll().contains(QStringLiteral("| launch exe=%1 args=\n").arg(exe).toUtf8()));
        QVERIFY(!test::processesWithArgument(m_home->path()).isEmpty());
    }

private:
    static QString homeWindowId()
    {
        return run(QStringLiteral("xdotool"), {QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                                               QStringLiteral("--name"), QStringLiteral("^TAVRIN Meridel 1\\.0$")})
            .section(QLatin1Char('\n'), 0, 0);
    }

    std::unique_ptr<test::TempHome> m_home;
    QProcess m_launcher;
    QString m_windowId;
    QList<QPoint> m_tileCentres;
};

QTEST_MAIN(TestHomeTilesReal)
#include "tst_home_tiles_real.moc"
