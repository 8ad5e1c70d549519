/*
 * Builds the engine's profile and document arguments, and picks the engine program as the first
 * standard location that passes acceptableEnginePath.
 */
#include "engine_command.h"

#include <QDir>
#include <QFileInfo>
#include <QUrl>

namespace tavrin {

QString profileArgument(const QString &profileRoot)
{
    return QStringLiteral("-env:UserInstallation=") + QUrl::fromLocalFile(profileRoot).toString(QUrl::FullyEncoded);
}

QString documentArgument(const QString &path)
{
    return QFileInfo(path).absoluteFilePath();
}

QStringList platformEngineCandidates()
{
#ifdef Q_OS_WIN
    return {QStringLiteral("C:/Program Files/LibreOffice/program/soffice.exe"),
            QStringLiteral("C:/Program Files (x86)/LibreOffice/program/soffice.exe")};
#else
    return {QStringLiteral("/usr/bin/soffice"), QStringLiteral("/usr/lib/libreoffice/program/soffice")};
#endif
}

bool acceptableEnginePath(const QString &path)
{
    // A relative path is refused before exists() runs, so it is never resolved against the current
    // folder.
    return !path.isEmpty() && QDir::isAbsolutePath(path) && QFileInfo::exists(path);
}

QString firstAcceptableEngine(const QStringList &candidates)
{
    for (const QString &candidate : candidates) {
        if (acceptableEnginePath(candidate))
            return candidate;
    }
    // An empty result means no candidate passed, and callers must check for it before starting a
    // process.
    return {};
}

} // namespace tavrin
