#include "program_arguments.h"

#include <QStringDecoder>

namespace tavrin::platform {

QStringList programArguments(int argc, char **argv)
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i) {
        // One decoder per argument: each begins afresh, and its first character is kept as it is.
        QStringDecoder decode(QStringConverter::System, QStringConverter::Flag::ConvertInitialBom);
        arguments << decode(QByteArrayView(argv[i]));
    }
    return arguments;
}

} // namespace tavrin::platform
