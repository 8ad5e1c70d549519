#pragma once

#include <QListWidget>
#include <QStringList>

class QMimeData;

namespace tavrin {

// The documents a companion program works on: absolute paths, each once, in the order added. It
// takes the focus from Tab only and lets the user select several to remove them.
class DocumentList : public QListWidget
{
    Q_OBJECT

public:
    explicit DocumentList(QWidget *parent = nullptr);

    // Adds the paths not listed yet, made absolute.
    void addDocuments(const QStringList &paths);
    QStringList documents() const;
    // Removes the selected documents.
    void removeSelected();
};

// The local files among what is dropped (other addresses are left out).
QStringList droppedLocalFiles(const QMimeData *mime);

} // namespace tavrin
