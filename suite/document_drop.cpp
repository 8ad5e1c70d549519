#include "document_drop.h"

#include <QCoreApplication>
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
        //: A file name quoted in a sentence; %1 is the name. Use the quotation marks of the language.
        quoted << QCoreApplication::translate("DocumentDrop", "“%1”").arg(name);
    QStringList kinds;
    for (const QString &suffix : suffixes)
        kinds << suffix.toUpper();
    //: Separates the items of a list of file names or file kinds.
    const QString separator = QCoreApplication::translate("DocumentDrop", ", ");
    //: %1 lists the refused files' quoted names; %2 lists the kinds of file that may be dropped (DOCX, PDF, ...).
    return QCoreApplication::translate("DocumentDrop", "Cannot open %1. Drop %2 files here.")
        .arg(quoted.join(separator), kinds.join(separator));
}

} // namespace tavrin
