/*
 * Checks that the four financial statements and the corporate-tax summary come out of one journal
 * and fit together. The tests book entries with small helpers, wrap them in Balances and ask
 * FinancialStatements for a statement over a Period. A statement is a flat list of keyed lines,
 * each with a current and a comparative amount, which current() and previous() look up by key. The
 * tests go from single figures to the identities between statements, then to window edges, an
 * empty journal, the line layout and the combined amount map. Computed amounts are compared to
 * within half a cent; exact comparison is kept for zeros and for results that must be identical.
 */
#include "features/ledger/domain/financial_statements.h"

#include <gtest/gtest.h>

using namespace merivane;

namespace {

// The helpers do not check that an entry balances. The debits and credits of an entry have to be
// equal, or the two sides of the balance sheet will not agree in the tests that compare them.
JournalLine dr(const char* account, double amount) { return {account, amount, 0, {}, std::nullopt}; }
JournalLine cr(const char* account, double amount) { return {account, 0, amount, {}, std::nullopt}; }

JournalEntry entryOn(QDate day, QList<JournalLine> lines, JournalSource source = JournalSource::manual)
{
    // The counter lives as long as the test program, so ids keep rising from one test to the next
    // and no two entries share one. A test cannot count on a particular id.
    static int next = 0;
    JournalEntry entry;
    entry.id = QStringLiteral("je-%1").arg(++next);
    entry.companyId = QStringLiteral("c1");
    entry.date = QDateTime(day, QTime(10, 0));
    entry.lines = std::move(lines);
    entry.source = source;
    return entry;
}

const Period year2025 {QDate(2025, 1, 1), QDate(2025, 12, 31)};

// A missing key is reported as a non-fatal failure and returns 0. Without the report, a misspelt
// key would pass wherever the expected amount is 0.
double current(const QList<StatementLine>& lines, const char* key)
{
    for (const StatementLine& line : lines)
        if (line.key == QLatin1String(key))
            return line.current;
    ADD_FAILURE() << "no line " << key;
    return 0;
}

double previous(const QList<StatementLine>& lines, const char* key)
{
    for (const StatementLine& line : lines)
        if (line.key == QLatin1String(key))
            return line.previous;
    ADD_FAILURE() << "no line " << key;
    return 0;
}

} // namespace

TEST(FinancialStatements, AYearOfSalesRentAndABankCharge)
{
    // Sales of 2,500 less 400 of rent leave an operating profit of 2,100. The 100 on 5950 comes
    // below that line as a finance cost, so the profit before tax is 2,000, the tax at 10 % is 200
    // and the profit 1,800.
    const Balances balances({entryOn(QDate(2025, 3, 1), {dr("1100", 2500), cr("7000", 2500)}),
                             entryOn(QDate(2025, 4, 1), {dr("5300", 400), cr("1100", 400)}),
                             entryOn(QDate(2025, 5, 1), {dr("5950", 100), cr("1100", 100)})});
    const QList<StatementLine> income = FinancialStatements::incomeStatement(balances, year2025);
    struct Line {
        const char* key;
        double amount;
    };
    for (const Line& l : {Line {"isSales", 2500}, Line {"isRent", 400}, Line {"isOpexTotal", 400},
                          Line {"isOperatingProfit", 2100}, Line {"isFinanceCosts", 100}, Line {"isOtherExpenses", 0},
                          Line {"isProfitBeforeTax", 2000}, Line {"isIncomeTax", 200}, Line {"isProfitForPeriod", 1800}}) {
        SCOPED_TRACE(l.key);
        EXPECT_NEAR(current(income, l.key), l.amount, 0.005);
        EXPECT_EQ(previous(income, l.key), 0.0);
    }
    EXPECT_NEAR(FinancialStatements::profitBeforeTax(balances, year2025), 2000, 0.005);

    // Rent and bank charge are both deductible, 400 + 100. The quarterly advance is a quarter of
    // the year's tax, 200 / 4 = 50, and with nothing paid on 2300 the whole 200 is due.
    const CorporateTaxSummary tax = FinancialStatements::corporateTax(balances, 2025);
    EXPECT_NEAR(tax.grossIncome, 2500, 0.005);
    EXPECT_NEAR(tax.deductibleExpenses, 500, 0.005);
    EXPECT_NEAR(tax.taxableProfit, 2000, 0.005);
    EXPECT_NEAR(tax.tax, 200, 0.005);
    EXPECT_NEAR(tax.quarterlyAdvance, 50, 0.005);
    EXPECT_NEAR(tax.balanceDue(), 200, 0.005);

    // No entry books the tax, yet the sheet shows it as payable. The result of 1,800 and the 200
    // payable together match the 2,000 of cash; without the payable the two sides would differ by
    // 200.
    const QList<StatementLine> sheet = FinancialStatements::balanceSheet(balances, year2025);
    EXPECT_NEAR(current(sheet, "bsCash"), 2000, 0.005);
    EXPECT_NEAR(current(sheet, "bsResult"), 1800, 0.005) << "the result after the notional tax";
    EXPECT_NEAR(current(sheet, "bsTaxesPayable"), 200, 0.005);
    EXPECT_NEAR(current(sheet, "bsAssetsTotal"), 2000, 0.005);
    EXPECT_NEAR(current(sheet, "bsEquityLiabTotal"), 2000, 0.005);
}

