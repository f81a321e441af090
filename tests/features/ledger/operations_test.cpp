/*
 * Checks the rules that turn business operations into journal lines, with no repository or screen
 * involved. Opening balances and year closings get a balancing line on an equity account, while
 * offsets, transfers and advances consist of a debit and a credit of the same amount. The larger
 * tables compare lines as short texts, which shows side, account, rounding and order at once. Line
 * order is part of what is checked.
 */
#include "features/ledger/domain/operations.h"

#include <gtest/gtest.h>

using namespace merivane;

namespace {

// "D 1000 500.00": side, account and amount of each line.
std::vector<std::string> lineTextsOf(const QList<JournalLine>& lines)
{
    // One side is printed per line, and the debit wins if it is not 0. A line with both sides
    // would lose its credit here, so such a line is checked field by field instead.
    std::vector<std::string> texts;
    for (const JournalLine& line : lines) {
        const bool isDebit = line.debit != 0;
        texts.push_back(QStringLiteral("%1 %2 %3")
                     .arg(QLatin1Char(isDebit ? 'D' : 'C'))
                     .arg(line.account)
                     .arg(QString::number(isDebit ? line.debit : line.credit, 'f', 2))
                            .toStdString());
    }
    return texts;
}

JournalLine debitLine(const char* account, double amount) { return {account, amount, 0, {}, std::nullopt}; }
JournalLine creditLine(const char* account, double amount) { return {account, 0, amount, {}, std::nullopt}; }

JournalEntry entryDated(QDate date, QList<JournalLine> lines, JournalSource source = JournalSource::manual)
{
    JournalEntry entry;
    entry.id = QStringLiteral("je");
    entry.companyId = QStringLiteral("c1");
    entry.date = QDateTime(date, QTime(0, 0));
    entry.lines = std::move(lines);
    entry.source = source;
    return entry;
}

} // namespace

TEST(Operations, OpeningBalancesTakeTheDifferenceToRetainedEarnings)
{
    struct Case {
        const char* name;
        QList<OpeningBalance> balances;
        std::vector<std::string> lines;
    };
    // The difference goes to 3100 on the side that lacks it: 500 + 2000 - 700 leaves 1800 to
    // credit, while a lone loan of 5000 needs a debit. With no difference there is no 3100 line,
    // and accounts with 0 on both sides give no line.
    for (const Case& c : QList<Case> {
             {"more debit", {{"1000", 500, 0}, {"1100", 2000, 0}, {"2000", 0, 700}},
              {"D 1000 500.00", "D 1100 2000.00", "C 2000 700.00", "C 3100 1800.00"}},
             {"only a loan", {{"2400", 0, 5000}}, {"C 2400 5000.00", "D 3100 5000.00"}},
             {"already balanced", {{"1000", 300, 0}, {"2000", 0, 300}}, {"D 1000 300.00", "C 2000 300.00"}},
             {"every amount 0", {{"1000", 0, 0}, {"2000", 0, 0}}, {}},
             {"halves away from zero", {{"1000", 12.345, 0}}, {"D 1000 12.35", "C 3100 12.35"}},
         }) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(lineTextsOf(Operations::opening(c.balances)), c.lines);
    }
    // Both sides of one account stay on one line; nothing is netted.
    const QList<JournalLine> both = Operations::opening({{"1200", 100, 40}});
    // The account keeps 100 and 40 as entered, and the second line covers the difference of 60 on
    // the credit side.
    ASSERT_EQ(both.size(), 2);
    EXPECT_EQ(both[0].debit, 100);
    EXPECT_EQ(both[0].credit, 40);
    EXPECT_EQ(both[1], creditLine("3100", 60));
    // 1.005 is 1.00499999... as a double.
    EXPECT_EQ(Operations::opening({{"1000", 1.005, 0}})[0].debit, 1.00);
}

