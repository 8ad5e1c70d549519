// The launcher's title sweep against real Win32 windows under Wine, across processes as in real
// use: a host program of ours owns the windows, posing as the engine (it runs as "soffice.bin"),
// and the sweep runs in another program. A second host, under its own name, owns windows whose
// titles look like the engine's: they are another program's, and the sweep leaves them alone.
#include "wine_record.h"
#include "wine_session.h"

#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTest>
#include <QThread>

using namespace tavrin::test;

namespace {

// What the host reports about one of its windows.
struct HostedWindow
{
    // Set from the host's "alive" field; a window the sweep asked to close is expected to report
    // false here.
    bool alive = false;
    bool visible = false;
    // These three are counts the host reports for each window (close requests, title changes,
    // raises); the tests judge a pass by comparing them with an earlier report of the same window.
    int closes = 0;
    int setTexts = 0;
    int raises = 0;
    QString title;

    // Compares every field, so both settledReport's stability check and secondPassChangesNothing
    // notice a change in any counter as well as in the title.
    bool operator==(const HostedWindow &other) const
    {
        return alive == other.alive && visible == other.visible && closes == other.closes
            && setTexts == other.setTexts && raises == other.raises && title == other.title;
    }
};

// The windows are in the order the host lists them, which the tests treat as the order of their
// create commands: window i of a report is case i of windowCases(), and later windows follow
// after.
struct HostReport
{
    QList<HostedWindow> windows;
    // Stays -1 when the answer has no "foreground=" line; firstPassFocusesARaisedWindow requires a
    // value of at least 0.
    int foreground = -1;
};

// Reads the host's answer line by line: a "foreground=" line gives the foreground index, each line
// starting "window=" becomes one window built from space-separated key=value fields, and all other
// lines and unknown keys (including "window" itself) are skipped.
HostReport parseReport(const QByteArray &answer)
{
    HostReport report;
    for (const QByteArray &line : answer.split('\n')) {
        if (line.startsWith("foreground="))
            report.foreground = line.mid(11).toInt();
        if (!line.startsWith("window="))
            continue;
        HostedWindow window;
        for (const QByteArray &field : line.split(' ')) {
            // A field without '=' gives -1 here, so key and value are both the whole field, and
            // the field matches a key only if it is that bare name.
            const qsizetype equals = field.indexOf('=');
            const QByteArray key = field.left(equals);
            const QByteArray value = field.mid(equals + 1);
            if (key == "alive")
                window.alive = value == "1";
            else if (key == "visible")
                window.visible = value == "1";
            else if (key == "closes")
                window.closes = value.toInt();
            else if (key == "settexts")
                window.setTexts = value.toInt();
            else if (key == "raises")
                window.raises = value.toInt();
            else if (key == "title")
                window.title = textOfHex(QString::fromLatin1(value));
        }
        report.windows.append(window);
    }
    return report;
}

// One window of the desktop the sweep meets, and what one pass must make of it.
struct WindowCase
{
    // Used both as the data row name in firstPass and as the message of failed checks.
    const char *name;
    QString title;
    bool visible;
    QString expectedTitle; // the title after the pass
    bool closed;           // asked to close (and so gone)
    bool raised;           // brought to the front
};

// The position of each case is its index in every host report, so adding a case anywhere shifts
// all later indexes; closed cases expect no title change, and only visible windows expect anything
// to change.
QList<WindowCase> windowCases()
{
    // 578 plus the 22 units of "LibreOffice Impress - " make 600 UTF-16 units; 581 plus the 19
    // units of " - LibreOffice Math" also make 600, with the engine name starting at unit 584.
    const QString longTail(578, QLatin1Char('x'));
    const QString longHead(581, QLatin1Char('y'));
    return {
        {"engine document", "Untitled 1 - LibreOffice Writer", true, "Untitled 1 - Tavrin Writer", false, true},
        {"engine name alone", "LibreOffice Calc", true, "Tavrin Calc", false, true},
        {"two engine names", "Report - LibreOffice Draw - LibreOffice Calc", true, "Report - Tavrin Draw - Tavrin Calc",
         false, true},
        {"start centre", "LibreOffice Start Center", true, "LibreOffice Start Center", true, false},
        {"start centre prefix", "LibreOffice Start Center - Recent", true, "LibreOffice Start Center - Recent", true,
         false},
        {"template dialog", "Select a Template", true, "Select a Template", true, false},
        {"template manager", "Template Manager", true, "Template Manager", true, false},
        {"template manager, longer", "Template Manager - Examples", true, "Template Manager - Examples", false, false},
        {"start centre later in the title", "Help - LibreOffice Start Center", true, "Help - Tavrin Start Center",
         false, true},
        {"engine word alone", "LibreOffice", true, "LibreOffice", false, false},
        {"other letter case", "libreoffice writer", true, "libreoffice writer", false, false},
        {"already branded", "Untitled 3 - Tavrin Writer", true, "Untitled 3 - Tavrin Writer", false, true},
        {"engine name inside a longer title", "Notes on LibreOffice Writer - Editor", true,
         "Notes on Tavrin Writer - Editor", false, true},
        {"non-ASCII", QStringLiteral("Überblick 😀 – LibreOffice Impress"), true,
         QStringLiteral("Überblick 😀 – Tavrin Impress"), false, true},
        {"600 units, engine name first", "LibreOffice Impress - " + longTail, true, "Tavrin Impress - " + longTail,
         false, true},
        {"600 units, engine name past unit 511", longHead + " - LibreOffice Math", true, longHead + " - Tavrin Math",
         false, true},
        {"hidden engine window", "Untitled 2 - LibreOffice Writer", false, "Untitled 2 - LibreOffice Writer", false,
         false},
        {"hidden template dialog", "Select a Template", false, "Select a Template", false, false},
    };
}

// The engine's command line with the suite's profile, and a user's own engine on another profile.
const QString kSuiteProfile = QStringLiteral("-env:UserInstallation=file:///C:/users/tavrin/suite/user-profile");
// The sweep runner and the suite's host get kSuiteProfile; a host started with this profile stands
// for the user's own engine, though it runs under the same program name.
const QString kOwnProfile = QStringLiteral("-env:UserInstallation=file:///C:/users/tavrin/own-profile");

// A user's own engine on another profile: its windows are never touched either.
QStringList ownEngineTitles()
{
    // Titles that the suite's own windows would have rebranded or closed, so their staying as they
    // are shows the profile alone kept the sweep off them.
    return {QStringLiteral("Untitled 9 - LibreOffice Writer"), QStringLiteral("Select a Template"),
            QStringLiteral("LibreOffice Start Center")};
}

// Another program's windows: engine-like titles, never touched.
QStringList foreignTitles()
{
    // The same kinds of titles in a host under its own program name, where only the program name
    // tells them apart from the engine's.
    return {QStringLiteral("Review of LibreOffice Writer.txt - Notepad"), QStringLiteral("Template Manager"),
            QStringLiteral("LibreOffice Start Center")};
}

} // namespace

