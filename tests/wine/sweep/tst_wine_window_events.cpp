// The WinEvent hooks that tell the suite's sweep of new and renamed windows, installed from a
// program of their own under Wine. Wine (8.0, Debian 12) takes both out-of-context hooks but
// delivers none of their events across processes, so their delivery needs a real Windows machine
// (docs/windows-testing.md); the sweep's timer stays at full pace on Windows meanwhile.
#include "wine_session.h"

#include <QProcess>
#include <QTest>

using namespace tavrin::test;

class TestWineWindowEvents : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY2(m_wine.start(), qPrintable(m_wine.errorText())); }
    void cleanupTestCase() { m_wine.stop(); }

    void hooksInstall()
    {
        QProcess *watcher = m_wine.startProgram(WineSession::program(QStringLiteral("hook_watcher")));
        QVERIFY(watcher->state() == QProcess::Running);
        // Asked through the watcher's own message loop: the hooks are in place and the loop runs.
        QCOMPARE(WineSession::request(watcher, QStringLiteral("events")), QByteArray("hook=1\n"));
        watcher->write("quit\n");
    }

private:
    WineSession m_wine;
};

QTEST_GUILESS_MAIN(TestWineWindowEvents)
#include "tst_wine_window_events.moc"