TEST(FinancialStatements, ALossOrNothingPaysNoTax)
{
    // The tax stops at zero on a loss: 10 % of -750 would be a credit of 75 and shrink the loss to
    // 675. The summary still shows the taxable profit as negative.
    const Balances loss({entryOn(QDate(2025, 2, 1), {dr("5200", 750), cr("1100", 750)})});
    EXPECT_EQ(current(FinancialStatements::incomeStatement(loss, year2025), "isIncomeTax"), 0.0);
    EXPECT_NEAR(current(FinancialStatements::incomeStatement(loss, year2025), "isProfitForPeriod"), -750, 0.005);
    EXPECT_NEAR(current(FinancialStatements::equityStatement(loss, year2025), "eqResult"), -750, 0.005);
    const CorporateTaxSummary lossTax = FinancialStatements::corporateTax(loss, 2025);
    EXPECT_NEAR(lossTax.taxableProfit, -750, 0.005);
    EXPECT_EQ(lossTax.tax, 0.0);
    EXPECT_EQ(lossTax.quarterlyAdvance, 0.0);

    const Balances even({entryOn(QDate(2025, 2, 1), {dr("1100", 300), cr("7000", 300)}),
                         entryOn(QDate(2025, 2, 2), {dr("5100", 300), cr("1100", 300)})});
    EXPECT_EQ(current(FinancialStatements::incomeStatement(even, year2025), "isIncomeTax"), 0.0);
    EXPECT_EQ(FinancialStatements::corporateTax(even, 2025).tax, 0.0);
}

TEST(FinancialStatements, AdvancesAreDebitsOnExactly2300InTheYear)
{
    const Balances balances({entryOn(QDate(2025, 4, 15), {dr("2300", 150), cr("1100", 150)}),
                             entryOn(QDate(2025, 7, 15), {dr("2300", 250), cr("1100", 250)}),
                             entryOn(QDate(2026, 1, 15), {dr("2300", 80), cr("1100", 80)}),
                             entryOn(QDate(2025, 8, 1), {dr("1100", 30), cr("2300", 30)}),
                             entryOn(QDate(2025, 9, 1), {dr("23001", 70), cr("1100", 70)}),
                             entryOn(QDate(2025, 3, 1), {dr("1100", 5000), cr("7000", 5000)})});
    // The advances are 150 + 250 = 400. The debit of 2026 belongs to another year, the credit of
    // 30 is not netted off, and 23001 does not match although it begins with 2300. The tax is 10 %
    // of 5,000, so 500 - 400 leaves 100 due.
    const CorporateTaxSummary tax = FinancialStatements::corporateTax(balances, 2025);
    EXPECT_NEAR(tax.advancesPaid, 400, 0.005);
    EXPECT_NEAR(tax.tax, 500, 0.005);
    EXPECT_NEAR(tax.balanceDue(), 100, 0.005);
}

