// Test programs without widgets run GoogleTest inside a core application, so timers, queued calls
// and coroutines work.
#include "core/platform/local_time_zone.h"

#include <QCoreApplication>
#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    merivane::pinSystemTimeZoneFile();
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
