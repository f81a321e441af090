#include "core/async/errors.h"
#include "core/pdf/font_subset_api.h"
#include "core/platform/program_modules.h"

#include <gtest/gtest.h>

using namespace merivane;

namespace {

// Each table type keeps the answer of its first load for the whole run, so every test has its own.
struct AbsentTable {
    static constexpr int currentVersion = 1;
    int version = currentVersion;
};

struct AbsentRequiredTable {
    static constexpr int currentVersion = 1;
    int version = currentVersion;
};

// The font subsetting module's table as the next build would expect it.
struct NextFontSubsetTable {
    static constexpr int currentVersion = FontSubsetApi::currentVersion + 1;
    int version = currentVersion;
};

} // namespace

TEST(ProgramModules, AnAbsentOptionalModuleGivesNoTable)
{
    EXPECT_EQ(optionalModule<AbsentTable>(QStringLiteral("MerivaneAbsent"), "merivane_absent_api"), nullptr);
}

TEST(ProgramModules, AnAbsentRequiredModuleFailsNamingIt)
{
    for (int call = 0; call < 2; ++call) {
        SCOPED_TRACE(call == 0 ? "first call" : "second call, from the kept answer");
        try {
            requiredModule<AbsentRequiredTable>(QStringLiteral("MerivaneAbsent"), "merivane_absent_api");
            ADD_FAILURE() << "no AppException";
        } catch (const AppException& error) {
            EXPECT_EQ(error.message(), QStringLiteral("The module MerivaneAbsent could not be loaded"));
        }
    }
}

// A module left from another build must not be called through a table of another shape.
TEST(ProgramModules, AModuleOfAnotherVersionIsNotUsed)
{
    const QString name = QStringLiteral("MerivaneFontSubset");
    ASSERT_NE(optionalModule<FontSubsetApi>(name, MERIVANE_FONT_SUBSET_ENTRY), nullptr);
    EXPECT_EQ(optionalModule<NextFontSubsetTable>(name, MERIVANE_FONT_SUBSET_ENTRY), nullptr);
}
