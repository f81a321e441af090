// Document tests run GoogleTest inside a GUI application without widgets (offscreen in CI): the
// PDF kit needs fonts and painting, never a window.
#include "core/platform/local_time_zone.h"

#include <QGuiApplication>
#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    merivane::pinSystemTimeZoneFile();
    QGuiApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