TEST(FinancialStatements, BookedProfitTaxAndDividends)
{
    // The booked profit tax on 5990 is in no income-statement line and not deductible: the statements
    // carry the notional 10 % in its place, so the result is the income statement's and what is not
    // yet booked of the tax is payable.
    const Balances withTax({entryOn(QDate(2025, 3, 1), {dr("1100", 1000), cr("7000", 1000)}),
                            entryOn(QDate(2025, 12, 31), {dr("5990", 90), cr("2300", 90)})});
    const Balances withoutTax({entryOn(QDate(2025, 3, 1), {dr("1100", 1000), cr("7000", 1000)})});
    // Whole statements are compared, so the 90 on 5990 may not move a line in either column.
    EXPECT_EQ(FinancialStatements::incomeStatement(withTax, year2025),
              FinancialStatements::incomeStatement(withoutTax, year2025));
    EXPECT_EQ(FinancialStatements::corporateTax(withTax, 2025).deductibleExpenses, 0.0);
    const QList<StatementLine> sheetWithTax = FinancialStatements::balanceSheet(withTax, year2025);
    // The 1,000 of cash stands against a result of 900 and 100 payable. Taking the booked 90 off
    // the result as well as the notional 100 would count the tax twice.
    EXPECT_NEAR(current(sheetWithTax, "bsResult"), 900, 0.005);
    EXPECT_NEAR(current(sheetWithTax, "bsTaxesPayable"), 100, 0.005) << "90 booked on 2300 and 10 not yet booked";
    EXPECT_NEAR(current(sheetWithTax, "bsEquityLiabTotal"), current(sheetWithTax, "bsAssetsTotal"), 0.005);

    const QList<JournalEntry> base {entryOn(QDate(2024, 2, 1), {dr("1100", 500), cr("3000", 500)}),
                                    entryOn(QDate(2025, 3, 1), {dr("1100", 1000), cr("7000", 1000)})};
    QList<JournalEntry> paying = base;
    // The dividend is debited straight to 3500 and does not touch the result. Closing equity falls
    // from 500 + 900 = 1,400 to 1,340.
    paying.append(entryOn(QDate(2025, 6, 30), {dr("3500", 60), cr("1100", 60)}));
    const QList<StatementLine> without = FinancialStatements::equityStatement(Balances(base), year2025);
    const QList<StatementLine> with = FinancialStatements::equityStatement(Balances(paying), year2025);
    EXPECT_NEAR(current(with, "eqDividends"), -60, 0.005);
    EXPECT_NEAR(current(with, "eqClosing"), current(without, "eqClosing") - 60, 0.005);
    EXPECT_NEAR(current(without, "eqOpening"), 500, 0.005);
    EXPECT_NEAR(current(without, "eqResult"), 900, 0.005) << "1,000 less the notional 10 %";
    const Period year2026 {QDate(2026, 1, 1), QDate(2026, 12, 31)};
    // No closing entry is booked for 2025, but the dividend still carries over: 2026 opens 60
    // lower.
    EXPECT_NEAR(current(FinancialStatements::equityStatement(Balances(paying), year2026), "eqOpening"),
                current(FinancialStatements::equityStatement(Balances(base), year2026), "eqOpening") - 60, 0.005);
}

