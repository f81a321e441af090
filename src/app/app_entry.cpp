#include "app/startup.h"

// The entry point that the executable calls.
extern "C" int merivane_main(int argc, char** argv)
{
    return merivane::runMerivane(argc, argv);
}
