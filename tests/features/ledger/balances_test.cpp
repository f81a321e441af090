/*
 * Checks how Balances turns journal entries into amounts per account. net adds up debit minus
 * credit over an optional span of days; balance turns the sign to suit the account's class, and
 * classTotal sums those balances over a class. Year-end closing entries are left out at
 * construction, so none of the three sees them. The helpers build small journals in 2025, and
 * expected amounts can be followed by hand from the lines.
 */
#include "features/ledger/domain/balances.h"

#include <gtest/gtest.h>

using namespace merivane;

namespace {

// The fields go by position: account, debit, credit, description, partner. A line fills one side
// and leaves the other at 0.
JournalLine debit(const char* account, double amount) { return {account, amount, 0, {}, std::nullopt}; }
JournalLine credit(const char* account, double amount) { return {account, 0, amount, {}, std::nullopt}; }

QDateTime on(int month, int dayOfMonth, QTime time = QTime(0, 0)) { return QDateTime(QDate(2025, month, dayOfMonth), time); }

// The id comes from the date alone, so two entries at the same moment share it. Balances must
// count both, as the two entries of 31 January in the normal-side test show.
JournalEntry entryOn(QDateTime date, QList<JournalLine> lines, JournalSource source = JournalSource::manual)
{
    JournalEntry entry;
    // The id has to be built before the date is moved into the entry below.
    entry.id = QStringLiteral("je-") + date.toString(Qt::ISODate);
    entry.companyId = QStringLiteral("c1");
    entry.date = std::move(date);
    entry.lines = std::move(lines);
    entry.source = source;
    return entry;
}

QList<AccountAmounts::Item> itemsOf(const AccountAmounts& amounts) { return amounts.items(); }

} // namespace

TEST(Balances, NetKeepsTheEntriesOfThePeriodByCalendarDay)
{
    const Balances balances({entryOn(on(1, 1), {debit("1000", 10)}), entryOn(on(1, 31), {debit("1000", 20)}),
                             entryOn(on(1, 31, QTime(23, 30)), {debit("1000", 0.5)})});
    struct Case {
        const char* name;
        std::optional<QDate> from;
        std::optional<QDate> to;
        double cash;
        bool hasCash;
    };
    // Both ends of the span are inclusive, and a missing end leaves that side open. The 31st alone
    // gives 20 + 0.5 = 20.5.
    for (const Case& c : {
             Case {"whole journal", std::nullopt, std::nullopt, 30.5, true},
             // The entry booked late on the 31st belongs to the 31st.
             Case {"last day alone, at any time of that day", QDate(2025, 1, 31), QDate(2025, 1, 31), 20.5, true},
             Case {"up to the first day", std::nullopt, QDate(2025, 1, 1), 10, true},
             Case {"after the last entry", QDate(2025, 2, 1), std::nullopt, 0, false},
         }) {
        SCOPED_TRACE(c.name);
        const AccountAmounts net = balances.net(c.from, c.to);
        // value gives 0 for an account that is not there, so contains is needed to tell "no lines
        // in the period" from "lines that cancel out".
        EXPECT_EQ(net.contains(QStringLiteral("1000")), c.hasCash);
        EXPECT_NEAR(net.value(QStringLiteral("1000")), c.cash, 0.005);
    }
}

TEST(Balances, NetRoundsTheRunningAmountAfterEveryLine)
{
    const Balances oneLine({entryOn(on(1, 1), {debit("1000", 0.005)})});
    // The first line takes the amount from 0.005 to 0.01; the second makes it 0.015, which rounds
    // to 0.02.
    const Balances twoLines({entryOn(on(1, 1), {debit("1000", 0.005), debit("1000", 0.005)})});
    EXPECT_DOUBLE_EQ(oneLine.net().value(QStringLiteral("1000")), 0.01);
    // Rounded only at the end the sum would be 0.01.
    EXPECT_DOUBLE_EQ(twoLines.net().value(QStringLiteral("1000")), 0.02);
}

TEST(Balances, NetListsAccountsInTheOrderFirstMetAndKeepsThoseThatCancelOut)
{
    // 1000 is credited 50 and then debited 50, and keeps its place with 0. Sorting by code would
    // put it before 5300, so the expected list also fixes the order of first use.
    const Balances balances({entryOn(on(1, 2), {debit("5300", 50), credit("1000", 50)}),
                             entryOn(on(1, 3), {debit("1000", 50), credit("7000", 50)})});
    const QList<AccountAmounts::Item> expected {{QStringLiteral("5300"), 50}, {QStringLiteral("1000"), 0},
                                               {QStringLiteral("7000"), -50}};
    EXPECT_EQ(itemsOf(balances.net()), expected);
}

