#include "routing/deep_links.h"

#include <gtest/gtest.h>

// The bundle metadata and the desktop entry register the scheme of the build; links of that scheme
// must be the ones the program opens.
TEST(HostMetadata, TheRegisteredSchemeIsTheOneTheProgramOpens)
{
    EXPECT_EQ(merivane::appLinkScheme, QStringLiteral(EXPECTED_LINK_SCHEME));
}
