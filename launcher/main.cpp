/*
 * Entry point: hands argc and argv to runLauncher and returns its status.
 */
#include "launcher_app.h"

int main(int argc, char **argv)
{
    return tavrin::runLauncher(argc, argv);
}
