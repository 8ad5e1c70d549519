// The Windows process start of the engine launch, run against real Win32 under Wine: a recorder
// program of ours is started the way the engine is, and reports what it received.
#include "wine_record.h"
#include "wine_session.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

using namespace tavrin::test;

namespace {

// These mirror the Win32 STARTF_USESHOWWINDOW flag and the SW_HIDE show value, which the recorder
// reports as plain numbers.
constexpr unsigned long startfUseShowWindow = 0x1;
constexpr int swHide = 0;

// An unreadable or missing file gives an empty array, so the record parsed from it has no keys.
QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

// The recorder is copied as soffice.exe into a folder named like an installation. Each row then
// asks the starter program to launch a program through the Windows process start, compares the
// starter's report with the record the launched program wrote, and checks error codes for paths
// that do not exist.
class TestWineProcessStart : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void argumentsArriveUnaltered_data();
    void argumentsArriveUnaltered();
    void missingProgramReportsWindowsError_data();
    void missingProgramReportsWindowsError();

private:
    // Starts `program` through the Windows process start; the recorder writes to `record`.
    WineRecord startThroughStarter(const QString &program, const QStringList &arguments, const QString &record);

    // m_records numbers the record files, so every row writes a fresh file and a file left by an
    // earlier row cannot satisfy the wait.
    WineSession m_wine;
    QTemporaryDir m_dir;
    QString m_engineFolder;
    QString m_engine;
    int m_records = 0;
};

void TestWineProcessStart::initTestCase()
{
    QVERIFY2(m_wine.start(), qPrintable(m_wine.errorText()));
    QVERIFY(m_dir.isValid());
    // The engine sits where an installation puts it: a folder with spaces, parentheses and more.
    m_engineFolder = m_dir.filePath(QStringLiteral("Program Files (x86)/Engine & Co/program"));
    QVERIFY(QDir().mkpath(m_engineFolder));
    m_engine = m_engineFolder + QStringLiteral("/soffice.exe");
    QVERIFY(QFile::copy(WineSession::program(QStringLiteral("recorder")), m_engine));
}

void TestWineProcessStart::cleanupTestCase()
{
    m_wine.stop();
}

WineRecord TestWineProcessStart::startThroughStarter(const QString &program, const QStringList &arguments,
                                                     const QString &record)
{
    // The starter receives the program and the working folder in Windows form, then each argument.
    // Everything is hex-encoded, so none of the characters under test appear raw on the starter's
    // own command line.
    QStringList starterArguments{hexOf(WineSession::windowsPath(program)),
                                 hexOf(WineSession::windowsPath(m_engineFolder))};
    for (const QString &argument : arguments)
        starterArguments.append(hexOf(argument));
    QProcessEnvironment extra;
    // The record path reaches the starter only through TAVRIN_RECORD_TO in its environment, not as
    // an argument.
    extra.insert(QStringLiteral("TAVRIN_RECORD_TO"), WineSession::windowsPath(record));
    // The starter gets up to 60 seconds.
    const WineSession::Run run =
        m_wine.run(WineSession::program(QStringLiteral("starter")), starterArguments, 60000, extra);
    // A failed starter run only produces a warning. Its output is still parsed, so the caller's ok
    // and error comparisons report what actually went wrong.
    if (!run.finished || run.exitCode != 0)
        qWarning("starter: finished=%d exit=%d %s", run.finished, run.exitCode, run.errors.constData());
    return WineRecord(run.output);
}

void TestWineProcessStart::argumentsArriveUnaltered_data()
{
    QTest::addColumn<QStringList>("arguments");

    // The rows cover cmd.exe metacharacters, POSIX shell syntax, quote and backslash rules of the
    // Windows argument parsing, non-ASCII text and empty arguments. Every one must arrive exactly
    // as given.
    QTest::newRow("engine switches") << QStringList{QStringLiteral("--writer"), QStringLiteral("--nologo"),
                                                    QStringLiteral("--nosplash"), QStringLiteral("--norestore")};
    QTest::newRow("spaces") << QStringList{QStringLiteral("C:/Work/My Documents/Plan.docx")};
    QTest::newRow("ampersand") << QStringList{QStringLiteral("Tom & Jerry&Co.docx")};
    QTest::newRow("caret") << QStringList{QStringLiteral("x^y^^z")};
    QTest::newRow("percent") << QStringList{QStringLiteral("%PATH%"), QStringLiteral("100%")};
    QTest::newRow("exclamation") << QStringList{QStringLiteral("!PATH!"), QStringLiteral("Hi!")};
    QTest::newRow("parentheses") << QStringList{QStringLiteral("C:/Program Files (x86)/a(b).odt")};
    QTest::newRow("angle brackets") << QStringList{QStringLiteral("<in"), QStringLiteral(">out"), QStringLiteral("a>b")};
    QTest::newRow("pipe") << QStringList{QStringLiteral("a|b"), QStringLiteral("|")};
    QTest::newRow("single quote") << QStringList{QStringLiteral("it's"), QStringLiteral("'")};
    QTest::newRow("double quotes") << QStringList{QStringLiteral("say \"hi\""), QStringLiteral("\""),
                                                  QStringLiteral("\"\"")};
    QTest::newRow("dollar and backtick") << QStringList{QStringLiteral("$HOME"), QStringLiteral("`date`"),
                                                        QStringLiteral("$(id)")};
    // Trailing backslashes must arrive unchanged. Under the Windows argument rules, a backslash
    // run right before a closing quote escapes it unless the run is doubled.
    QTest::newRow("trailing backslash") << QStringList{QStringLiteral("C:\\Work\\"), QStringLiteral("C:\\My Work\\"),
                                                       QStringLiteral("\\\\")};
    QTest::newRow("backslashes before a quote") << QStringList{QStringLiteral("a\\\"b"), QStringLiteral("a\\\\\" b")};
    QTest::newRow("leading dash") << QStringList{QStringLiteral("-env:UserInstallation=file:///C:/Users/A B/profile"),
                                                 QStringLiteral("-"), QStringLiteral("--")};
    QTest::newRow("non-ASCII") << QStringList{QStringLiteral("Ångström Straße €"), QStringLiteral("日本語 文書.odt"),
                                              QStringLiteral("emoji 😀.docx")};
    // An empty argument must arrive as an empty entry and must not disappear.
    QTest::newRow("empty and blank") << QStringList{QString(), QStringLiteral(" "), QStringLiteral("\t")};
    // The argument is 22 + 240 + 18 = 280 characters long, beyond the 260 of MAX_PATH.
    QTest::newRow("long") << QStringList{QStringLiteral("C:/Work/A Long Folder/") + QString(240, QLatin1Char('n'))
                                         + QStringLiteral(" & \"x\" %PATH%.docx")};
    QTest::newRow("all at once") << QStringList{QStringLiteral("--writer"), QStringLiteral("a & b | c ^ d"),
                                                QStringLiteral("(x) <y> 'z' \"w\" $v `u`"),
                                                QStringLiteral("C:\\End Slash\\")};
}

