#include "engine_command.h"
#include "engine_profile.h"
#include "event_timeout.h"
#include "temp_home.h"
#include "title_sweep.h"
#include "x11_probe.h"
#include "x11_processes.h"

#include <QFile>
#include <QProcess>
#include <QSet>
#include <QTemporaryDir>
#include <QtTest>

#include <map>
#include <memory>

using namespace tavrin;

namespace {

// A helper process that owns real top-level windows and reports the close requests they get.
class WindowOwner
{
public:
    WindowOwner(const QString &program, const QStringList &arguments)
    {
        m_process.start(program, arguments);
        while (m_process.waitForReadyRead(20000) || m_process.canReadLine()) {
            read();
            if (m_ready)
                break;
        }
    }
    ~WindowOwner()
    {
        if (m_process.state() != QProcess::NotRunning)
            test::stopProcesses({m_process.processId()});
        m_process.waitForFinished(3000);
    }

    bool isReady() const { return m_ready; }
    const QList<quint32> &windows() const { return m_windows; }
    bool hasEnded() { return m_process.state() == QProcess::NotRunning || m_process.waitForFinished(0); }

    // Windows that received WM_DELETE_WINDOW until `sentinel` receives the one the test sends it:
    // the server hands one client its messages in order, so every earlier request is in by then.
    // The sentinel itself is not in the set.
    QSet<quint32> deletesBefore(quint32 sentinel, test::X11Probe &probe)
    {
        probe.sendDelete(sentinel);
        QDeadlineTimer deadline(test::kEventTimeoutMs);
        while (!m_deletes.contains(sentinel) && !deadline.hasExpired()) {
            m_process.waitForReadyRead(int(qMax<qint64>(1, deadline.remainingTime())));
            read();
        }
        QSet<quint32> deletes = m_deletes;
        m_deletes.clear();
        if (!deletes.remove(sentinel))
            deletes << 0; // no sentinel: the comparison fails and shows what came
        return deletes;
    }

private:
    void read()
    {
        while (m_process.canReadLine()) {
            const QList<QByteArray> words = m_process.readLine().trimmed().split(' ');
            if (words.first() == "ready")
                m_ready = true;
            else if (words.size() == 2 && words.first() == "window")
                m_windows << words.at(1).toUInt();
            else if (words.size() == 2 && words.first() == "delete")
                m_deletes << words.at(1).toUInt();
        }
    }

