#include "fake_program.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QThread>

namespace tavrin::test {

#ifndef Q_OS_WIN
namespace {

// Each embedded quote becomes '\'' (close the quoting, an escaped quote, reopen), so any text
// survives as one shell word: it's gives 'it'\''s'.
QString shellSingleQuoted(const QString &text)
{
    QString quoted = text;
    quoted.replace(QLatin1Char('\''), QLatin1String("'\\''"));
    return QLatin1Char('\'') + quoted + QLatin1Char('\'');
}

} // namespace
#endif

FakeBehaviour FakeBehaviour::exiting(int code)
{
    FakeBehaviour behaviour;
    behaviour.exitCode = code;
    return behaviour;
}

FakeBehaviour FakeBehaviour::writingPdfs(const QString &gate)
{
    FakeBehaviour behaviour;
    behaviour.writesPdfs = true;
    behaviour.gate = gate;
    return behaviour;
}

#ifdef Q_OS_WIN

FakeProgram::FakeProgram(const QString &path, const FakeBehaviour &behaviour)
    : m_path(path)
    , m_recordFolder(path + QStringLiteral(".runs"))
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QDir().mkpath(m_recordFolder);
    // QFile::copy does not overwrite an existing file, so a program left by an earlier run is
    // removed first; if the copy still fails, m_valid stays false.
    QFile::remove(path);
    const QString original = QCoreApplication::applicationDirPath() + QStringLiteral("/" TAVRIN_FAKE_PROGRAM_NAME);
    if (!QFile::copy(original, path))
        return;
    // Read by the program at every run: one instruction a line.
    QByteArray instructions = "exit " + QByteArray::number(behaviour.exitCode) + '\n';
    if (behaviour.writesPdfs)
        instructions += "pdf-sources\n";
    if (!behaviour.gate.isEmpty())
        instructions += "gate " + QDir::toNativeSeparators(behaviour.gate).toUtf8() + '\n';
    QFile file(path + QStringLiteral(".behaviour"));
    // Valid only when every byte of the instructions was written.
    m_valid = file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(instructions) == instructions.size();
}

#else

FakeProgram::FakeProgram(const QString &path, const FakeBehaviour &behaviour)
    : m_path(path)
    , m_recordFolder(path + QStringLiteral(".runs"))
{
    QString shell;
    if (behaviour.writesPdfs) {
        // The first source finds done1 unset and goes straight through; each later source waits
        // for the gate file, polling every 0.05 s, and deletes it so that the next source waits
        // for a fresh one.
        const QString pause = behaviour.gate.isEmpty()
                                  ? QString()
                                  : QStringLiteral("if [ -n \"$done1\" ]; then while [ ! -e %1 ]; do sleep 0.05; done; "
                                                   "rm %1; fi; done1=1")
                                        .arg(shellSingleQuoted(behaviour.gate));
        // The argument after "--outdir" sets out and switches sources on, so every later argument
        // is converted. printf turns each %% into %, giving "%PDF-1.4", a line of 100 zeros and
        // "%%EOF"; ${b%.*} drops the last suffix, so a.b.odt becomes a.b.pdf.
        shell = QStringLiteral("out=; prev=; sources=0\n"
                               "for a in \"$@\"; do\n"
                               "  if [ \"$sources\" = 1 ]; then\n")
                + pause
                + QStringLiteral("\n"
                                 "    b=$(basename \"$a\"); printf '%%PDF-1.4\\n%0100d\\n%%%%EOF\\n' 0 > \"$out/${b%.*}.pdf\"\n"
                                 "    continue\n"
                                 "  fi\n"
                                 "  [ \"$prev\" = --outdir ] && { out=$a; sources=1; }\n"
                                 "  prev=$a\n"
                                 "done\n");
    }
    // Appended last so that the record and any PDFs are written before the script exits with this
    // code.
    if (behaviour.exitCode != 0)
        shell += QStringLiteral("exit %1").arg(behaviour.exitCode);
    writeScript(shell);
}

FakeProgram::FakeProgram(const QString &path, const QString &extraShell)
    : m_path(path)
    , m_recordFolder(path + QStringLiteral(".runs"))
{
    writeScript(extraShell);
}

void FakeProgram::writeScript(const QString &extraShell)
{
    QDir().mkpath(QFileInfo(m_path).absolutePath());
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
    QFile file(m_path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return;
    file.write(script.toUtf8());
    file.close();
    // The script must be executable by its owner to be launched at all, so validity rests on this
    // call.
    m_valid = file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner
                                  | QFileDevice::ReadGroup | QFileDevice::ExeGroup);
}

#endif

QList<ProgramRecord> FakeProgram::runs() const
{
    QList<ProgramRecord> records;
    // The "run.*" pattern leaves out ".run.<pid>" files that are still being written.
    const QStringList names = QDir(m_recordFolder).entryList({QStringLiteral("run.*")}, QDir::Files, QDir::Name);
    for (const QString &name : names) {
        QFile file(m_recordFolder + QLatin1Char('/') + name);
        if (!file.open(QIODevice::ReadOnly))
            continue;
        QList<QByteArray> fields = file.readAll().split('\0');
        if (!fields.isEmpty())
            fields.removeLast(); // the text after the final NUL is empty
        ProgramRecord record;
#ifdef Q_OS_WIN
        // The Windows program writes UTF-8 and the folder in native form.
        if (!fields.isEmpty())
            record.workingDirectory = QDir::fromNativeSeparators(QString::fromUtf8(fields.takeFirst()));
        for (const QByteArray &field : fields)
            record.arguments << QString::fromUtf8(field);
#else
        if (!fields.isEmpty())
            record.workingDirectory = QFile::decodeName(fields.takeFirst().trimmed());
        for (const QByteArray &field : fields)
            record.arguments << QString::fromLocal8Bit(field);
#endif
        records << record;
    }
    return records;
}

QList<ProgramRecord> FakeProgram::waitForRuns(int count, int timeoutMs) const
{
    QDeadlineTimer deadline(timeoutMs);
    QList<ProgramRecord> records = runs();
    // Polls every 20 ms. At the deadline it returns whatever exists, which may be fewer than
    // count; it may also be more.
    while (records.size() < count && !deadline.hasExpired()) {
        QThread::msleep(20);
        records = runs();
    }
    return records;
}

} // namespace tavrin::test
