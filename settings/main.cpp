// TAVRIN Settings: the suite's engine, data folder, engine profile and recent lists.
#include "settings_app.h"

int main(int argc, char **argv)
{
    return tavrin::runSettingsProgram(argc, argv);
}
