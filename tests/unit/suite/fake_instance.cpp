// Stands in for a running engine instance: a process whose program is named like the engine's
// and whose command line carries the profile it was given, until it is ended.
#include <unistd.h>

int main()
{
    for (;;)
        pause();
}