// A trading company whose books open on 1 January with its bank balance on capital and its fixed
// assets on retained earnings, then sells, pays rent and collects part of the sale. The opening is
// the position at the end of 31 December: the year starts from it, and the year before is where it
// came in.
TEST(FinancialStatements, TheFourStatementsAreOneSet)
{
    // Cash of 4,550 and fixed assets of 20,000 - 1,750 = 18,250 make up the 22,800 of equity. Both
    // entries are dated 1 January 2025, but their opening source puts them in the comparative
    // column: the 22,800 is a contribution of the year before, and the current year shows none.
    const Balances balances({entryOn(QDate(2025, 1, 1), {dr("1100", 4550), cr("3000", 4550)}, JournalSource::opening),
                             entryOn(QDate(2025, 1, 1), {dr("0200", 20000), cr("0900", 1750), cr("3100", 18250)},
                                     JournalSource::opening),
                             entryOn(QDate(2025, 3, 1), {dr("1200", 3000), cr("7000", 3000)}),
                             entryOn(QDate(2025, 4, 1), {dr("5300", 379.15), cr("1100", 379.15)}),
                             entryOn(QDate(2025, 5, 1), {dr("1100", 1000), cr("1200", 1000)})});
    const QList<StatementLine> income = FinancialStatements::incomeStatement(balances, year2025);
    const QList<StatementLine> sheet = FinancialStatements::balanceSheet(balances, year2025);
    const QList<StatementLine> cash = FinancialStatements::cashFlow(balances, year2025);
    const QList<StatementLine> equity = FinancialStatements::equityStatement(balances, year2025);
    struct Line {
        // Points at one of the four lists above, so a single table can hold lines of different
        // statements. Those lists have to outlive the loop.
        const QList<StatementLine>* statement;
        const char* key;
        double current;
        double previous;
    };
    // The profit is 3,000 - 379.15 = 2,620.85, and less 262.08 of tax it is 2,358.77. Cash ends at
    // 4,550 - 379.15 + 1,000 = 5,170.85; with 2,000 still to collect and 18,250 of fixed assets
    // the sheet totals 25,420.85. The rise in receivables counts as -2,000 in the cash flow
    // because that part of the sale brought in no money.
    for (const Line& l : {Line {&income, "isProfitBeforeTax", 2620.85, 0}, Line {&income, "isIncomeTax", 262.08, 0},
                          Line {&income, "isProfitForPeriod", 2358.77, 0},
                          Line {&sheet, "bsShareCapital", 4550, 4550}, Line {&sheet, "bsRetainedEarnings", 18250, 18250},
                          Line {&sheet, "bsResult", 2358.77, 0}, Line {&sheet, "bsEquityTotal", 25158.77, 22800},
                          Line {&sheet, "bsTaxesPayable", 262.08, 0}, Line {&sheet, "bsCash", 5170.85, 4550},
                          Line {&sheet, "bsAssetsTotal", 25420.85, 22800}, Line {&sheet, "bsEquityLiabTotal", 25420.85, 22800},
                          Line {&equity, "eqOpening", 22800, 0}, Line {&equity, "eqContributions", 0, 22800},
                          Line {&equity, "eqResult", 2358.77, 0}, Line {&equity, "eqClosing", 25158.77, 22800},
                          Line {&cash, "cfReceivables", -2000, 0}, Line {&cash, "cfCapital", 0, 22800},
                          Line {&cash, "cfNetChange", 620.85, 4550}, Line {&cash, "cfOpeningCash", 4550, 0},
                          Line {&cash, "cfClosingCash", 5170.85, 4550}}) {
        SCOPED_TRACE(l.key);
        EXPECT_NEAR(current(*l.statement, l.key), l.current, 0.005);
        EXPECT_NEAR(previous(*l.statement, l.key), l.previous, 0.005);
    }
    EXPECT_NEAR(FinancialStatements::corporateTax(balances, 2025).tax, 262.08, 0.005);
}

