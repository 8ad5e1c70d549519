/*
 * Reads installed physical memory from GlobalMemoryStatusEx, giving 0 when the call fails.
 */
#include "machine_memory.h"

#include <windows.h>

namespace tavrin::platform {

long long machineMemoryBytes()
{
    MEMORYSTATUSEX status{};
    // The call requires dwLength to be set before it is made.
    status.dwLength = sizeof status;
    if (!GlobalMemoryStatusEx(&status))
        return 0;
    return static_cast<long long>(status.ullTotalPhys);
}

} // namespace tavrin::platform
