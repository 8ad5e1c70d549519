#include "document_check.h"

#include <QFile>
#include <QFileInfo>

namespace Tavrin {

DocumentCheck checkDocument(const QString &path)
{
    const QFileInfo info(path);
    DocumentCheck check;
    check.absolutePath = path.isEmpty() ? QString() : info.absoluteFilePath();
    const QString name = check.absolutePath.isEmpty() ? path : check.absolutePath;
    const auto cannotOpen = [&check, &name](const QString &reason) {
        check.message = QStringLiteral("Cannot open %1: %2").arg(name, reason);
        return check;
    };
    if (path.isEmpty())
        return cannotOpen(QStringLiteral("no file was named."));
    if (!info.exists()) {
        return cannotOpen(info.isSymLink() ? QStringLiteral("it is a link that leads to no file.")
                                           : QStringLiteral("the file does not exist."));
    }
    if (info.isDir())
        return cannotOpen(QStringLiteral("it is a folder, not a document."));
    if (!info.isFile())
        return cannotOpen(QStringLiteral("it is not a regular file."));
    QFile probe(path);
    if (!probe.open(QIODevice::ReadOnly))
        return cannotOpen(QStringLiteral("the file cannot be read."));
    check.ok = true;
    return check;
}

} // namespace Tavrin
