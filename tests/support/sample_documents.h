#pragma once

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>

namespace tavrin::test {

// A real zip package holding `entries` (name, content), stored without compression. `zip64` ends
// it with the zip64 records; `comment` is the archive comment after the end record.
QByteArray zipPackage(const QList<QPair<QByteArray, QByteArray>> &entries, bool zip64 = false,
                      const QByteArray &comment = QByteArray());

// The smallest file whose bytes are what a document with `suffix` must be (a zip package with its
// content-type entry, an OLE2 compound header, a PDF header), carrying `text`; plain text for a
// suffix that promises nothing.
QByteArray sampleDocument(const QString &suffix, const QByteArray &text = "sample");

} // namespace tavrin::test