// Whatever the period, the statements agree with one another: a loss in one quarter, a profit,
// capital, a dividend, booked tax, depreciation and a stock count in the others.
TEST(FinancialStatements, EveryPeriodsStatementsAgree)
{
    const Balances balances({entryOn(QDate(2024, 11, 4), {dr("1100", 900), cr("3000", 900)}),
                             entryOn(QDate(2024, 12, 5), {dr("1100", 700.33), cr("7000", 700.33)}),
                             entryOn(QDate(2025, 2, 10), {dr("5200", 1234.56), cr("1000", 1234.56)}),
                             entryOn(QDate(2025, 4, 2), {dr("1200", 5000.05), cr("7000", 5000.05)}),
                             entryOn(QDate(2025, 4, 3), {dr("0300", 2400), cr("2400", 2400)}),
                             entryOn(QDate(2025, 5, 31), {dr("5800", 40), cr("0900", 40)}),
                             entryOn(QDate(2025, 6, 30), {dr("5990", 55.5), cr("2300", 55.5)}),
                             entryOn(QDate(2025, 7, 1), {dr("3500", 120), cr("1100", 120)}),
                             entryOn(QDate(2025, 8, 9), {dr("1300", 310.1), cr("3100", 310.1)}, JournalSource::statement),
                             entryOn(QDate(2025, 9, 1), {dr("1100", 2000), cr("1200", 2000)}),
                             entryOn(QDate(2025, 10, 1), {dr("1500", 75), cr("2600", 75)})});
    // Besides the year and its first three quarters, one window starts and ends in the middle of a
    // month and one crosses the end of a year, where the tax calculation starts afresh.
    const QList<Period> periods {year2025, {QDate(2025, 1, 1), QDate(2025, 3, 31)}, {QDate(2025, 4, 1), QDate(2025, 6, 30)},
                                 {QDate(2025, 7, 1), QDate(2025, 9, 30)}, {QDate(2025, 3, 10), QDate(2025, 8, 20)},
                                 {QDate(2024, 12, 1), QDate(2025, 1, 31)}};
    for (const Period& period : periods) {
        SCOPED_TRACE(period.from.toString(Qt::ISODate).toStdString() + " to " + period.to.toString(Qt::ISODate).toStdString());
        const QList<StatementLine> income = FinancialStatements::incomeStatement(balances, period);
        const QList<StatementLine> sheet = FinancialStatements::balanceSheet(balances, period);
        const QList<StatementLine> cash = FinancialStatements::cashFlow(balances, period);
        const QList<StatementLine> equity = FinancialStatements::equityStatement(balances, period);
        // The lookup function itself is the loop variable, so the comparative column has to meet
        // the same identities as the current one.
        for (const auto& column : {&current, &previous}) {
            EXPECT_NEAR(column(sheet, "bsAssetsTotal"), column(sheet, "bsEquityLiabTotal"), 0.005);
            EXPECT_NEAR(column(sheet, "bsResult"), column(income, "isProfitForPeriod"), 0.005);
            EXPECT_NEAR(column(equity, "eqClosing"), column(sheet, "bsEquityTotal"), 0.005);
            EXPECT_NEAR(column(cash, "cfClosingCash"), column(sheet, "bsCash"), 0.005);
            EXPECT_NEAR(column(cash, "cfOpeningCash") + column(cash, "cfNetChange"), column(cash, "cfClosingCash"), 0.005);
        }
        EXPECT_NEAR(current(equity, "eqOpening"), previous(sheet, "bsEquityTotal"), 0.005);
    }
    // The year's tax is the corporate-tax summary's; a quarter's is the year to date's less the
    // year to its start, so the loss of the first quarter lowers the second's.
    EXPECT_NEAR(current(FinancialStatements::incomeStatement(balances, year2025), "isIncomeTax"),
                FinancialStatements::corporateTax(balances, 2025).tax, 0.005);
    // The first quarter loses 1,234.56 and pays nothing. Up to the end of June the profit is
    // 5,000.05 - 40 - 1,234.56 = 3,725.49, leaving out the 55.50 booked on 5990, and 10 % of it is
    // 372.55. Taxed by itself, the second quarter would owe about 496.
    EXPECT_NEAR(current(FinancialStatements::incomeStatement(balances, {QDate(2025, 4, 1), QDate(2025, 6, 30)}), "isIncomeTax"),
                372.55, 0.005);
}

TEST(FinancialStatements, WindowsYearCloseAndAnEmptyJournal)
{
    const Period q3 {QDate(2025, 7, 1), QDate(2025, 9, 30)};
    // The entry of 1 July is passed before that of 30 June: the dates decide, not the order in the
    // list. Cash at the end of the quarter is 40 + 100 + 7 = 147.
    const Balances balances({entryOn(QDate(2025, 7, 1), {dr("1100", 100), cr("3000", 100)}),
                             entryOn(QDate(2025, 6, 30), {dr("1100", 40), cr("3000", 40)}),
                             entryOn(QDate(2025, 9, 30), {dr("1100", 7), cr("7000", 7)}),
                             entryOn(QDate(2025, 9, 30), {dr("7000", 7), cr("3100", 7)}, JournalSource::yearClose)});
    const QList<StatementLine> sheet = FinancialStatements::balanceSheet(balances, q3);
    EXPECT_NEAR(current(sheet, "bsCash"), 147, 0.005) << "the entries of the first and last day count";
    EXPECT_NEAR(previous(sheet, "bsCash"), 40, 0.005) << "the comparative column is the day before";
    EXPECT_NEAR(current(sheet, "bsRetainedEarnings"), 0, 0.005) << "the year-close entry changes nothing";
    // If the year-close entry counted, its debit of 7 on 7000 would cancel the sale and this line
    // would be 0.
    EXPECT_NEAR(current(FinancialStatements::incomeStatement(balances, q3), "isSales"), 7, 0.005);
    const QList<StatementLine> cash = FinancialStatements::cashFlow(balances, q3);
    EXPECT_NEAR(current(cash, "cfOpeningCash"), 40, 0.005);
    EXPECT_NEAR(current(cash, "cfClosingCash"), 147, 0.005);
    EXPECT_NEAR(current(cash, "cfCapital"), 100, 0.005);
    EXPECT_NEAR(previous(cash, "cfCapital"), 40, 0.005);

    const Balances empty;
    const QList<QList<StatementLine>> statements {
        FinancialStatements::incomeStatement(empty, q3), FinancialStatements::balanceSheet(empty, q3),
        FinancialStatements::cashFlow(empty, q3), FinancialStatements::equityStatement(empty, q3)};
    for (const auto& statement : statements)
        for (const StatementLine& line : statement) {
            EXPECT_EQ(line.current, 0.0) << line.key.toStdString();
            EXPECT_EQ(line.previous, 0.0) << line.key.toStdString();
        }
    // With no entries the summary equals a default one that has just its year set.
    EXPECT_EQ(FinancialStatements::corporateTax(empty, 2025), CorporateTaxSummary {.year = 2025});
}