// initTestCase builds the whole desktop and runs two passes, keeping snapshots; most slots only
// check those snapshots, while the last two slots change the host's windows further, so they rely
// on QtTest running slots in declaration order.
class TestWineTitleSweep : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void firstPass_data();
    void firstPass();
    void firstPassFocusesARaisedWindow();
    void secondPassChangesNothing();
    void foreignWindowsAreLeftAlone();
    void ownEngineOnAnotherProfileIsLeftAlone();
    void engineTitleComingBackIsRebrandedWithoutRaise();
    void passOverHundredWindows();

private:
    HostReport report();
    // The sweep answers with a record; the tests read its "acted", "micros" and "windows" keys.
    WineRecord pass();
    // Waits until the host's windows stop changing (the window manager maps them asynchronously).
    HostReport settledReport();

    WineSession m_wine;
    QProcess *m_host = nullptr;
    QProcess *m_foreignHost = nullptr;
    QProcess *m_ownEngine = nullptr;
    // Reports taken before any pass, which the matching slots compare field by field with a later
    // report.
    HostReport m_ownEngineBefore;
    QProcess *m_sweep = nullptr;
    HostReport m_foreignBefore;
    HostReport m_before;
    HostReport m_afterFirst;
    HostReport m_afterSecond;
    // The sweep's record of the second pass, checked for how many windows it acted on.
    WineRecord m_secondPass;
};

