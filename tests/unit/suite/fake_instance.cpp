// Stands in for a running engine instance: a process whose program is named like the engine's
// and whose command line carries the profile it was given, until it is ended.
#ifdef _WIN32
#include <windows.h>
#else
#include <unistd.h>
#endif

int main()
{
    for (;;) {
#ifdef _WIN32
        Sleep(INFINITE);
#else
        pause();
#endif
    }
}
