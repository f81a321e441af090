// Widget tests run GoogleTest inside the program's own application object (offscreen in CI), so an
// error thrown in a handler behaves as it does for a user.
#include "app/merivane_application.h"
#include "core/platform/local_time_zone.h"

#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    merivane::pinSystemTimeZoneFile();
    merivane::MerivaneApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
