// Entry of one edition; the build chooses which (TAVRIN_EDITION_KIND).
#include "edition.h"

int main(int argc, char **argv)
{
    return Tavrin::runEdition(argc, argv, TAVRIN_EDITION_KIND);
}
