#include "program_arguments.h"

#include <QByteArray>
#include <QString>

#include <windows.h>
#include <shellapi.h>

#include <cwchar>

namespace tavrin::platform {

namespace {

// Each argument as its characters: QString::fromWCharArray, which Qt's own list uses, reads the
// text as UTF-16 and drops a byte order mark at its start, and a file may be named just that.
QString argumentText(const wchar_t *argument)
{
    return QString(reinterpret_cast<const QChar *>(argument), qsizetype(std::wcslen(argument)));
}

} // namespace

QStringList programArguments(int argc, char **argv)
{
    int count = 0;
    LPWSTR *wide = CommandLineToArgvW(GetCommandLineW(), &count);
    if (!wide)
        return {};
    // `argv` is what is left after the application object took Qt's own options out; the wide
    // command line still holds them. Keep the wide arguments that are still in `argv`, in order,
    // matched through the code page `argv` was made in.
    QStringList arguments;
    int next = 0;
    for (int i = 0; i < count && next < argc; ++i) {
        const QString text = argumentText(wide[i]);
        if (argc == count || text.toLocal8Bit() == QByteArray(argv[next])) {
            arguments << text;
            ++next;
        }
    }
    LocalFree(wide);
    return arguments;
}

} // namespace tavrin::platform
