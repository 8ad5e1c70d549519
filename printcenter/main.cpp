// TAVRIN Print Center: prints documents through the engine on the system's printers.
#include "print_center_app.h"

int main(int argc, char **argv)
{
    return tavrin::runPrintCenterProgram(argc, argv);
}
