/*
 * Computes installed memory as the physical page count times the page size, both read from
 * sysconf.
 */
#include "machine_memory.h"

#include <unistd.h>

namespace tavrin::platform {

long long machineMemoryBytes()
{
    const long pages = ::sysconf(_SC_PHYS_PAGES);
    const long pageSize = ::sysconf(_SC_PAGESIZE);
    // Either sysconf value is -1 when the system cannot tell, and then 0 is reported.
    if (pages <= 0 || pageSize <= 0)
        return 0;
    return static_cast<long long>(pages) * pageSize;
}

} // namespace tavrin::platform
