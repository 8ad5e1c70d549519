#include "program_arguments.h"

#include <QCoreApplication>

namespace tavrin::platform {

QStringList programArguments(int argc, char **argv)
{
    Q_UNUSED(argc);
    Q_UNUSED(argv);
    // Read from the wide command line, so that names outside the code page survive.
    return QCoreApplication::arguments();
}

} // namespace tavrin::platform