TEST(Balances, BalanceFollowsTheNormalSideOfTheAccountsClass)
{
    const Balances balances({
        entryOn(on(1, 5), {debit("5900", 200), debit("1400", 36), credit("2000", 236)}),
        entryOn(on(1, 6), {debit("1200", 106.20), credit("7000", 90), credit("2100", 16.20)}),
        entryOn(on(1, 31), {debit("5800", 100), credit("0900", 100)}),
        entryOn(on(1, 31), {debit("9999", 10), credit("1000", 10)}),
    });
    struct Case {
        const char* code;
        double balance;
    };
    // For a debit-normal class the balance is debit minus credit; for the others the sign is
    // turned. 2000 has a net of -236 and shows 236.00, while the asset 1000 has a net of -10 and
    // keeps it. 3000 has no lines and gives 0.
    for (const Case& c : {Case {"2000", 236.00}, Case {"1200", 106.20}, Case {"7000", 90.00}, Case {"5900", 200.00},
                          // Accumulated depreciation is an asset account with a credit balance.
                          Case {"0900", -100.00},
                          // A code outside the chart counts as an asset.
                          Case {"9999", 10.00}, Case {"1000", -10.00}, Case {"3000", 0}}) {
        SCOPED_TRACE(c.code);
        EXPECT_NEAR(balances.balance(QString::fromLatin1(c.code)), c.balance, 0.005);
    }
}

TEST(Balances, ClassTotalsSumTheChartsAccountsOfOneClassBetweenTwoDays)
{
    const Balances balances({
        entryOn(on(1, 6), {debit("1200", 118), credit("7000", 100), credit("2100", 18)}),
        entryOn(on(2, 6), {debit("1200", 50), credit("7100", 50)}),
        entryOn(on(2, 10), {debit("9999", 10), credit("1000", 10)}),
    });
    const QDate january(2025, 1, 1);
    const QDate endOfJanuary(2025, 1, 31);
    const QDate endOfFebruary(2025, 2, 28);
    // January holds only the 100 on 7000; with February the 50 on 7100 joins it, since the total
    // covers the class and not a single account.
    EXPECT_NEAR(balances.classTotal(AccountClass::revenue, january, endOfJanuary), 100, 0.005);
    EXPECT_NEAR(balances.classTotal(AccountClass::revenue, january, endOfFebruary), 150, 0.005);
    // The 18 credited to 2100 shows as a positive total, because the sign is turned for
    // liabilities as in balance.
    EXPECT_NEAR(balances.classTotal(AccountClass::liability, january, endOfFebruary), 18, 0.005);
    // "9999" is outside the chart: the asset total holds 1200 (168) and 1000 (-10) only.
    EXPECT_NEAR(balances.classTotal(AccountClass::asset, january, endOfFebruary), 158, 0.005);
}

TEST(Balances, YearEndClosingEntriesChangeNoBalance)
{
    const QList<JournalEntry> journal {
        entryOn(on(6, 1), {debit("1000", 300), credit("7000", 300)}),
        entryOn(on(12, 31), {debit("7000", 300), credit("3200", 300)}, JournalSource::yearClose),
    };
    const Balances balances(journal);
    // The closing entry is already gone from entries(). Counted, it would bring 7000 to 0 and move
    // 300 to 3200, and the year would show no revenue.
    EXPECT_EQ(balances.entries().size(), 1);
    EXPECT_NEAR(balances.balance(QStringLiteral("7000")), 300, 0.005);
    EXPECT_NEAR(balances.balance(QStringLiteral("3200")), 0, 0.005);
    EXPECT_NEAR(balances.classTotal(AccountClass::revenue, QDate(2025, 1, 1), QDate(2025, 12, 31)), 300, 0.005);
    EXPECT_NEAR(balances.classTotal(AccountClass::equity, QDate(2025, 1, 1), QDate(2025, 12, 31)), 0, 0.005);
}

TEST(Balances, AnEmptyJournalHasNoBalances)
{
    // A default-constructed Balances must answer like a journal without entries, with zeros and no
    // error.
    const Balances balances;
    EXPECT_TRUE(balances.net().isEmpty());
    EXPECT_EQ(balances.balance(QStringLiteral("1000")), 0);
    EXPECT_EQ(balances.classTotal(AccountClass::asset, QDate(2025, 1, 1), QDate(2025, 12, 31)), 0);
}
