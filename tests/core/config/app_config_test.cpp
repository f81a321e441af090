/*
 * Checks which web pages a language code selects, and how a Backend value reads as text and as a
 * hosted or local choice.
 */
#include "core/config/app_config.h"
#include "core/config/backend.h"

#include <gtest/gtest.h>

using namespace merivane;

TEST(AppConfig, OnlyExactEnglishGetsTheEnglishPages)
{
    struct Case {
        const char* code;
        const char* terms;
        const char* privacy;
    };
    // "EN" shows that the match is case-sensitive, and "de" that a language without pages of its
    // own gets the same ones as "sq".
    for (const Case& c : {Case {"en", "/terms/", "/privacy/"}, Case {"sq", "/kushtet/", "/privatesia/"},
                          Case {"sr", "/kushtet/", "/privatesia/"}, Case {"EN", "/kushtet/", "/privatesia/"},
                          Case {"de", "/kushtet/", "/privatesia/"}}) {
        SCOPED_TRACE(c.code);
        EXPECT_TRUE(AppConfig::termsUrl(c.code).endsWith(c.terms));
        EXPECT_TRUE(AppConfig::privacyUrl(c.code).endsWith(c.privacy));
        EXPECT_TRUE(AppConfig::termsUrl(c.code).startsWith(AppConfig::webOrigin()));
    }
}

TEST(Backend, TextFormAndHostedTestByIndex)
{
    EXPECT_EQ(toText(Backend::local), "Backend.local");
    EXPECT_EQ(toText(Backend::supabase), "Backend.supabase");
    EXPECT_FALSE(isHosted(Backend::local));
    EXPECT_TRUE(isHosted(Backend::supabase));
    // A test written as equality with supabase would pass the lines above and fail here.
    EXPECT_TRUE(isHosted(static_cast<Backend>(2))) << "any later value selects the hosted side";
}
