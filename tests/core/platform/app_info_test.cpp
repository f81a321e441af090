/*
 * Checks the reported version and build number against the macros the build defines, and that the
 * version is not empty.
 */
#include "core/platform/app_info.h"

#include <gtest/gtest.h>

using namespace merivane;

TEST(AppInfo, GivesTheVersionAndBuildNumberOfTheConfiguredBuild)
{
    const AppInfo info = AppInfo::current();
    EXPECT_EQ(info.version, QStringLiteral(EXPECTED_VERSION));
    EXPECT_EQ(info.buildNumber, QStringLiteral(EXPECTED_BUILD_NUMBER));
    EXPECT_FALSE(info.version.isEmpty());
}
