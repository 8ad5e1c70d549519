/*
 * Tests writeLaunchLog and launchLogPath against a fresh temporary home for each test. The log
 * sits under the organisation and application folders, and each call appends one line: a
 * 19-character timestamp, " | ", then the message. Line breaks and backslashes in a message are
 * escaped, so one call gives one line. A failing open is silent, and a log at launchLogLimit rolls
 * over to a single ".1" copy. logLines reads the file back for the checks, and init sets the
 * application and organisation names before any test asks for the path.
 */
#include "engine_profile.h"
#include "launch_log.h"
#include "launch_setup.h"
#include "temp_home.h"
#include "test_files.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QtTest>

using namespace tavrin;

class TestLaunchLog : public QObject
{
    Q_OBJECT

private:
    // Returns the log's lines without their endings. A missing or unreadable log gives an empty
    // list, so the count checks fail instead of reading garbage.
    static QStringList logLines()
    {
        QFile file(launchLogPath());
        // Text mode: on Windows the log's lines end in CR LF.
        if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
            return {};
        QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
        // The final newline leaves an empty last piece after split. Dropping it makes a log
        // written by one call count as one line.
        if (!lines.isEmpty() && lines.last().isEmpty())
            lines.removeLast();
        return lines;
    }

private slots:
    void init()
    {
        // A new temporary home per test, destroyed in cleanup, so each test starts with no log
        // folder, as firstCallCreatesFolderAndFile checks before its first write.
        m_home = std::make_unique<test::TempHome>();
        QCoreApplication::setApplicationName(QStringLiteral("TAVRIN Meridel"));
        QCoreApplication::setOrganizationName(QStringLiteral("Corvane Systems"));
    }
    void cleanup() { m_home.reset(); }

    void firstCallCreatesFolderAndFile()
    {
        const QString folder = QFileInfo(launchLogPath()).absolutePath();
        QVERIFY2(m_home->holds(folder), qPrintable(folder));
        QVERIFY(folder.endsWith(QStringLiteral("/Corvane Systems/TAVRIN Meridel")));
        QVERIFY(!QDir(folder).exists());

        writeLaunchLog(QStringLiteral("launch exe=TavrinWrite.exe args="));

        const QStringList lines = logLines();
        QCOMPARE(lines.size(), 1);
        static const QRegularExpression line(
            QStringLiteral("^\\d{4}-\\d\\d-\\d\\dT\\d\\d:\\d\\d:\\d\\d \\| launch exe=TavrinWrite\\.exe args=$"));
        QVERIFY2(line.match(lines.first()).hasMatch(), qPrintable(lines.first()));
    }

    void emptyMessageAndCallOrder()
    {
        writeLaunchLog(QString());
        writeLaunchLog(QStringLiteral("first"));
        writeLaunchLog(QStringLiteral("second"));
        const QStringList lines = logLines();
        QCOMPARE(lines.size(), 3);
        QVERIFY(lines.at(0).endsWith(QStringLiteral(" | ")));
        // 19 timestamp characters, as in 2026-01-01T00:00:00, plus the 3 of " | ": an empty
        // message still leaves a 22-character line.
        QCOMPARE(lines.at(0).size(), 19 + 3);
        QVERIFY(lines.at(1).endsWith(QStringLiteral(" | first")));
        QVERIFY(lines.at(2).endsWith(QStringLiteral(" | second")));
        // Timestamps never go backwards between calls.
        QVERIFY(lines.at(1).left(19) <= lines.at(2).left(19));
    }

    void lineBreaksCannotForgeLines_data()
    {
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("written");
        // Unescaped, this LF would start a second line that reads like a real entry with its own
        // timestamp.
        QTest::newRow("LF") << QStringLiteral("a\n2026-01-01T00:00:00 | forged") << QStringLiteral("a\\n2026-01-01T00:00:00 | forged");
        QTest::newRow("CR") << QStringLiteral("a\rb") << QStringLiteral("a\\rb");
        QTest::newRow("CRLF") << QStringLiteral("a\r\nb") << QStringLiteral("a\\r\\nb");
        // Backslashes are doubled, so a path such as C:\n written literally stays distinct from an
        // escaped line break.
        QTest::newRow("backslash") << QStringLiteral("C:\\n\\x") << QStringLiteral("C:\\\\n\\\\x");
        QTest::newRow("plain") << QStringLiteral("args=a,b") << QStringLiteral("args=a,b");
        QTest::newRow("non-ASCII") << QStringLiteral("Überblick – 報告") << QStringLiteral("Überblick – 報告");
    }
    void lineBreaksCannotForgeLines()
    {
        QFETCH(QString, message);
        QFETCH(QString, written);
        writeLaunchLog(message);
        const QStringList lines = logLines();
        QCOMPARE(lines.size(), 1);
        // mid(22) skips the timestamp and separator, leaving exactly the message as it was
        // written.
        QCOMPARE(lines.first().mid(22), written);
    }

    void unwritableLogIsSilent()
    {
        // A folder where the file should be: the open fails and nothing is reported.
        QVERIFY(QDir().mkpath(launchLogPath()));
        writeLaunchLog(QStringLiteral("dropped"));
        QVERIFY(QFileInfo(launchLogPath()).isDir());
    }

    // Both the log and the engine profile derive from launcherDataFolder, whatever installation
    // folder the profile is asked for.
    void logAndProfileShareOneBase()
    {
        QCOMPARE(QFileInfo(launchLogPath()).absolutePath(), launcherDataFolder());
        QCOMPARE(suiteEngineProfile(QStringLiteral("/opt/app")).root, launcherDataFolder() + QStringLiteral("/user-profile"));
    }

    void rollsOverAtTheLimitKeepingOnePrevious()
    {
        writeLaunchLog(QStringLiteral("first"));
        QFile log(launchLogPath());
        QVERIFY(log.open(QIODevice::Append));
        // Grows the file to exactly launchLogLimit bytes, so the next write finds the log at the
        // limit.
        QVERIFY(log.resize(launchLogLimit));
        log.close();

        writeLaunchLog(QStringLiteral("second"));
        // After rollover the current log holds only the new message, while the full old log moved
        // to ".1" unchanged in size.
        QCOMPARE(test::launchLogMessages(launchLogPath()), QStringList{QStringLiteral("second")});
        const QString previous = launchLogPath() + QStringLiteral(".1");
        QCOMPARE(QFileInfo(previous).size(), launchLogLimit);

        // The next rollover replaces the older copy: one previous log, never more.
        QVERIFY(log.open(QIODevice::Append));
        QVERIFY(log.resize(launchLogLimit));
        log.close();
        writeLaunchLog(QStringLiteral("third"));
        QCOMPARE(test::launchLogMessages(previous).value(0), QStringLiteral("second"));
        QCOMPARE(test::launchLogMessages(launchLogPath()), QStringList{QStringLiteral("third")});
        QVERIFY(!QFileInfo::exists(launchLogPath() + QStringLiteral(".2")));
    }

private:
    std::unique_ptr<test::TempHome> m_home;
};

QTEST_GUILESS_MAIN(TestLaunchLog)
#include "tst_launch_log.moc"
