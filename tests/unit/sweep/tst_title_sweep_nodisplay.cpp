#include "launch_log.h"
#include "temp_home.h"
#include "title_sweep.h"

#include <QFile>
#include <QGuiApplication>
#include <QtTest>

using namespace tavrin;

// Without an X display (a Wayland session) the sweep does nothing and says so once in the launch log.
class TestTitleSweepNoDisplay : public QObject
{
    Q_OBJECT

private slots:
    void notesMissingDisplayOnce()
    {
        test::TempHome home;
        QVERIFY(home.isValid());
        qunsetenv("DISPLAY");
        QVERIFY(!QFile::exists(launchLogPath()));

        for (int pass = 0; pass < 3; ++pass)
            rewriteOfficeTitles();

        QFile log(launchLogPath());
        QVERIFY(log.open(QIODevice::ReadOnly));
        const QList<QByteArray> lines = log.readAll().split('\n');
        QCOMPARE(lines.size(), 2); // one line and the final line end
        QVERIFY(lines.first().endsWith(" | title sweep: no X11 display, engine window titles are left unchanged"));
    }
};

QTEST_MAIN(TestTitleSweepNoDisplay)
#include "tst_title_sweep_nodisplay.moc"
