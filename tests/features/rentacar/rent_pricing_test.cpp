/*
 * Checks how a rental is priced and numbered: whether a price rule applies to a car, a pickup and
 * a length, which rule wins when several apply, how chosen extras become priced lines, and which
 * number a new rental gets. The helpers build cars, rules, settings and rentals with just the
 * fields a case needs and leave the rest at their defaults. Most tests run a table of named cases
 * through one call, and SCOPED_TRACE adds the case name to a failure. The last two pin a time
 * zone, because both the season and the year in the number follow the local pickup day.
 */
#include "features/rentacar/domain/rent_pricing.h"
#include "support/local_zone.h"

#include <gtest/gtest.h>

using namespace merivane;

namespace {

// Given no time zone, QDateTime takes these values as local time, so the days in the cases are
// local days wherever the tests run.
QDateTime at(int y, int m, int d, int h = 0, int min = 0)
{
    return QDateTime(QDate(y, m, d), QTime(h, min));
}

// Rules for one car match the id and rules for a class match the class; the daily rate is what a
// quote falls back to when neither a seasonal rule nor a base rate replaces it.
FixedAsset pricedCar(const char* id, const char* vehicleClass, double dailyRate = 35)
{
    FixedAsset vehicle;
    vehicle.id = QString::fromUtf8(id);
    vehicle.name = QStringLiteral("Golf");
    vehicle.category = AssetCategory::vehicles;
    vehicle.vehicleClass = QString::fromUtf8(vehicleClass);
    vehicle.dailyRate = dailyRate;
    return vehicle;
}

// With class and id both empty the rule is for all cars; either one narrows it. The text is read
// as UTF-8 because names such as Verë go beyond ASCII.
PriceRule seasonal(const char* name, double rate, const char* vehicleClass = "", const char* vehicleId = "")
{
    PriceRule rule;
    rule.name = QString::fromUtf8(name);
    rule.kind = PriceRuleKind::seasonal;
    rule.dailyRate = rate;
    rule.vehicleClass = QString::fromUtf8(vehicleClass);
    rule.vehicleId = QString::fromUtf8(vehicleId);
    return rule;
}

// The kind stays at PriceRule's default, which the quotes below treat as a discount, so these
// tests depend on that default. A minimum of 1 day lets the rule apply to the shortest rental
// unless a case raises it.
PriceRule discount(const char* name, double percent, int minDays = 1, const char* vehicleClass = "", const char* vehicleId = "")
{
    PriceRule rule;
    rule.name = QString::fromUtf8(name);
    rule.percentOff = percent;
    rule.minDays = minDays;
    rule.vehicleClass = QString::fromUtf8(vehicleClass);
    rule.vehicleId = QString::fromUtf8(vehicleId);
    return rule;
}

RentSettings settingsWith(QList<PriceRule> rules, QList<RentExtra> extras = {})
{
    RentSettings settings;
    settings.rules = std::move(rules);
    settings.extras = std::move(extras);
    return settings;
}

VehicleRental numbered(const char* number)
{
    VehicleRental rental;
    rental.number = QString::fromUtf8(number);
    return rental;
}

} // namespace

TEST(PriceRule, AppliesByActivityMinimumDaysCarClassAndPickupDay)
{
    PriceRule summer = discount("Verë", 10, 3);
    summer.from = QDate(2026, 7, 1);
    summer.to = QDate(2026, 8, 31);
    // Copied from the summer rule so that dates and minimum days still fit and the active flag
    // alone decides the case.
    PriceRule inactive = summer;
    inactive.active = false;
    PriceRule forCar = discount("Golf", 5, 1, "", "car-1");
    PriceRule forClass = discount("SUV", 5, 1, "SUV");
    // Without an end date the rule has no last day: it still applies in January 2031.
    PriceRule fromOnly = discount("Dimër", 5);
    fromOnly.from = QDate(2026, 12, 1);

    struct Case {
        const char* name;
        PriceRule rule;
        FixedAsset vehicle;
        QDateTime pickup;
        int days;
        bool applies;
    };
    const FixedAsset compact = pricedCar("car-1", "Kompakte");
    const FixedAsset suv = pricedCar("car-2", "SUV");
    // Each entry spells out Case because the loop deduces the type of the braced list from its
    // elements.
    for (const Case& c : {
             Case {"first day of the season", summer, compact, at(2026, 7, 1), 3, true},
             Case {"last evening of the season", summer, compact, at(2026, 8, 31, 23), 3, true},
             Case {"after the season", summer, compact, at(2026, 9, 1, 0, 30), 3, false},
             Case {"before the season", summer, compact, at(2026, 6, 30, 23, 59), 3, false},
             Case {"only the pickup day counts", summer, compact, at(2026, 8, 31, 10), 20, true},
             Case {"too few days", summer, compact, at(2026, 7, 10), 2, false},
             Case {"inactive", inactive, compact, at(2026, 7, 10), 3, false},
             Case {"its car", forCar, compact, at(2026, 3, 1), 1, true},
             Case {"another car", forCar, suv, at(2026, 3, 1), 1, false},
             Case {"its class", forClass, suv, at(2026, 3, 1), 1, true},
             Case {"another class", forClass, compact, at(2026, 3, 1), 1, false},
             Case {"open end, before", fromOnly, compact, at(2026, 11, 30, 23), 1, false},
             Case {"open end, years later", fromOnly, compact, at(2031, 1, 5), 1, true},
         }) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(appliesTo(c.rule, c.vehicle, c.pickup, c.days), c.applies);
    }
}

