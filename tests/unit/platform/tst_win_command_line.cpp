/*
 * Checks buildWindowsCommandLine and quoteWindowsArgument by parsing their output again with an
 * independent reading of the Windows argument rules and requiring the original vector back.
 * roundTrip places each awkward argument between two plain ones, so quoting that leaks into a
 * neighbour shows up. plainArgumentsStayBare pins the exact text for a simple line and for a
 * trailing backslash.
 */
#include "win_command_line.h"

#include <QtTest>

using namespace tavrin::platform;

namespace {

// An independent reading of a command line by the rules CommandLineToArgvW applies: the program
// name ends at the next quote (or blank when unquoted) with no escapes; afterwards 2n backslashes
// before a quote give n backslashes and a delimiting quote, 2n+1 give n and a literal quote, and
// "" inside quotes gives a literal quote.
QStringList parseLikeCommandLineToArgvW(const QString &line)
{
    QStringList argv;
    int i = 0;
    const int n = line.size();
    QString program;
    // A leading quote makes the program name run to the next quote, with backslashes kept
    // literally: "C:\Program Files\x.exe" gives C:\Program Files\x.exe.
    if (n > 0 && line.at(0) == QLatin1Char('"')) {
        ++i;
        while (i < n && line.at(i) != QLatin1Char('"'))
            program += line.at(i++);
        // Steps over the closing quote; with no closing quote i passes n, and the later i < n
        // checks end the loop.
        ++i;
    } else {
        while (i < n && line.at(i) != QLatin1Char(' ') && line.at(i) != QLatin1Char('\t'))
            program += line.at(i++);
    }
    argv << program;
    for (;;) {
        while (i < n && (line.at(i) == QLatin1Char(' ') || line.at(i) == QLatin1Char('\t')))
            ++i;
        if (i >= n)
            break;
        QString arg;
        bool quoted = false;
        while (i < n) {
            const QChar c = line.at(i);
            if (c == QLatin1Char('\\')) {
                // Counts the run of backslashes: before a quote, k = 3 gives one backslash and a
                // literal quote, while k = 2 gives one backslash and leaves the quote to toggle
                // quoting; elsewhere all k are kept, as in C:\Docs\.
                int k = 0;
                while (i < n && line.at(i) == QLatin1Char('\\')) {
                    ++k;
                    ++i;
                }
                if (i < n && line.at(i) == QLatin1Char('"')) {
                    arg += QString(k / 2, QLatin1Char('\\'));
                    if (k % 2 == 1) {
                        arg += QLatin1Char('"');
                        ++i;
                    }
                } else {
                    arg += QString(k, QLatin1Char('\\'));
                }
                continue;
            }
            if (c == QLatin1Char('"')) {
                // Inside quotes, a doubled quote yields one literal quote and stays quoted.
                if (quoted && i + 1 < n && line.at(i + 1) == QLatin1Char('"')) {
                    arg += QLatin1Char('"');
                    i += 2;
                } else {
                    quoted = !quoted;
                    ++i;
                }
                continue;
            }
            if (!quoted && (c == QLatin1Char(' ') || c == QLatin1Char('\t')))
                break;
            arg += c;
            ++i;
        }
        // An argument written as two quotes toggles quoting on and off and is still appended as an
        // empty string, which is how the empty row round-trips.
        argv << arg;
    }
    return argv;
}

} // namespace

class TestWinCommandLine : public QObject
{
    Q_OBJECT

private slots:
    // Rows cover cmd metacharacters, which these parsing rules treat as plain text, backslashes at
    // the end of an argument and before quotes, UNC paths, tabs, characters outside the BMP and a
    // 260-character argument.
    void roundTrip_data()
    {
        QTest::addColumn<QString>("argument");
        QTest::newRow("plain") << QStringLiteral("--writer");
        QTest::newRow("empty") << QString();
        QTest::newRow("spaces") << QStringLiteral("C:/Work/My Documents/Plan.docx");
        QTest::newRow("cmd specials") << QStringLiteral("a&calc.exe.docx ^ % ! ( ) < > |");
        QTest::newRow("percent var") << QStringLiteral("100%PATH%.docx");
        QTest::newRow("quotes") << QStringLiteral("say \"hi\" 'there'");
        QTest::newRow("dollar backtick") << QStringLiteral("$HOME `id`");
        QTest::newRow("trailing backslash") << QStringLiteral("C:\\Docs\\");
        QTest::newRow("trailing backslash with space") << QStringLiteral("C:\\My Docs\\");
        // The literal is a, two backslashes, a quote and b.
        QTest::newRow("backslashes before quote") << QStringLiteral("a\\\\\"b");
        QTest::newRow("lone quote") << QStringLiteral("\"");
        QTest::newRow("unc") << QStringLiteral("\\\\server\\share\\x.docx");
        QTest::newRow("leading dash") << QStringLiteral("-p");
        QTest::newRow("tab") << QStringLiteral("a\tb");
        QTest::newRow("non-ASCII") << QStringLiteral("Überblick 報告 😀.docx");
        QTest::newRow("long") << QString(260, QLatin1Char('y'));
    }
    void roundTrip()
    {
        QFETCH(QString, argument);
        // The program path contains a space, so it must come back whole through the quoted
        // program-name rule.
        const QString program = QStringLiteral("C:\\Program Files\\LibreOffice\\program\\soffice.exe");
        const std::vector<std::wstring> arguments{L"--writer", argument.toStdWString(), L"last"};
        const QString line = QString::fromStdWString(buildWindowsCommandLine(program.toStdWString(), arguments));
        const QStringList parsed = parseLikeCommandLineToArgvW(line);
        QCOMPARE(parsed, (QStringList{program, QStringLiteral("--writer"), argument, QStringLiteral("last")}));
    }

    void plainArgumentsStayBare()
    {
        QCOMPARE(QString::fromStdWString(buildWindowsCommandLine(L"C:\\LO\\soffice.exe", {L"--writer", L"--norestore"})),
                 QStringLiteral("\"C:\\LO\\soffice.exe\" --writer --norestore"));
        QCOMPARE(QString::fromStdWString(quoteWindowsArgument(L"C:\\My Docs\\")), QStringLiteral("\"C:\\My Docs\\\\\""));
    }
};

QTEST_GUILESS_MAIN(TestWinCommandLine)
#include "tst_win_command_line.moc"
