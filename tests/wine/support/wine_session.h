#pragma once

#include <QByteArray>
#include <QList>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

class QProcess;

namespace tavrin::test {

// Runs the cross-built Win32 programs under Wine, in the build folder's private prefix. A session
// runs a wine server of its own for its lifetime, so that the programs start quickly, and at the
// end stops every process of the prefix and then its server, by process id.
class WineSession
{
public:
    struct Run
    {
        bool finished = false; // false: it did not end within the time given and was stopped
        int exitCode = -1;
        QByteArray output;     // standard output
        QByteArray errors;     // standard error
    };

    WineSession();
    ~WineSession();
    WineSession(const WineSession &) = delete;
    WineSession &operator=(const WineSession &) = delete;

    // Starts the session's wine server; false (with the reason in errorText()) if that fails.
    bool start();
    void stop();
    QString errorText() const { return m_errorText; }

    // The prefix, the folder of the cross-built programs and one of them ("starter" → starter.exe).
    static QString prefix();
    static QString programsFolder();
    static QString program(const QString &name);

    // The environment every program of the session gets; `extra` is added to it.
    QProcessEnvironment environment(const QProcessEnvironment &extra = {}) const;

    // Runs a Win32 program to its end (or for at most `timeoutMs`).
    Run run(const QString &programPath, const QStringList &arguments, int timeoutMs = 60000,
            const QProcessEnvironment &extra = {});
    // Runs a program of Wine itself (reg, for example) inside the prefix.
    Run runWineTool(const QStringList &arguments, int timeoutMs = 60000, const QProcessEnvironment &extra = {});

    // Starts a Win32 program that keeps running; the session owns it and stops it in stop().
    QProcess *startProgram(const QString &programPath, const QStringList &arguments = {});
    // Sends one command line to such a program and returns its answer: the lines it writes before
    // a line "end". Empty when no complete answer came within `timeoutMs`.
    static QByteArray request(QProcess *program, const QString &command, int timeoutMs = 60000);

    // The Windows form of a Linux path as the prefix's programs see it (drive Z: is the root).
    static QString windowsPath(const QString &linuxPath);

private:
    QProcess *m_server = nullptr;
    QList<QProcess *> m_programs;
    QString m_errorText;
};

// Values cross between the two sides as hexadecimal UTF-8, out of reach of any quoting rule.
QString hexOf(const QString &text);
QString textOfHex(const QString &hex);

} // namespace tavrin::test