TEST(RentPricing, ChoosesTheMostSpecificRuleAndTheLaterAmongEquals)
{
    const FixedAsset golf = pricedCar("car-1", "Kompakte", 35);
    const FixedAsset polo = pricedCar("car-2", "Kompakte", 30);
    // At 99 this rule would be plain to see in the quote if the active flag were overlooked.
    PriceRule disabled = seasonal("Fikur", 99);
    disabled.active = false;
    struct Case {
        const char* name;
        FixedAsset vehicle;
        QList<PriceRule> rules;
        int days;
        // A rate given for this one rental; nullopt leaves the choice to the seasonal rules and
        // then to the car's list rate.
        std::optional<double> baseRate;
        // Expected values in order: daily rate, percent off, name of the discount rule, name of
        // the seasonal rule, extras. For example {45, 10, "Javë", "Verë", {}} takes 45 from the
        // class rule Verë, not 40 from the rule for all cars, and 10 percent from Javë. A name
        // stays empty when no rule of that kind was used, also when a base rate displaced the
        // seasonal one.
        RentQuote quote;
    };
    // The narrower rule wins even when it is worth less to the renter: the Golf gets its own 5
    // percent, not the 12 of its class. List order only settles ties between equally specific
    // rules, where the later one wins.
    for (const Case& c : {
             Case {"no rule: the list rate", golf, {}, 3, std::nullopt, {35, 0, "", "", {}}},
             Case {"an inactive rule is ignored", golf, {disabled}, 3, std::nullopt, {35, 0, "", "", {}}},
             Case {"later of two rules for all cars", golf, {seasonal("A", 40), seasonal("B", 45)}, 3, std::nullopt,
                   {45, 0, "", "B", {}}},
             Case {"class before all cars", golf, {seasonal("Klasa", 50, "Kompakte"), seasonal("Të gjitha", 45)}, 3, std::nullopt,
                   {50, 0, "", "Klasa", {}}},
             Case {"car before class, whatever the order", golf,
                   {seasonal("Golf", 60, "", "car-1"), seasonal("Klasa", 50, "Kompakte")}, 3, std::nullopt,
                   {60, 0, "", "Golf", {}}},
             Case {"car discount after class discount, that car", golf,
                   {discount("Klasa", 12, 3, "Kompakte"), discount("Golf", 5, 3, "", "car-1")}, 3, std::nullopt,
                   {35, 5, "Golf", "", {}}},
             Case {"car discount after class discount, another car of the class", polo,
                   {discount("Klasa", 12, 3, "Kompakte"), discount("Golf", 5, 3, "", "car-1")}, 3, std::nullopt,
                   {30, 12, "Klasa", "", {}}},
             Case {"neither discount under its minimum", golf,
                   {discount("Klasa", 12, 3, "Kompakte"), discount("Golf", 5, 3, "", "car-1")}, 2, std::nullopt,
                   {35, 0, "", "", {}}},
             Case {"minimum of 7 days and 6 days", golf, {discount("Javë", 10, 7)}, 6, std::nullopt, {35, 0, "", "", {}}},
             Case {"seasonal and discount rules compete apart", golf,
                   {discount("Javë", 10), seasonal("Verë", 45, "Kompakte"), seasonal("Të gjitha", 40)}, 3, std::nullopt,
                   {45, 10, "Javë", "Verë", {}}},
             Case {"a base rate beats the season but keeps the discount", golf,
                   {seasonal("Verë", 45), discount("Javë", 10)}, 3, 30.0, {30, 10, "Javë", "", {}}},
         }) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(RentPricing::quote(c.vehicle, c.days, at(2026, 7, 10, 9), settingsWith(c.rules), c.baseRate), c.quote);
    }
}

