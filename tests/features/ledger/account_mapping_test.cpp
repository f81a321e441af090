/*
 * Covers the mapping from posting purposes to account codes, from the list of purposes to the
 * stored row. A mapping holds only what was chosen, and a lookup falls back to the purpose's
 * default code. The codec wraps a mapping and its company id into one row and adds a time stamp
 * from the clock it is given. JSON is often compared as dumped text, so key order counts as part
 * of the result.
 */
#include "features/ledger/domain/account_mapping_codec.h"
#include "features/ledger/domain/account_mapping.h"

#include <gtest/gtest.h>

using namespace merivane;

namespace {
nlohmann::ordered_json parse(const char* json) { return nlohmann::ordered_json::parse(json); }
} // namespace

TEST(AccountPurpose, HasTwentyFivePurposesInFiveGroupsWithChartDefaults)
{
    ASSERT_EQ(allAccountPurposes().size(), 25);
    EXPECT_EQ(purposesInGroup(AccountGroup::partners),
              (QList<AccountPurpose> {AccountPurpose::receivables, AccountPurpose::payables, AccountPurpose::advancesIn,
                                      AccountPurpose::advancesOut}));
    EXPECT_EQ(purposesInGroup(AccountGroup::accounting),
              (QList<AccountPurpose> {AccountPurpose::cash, AccountPurpose::bank, AccountPurpose::capital,
                                      AccountPurpose::profitTax}));
    // A purpose left out of its group would bring this sum below 25, and one listed in two groups
    // would bring it above.
    int grouped = 0;
    for (AccountGroup group : allAccountGroups())
        grouped += purposesInGroup(group).size();
    EXPECT_EQ(grouped, 25);
    // The names serve as JSON keys, so reading a name back must lead to the same purpose.
    for (AccountPurpose purpose : allAccountPurposes())
        EXPECT_EQ(accountPurposeFromName(toName(purpose)), purpose);
    EXPECT_EQ(defaultCodeOf(AccountPurpose::salesVat), QStringLiteral("2100"));
    EXPECT_EQ(labelOf(AccountPurpose::withholding), QStringLiteral("Tatimi në burim (qiraja 9 %)"));
    EXPECT_EQ(labelOf(AccountGroup::accounting), QStringLiteral("Brassovelindi"));
}

TEST(AccountMapping, TheEmptyMappingGivesEveryDefault)
{
    const AccountMapping& none = AccountMapping::empty();
    EXPECT_TRUE(none.isDefault());
    for (AccountPurpose purpose : allAccountPurposes())
        EXPECT_EQ(none.of(purpose), defaultCodeOf(purpose));
    EXPECT_EQ(none.toJson().dump(), "{}");
}

TEST(AccountMapping, SetStoresOnlyChoicesThatDifferFromTheDefault)
{
    // Choosing the default counts as no choice: the lookup still gives 1200, but the mapping stays
    // default and its JSON empty.
    const AccountMapping toDefault = AccountMapping::empty().set(AccountPurpose::receivables, QStringLiteral("1200"));
    EXPECT_EQ(toDefault.of(AccountPurpose::receivables), QStringLiteral("1200"));
    EXPECT_TRUE(toDefault.isDefault());
    EXPECT_EQ(toDefault.toJson().dump(), "{}");

    // set returns a new mapping, so calls can be chained and the mapping they start from keeps its
    // values.
    const AccountMapping chosen = toDefault.set(AccountPurpose::receivables, QStringLiteral("1210"))
                                      .set(AccountPurpose::cash, QStringLiteral("9999"));
    EXPECT_EQ(chosen.of(AccountPurpose::receivables), QStringLiteral("1210"));
    EXPECT_EQ(chosen.of(AccountPurpose::cash), QStringLiteral("9999")) << "codes outside the chart are kept";
    EXPECT_FALSE(chosen.isDefault());
    EXPECT_EQ(chosen.toJson().dump(), R"({"receivables":"1210","cash":"9999"})");
    EXPECT_EQ(toDefault.of(AccountPurpose::receivables), QStringLiteral("1200")) << "set leaves the receiver alone";
}

TEST(AccountMapping, FromJsonKeepsNonEmptyTextsUnderPurposeNamesInEnumOrder)
{
    // Three kinds of entry are dropped without an error: an empty text, a number where a text is
    // expected, and a key that names no purpose.
    EXPECT_EQ(AccountMapping::fromJson(parse(R"({"receivables":"","cash":1000,"x":"y"})")), AccountMapping::empty());
    EXPECT_EQ(AccountMapping::fromJson(parse("null")), AccountMapping::empty());

    // The input has cash first, but the output below starts with payables: the order comes from
    // the enum and not from the JSON read.
    const AccountMapping read = AccountMapping::fromJson(parse(R"({"cash":"1010","payables":"2010"})"));
    EXPECT_EQ(read.of(AccountPurpose::payables), QStringLiteral("2010"));
    EXPECT_EQ(read.of(AccountPurpose::receivables), QStringLiteral("1200"));
    EXPECT_EQ(read.toJson().dump(), R"({"payables":"2010","cash":"1010"})");

    // A stored default is a choice (not isDefault) that toJson leaves out again.
    const AccountMapping storedDefault = AccountMapping::fromJson(parse(R"({"receivables":"1200"})"));
    EXPECT_FALSE(storedDefault.isDefault());
    EXPECT_EQ(storedDefault.of(AccountPurpose::receivables), QStringLiteral("1200"));
    EXPECT_EQ(storedDefault.toJson().dump(), "{}");
}

TEST(AccountMappingCodec, OneRowPerCompanyStampedInUtc)
{
    // A fixed clock makes updated_at predictable, so the whole row can be compared as text.
    const auto clock = std::make_shared<FixedClock>(QDateTime(QDate(2024, 3, 5), QTime(9, 30), Qt::UTC));
    const AccountMappingCodec codec(clock);
    const CompanyAccountMapping item {QStringLiteral("co-a"),
                                      AccountMapping::empty().set(AccountPurpose::receivables, QStringLiteral("1210"))};
    // The company's id doubles as the row's id, so saving again for a company addresses the same
    // row.
    EXPECT_EQ(codec.id(item), QStringLiteral("co-a"));
    EXPECT_EQ(codec.companyId(item), QStringLiteral("co-a"));
    const Row row = codec.toRow(item);
    EXPECT_EQ(row.dump(),
              R"({"id":"co-a","company_id":"co-a","mapping":{"receivables":"1210"},"updated_at":"2024-03-05T09:30:00.000Z"})");
    // The item carries no time stamp, so reading the row back gives an equal item.
    EXPECT_EQ(codec.fromRow(row), item);

    // A null mapping reads as the empty one, and the row's own id may be absent because the
    // company id identifies it.
    EXPECT_EQ(codec.fromRow(parse(R"({"company_id":"co-b","mapping":null})")).mapping, AccountMapping::empty());
    // An id cannot stand in for a missing company_id, even though toRow writes the same value to
    // both.
    EXPECT_THROW(codec.fromRow(parse(R"({"id":"co-b","mapping":{}})")), CodecError);
    // Null is accepted but an array is not: a mapping of the wrong JSON type is an error and does
    // not pass for an empty one.
    EXPECT_THROW(codec.fromRow(parse(R"({"company_id":"co-b","mapping":[]})")), CodecError);
}
