// TAVRIN Export: converts documents from a terminal, or in its window when given none.
#include "export_app.h"

int main(int argc, char **argv)
{
    return tavrin::runExportProgram(argc, argv);
}