    QProcess m_process;
    QList<quint32> m_windows;
    QSet<quint32> m_deletes;
    bool m_ready = false;
};

// Who owns a window: the suite's engine (a process named soffice.bin whose command line carries
// the suite's profile), a user's own engine on another profile, or another program.
enum class Owner { SuiteEngine, OtherEngine, Program };

struct Expected
{
    Owner owner;
    QString title;       // what the window starts with
    QStringList options; // sweep-windows options for it
    QString newTitle;    // empty: left as it is
    bool close = false;
    bool raise = false;
};

QString longTitle(const QString &name)
{
    return QString::fromUtf8("\xF0\x9F\x98\x80").repeated(1500) + QStringLiteral(" - ") + name;
}

// Each owner's first window is a plain "Terminal" the sweep never closes: a close request the test
// sends it marks the end of what the sweep sent that owner.
const QList<Expected> &desktop()
{
    const QStringList startCentreClass{QStringLiteral("--class"), QStringLiteral("libreoffice,libreoffice-startcenter")};
    static const QList<Expected> windows{
        {Owner::SuiteEngine, QStringLiteral("Terminal"), {}, {}, false, false},
        {Owner::SuiteEngine, QStringLiteral("Untitled 1 - LibreOffice Writer"), {}, QStringLiteral("Untitled 1 - Tavrin Writer"), false, true},
        {Owner::SuiteEngine, QStringLiteral("Select a Template"), {}, {}, true, false},
        {Owner::SuiteEngine, QStringLiteral("Template Manager"), {}, {}, true, false},
        {Owner::SuiteEngine, QStringLiteral("LibreOffice Start Center"), {}, {}, true, false},
        {Owner::SuiteEngine, QStringLiteral("LibreOffice"), startCentreClass, {}, true, false},
        {Owner::SuiteEngine, QStringLiteral("Tavrin"), {QStringLiteral("--class"), QStringLiteral("tavrin,tavrin-startcenter")},
         {}, true, false},
        {Owner::SuiteEngine, QStringLiteral("LibreOffice"), {QStringLiteral("--class"), QStringLiteral("libreoffice,libreoffice-writer")},
         {}, false, false},
        {Owner::SuiteEngine, QStringLiteral("Untitled 2 - LibreOffice Calc"), {QStringLiteral("--hidden")}, {}, false, false},
        {Owner::SuiteEngine, QStringLiteral("Report - LibreOffice Draw - LibreOffice Calc"), {QStringLiteral("--wm-name-only")},
         QStringLiteral("Report - Tavrin Draw - Tavrin Calc"), false, true},
        {Owner::SuiteEngine, QString::fromUtf8("Caf\xC3\xA9 - LibreOffice Writer"), {QStringLiteral("--wm-name-only")},
         QString::fromUtf8("Caf\xC3\xA9 - Tavrin Writer"), false, true},
        {Owner::SuiteEngine, QString::fromUtf8("Caf\xC3\xA9 \xCE\xA9 - LibreOffice Impress"), {QStringLiteral("--compound-text")},
         QString::fromUtf8("Caf\xC3\xA9 \xCE\xA9 - Tavrin Impress"), false, true},
        {Owner::SuiteEngine, longTitle(QStringLiteral("LibreOffice Math")), {}, longTitle(QStringLiteral("Tavrin Math")), false, true},
        {Owner::SuiteEngine, QStringLiteral("Template Manager - Examples"), {}, {}, false, false},
        {Owner::SuiteEngine, QStringLiteral("Help - LibreOffice Start Center"), {}, QStringLiteral("Help - Tavrin Start Center"), false, true},
        // Branded by the engine itself: kept as it is, brought to the front once.
        {Owner::SuiteEngine, QStringLiteral("Untitled 4 - Tavrin Writer"), {QStringLiteral("--class"), QStringLiteral("tavrin,tavrin-writer")},
         {}, false, true},
        // A user's own engine on another profile keeps its titles, dialogs and start centre.
        {Owner::OtherEngine, QStringLiteral("Terminal"), {}, {}, false, false},
        {Owner::OtherEngine, QStringLiteral("Untitled 5 - LibreOffice Writer"), {}, {}, false, false},
        {Owner::OtherEngine, QStringLiteral("Select a Template"), {}, {}, false, false},
        {Owner::OtherEngine, QStringLiteral("LibreOffice"), startCentreClass, {}, false, false},
        // Other programs' windows, whatever their titles say, are not the sweep's business.
        {Owner::Program, QStringLiteral("Terminal"), {QStringLiteral("--class"), QStringLiteral("xterm,XTerm")}, {}, false, false},
        {Owner::Program, QStringLiteral("Review of LibreOffice Writer.txt - Text Editor"), {QStringLiteral("--class"), QStringLiteral("gedit,Gedit")},
         {}, false, false},
        {Owner::Program, QStringLiteral("Template Manager"), {QStringLiteral("--class"), QStringLiteral("gedit,Gedit")}, {}, false, false},
        {Owner::Program, QStringLiteral("LibreOffice Start Center"), {QStringLiteral("--class"), QStringLiteral("notes,Notes")}, {}, false, false},
        // The engine's class, but the window names its process, and that is not the engine.
        {Owner::Program, QStringLiteral("Untitled 3 - LibreOffice Writer"), {QStringLiteral("--pid")}, {}, false, false},
        // The engine's class and no process named: which profile it runs on cannot be told.
        {Owner::Program, QStringLiteral("Untitled 6 - LibreOffice Writer"), {}, {}, false, false},
    };
    return windows;
}

bool isLatin1(const QString &text)
{
    for (const QChar ch : text) {
        if (ch.unicode() > 0xff)
            return false;
    }
    return true;
}

} // namespace

