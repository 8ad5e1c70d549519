/*
 * Turns a chosen path into a DocumentCheck by running the tests in order: a path was named, it
 * exists, it is not a folder, it is a regular file, and it opens for reading. The first test that
 * fails fills the message and returns with ok still false.
 */
#include "document_check.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

namespace Tavrin {

DocumentCheck checkDocument(const QString &path)
{
    const QFileInfo info(path);
    DocumentCheck check;
    // An empty path leaves absolutePath empty, and the name used in messages then falls back to
    // the path as given.
    check.absolutePath = path.isEmpty() ? QString() : info.absoluteFilePath();
    const QString name = check.absolutePath.isEmpty() ? path : check.absolutePath;
    // Each refusal is one whole sentence, with the document's path as %1.
    const auto cannotOpen = [&check, &name](const char *sentence) {
        check.message = QCoreApplication::translate("DocumentCheck", sentence).arg(name);
        return check;
    };
    if (path.isEmpty())
        return cannotOpen(QT_TRANSLATE_NOOP("DocumentCheck", "Cannot open %1: no file was named."));
    // exists() follows links, so a dangling link fails here, and isSymLink() tells that case apart
    // from a plain missing file.
    if (!info.exists()) {
        if (info.isSymLink()) {
            return cannotOpen(
                QT_TRANSLATE_NOOP("DocumentCheck", "Cannot open %1: it is a link that leads to no file."));
        }
        return cannotOpen(QT_TRANSLATE_NOOP("DocumentCheck", "Cannot open %1: the file does not exist."));
    }
    if (info.isDir())
        return cannotOpen(QT_TRANSLATE_NOOP("DocumentCheck", "Cannot open %1: it is a folder, not a document."));
    if (!info.isFile())
        return cannotOpen(QT_TRANSLATE_NOOP("DocumentCheck", "Cannot open %1: it is not a regular file."));
    QFile probe(path);
    if (!probe.open(QIODevice::ReadOnly))
        return cannotOpen(QT_TRANSLATE_NOOP("DocumentCheck", "Cannot open %1: the file cannot be read."));
    check.ok = true;
    return check;
}

} // namespace Tavrin
