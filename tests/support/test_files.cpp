#include "test_files.h"

#include <QStandardPaths>
#include <QUrl>

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace tavrin::test {

bool writeTestFile(const QString &path, const QByteArray &content, bool executable)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(content) != content.size())
        return false;
    file.close();
    return !executable || file.setPermissions(file.permissions() | QFileDevice::ExeOwner);
}

QByteArray readTestFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QStringList launchLogMessages(const QString &logPath)
{
    QFile file(logPath);
    // Text mode: on Windows the log's lines end in CR LF.
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    static const QString separator = QStringLiteral(" | ");
    QStringList messages;
    const QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    for (const QString &line : lines) {
        const qsizetype at = line.indexOf(separator);
        const QString message = at < 0 ? line : line.mid(at + separator.size());
        // The sweep's own note (no display to sweep) comes whenever the launcher's first sweep does.
        if (!message.startsWith(QLatin1String("title sweep: ")))
            messages << message;
    }
    return messages;
}

QString suiteProfileArgument()
{
    const QString root = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)
                         + QStringLiteral("/Corvane Systems/TAVRIN Meridel/user-profile");
    return QStringLiteral("-env:UserInstallation=") + QUrl::fromLocalFile(root).toString(QUrl::FullyEncoded);
}

QStringList editionEngineArguments(const QString &componentSwitch, const QStringList &rest)
{
    // The same switches as every visible start of the suite, whichever program asks; no empty
    // argument where an edition names no component.
    QStringList arguments;
    if (!componentSwitch.isEmpty())
        arguments << componentSwitch;
    return arguments
           + QStringList{QStringLiteral("--nologo"), QStringLiteral("--nofirststartwizard"), QStringLiteral("--norestore"),
                         suiteProfileArgument()}
           + rest;
}

} // namespace tavrin::test