class TestTitleSweepX11 : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        m_home = std::make_unique<test::TempHome>();
        QVERIFY(m_home->isValid());
        m_probe = std::make_unique<test::X11Probe>();
        QVERIFY(m_probe->isValid());
        // The window program under the engine's name, so that its windows' process runs "soffice.bin".
        QVERIFY(m_engineFolder.isValid());
        const QString engine = m_engineFolder.filePath(QStringLiteral("soffice.bin"));
        QVERIFY(QFile::copy(QStringLiteral(SWEEP_WINDOWS), engine));
        const QString suiteProfile = profileArgument(suiteEngineProfile(QString()).root);
        const QString otherProfile = profileArgument(m_home->filePath(QStringLiteral("own-profile")));

        const QList<std::pair<Owner, QStringList>> owners{
            {Owner::SuiteEngine, {suiteProfile}}, {Owner::OtherEngine, {otherProfile}}, {Owner::Program, {}}};
        for (const auto &[owner, leading] : owners) {
            QStringList arguments = leading;
            int count = 0;
            for (const Expected &window : desktop()) {
                if (window.owner != owner)
                    continue;
                arguments << QStringLiteral("--window") << window.title << window.options;
                if (owner != Owner::Program)
                    arguments << QStringLiteral("--pid");
                ++count;
            }
            auto windowOwner = std::make_unique<WindowOwner>(owner == Owner::Program ? QStringLiteral(SWEEP_WINDOWS) : engine,
                                                              arguments);
            QVERIFY(windowOwner->isReady());
            QCOMPARE(windowOwner->windows().size(), count);
            m_owners[owner] = std::move(windowOwner);
        }
        std::map<Owner, int> next;
        for (const Expected &window : desktop())
            m_ids << m_owners[window.owner]->windows().at(next[window.owner]++);
        // Checked in every build: the focus sentinel must be the window the sweep leaves alone.
        QCOMPARE(desktop().at(kFocusSentinel).title, QStringLiteral("Template Manager - Examples"));
        // A template dialog that does not take WM_DELETE_WINDOW: only the window manager can close it.
        m_stubborn = std::make_unique<WindowOwner>(
            engine, QStringList{suiteProfile, QStringLiteral("--window"), QStringLiteral("Select a Template"),
                                QStringLiteral("--no-delete"), QStringLiteral("--pid")});
        QVERIFY(m_stubborn->isReady());
        m_managed = m_probe->windowManagerRunning();
    }

    void cleanupTestCase()
    {
        m_owners.clear();
        m_stubborn.reset();
        m_home.reset();
    }

    void firstPassRetitlesClosesAndRaisesOnce()
    {
        const QList<quint32> &ids = m_ids;
        focusNeutralWindow();
        m_probe->watchFocus(ids);

        rewriteOfficeTitles();

        QSet<quint32> expectedDeletes, expectedRaised;
        for (int i = 0; i < ids.size(); ++i) {
            const Expected &window = desktop().at(i);
            const QString title = window.newTitle.isEmpty() ? window.title : window.newTitle;
            QByteArray type;
            const QString wmName = m_probe->wmName(ids.at(i), &type);
            QCOMPARE(wmName, title);
            if (!window.newTitle.isEmpty()) {
                QCOMPARE(m_probe->netWmName(ids.at(i)), title);
                QCOMPARE(type, isLatin1(title) ? QByteArray("STRING") : QByteArray("UTF8_STRING"));
            }
            if (window.close)
                expectedDeletes << ids.at(i);
            if (window.raise)
                expectedRaised << ids.at(i);
        }
        QCOMPARE(deletesBefore(), expectedDeletes);
        QList<quint32> focused;
        QVERIFY(m_probe->focusedBefore(focusSentinel(), &focused, test::kEventTimeoutMs));
        QCOMPARE(QSet<quint32>(focused.begin(), focused.end()), expectedRaised);

        // The hidden engine window is left as it is: untitled by us and still not shown.
        const int hidden = 8;
        QVERIFY(desktop().at(hidden).options.contains(QStringLiteral("--hidden")));
        QVERIFY(!m_probe->isViewable(ids.at(hidden)));
        QCOMPARE(m_probe->netWmName(ids.at(hidden)), desktop().at(hidden).title);

        if (m_managed) {
            // _NET_CLOSE_WINDOW made the window manager close the dialog that ignores WM_DELETE_WINDOW.
            const quint32 stubborn = m_stubborn->windows().first();
            QTRY_VERIFY_WITH_TIMEOUT(!m_probe->exists(stubborn), test::kEventTimeoutMs);
        } else {
            QVERIFY(m_probe->exists(m_stubborn->windows().first()));
        }
    }

    void secondPassChangesNothing()
    {
        const QList<quint32> &ids = m_ids;
        focusNeutralWindow();
        QStringList before;
        for (const quint32 id : ids)
            before << m_probe->netWmName(id) + QLatin1Char('|') + m_probe->wmName(id);

        rewriteOfficeTitles();

        QStringList after;
        for (const quint32 id : ids)
            after << m_probe->netWmName(id) + QLatin1Char('|') + m_probe->wmName(id);
        QCOMPARE(after, before);
        QList<quint32> focused;
        QVERIFY(m_probe->focusedBefore(focusSentinel(), &focused, test::kEventTimeoutMs));
        QCOMPARE(focused, QList<quint32>());
        // Dialogs that stay open are asked again, and only they.
        QSet<quint32> closing;
        for (int i = 0; i < ids.size(); ++i) {
            if (desktop().at(i).close)
                closing << ids.at(i);
        }
        QCOMPARE(deletesBefore(), closing);
    }

    void engineTitleComesBackWithoutRaise()
    {
        const quint32 writer = m_ids.at(1);
        focusNeutralWindow();
        m_probe->setTitle(writer, QStringLiteral("Letter.odt - LibreOffice Writer"));

        rewriteOfficeTitles();

        QCOMPARE(m_probe->netWmName(writer), QStringLiteral("Letter.odt - Tavrin Writer"));
        QCOMPARE(m_probe->wmName(writer), QStringLiteral("Letter.odt - Tavrin Writer"));
        QList<quint32> focused;
        QVERIFY(m_probe->focusedBefore(focusSentinel(), &focused, test::kEventTimeoutMs));
        QCOMPARE(focused, QList<quint32>());
    }