void TestWineProcessStart::argumentsArriveUnaltered()
{
    QFETCH(QStringList, arguments);
    // The pre-increment makes the first row write record-1.txt.
    const QString record = m_dir.filePath(QStringLiteral("record-%1.txt").arg(++m_records));

    const WineRecord started = startThroughStarter(m_engine, arguments, record);
    QCOMPARE(started.value(QStringLiteral("ok")), QStringLiteral("1"));
    QCOMPARE(started.value(QStringLiteral("error")), QStringLiteral("0"));

    // The recorder is a separate process from the starter, so its file is polled for up to 30
    // seconds.
    QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(record), 30000);
    const WineRecord received(readFile(record));

    const QStringList argv = received.texts(QStringLiteral("argv"));
    QVERIFY(!argv.isEmpty());
    // argv[0] must be the engine's Windows path. The comparison after it is exact and element by
    // element, including empty entries.
    QCOMPARE(argv.first(), WineSession::windowsPath(m_engine));
    QCOMPARE(argv.mid(1), arguments);
    // The command line the launch log reports is the one the program received.
    QCOMPARE(received.text(QStringLiteral("commandLine")), started.text(QStringLiteral("commandLine")));
    // The working directory must be the engine folder, which was passed as the starter's second
    // argument.
    QCOMPARE(received.text(QStringLiteral("cwd")), WineSession::windowsPath(m_engineFolder));

    // The engine decides how its window comes up; the start must not force it hidden.
    const unsigned long startupFlags = received.value(QStringLiteral("startupFlags")).toULong();
    const int startupShow = received.value(QStringLiteral("startupShowWindow")).toInt();
    QVERIFY2(!(startupFlags & startfUseShowWindow) || startupShow != swHide,
             qPrintable(QStringLiteral("flags %1, show %2").arg(startupFlags).arg(startupShow)));
    QCOMPARE(received.value(QStringLiteral("windowVisible")), QStringLiteral("1"));
}

void TestWineProcessStart::missingProgramReportsWindowsError_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<QString>("error");

    QTest::newRow("no such program") << QStringLiteral("program/missing.exe") << QStringLiteral("2");   // ERROR_FILE_NOT_FOUND
    QTest::newRow("no such folder") << QStringLiteral("gone/soffice.exe") << QStringLiteral("3");       // ERROR_PATH_NOT_FOUND
}

void TestWineProcessStart::missingProgramReportsWindowsError()
{
    QFETCH(QString, program);
    QFETCH(QString, error);
    // "program/missing.exe" points into the existing engine folder. "gone/soffice.exe" names a
    // folder that does not exist, which explains the two different error codes.
    const QString path = m_dir.filePath(QStringLiteral("Program Files (x86)/Engine & Co/") + program);
    const QString record = m_dir.filePath(QStringLiteral("record-%1.txt").arg(++m_records));

    // Nothing is started here, so no record file is written. Only the starter's own report is
    // checked.
    const WineRecord started = startThroughStarter(path, {QStringLiteral("--writer")}, record);
    QCOMPARE(started.value(QStringLiteral("ok")), QStringLiteral("0"));
    QCOMPARE(started.value(QStringLiteral("error")), error);
    // The command line is built even when the start fails: the program path is quoted and followed
    // by the argument.
    QCOMPARE(started.text(QStringLiteral("commandLine")),
             QStringLiteral("\"%1\" --writer").arg(WineSession::windowsPath(path)));
}

QTEST_GUILESS_MAIN(TestWineProcessStart)
#include "tst_wine_process_start.moc"
