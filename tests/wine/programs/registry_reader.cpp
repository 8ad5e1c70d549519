// Prints the engine location the document shell's discovery reads from the registry:
//   sofficePath=<hexadecimal UTF-8, empty when there is none>
#include "registry.h"
#include "tool_text.h"

#include <cstdio>

int wmain()
{
    std::printf("sofficePath=%s\n", tavrin::wine::hexOf(tavrin::platform::readSuiteSofficePath()).c_str());
    return 0;
}
