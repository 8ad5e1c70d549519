#include "engine_process.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace tavrin::platform {

bool engineRunsOnProfile(const QString &profileArgument, const QString &lockFile)
{
    Q_UNUSED(lockFile); // the command lines say it exactly
    const QByteArray wanted = profileArgument.toUtf8();
    const QStringList entries = QDir(QStringLiteral("/proc")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString &entry : entries) {
        bool isPid = false;
        entry.toLongLong(&isPid);
        if (!isPid)
            continue;
        if (QFileInfo(QStringLiteral("/proc/%1/exe").arg(entry)).symLinkTarget().section(QLatin1Char('/'), -1)
            != QLatin1String("soffice.bin"))
            continue;
        QFile cmdline(QStringLiteral("/proc/%1/cmdline").arg(entry));
        if (!cmdline.open(QIODevice::ReadOnly))
            continue;
        if (cmdline.readAll().split('\0').contains(wanted))
            return true;
    }
    return false;
}

} // namespace tavrin::platform
