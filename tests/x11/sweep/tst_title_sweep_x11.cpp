#include "event_timeout.h"
#include "title_sweep.h"
#include "x11_probe.h"
#include "x11_processes.h"

#include <QProcess>
#include <QSet>
#include <QtTest>

#include <memory>

using namespace tavrin;

namespace {

// A helper process that owns real top-level windows and reports the close requests they get.
class WindowOwner
{
public:
    explicit WindowOwner(const QStringList &arguments)
    {
        m_process.start(QStringLiteral(SWEEP_WINDOWS), arguments);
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

struct Expected
{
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

const QList<Expected> &desktop()
{
    static const QList<Expected> windows{
        {QStringLiteral("Terminal"), {}, {}, false, false},
        {QStringLiteral("Untitled 1 - LibreOffice Writer"), {}, QStringLiteral("Untitled 1 - Tavrin Writer"), false, true},
        {QStringLiteral("Select a Template"), {}, {}, true, false},
        {QStringLiteral("Template Manager"), {}, {}, true, false},
        {QStringLiteral("LibreOffice Start Center"), {}, {}, true, false},
        {QStringLiteral("LibreOffice"), {QStringLiteral("--class"), QStringLiteral("libreoffice,libreoffice-startcenter")},
         {}, true, false},
        {QStringLiteral("LibreOffice"), {QStringLiteral("--class"), QStringLiteral("libreoffice,libreoffice-writer")},
         {}, false, false},
        {QStringLiteral("Untitled 2 - LibreOffice Calc"), {QStringLiteral("--hidden")}, {}, false, false},
        {QStringLiteral("Report - LibreOffice Draw - LibreOffice Calc"), {QStringLiteral("--wm-name-only")},
         QStringLiteral("Report - Tavrin Draw - Tavrin Calc"), false, true},
        {QString::fromUtf8("Caf\xC3\xA9 - LibreOffice Writer"), {QStringLiteral("--wm-name-only")},
         QString::fromUtf8("Caf\xC3\xA9 - Tavrin Writer"), false, true},
        {QString::fromUtf8("Caf\xC3\xA9 \xCE\xA9 - LibreOffice Impress"), {QStringLiteral("--compound-text")},
         QString::fromUtf8("Caf\xC3\xA9 \xCE\xA9 - Tavrin Impress"), false, true},
        {longTitle(QStringLiteral("LibreOffice Math")), {}, longTitle(QStringLiteral("Tavrin Math")), false, true},
        {QStringLiteral("Template Manager - Examples"), {}, {}, false, false},
        {QStringLiteral("Help - LibreOffice Start Center"), {}, QStringLiteral("Help - Tavrin Start Center"), false, true},
        // Other programs' windows, whatever their titles say, are not the sweep's business.
        {QStringLiteral("Review of LibreOffice Writer.txt - Text Editor"), {QStringLiteral("--class"), QStringLiteral("gedit,Gedit")},
         {}, false, false},
        {QStringLiteral("Template Manager"), {QStringLiteral("--class"), QStringLiteral("gedit,Gedit")}, {}, false, false},
        {QStringLiteral("LibreOffice Start Center"), {QStringLiteral("--class"), QStringLiteral("notes,Notes")}, {}, false, false},
        // The engine's class, but the window names its process, and that is not the engine.
        {QStringLiteral("Untitled 3 - LibreOffice Writer"), {QStringLiteral("--pid")}, {}, false, false},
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
        m_probe = std::make_unique<test::X11Probe>();
        QVERIFY(m_probe->isValid());
        QStringList arguments;
        for (const Expected &window : desktop())
            arguments << QStringLiteral("--window") << window.title << window.options;
        m_owner = std::make_unique<WindowOwner>(arguments);
        QVERIFY(m_owner->isReady());
        QCOMPARE(m_owner->windows().size(), desktop().size());
        // Checked in every build: the focus sentinel must be the window the sweep leaves alone.
        QCOMPARE(desktop().at(kFocusSentinel).title, QStringLiteral("Template Manager - Examples"));
        // A template dialog that does not take WM_DELETE_WINDOW: only the window manager can close it.
        m_stubborn = std::make_unique<WindowOwner>(
            QStringList{QStringLiteral("--window"), QStringLiteral("Select a Template"), QStringLiteral("--no-delete")});
        QVERIFY(m_stubborn->isReady());
        m_managed = m_probe->windowManagerRunning();
    }

    void cleanupTestCase()
    {
        m_owner.reset();
        m_stubborn.reset();
    }

    void firstPassRetitlesClosesAndRaisesOnce()
    {
        const QList<quint32> &ids = m_owner->windows();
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
        QCOMPARE(m_owner->deletesBefore(deleteSentinel(), *m_probe), expectedDeletes);
        QList<quint32> focused;
        QVERIFY(m_probe->focusedBefore(focusSentinel(), &focused, test::kEventTimeoutMs));
        QCOMPARE(QSet<quint32>(focused.begin(), focused.end()), expectedRaised);

        // The hidden engine window is left as it is: untitled by us and still not shown.
        const int hidden = 7;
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
        const QList<quint32> &ids = m_owner->windows();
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
        QCOMPARE(m_owner->deletesBefore(deleteSentinel(), *m_probe), closing);
    }

    void engineTitleComesBackWithoutRaise()
    {
        const quint32 writer = m_owner->windows().at(1);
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
    // Puts the focus on the plain "Terminal" window and waits until that has settled.
    void focusNeutralWindow()
    {
        const quint32 neutral = m_owner->windows().first();
        m_probe->watchFocus(m_owner->windows());
        m_probe->activate(neutral);
        QTRY_COMPARE_WITH_TIMEOUT(m_probe->inputFocus(), neutral, test::kEventTimeoutMs);
        m_probe->takeFocused();
    }

    // The plain "Terminal" window: the sweep never closes it, so a close request the test sends
    // it marks the end of what the sweep sent.
    quint32 deleteSentinel() const { return m_owner->windows().first(); }

    // An engine window the sweep neither raises nor closes, and not the focused one: its getting
    // the focus marks the end of the raises the sweep asked for.
    static constexpr int kFocusSentinel = 12;
    quint32 focusSentinel() const { return m_owner->windows().at(kFocusSentinel); }

    std::unique_ptr<test::X11Probe> m_probe;
    std::unique_ptr<WindowOwner> m_owner;
    std::unique_ptr<WindowOwner> m_stubborn;
    bool m_managed = false;
};

QTEST_MAIN(TestTitleSweepX11)
#include "tst_title_sweep_x11.moc"