TEST(Operations, YearCloseMovesTheYearsRevenueAndExpensesToTheYearsResult)
{
    struct Case {
        const char* name;
        QList<JournalEntry> journal;
        std::vector<std::string> lines;
    };
    const QDate inYear(2025, 6, 30);
    // Each account is reversed by its balance, in the order of the codes and not of the entries,
    // and the result on 3200 comes last. The profit is 10000 - 3000 = 7000 on the credit side; a
    // loss of 1200 goes to the debit side. In the last case the dates lie one day outside 2025,
    // and the December entry is skipped for its source, not its date. With nothing left to move,
    // there is no 3200 line either.
    for (const Case& c : QList<Case> {
             {"profit", {entryDated(inYear, {debitLine("1000", 10000), creditLine("7000", 10000)}),
                         entryDated(inYear, {debitLine("5300", 3000), creditLine("1000", 3000)})},
              {"C 5300 3000.00", "D 7000 10000.00", "C 3200 7000.00"}},
             {"loss", {entryDated(inYear, {debitLine("5900", 1200), creditLine("1000", 1200)})}, {"C 5900 1200.00", "D 3200 1200.00"}},
             {"other years, earlier closings, balance-sheet and unknown codes are left out",
              {entryDated(QDate(2024, 12, 31), {debitLine("1000", 50), creditLine("7000", 50)}),
               entryDated(QDate(2026, 1, 1), {debitLine("1000", 50), creditLine("7000", 50)}),
               entryDated(QDate(2025, 12, 31), {debitLine("7000", 80), creditLine("3200", 80)}, JournalSource::yearClose),
               entryDated(inYear, {debitLine("9999", 25), creditLine("1000", 25)})},
              {}},
         }) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(lineTextsOf(Operations::yearClose(c.journal, 2025)), c.lines);
    }
}

TEST(Operations, MoneyAndPartnerOperations)
{
    // Rounds to cents before the lines are made, so both sides get the same 120.46.
    const QList<JournalLine> offset = Operations::compensation(QStringLiteral("p1"), QStringLiteral("Arbëria"), 120.456);
    EXPECT_EQ(offset, (QList<JournalLine> {{"2000", 120.46, 0, "Arbëria", QStringLiteral("p1")},
                                          {"1200", 0, 120.46, "Arbëria", QStringLiteral("p1")}}));
    EXPECT_EQ(Operations::transfer(QStringLiteral("1000"), QStringLiteral("1100"), 300),
              (QList<JournalLine> {debitLine("1100", 300), creditLine("1000", 300)}));
    // With advances the partner is set on the 2050 or 1500 line and not on the money line.
    // Received money debits the money account, given money credits it, and the debit line comes
    // first in both.
    EXPECT_EQ(Operations::advanceReceived(QStringLiteral("p1"), QStringLiteral("Avans"), QStringLiteral("1100"), 50),
              (QList<JournalLine> {{"1100", 50, 0, "Avans", std::nullopt}, {"2050", 0, 50, "Avans", QStringLiteral("p1")}}));
    EXPECT_EQ(Operations::advanceGiven(QStringLiteral("p2"), QStringLiteral("Avans"), QStringLiteral("1000"), 70),
              (QList<JournalLine> {{"1500", 70, 0, "Avans", QStringLiteral("p2")}, {"1000", 0, 70, "Avans", std::nullopt}}));
    // These ids depend on nothing but the company and the year, which lets a later entry for the
    // same year take the place of the earlier one.
    EXPECT_EQ(Operations::openingId(QStringLiteral("c1"), 2025), QStringLiteral("opening-c1-2025"));
    EXPECT_EQ(Operations::yearCloseId(QStringLiteral("c1"), 2025), QStringLiteral("close-c1-2025"));
}

// Counting the entries would give a number that is already used once an earlier entry is deleted.
TEST(Operations, NextEntryNumberFollowsTheLargestNumberNotTheCount)
{
    JournalEntry first = entryDated(QDate(2025, 1, 1), {});
    first.number = 1;
    JournalEntry third = first;
    third.number = 3;
    JournalEntry derived = first;
    derived.number = 0;
    // An empty journal starts at 1. Below, the largest of 1, 3 and 0 is 3, so 4 follows; the gap
    // at 2 is not filled and the entry with 0 changes nothing.
    EXPECT_EQ(nextEntryNumber({}), 1);
    EXPECT_EQ(nextEntryNumber({first, third, derived}), 4);
}
