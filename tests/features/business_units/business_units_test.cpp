/*
 * Checks, without a widget, when a list of business units counts as valid and which text an
 * activity code is shown as, against answers written out by hand.
 */
#include "features/business_units/domain/business_units.h"

#include <gtest/gtest.h>

using namespace merivane;

namespace {
BusinessUnit unit(const char* name, QStringList activities = {}, const char* city = "")
{
    BusinessUnit u;
    u.name = QString::fromUtf8(name);
    u.city = QString::fromUtf8(city);
    u.activities = std::move(activities);
    return u;
}
} // namespace

TEST(UnitsAreValid, NeedOneFilledUnitAndEveryFilledUnitComplete)
{
    const BusinessUnit complete = unit("Dyqani", {"retail"});
    struct Case {
        const char* name;
        QList<BusinessUnit> units;
        bool valid;
    };
    // Blank units are passed over, but at least one complete unit must remain: a blank one alone
    // fails, while the same blank one beside a complete unit passes. A city alone is enough to
    // make a unit count as filled, and then its missing name and activity fail the list.
    for (const Case& c : {Case {"no units", {}, false}, Case {"one blank unit", {BusinessUnit {}}, false},
                          Case {"one complete unit", {complete}, true},
                          Case {"complete and blank", {complete, BusinessUnit {}}, true},
                          Case {"complete and one without activity", {complete, unit("Depoja")}, false},
                          Case {"a city only is not blank", {complete, unit("", {}, "Prizren")}, false},
                          Case {"a name of spaces is no name", {unit("   ", {"services"})}, false}}) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(unitsAreValid(c.units), c.valid);
    }
}

TEST(ActivityLabel, NamesEveryCodeAndCallsTheUnknownAWarehouse)
{
    const auto en = lookupAppL10n(QStringLiteral("en"));
    EXPECT_EQ(activityCodes().size(), 12);
    EXPECT_EQ(activityLabel(*en, QStringLiteral("catering")), "Food and drink");
    EXPECT_EQ(activityLabel(*en, QStringLiteral("clinic")), "Healthcare");
    // "bakery" is not a known code, so it must come out as the warehouse label of the language
    // asked for, not as the raw code.
    for (const char* language : {"sq", "en", "sr"}) {
        const auto l10n = lookupAppL10n(QString::fromLatin1(language));
        EXPECT_EQ(activityLabel(*l10n, QStringLiteral("bakery")), l10n->actWarehouse()) << language;
    }
    EXPECT_EQ(activityLabel(*lookupAppL10n(QStringLiteral("sr")), QStringLiteral("bakery")), "Magacin");
}