HostReport TestWineTitleSweep::report()
{
    return parseReport(WineSession::request(m_host, QStringLiteral("report")));
}

WineRecord TestWineTitleSweep::pass()
{
    return WineRecord(WineSession::request(m_sweep, QStringLiteral("pass")));
}

// Polls every 100 ms, at most 50 times (about five seconds), and returns once two reports in a row
// have equal windows; the foreground is not compared, and if the windows never settle the last
// report is returned without a failure.
HostReport TestWineTitleSweep::settledReport()
{
    HostReport last = report();
    for (int i = 0; i < 50; ++i) {
        QThread::msleep(100);
        const HostReport now = report();
        if (now.windows == last.windows)
            return now;
        last = now;
    }
    return last;
}

void TestWineTitleSweep::initTestCase()
{
    QVERIFY2(m_wine.start(), qPrintable(m_wine.errorText()));
    // The same host program under the engine's program name: the sweep takes its windows for the engine's.
    const QString host = WineSession::program(QStringLiteral("window_host"));
    // soffice.bin is a copy of window_host next to it, so one host program runs under the engine's
    // name and, as window_host, under its own.
    const QString engine = QFileInfo(host).absolutePath() + QStringLiteral("/soffice.bin");
    // QFile::copy does not overwrite an existing file, so a copy left by an earlier run is removed
    // first.
    QFile::remove(engine);
    QVERIFY(QFile::copy(host, engine));
    // m_host and m_ownEngine run the same copied program and differ only in the profile argument.
    m_host = m_wine.startProgram(engine, {kSuiteProfile});
    m_foreignHost = m_wine.startProgram(host);
    m_ownEngine = m_wine.startProgram(engine, {kOwnProfile});
    m_sweep = m_wine.startProgram(WineSession::program(QStringLiteral("sweep_runner")), {kSuiteProfile});
    QVERIFY(m_host->state() == QProcess::Running && m_foreignHost->state() == QProcess::Running
            && m_ownEngine->state() == QProcess::Running && m_sweep->state() == QProcess::Running);
    for (const QString &title : ownEngineTitles())
        QVERIFY(WineSession::request(m_ownEngine, QStringLiteral("create 1 %1").arg(hexOf(title))).startsWith("window="));
    m_ownEngineBefore = parseReport(WineSession::request(m_ownEngine, QStringLiteral("report")));
    QCOMPARE(m_ownEngineBefore.windows.size(), ownEngineTitles().size());
    for (const QString &title : foreignTitles())
        QVERIFY(WineSession::request(m_foreignHost, QStringLiteral("create 1 %1").arg(hexOf(title))).startsWith("window="));
    m_foreignBefore = parseReport(WineSession::request(m_foreignHost, QStringLiteral("report")));
    QCOMPARE(m_foreignBefore.windows.size(), foreignTitles().size());

    // Windows are created in case order so that report index i matches case i.
    for (const WindowCase &window : windowCases()) {
        const QByteArray created = WineSession::request(
            m_host, QStringLiteral("create %1 %2").arg(window.visible ? 1 : 0).arg(hexOf(window.title)));
        QVERIFY2(created.startsWith("window="), window.name);
    }
    // Snapshot before any pass; settling first keeps windows the window manager has not mapped yet
    // out of the comparison.
    m_before = settledReport();
    QCOMPARE(m_before.windows.size(), windowCases().size());

    // A record with "micros" shows the first pass answered completely; request() returns empty on
    // a timeout.
    QVERIFY(pass().contains(QStringLiteral("micros")));
    m_afterFirst = settledReport();
    // The second pass runs only after the first one's effects have settled, so anything it does
    // counts as a change.
    m_secondPass = pass();
    m_afterSecond = settledReport();
}

