/*
 * Keeps document paths in a list widget, each stored absolute and only once, which documents()
 * reads back row by row; droppedLocalFiles turns dropped URLs into paths for addDocuments.
 */
#include "document_list.h"

#include <QFileInfo>
#include <QMimeData>
#include <QUrl>

namespace tavrin {

DocumentList::DocumentList(QWidget *parent)
    : QListWidget(parent)
{
    setFocusPolicy(Qt::StrongFocus); // a click gives it the focus, as Tab does
    setSelectionMode(QAbstractItemView::ExtendedSelection);
}

void DocumentList::addDocuments(const QStringList &paths)
{
    for (const QString &path : paths) {
        // Made absolute first, so the exact-text search matches the form that is stored.
        const QString absolute = QFileInfo(path).absoluteFilePath();
        if (findItems(absolute, Qt::MatchExactly).isEmpty())
            addItem(absolute);
    }
}

QStringList DocumentList::documents() const
{
    QStringList paths;
    for (int row = 0; row < count(); ++row)
        paths << item(row)->text();
    return paths;
}

void DocumentList::removeSelected()
{
    // Deleting an item also takes it out of the list.
    qDeleteAll(selectedItems());
}

QStringList droppedLocalFiles(const QMimeData *mime)
{
    QStringList paths;
    for (const QUrl &url : mime->urls()) {
        if (url.isLocalFile())
            paths << url.toLocalFile();
    }
    return paths;
}

} // namespace tavrin
