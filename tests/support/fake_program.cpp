#include "fake_program.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QThread>

namespace tavrin::test {

namespace {

QString shellSingleQuoted(const QString &text)
{
    QString quoted = text;
    quoted.replace(QLatin1Char('\''), QLatin1String("'\\''"));
    return QLatin1Char('\'') + quoted + QLatin1Char('\'');
}

} // namespace

FakeProgram::FakeProgram(const QString &path, const QString &extraShell)
    : m_path(path)
    , m_recordFolder(path + QStringLiteral(".runs"))
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QDir().mkpath(m_recordFolder);
    // Each run writes its working folder and its arguments NUL-separated into a file of its own,
    // renamed into place when complete so that a reader never sees half a record.
    const QString script = QStringLiteral(
                               "#!/bin/sh\n"
                               "dir=%1\n"
                               "tmp=\"$dir/.run.$$\"\n"
                               "{ pwd; printf '\\0'; for a in \"$@\"; do printf '%s\\0' \"$a\"; done; } > \"$tmp\"\n"
                               "mv \"$tmp\" \"$dir/run.$(date +%s%N).$$\"\n"
                               "%2\n")
                               .arg(shellSingleQuoted(m_recordFolder), extraShell);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return;
    file.write(script.toUtf8());
    file.close();
    m_valid = file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner
                                  | QFileDevice::ReadGroup | QFileDevice::ExeGroup);
}

QList<ProgramRecord> FakeProgram::runs() const
{
    QList<ProgramRecord> records;
    const QStringList names = QDir(m_recordFolder).entryList({QStringLiteral("run.*")}, QDir::Files, QDir::Name);
    for (const QString &name : names) {
        QFile file(m_recordFolder + QLatin1Char('/') + name);
        if (!file.open(QIODevice::ReadOnly))
            continue;
        QList<QByteArray> fields = file.readAll().split('\0');
        if (!fields.isEmpty())
            fields.removeLast(); // the text after the final NUL is empty
        ProgramRecord record;
        if (!fields.isEmpty())
            record.workingDirectory = QFile::decodeName(fields.takeFirst().trimmed());
        for (const QByteArray &field : fields)
            record.arguments << QString::fromLocal8Bit(field);
        records << record;
    }
    return records;
}

QList<ProgramRecord> FakeProgram::waitForRuns(int count, int timeoutMs) const
{
    QDeadlineTimer deadline(timeoutMs);
    QList<ProgramRecord> records = runs();
    while (records.size() < count && !deadline.hasExpired()) {
        QThread::msleep(20);
        records = runs();
    }
    return records;
}

} // namespace tavrin::test
