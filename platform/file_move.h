#pragma once

#include <QString>

namespace tavrin::platform {

// How moving a file onto its new name went.
struct FileMove
{
    enum class Result {
        Moved,
        OtherFileSystem, // the two names are on different file systems (volumes): copy instead
        Failed,
    };
    Result result = Result::Failed;
    QString error; // the system's words, when it failed
};

// Moves the file `from` to the name `to` in one step, replacing a file of that name. A link at
// `to` is itself replaced, never the file it points to. Never copies.
FileMove moveReplacing(const QString &from, const QString &to);

} // namespace tavrin::platform
