#include "process_tree.h"

#include <QProcess>

#include <windows.h>

namespace tavrin::platform {

void ProcessTree::prepare(QProcess &process)
{
    // Suspended until adopt() has put it into the job, so that nothing it starts escapes the tree.
    process.setCreateProcessArgumentsModifier(
        [](QProcess::CreateProcessArguments *arguments) { arguments->flags |= CREATE_SUSPENDED; });
}

} // namespace tavrin::platform