TEST(FinancialStatements, TheFourStatementsHaveTheirLinesAndLevels)
{
    const Balances empty;
    struct Shape {
        QList<StatementLine> lines;
        qsizetype size;
        QList<int> levels;
    };
    // The levels are given in line order, so adding or moving a statement line means changing its
    // row here. Each statement ends on a line of level 0.
    const QList<Shape> shapes {
        {FinancialStatements::incomeStatement(empty, year2025), 19, {2, 2, 1, 2, 1, 2, 2, 2, 2, 2, 2, 2, 2, 1, 1, 2, 0, 2, 0}},
        {FinancialStatements::balanceSheet(empty, year2025), 30, {1, 2, 2, 2, 2, 1, 1, 2, 2, 2, 2, 2, 1, 0, 1,
                                                                  2, 2, 2, 1, 1, 2, 1, 1, 2, 2, 2, 2, 2, 1, 0}},
        {FinancialStatements::cashFlow(empty, year2025), 16, {2, 2, 2, 2, 2, 2, 2, 1, 2, 1, 2, 2, 1, 0, 2, 0}},
        {FinancialStatements::equityStatement(empty, year2025), 5, {1, 2, 2, 2, 0}},
    };
    QSet<QString> keys;
    for (const Shape& shape : shapes) {
        // This check is fatal because the loop below indexes up to shape.size and would run past
        // the end of a shorter statement.
        ASSERT_EQ(shape.lines.size(), shape.size);
        for (qsizetype i = 0; i < shape.size; ++i) {
            EXPECT_EQ(shape.lines[i].level, shape.levels[i]) << shape.lines[i].key.toStdString();
            keys.insert(shape.lines[i].key);
        }
    }
    // 19 + 30 + 16 + 5 is 70, so no key occurs in two statements. statementAmounts puts all four
    // into one map, where two lines with the same key could not both be kept.
    EXPECT_EQ(keys.size(), 70);
    EXPECT_EQ(statementAmounts(empty, year2025).size(), 70);
}

TEST(FinancialStatements, TheAmountMapHoldsWhatEachStatementShows)
{
    const Balances balances({entryOn(QDate(2024, 5, 1), {dr("1100", 800), cr("7000", 800)}),
                             entryOn(QDate(2025, 5, 1), {dr("1200", 1200), cr("7000", 1200)}),
                             entryOn(QDate(2025, 6, 1), {dr("5100", 300), cr("2000", 300)})});
    const auto amounts = statementAmounts(balances, year2025);
    for (const auto& statement :
         {FinancialStatements::incomeStatement(balances, year2025), FinancialStatements::balanceSheet(balances, year2025),
          FinancialStatements::cashFlow(balances, year2025), FinancialStatements::equityStatement(balances, year2025)})
        for (const StatementLine& line : statement) {
            SCOPED_TRACE(line.key.toStdString());
            // The comparison is exact: the map has to hold the very figures the statement shows,
            // the current one first and the comparative one second.
            EXPECT_EQ(amounts.value(line.key), std::make_pair(line.current, line.previous));
        }
    // Fixed figures check the map apart from the statements. The 800 was sold in 2024 and so is
    // the comparative amount, and the 1,200 sold in 2025 is still uncollected, which takes 1,200
    // off the cash flow.
    EXPECT_NEAR(amounts.value("isSales").second, 800, 0.005);
    EXPECT_NEAR(amounts.value("cfReceivables").first, -1200, 0.005);
}
