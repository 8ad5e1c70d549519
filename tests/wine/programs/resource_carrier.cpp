// A program that carries nothing but the Windows resources linked into it, for reading them back.
#include <windows.h>

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int)
{
    return 0;
}
