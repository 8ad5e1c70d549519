// The WinEvent hooks that let the suite's sweep react at once to new and renamed windows, heard
// across processes under Wine: one program of ours owns windows, another listens.
#include "wine_record.h"
#include "wine_session.h"

#include <QProcess>
#include <QTest>

using namespace tavrin::test;

class TestWineWindowEvents : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY2(m_wine.start(), qPrintable(m_wine.errorText()));
        m_watcher = m_wine.startProgram(WineSession::program(QStringLiteral("hook_watcher")));
        m_host = m_wine.startProgram(WineSession::program(QStringLiteral("window_host")));
        QVERIFY(m_watcher->state() == QProcess::Running && m_host->state() == QProcess::Running);
        QVERIFY(events().startsWith("hook=1\n"));
    }

    void cleanupTestCase()
    {
        if (m_watcher)
            m_watcher->write("quit\n");
        if (m_host)
            m_host->write("quit\n");
        m_wine.stop();
    }

    void shownAndRenamedWindowsAreHeard()
    {
        const QString title = QStringLiteral("Untitled 1 - LibreOffice Writer");
        QVERIFY(WineSession::request(m_host, QStringLiteral("create 1 %1").arg(hexOf(title))).startsWith("window="));
        QByteArray heard;
        QTRY_VERIFY_WITH_TIMEOUT((heard += events(), heard.contains("shown " + hexOf(title).toLatin1())), 20000);

        const QString renamed = QStringLiteral("Letter.odt - LibreOffice Writer");
        WineSession::request(m_host, QStringLiteral("retitle 0 %1").arg(hexOf(renamed)));
        QTRY_VERIFY_WITH_TIMEOUT((heard += events(), heard.contains("renamed " + hexOf(renamed).toLatin1())), 20000);
    }

private:
    QByteArray events() { return WineSession::request(m_watcher, QStringLiteral("events")); }

    WineSession m_wine;
    QProcess *m_watcher = nullptr;
    QProcess *m_host = nullptr;
};

QTEST_GUILESS_MAIN(TestWineWindowEvents)
#include "tst_wine_window_events.moc"
