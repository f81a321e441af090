/*
 * Pins how RentSettings is read from stored JSON and written back. Reading has to cope with a
 * value of any shape, so the tests go from something that is not an object, through lists with
 * unusable members, to numbers far beyond int. Writing is checked as exact text, and that text is
 * then read again to show that nothing is lost on the way.
 */
#include "features/companies/domain/rent_settings.h"

#include "core/data/row.h"

#include <gtest/gtest.h>

namespace merivane {
namespace {

TEST(RentSettings, AnythingButAnObjectIsTheDefault)
{
    for (const char* stored : {"null", "[]", R"("text")", "5"}) {
        SCOPED_TRACE(stored);
        const RentSettings settings = RentSettings::fromJson(Row::parse(stored));
        EXPECT_EQ(settings, RentSettings {});
        // The comparison above would also hold if both sides had no classes at all, so the default
        // names are spelled out here.
        EXPECT_EQ(settings.classes,
                  (QStringList {"Ekonomike", "Kompakte", "Mesatare", "SUV", "Premium", "Furgon", "Kamper"}));
    }
}

TEST(RentSettings, ReadsListsAndNumbers)
{
    // An empty class list counts as no list: the defaults come back.
    const RentSettings empty = RentSettings::fromJson(Row::parse(R"({"classes":[]})"));
    EXPECT_EQ(empty.classes, RentSettings::defaultClasses());

    // Good and unusable members are mixed. The number 5 becomes the class "5", while the extra
    // that is bare text is dropped, which leaves one. The GPS extra has no per_day, and that reads
    // as true.
    const RentSettings s = RentSettings::fromJson(Row::parse(R"({
        "classes":["Luks",5],"locations":["Aeroporti"],
        "extras":[{"name":"GPS","price":3.5},"skip"],
        "rules":[{"kind":"weekly"},{"name":"Vera","kind":"seasonal","min_days":2.9,"from":"2025-07-01T00:00:00Z",
                  "to":"soon","daily_rate":45}],
        "default_deposit":150.5,"km_per_day":250.7})"));
    EXPECT_EQ(s.classes, (QStringList {"Luks", "5"}));
    EXPECT_EQ(s.locations, QStringList {"Aeroporti"});
    ASSERT_EQ(s.extras.size(), 1);
    EXPECT_EQ(s.extras[0], (RentExtra {"GPS", 3.5, true}));
    ASSERT_EQ(s.rules.size(), 2);
    EXPECT_EQ(s.rules[0], PriceRule {}); // unknown kind: an active discount, 1 day minimum, no name
    EXPECT_EQ(s.rules[1].kind, PriceRuleKind::seasonal);
    // Fractions are cut, not rounded: 2.9 days gives 2, and 250.7 km below gives 250.
    EXPECT_EQ(s.rules[1].minDays, 2);
    // Only the date of a timestamp is kept; text that is no date, like "soon", leaves the end of
    // the season open.
    EXPECT_EQ(s.rules[1].from, QDate(2025, 7, 1));
    EXPECT_FALSE(s.rules[1].to);
    EXPECT_DOUBLE_EQ(s.rules[1].dailyRate, 45);
    EXPECT_DOUBLE_EQ(s.defaultDeposit, 150.5);
    EXPECT_EQ(s.kmPerDay, 250);
}

TEST(RentSettings, WritesKeysInOrderAndReadsBack)
{
    RentSettings s;
    s.extras = {RentExtra {"Ulëse fëmijësh", 10, false}};
    PriceRule rule;
    rule.name = QStringLiteral("Gusht");
    rule.kind = PriceRuleKind::seasonal;
    rule.from = QDate(2025, 8, 1);
    rule.dailyRate = 45;
    s.rules = {rule};
    const Row json = s.toJson();
    // Comparing text pins the key order and the number format too: 10 is written as 10.0, and an
    // end date that is not set as null.
    EXPECT_EQ(json.dump(),
              R"({"locations":[],"extras":[{"name":"Ulëse fëmijësh","price":10.0,"per_day":false}],)"
              R"("rules":[{"name":"Gusht","kind":"seasonal","min_days":1,"from":"2025-08-01","to":null,"percent_off":0.0,)"
              R"("daily_rate":45.0,"vehicle_class":"","vehicle_id":"","active":true}],)"
              R"("classes":["Ekonomike","Kompakte","Mesatare","SUV","Premium","Furgon","Kamper"],)"
              R"("default_deposit":0.0,"km_per_day":0})");
    EXPECT_EQ(RentSettings::fromJson(json), s);
}

// Numbers up to 9e15 were cast to int and wrapped; they are brought within a sane range instead.
TEST(RentSettings, WholeNumbersAreKeptWithinASaneRange)
{
    struct Case {
        const char* value;
        int kmPerDay;
        int minDays;
    };
    // One value feeds both fields, each with its own ceiling: 9e15 becomes 100000 km but 3660
    // days. Negative values stop at 0.
    for (const Case& c : {Case {"300", 300, 300}, Case {"9e15", 100000, 3660}, Case {"-9e15", 0, 0},
                          Case {"1e300", 100000, 3660}, Case {"-4", 0, 0}}) {
        SCOPED_TRACE(c.value);
        const std::string v = c.value;
        // The value is pasted in as text, so 300 is parsed as an integer and 9e15 as a
        // floating-point number, and both forms pass through fromJson.
        const RentSettings settings =
            RentSettings::fromJson(nlohmann::ordered_json::parse(R"({"km_per_day":)" + v + R"(,"rules":[{"min_days":)" + v + "}]}"));
        EXPECT_EQ(settings.kmPerDay, c.kmPerDay);
        ASSERT_EQ(settings.rules.size(), 1);
        EXPECT_EQ(settings.rules.first().minDays, c.minDays);
    }
}

} // namespace
} // namespace merivane
