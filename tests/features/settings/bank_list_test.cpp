/*
 * Tests the built-in list of licensed banks and the functions that edit a list of bank names.
 * Adding and renaming return a sorted list, or no value when the typed name is blank, so a caller
 * can tell "nothing to store" from a list.
 */
#include "features/law/domain/default_banks.h"
#include "features/settings/domain/bank_list.h"

#include <QSet>

#include <gtest/gtest.h>

using namespace merivane;

TEST(DefaultBanks, ElevenLicensedBanksSortedWithUniqueCodes)
{
    const QList<LicensedBank>& banks = licensedBanks();
    ASSERT_EQ(banks.size(), 11);
    EXPECT_EQ(defaultBankNames().size(), 11);
    EXPECT_EQ(sortedBankNames(defaultBankNames()), defaultBankNames());
    // A set drops duplicates, so 11 entries at the end mean that no two banks share a code.
    QSet<QString> codes;
    for (const LicensedBank& bank : banks) {
        EXPECT_FALSE(bank.name.trimmed().isEmpty());
        EXPECT_FALSE(bank.code.trimmed().isEmpty());
        codes.insert(bank.code);
        EXPECT_EQ(bankCodeOf(bank.name), bank.code);
    }
    EXPECT_EQ(codes.size(), 11);
    EXPECT_EQ(bankCodeOf("Banka Kodra"), "");
}

TEST(BankList, EditsStartFromTheShownList)
{
    const QStringList two {"Banka Kodra", "Banka Fusha"};
    // The name is trimmed, and sorting ignores letter case: "banka e re" comes before "Banka
    // Fusha" because e precedes f.
    EXPECT_EQ(withBankAdded(two, " banka e re "), (QStringList {"banka e re", "Banka Fusha", "Banka Kodra"}));
    EXPECT_EQ(withBankAdded(two, "BANKA KODRA"), (QStringList {"Banka Fusha", "Banka Kodra", "BANKA KODRA"}))
        << "another letter case is another name";
    EXPECT_EQ(withBankAdded(two, "Banka Kodra"), (QStringList {"Banka Fusha", "Banka Kodra"}))
        << "an exact duplicate only sorts";
    EXPECT_EQ(withBankAdded(two, "   "), std::nullopt);
    EXPECT_EQ(withBankRenamed(two, "Banka Kodra", "  "), std::nullopt) << "a blank rename changes nothing";
    EXPECT_EQ(withBankRenamed(two, "Banka Kodra", " Alfa "), (QStringList {"Alfa", "Banka Fusha"}));
    // Renaming a name that is not there does not add the new one, but the result is still sorted.
    EXPECT_EQ(withBankRenamed(two, "Missing", "Alfa"), (QStringList {"Banka Fusha", "Banka Kodra"}));
    EXPECT_EQ(withBankDeleted({"B", "A", "B"}, "B"), (QStringList {"A", "B"})) << "only the first occurrence goes";
    // Deleting keeps the order it was given, unlike adding and renaming.
    EXPECT_EQ(withBankDeleted({"B", "A"}, "Z"), (QStringList {"B", "A"}));
}
