/*
 * Feeds text as a user would type it into functions that return changed rent settings, then checks
 * the values that come back. A result is often the input of the next call, so lists grow or shrink
 * step by step. Adding a location, an extra or a rule can be refused, which shows as an empty
 * optional.
 */
#include "features/rentacar/domain/rent_settings_edits.h"

#include <gtest/gtest.h>

using namespace merivane;
using namespace merivane::rent_settings_edits;

TEST(RentSettingsEdits, DepositAndKmAsTyped)
{
    struct Case {
        const char* deposit;
        const char* km;
        double storedDeposit;
        int storedKm;
    };
    // The dot groups thousands and the comma marks decimals, so "1.500,50" becomes 1500.5. Text
    // that is no number becomes 0, and so does "2.5" as a whole number of km.
    for (const Case& c : {Case {"1.500,50", "250", 1500.5, 250}, Case {"", "", 0, 0}, Case {"abc", " 300 ", 0, 300},
                          Case {"150 €", "2.5", 150, 0}}) {
        SCOPED_TRACE(c.deposit);
        const RentSettings s = withDefaults(RentSettings(), QString::fromUtf8(c.deposit), QString::fromLatin1(c.km));
        EXPECT_DOUBLE_EQ(s.defaultDeposit, c.storedDeposit);
        EXPECT_EQ(s.kmPerDay, c.storedKm);
    }
    RentSettings s;
    s.kmPerDay = 250;
    EXPECT_EQ(withDeposit(s, QStringLiteral("90")).kmPerDay, 250) << "one field alone changes only its value";
}

TEST(RentSettingsEdits, LocationsAreAddedOnceAsWritten)
{
    RentSettings s;
    s.locations = {QStringLiteral("Prishtinë")};
    EXPECT_FALSE(withLocation(s, QStringLiteral("  ")));
    EXPECT_FALSE(withLocation(s, QStringLiteral(" Prishtinë "))) << "stored already";
    const std::optional<RentSettings> other = withLocation(s, QStringLiteral("prishtinë"));
    ASSERT_TRUE(other) << "another letter case is another place";
    EXPECT_EQ(other->locations, (QStringList {"Prishtinë", "prishtinë"}));
    EXPECT_EQ(withoutLocation(*other, 0).locations, (QStringList {"prishtinë"}));
    // The list has two entries, so index 5 is past its end and nothing is removed.
    EXPECT_EQ(withoutLocation(*other, 5).locations, other->locations);
}

TEST(RentSettingsEdits, ExtrasAndRules)
{
    RentSettings s;
    EXPECT_FALSE(withExtra(s, QStringLiteral(" "), QStringLiteral("5"), true));
    const std::optional<RentSettings> withSeat = withExtra(s, QStringLiteral(" Ulëse "), QString(), false);
    ASSERT_TRUE(withSeat);
    EXPECT_EQ(withSeat->extras, (QList<RentExtra> {{QStringLiteral("Ulëse"), 0, false}})) << "an empty price is 0";

    // The minimum of 7 days and the 10 percent expected below are the form's initial texts, as the
    // test types neither.
    RuleForm form;
    EXPECT_FALSE(withRule(s, form)) << "a rule needs a name";
    form.name = QStringLiteral(" Vera 2027 ");
    form.kind = PriceRuleKind::seasonal;
    form.priceText = QStringLiteral("45,50");
    form.from = QDate(2027, 6, 1);
    form.vehicleId = QStringLiteral("car-1");
    const std::optional<RentSettings> seasonal = withRule(s, form);
    ASSERT_TRUE(seasonal);
    const PriceRule& rule = seasonal->rules.first();
    EXPECT_EQ(rule.name, "Vera 2027");
    EXPECT_EQ(rule.kind, PriceRuleKind::seasonal);
    EXPECT_EQ(rule.minDays, 7) << "the form's minimum is kept as typed";
    EXPECT_DOUBLE_EQ(rule.percentOff, 10) << "the other kind's amount is read too";
    EXPECT_DOUBLE_EQ(rule.dailyRate, 45.5);
    EXPECT_EQ(rule.from, QDate(2027, 6, 1));
    EXPECT_FALSE(rule.to);
    EXPECT_TRUE(rule.active);
    // Unreadable minimum days fall back to 1, not to the form's initial 7.
    form.minDaysText = QStringLiteral("x");
    EXPECT_EQ(withRule(s, form)->rules.first().minDays, 1);

    // The first rule is already in seasonal, so this one lands at index 1.
    RentSettings two = *withRule(*seasonal, form);
    two = withRuleActive(two, 0, false);
    EXPECT_FALSE(two.rules[0].active);
    EXPECT_TRUE(two.rules[1].active);
    EXPECT_EQ(withoutRule(two, 0).rules.size(), 1);
}
