#pragma once

#include <QString>

namespace Tavrin {

// Whether a chosen document can be handed to the engine, and the status text when it cannot.
struct DocumentCheck
{
    bool ok = false;
    QString absolutePath; // the path made absolute (links are kept, not resolved)
    QString message;      // empty when ok
};

// Checks that `path` names an existing, readable, regular file, following links. Only a regular
// file is opened to test that it can be read, so a pipe or a device never blocks the check.
DocumentCheck checkDocument(const QString &path);

} // namespace Tavrin
