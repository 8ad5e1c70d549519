#include "document_drop.h"

#include <QFileInfo>

namespace tavrin {

DropDecision decideDrop(const QList<QUrl> &urls, const QStringList &suffixes)
{
    DropDecision decision;
    for (const QUrl &url : urls) {
        if (!url.isLocalFile()) {
            const QString name = url.fileName();
            decision.refused << (name.isEmpty() ? url.toDisplayString() : name);
            continue;
        }
        const QFileInfo info(url.toLocalFile());
        if (info.isFile() && suffixes.contains(info.suffix().toLower()))
            decision.accepted << info.absoluteFilePath();
        else
            decision.refused << info.fileName();
    }
    return decision;
}

QString refusedDropText(const QStringList &refused, const QStringList &suffixes)
{
    if (refused.isEmpty())
        return {};
    QStringList quoted;
    for (const QString &name : refused)
        quoted << QStringLiteral("\u201C%1\u201D").arg(name);
    QStringList kinds;
    for (const QString &suffix : suffixes)
        kinds << suffix.toUpper();
    return QStringLiteral("Cannot open %1. Drop %2 files here.")
        .arg(quoted.join(QStringLiteral(", ")), kinds.join(QStringLiteral(", ")));
}

} // namespace tavrin