// A quit is sent only to programs that were started, since initTestCase may have failed early;
// m_wine.stop() then ends every process of the prefix whether or not it quit.
void TestWineTitleSweep::cleanupTestCase()
{
    if (m_host)
        m_host->write("quit\n");
    if (m_foreignHost)
        m_foreignHost->write("quit\n");
    if (m_ownEngine)
        m_ownEngine->write("quit\n");
    if (m_sweep)
        m_sweep->write("quit\n");
    m_wine.stop();
}

// One data row per window case, named after it and carrying its index.
void TestWineTitleSweep::firstPass_data()
{
    QTest::addColumn<int>("index");
    const QList<WindowCase> cases = windowCases();
    for (int i = 0; i < cases.size(); ++i)
        QTest::newRow(cases.at(i).name) << i;
}

void TestWineTitleSweep::firstPass()
{
    QFETCH(int, index);
    const WindowCase expected = windowCases().at(index);
    // Checked before at(index) so a missing window fails as a comparison instead of an
    // out-of-range access.
    QCOMPARE(m_afterFirst.windows.size(), windowCases().size());
    const HostedWindow &before = m_before.windows.at(index);
    const HostedWindow &after = m_afterFirst.windows.at(index);

    // The before values confirm the host created the window as the case asked, so a later mismatch
    // belongs to the sweep.
    QCOMPARE(before.title, expected.title);
    QCOMPARE(before.visible, expected.visible);
    QCOMPARE(after.closes, expected.closed ? 1 : 0);
    QCOMPARE(after.alive, !expected.closed);
    // A closed window is gone, so its title, counters and visibility say nothing further.
    if (expected.closed)
        return;
    QCOMPARE(after.title, expected.expectedTitle);
    // Exactly one title change when the title should change and none otherwise; "already branded"
    // is raised but must not be retitled.
    QCOMPARE(after.setTexts, expected.expectedTitle != expected.title ? 1 : 0);
    QCOMPARE(after.visible, expected.visible); // hidden windows stay hidden
    // Raises are compared with the count before the pass, so only raises by the first pass count.
    QCOMPARE(after.raises > before.raises, expected.raised);
}

void TestWineTitleSweep::firstPassFocusesARaisedWindow()
{
    const QList<WindowCase> cases = windowCases();
    QVERIFY(m_afterFirst.foreground >= 0);
    // The foreground value is used as an index into the window cases, and that case must be one
    // the first pass was to raise.
    QVERIFY2(cases.at(m_afterFirst.foreground).raised, cases.at(m_afterFirst.foreground).name);
}

void TestWineTitleSweep::secondPassChangesNothing()
{
    // The second pass must report that it acted on no window, and no counter or title may differ
    // from the first pass's settled state.
    QCOMPARE(m_secondPass.value(QStringLiteral("acted")), QStringLiteral("0"));
    QCOMPARE(m_afterSecond.foreground, m_afterFirst.foreground);
    for (int i = 0; i < m_afterFirst.windows.size(); ++i)
        QVERIFY2(m_afterSecond.windows.at(i) == m_afterFirst.windows.at(i), windowCases().at(i).name);
}

void TestWineTitleSweep::foreignWindowsAreLeftAlone()
{
    // Asked again at this point, after both passes, and compared with the snapshot taken before
    // them.
    const HostReport after = parseReport(WineSession::request(m_foreignHost, QStringLiteral("report")));
    QCOMPARE(after.windows.size(), foreignTitles().size());
    for (int i = 0; i < after.windows.size(); ++i) {
        QVERIFY2(after.windows.at(i) == m_foreignBefore.windows.at(i), qPrintable(foreignTitles().at(i)));
        QCOMPARE(after.windows.at(i).title, foreignTitles().at(i));
        QCOMPARE(after.windows.at(i).closes, 0);
        QCOMPARE(after.windows.at(i).raises, 0);
    }
}