private:
    // Puts the focus on the suite engine's plain "Terminal" window and waits until that has settled.
    void focusNeutralWindow()
    {
        const quint32 neutral = m_ids.first();
        m_probe->watchFocus(m_ids);
        m_probe->activate(neutral);
        QTRY_COMPARE_WITH_TIMEOUT(m_probe->inputFocus(), neutral, test::kEventTimeoutMs);
        m_probe->takeFocused();
    }

    // The close requests every owner received from the sweep, each up to its "Terminal" sentinel.
    QSet<quint32> deletesBefore()
    {
        QSet<quint32> deletes;
        for (auto &[owner, windowOwner] : m_owners)
            deletes += windowOwner->deletesBefore(windowOwner->windows().first(), *m_probe);
        return deletes;
    }

    // An engine window the sweep neither raises nor closes, and not the focused one: its getting
    // the focus marks the end of the raises the sweep asked for.
    static constexpr int kFocusSentinel = 13;
    quint32 focusSentinel() const { return m_ids.at(kFocusSentinel); }

    std::unique_ptr<test::TempHome> m_home;
    QTemporaryDir m_engineFolder;
    std::unique_ptr<test::X11Probe> m_probe;
    std::map<Owner, std::unique_ptr<WindowOwner>> m_owners;
    QList<quint32> m_ids; // per entry of desktop()
    std::unique_ptr<WindowOwner> m_stubborn;
    bool m_managed = false;
};

QTEST_MAIN(TestTitleSweepX11)
#include "tst_title_sweep_x11.moc"
