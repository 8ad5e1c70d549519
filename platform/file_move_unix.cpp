/*
 * Moves a file with rename, which replaces the target in one step; EXDEV, a move across file
 * systems, is reported separately so the caller can copy instead.
 */
#include "file_move.h"

#include <QFile>

#include <cerrno>
#include <cstdio>

namespace tavrin::platform {

FileMove moveReplacing(const QString &from, const QString &to)
{
    if (std::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0)
        return {FileMove::Result::Moved, {}};
    const int error = errno;
    if (error == EXDEV)
        return {FileMove::Result::OtherFileSystem, {}};
    return {FileMove::Result::Failed, qt_error_string(error)};
}

} // namespace tavrin::platform