void TestWineTitleSweep::ownEngineOnAnotherProfileIsLeftAlone()
{
    const HostReport after = parseReport(WineSession::request(m_ownEngine, QStringLiteral("report")));
    QCOMPARE(after.windows.size(), ownEngineTitles().size());
    for (int i = 0; i < after.windows.size(); ++i) {
        QVERIFY2(after.windows.at(i) == m_ownEngineBefore.windows.at(i), qPrintable(ownEngineTitles().at(i)));
        QCOMPARE(after.windows.at(i).title, ownEngineTitles().at(i));
        QCOMPARE(after.windows.at(i).closes, 0);
        QCOMPARE(after.windows.at(i).raises, 0);
    }
}

void TestWineTitleSweep::engineTitleComingBackIsRebrandedWithoutRaise()
{
    // The engine sets its own title again on a window the sweep has rebranded and raised.
    const int index = 0;
    // The answer to retitle is not checked; the report below confirms the title is back to the
    // engine's form.
    WineSession::request(m_host, QStringLiteral("retitle %1 %2").arg(index).arg(hexOf(windowCases().at(index).title)));
    const HostedWindow before = report().windows.at(index);
    QCOMPARE(before.title, windowCases().at(index).title);

    // A sweep in a new process, as when another suite program takes the sweep over: it knows the
    // window was raised only from the mark the first sweep left on the window.
    QProcess *successor = m_wine.startProgram(WineSession::program(QStringLiteral("sweep_runner")), {kSuiteProfile});
    QCOMPARE(WineRecord(WineSession::request(successor, QStringLiteral("pass"))).value(QStringLiteral("acted")),
             QStringLiteral("1"));
    successor->write("quit\n");
    const HostedWindow after = settledReport().windows.at(index);
    QCOMPARE(after.title, windowCases().at(index).expectedTitle);
    // One more title change and no additional raise.
    QCOMPARE(after.setTexts, before.setTexts + 1);
    QCOMPARE(after.raises, before.raises);
}

void TestWineTitleSweep::passOverHundredWindows()
{
    // New windows are appended after the existing ones, so their indexes start at this count.
    const int first = report().windows.size();
    for (int i = 0; i < 100; ++i)
        WineSession::request(m_host, QStringLiteral("create 1 %1").arg(hexOf(QStringLiteral("Sheet %1 - LibreOffice Calc").arg(i))));
    settledReport();

    // The first pass acts on exactly the 100 new windows, since every earlier window is already
    // settled; the second must act on none.
    const WineRecord rebranding = pass();
    const WineRecord steady = pass();
    const HostReport after = settledReport();
    for (int i = first; i < first + 100; ++i)
        QCOMPARE(after.windows.at(i).title, QStringLiteral("Sheet %1 - Tavrin Calc").arg(i - first));
    QCOMPARE(rebranding.value(QStringLiteral("acted")), QStringLiteral("100"));
    QCOMPARE(steady.value(QStringLiteral("acted")), QStringLiteral("0"));

    // "micros" is in microseconds, divided by 1000 to print milliseconds; the window total comes
    // from the steady pass's record.
    qInfo("cross-process sweep pass under Wine over %s top-level windows (100 of them engine windows): "
          "%.2f ms rebranding and raising all 100, %.2f ms when nothing changes",
          qPrintable(steady.value(QStringLiteral("windows"))),
          rebranding.value(QStringLiteral("micros")).toDouble() / 1000.0,
          steady.value(QStringLiteral("micros")).toDouble() / 1000.0);
}

QTEST_GUILESS_MAIN(TestWineTitleSweep)
#include "tst_wine_title_sweep.moc"
