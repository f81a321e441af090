/*
 * Pins the fixed chart of accounts: its size and order, its lookup by code, and which classes grow
 * on the debit side. The chart is static data that other ledger code looks up by code, so a
 * changed code or flag shows up here first.
 */
#include "features/ledger/domain/account.h"

#include <gtest/gtest.h>

using namespace merivane;

TEST(KosovoChart, HoldsFiftyTwoAccountsWithSixHeadersInChartOrder)
{
    const auto& chart = KosovoChart::accounts();
    // Stops the test on a wrong size, so first() and last() below never run on an empty list.
    ASSERT_EQ(chart.size(), 52);
    QStringList headers;
    for (const Account& a : chart)
        if (a.isHeader)
            headers << a.code;
    EXPECT_EQ(headers, (QStringList {"0", "1", "2", "3", "5", "7"}));
    EXPECT_EQ(chart.first().code, QStringLiteral("0"));
    EXPECT_EQ(chart.last(), (Account {"7900", QStringLiteral("Të hyra të tjera"), AccountClass::revenue, false, false}));
}

TEST(KosovoChart, ByCodeFindsExactCodesOnly)
{
    struct Case {
        const char* code;
        std::optional<Account> expected;
    };
    // Codes are texts and not numbers: "900" does not find "0900", and a trailing space is not
    // trimmed. A miss gives nullopt, so callers must handle an unknown code.
    for (const Case& c : {
             Case {"0", Account {"0", QStringLiteral("Pasuritë afatgjata"), AccountClass::asset, true, false}},
             Case {"1000", Account {"1000", QStringLiteral("Arka"), AccountClass::asset, false, true}},
             Case {"0900", Account {"0900", QStringLiteral("Zhvlerësimi i akumuluar"), AccountClass::asset, false, true}},
             Case {"2050", Account {"2050", QStringLiteral("Avanset e marra nga blerësit"), AccountClass::liability, false, false}},
             Case {"9999", std::nullopt},
             Case {"", std::nullopt},
             Case {"1000 ", std::nullopt},
             Case {"900", std::nullopt},
         }) {
        SCOPED_TRACE(c.code);
        EXPECT_EQ(KosovoChart::byCode(QString::fromLatin1(c.code)), c.expected);
    }
}

TEST(AccountClass, AssetsAndExpensesAreDebitNormal)
{
    // Balances depends on this split: a credit of 90 on a revenue account shows as 90, but on an
    // asset account it would show as -90.
    EXPECT_TRUE(isDebitNormal(AccountClass::asset));
    EXPECT_TRUE(isDebitNormal(AccountClass::expense));
    EXPECT_FALSE(isDebitNormal(AccountClass::liability));
    EXPECT_FALSE(isDebitNormal(AccountClass::equity));
    EXPECT_FALSE(isDebitNormal(AccountClass::revenue));
}