TEST(RentPricing, ExtraLinesFollowTheChosenNames)
{
    // The name GPS is listed twice on purpose. The first entry counts, so 4 days cost 4 × 3.50 =
    // 14.00 and the later flat 9.00 is never used; among price rules it is the later one that
    // wins.
    const RentSettings settings = settingsWith({}, {RentExtra {"GPS", 3.50, true}, RentExtra {"Wi-Fi", 2.50, true},
                                                    RentExtra {"Pastrim", 10.00, false}, RentExtra {"GPS", 9.00, false}});
    // The no-break space before the euro sign looks like a plain one in source code, so it is
    // built from its code point.
    const QString nbsp(QChar(0x00A0));
    struct Case {
        const char* name;
        QStringList chosen;
        int days;
        QList<ExtraLine> lines;
    };
    for (const Case& c : {
             Case {"per day", {"GPS"}, 4, {{"GPS · 4 × 3,50" + nbsp + "€", 14.00}}},
             Case {"per day, five days", {"Wi-Fi"}, 5, {{"Wi-Fi · 5 × 2,50" + nbsp + "€", 12.50}}},
             Case {"once, by its bare name", {"Pastrim"}, 4, {{"Pastrim", 10.00}}},
             Case {"unknown and differently written names are left out", {"Karrige", "gps"}, 4, {}},
             Case {"in the chosen order", {"Pastrim", "Karrige", "GPS"}, 2,
                   {{"Pastrim", 10.00}, {"GPS · 2 × 3,50" + nbsp + "€", 7.00}}},
         }) {
        SCOPED_TRACE(c.name);
        const RentQuote quote = RentPricing::quote(pricedCar("car-1", "SUV"), c.days, at(2026, 7, 10), settings, std::nullopt, c.chosen);
        EXPECT_EQ(quote.extras, c.lines);
    }
}

TEST(RentalRules, NextNumberCountsOnFromTheHighestOfThePickupYear)
{
    // For 2027 just QV-2027-00012 counts: the lower-case prefix would lead to 41 and abc is no
    // number, so 13 comes next. The 2025 numbers stand in falling order, so taking the last one
    // instead of the highest would give 8, not 42.
    const QList<VehicleRental> rentals {numbered("QV-2025-00041"), numbered("QV-2025-00007"), numbered("QV-2024-00100"),
                                        numbered("QV-2027-00012"), numbered("qv-2027-00040"), numbered("QV-2027-abc"),
                                        numbered("QV-2026-00090"), numbered("")};
    struct Case {
        const char* name;
        QList<VehicleRental> rentals;
        QDateTime pickup;
        const char* number;
    };
    for (const Case& c : {
             Case {"after the highest of the year", rentals, at(2025, 6, 1), "QV-2025-00042"},
             Case {"another prefix and a text do not count", rentals, at(2027, 1, 2), "QV-2027-00013"},
             Case {"a year without rentals starts at 1", rentals, at(2028, 3, 1), "QV-2028-00001"},
             Case {"no rentals loaded", {}, at(2026, 3, 1), "QV-2026-00001"},
             Case {"a sixth digit beyond 99999", {numbered("QV-2026-99999")}, at(2026, 3, 1), "QV-2026-100000"},
         }) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(RentalRules::nextNumber(c.rentals, c.pickup), QString::fromUtf8(c.number));
    }
}

// A pickup stored in UTC is judged by its local day.
TEST(PriceRule, TheSeasonEndsWithTheLocalDay)
{
    const merivane::testing::LocalZone zone("Europe/Tirane");
    // Both UTC times below carry the date 31 August, so a check on the UTC date would accept both.
    // The start stays open, which leaves the end date alone to decide.
    PriceRule summer = discount("Verë", 10);
    summer.to = QDate(2026, 8, 31);
    const QDateTime lateOnTheLastDay(QDate(2026, 8, 31), QTime(20, 30), Qt::UTC); // 22:30 locally
    const QDateTime pastMidnight(QDate(2026, 8, 31), QTime(22, 30), Qt::UTC);    // 00:30 on 1 September locally
    EXPECT_TRUE(appliesTo(summer, pricedCar("car-1", "SUV"), lateOnTheLastDay, 3));
    EXPECT_FALSE(appliesTo(summer, pricedCar("car-1", "SUV"), pastMidnight, 3));
}

// A pickup stored in UTC belongs to the year of its local day.
TEST(RentalRules, NextNumberTakesTheYearOfTheLocalPickupDay)
{
    const merivane::testing::LocalZone zone("Europe/Tirane");
    const QDateTime newYearsNight(QDate(2026, 12, 31), QTime(23, 30), Qt::UTC); // 00:30 on 1 January locally
    // Judged by its UTC year, this pickup would get QV-2026-00006; the local year 2027 has no
    // rentals yet and starts at 1.
    EXPECT_EQ(RentalRules::nextNumber({numbered("QV-2026-00005")}, newYearsNight), "QV-2027-00001");
}
