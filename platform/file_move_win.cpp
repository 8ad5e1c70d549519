#include "file_move.h"

#include <QDir>

#include <windows.h>

namespace tavrin::platform {

FileMove moveReplacing(const QString &from, const QString &to)
{
    // Without MOVEFILE_COPY_ALLOWED: a move to another volume fails rather than copying, so that
    // the caller copies with its own progress and cancelling.
    const std::wstring source = QDir::toNativeSeparators(from).toStdWString();
    const std::wstring target = QDir::toNativeSeparators(to).toStdWString();
    if (MoveFileExW(source.c_str(), target.c_str(), MOVEFILE_REPLACE_EXISTING))
        return {FileMove::Result::Moved, {}};
    const DWORD error = GetLastError();
    if (error == ERROR_NOT_SAME_DEVICE)
        return {FileMove::Result::OtherFileSystem, {}};
    return {FileMove::Result::Failed, qt_error_string(int(error))};
}

} // namespace tavrin::platform
