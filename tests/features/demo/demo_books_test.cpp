// The demo books as an accountant would read them: the program's own book checks, balance sheet and
// profit analysis run over the whole demo data set on several days of the year.
#include "features/bank/domain/bank_overview.h"
#include "features/law/domain/kosovo_tax.h"
#include "features/compliance/domain/compliance_checks.h"
#include "features/demo/domain/demo_seed.h"
#include "features/ledger/domain/balances.h"
#include "features/ledger/domain/financial_statements.h"
#include "features/reports/domain/profit_analysis.h"

#include <gtest/gtest.h>

#include <QSet>

#include <cstdio>

using namespace merivane;

namespace {

// Works for any row type with a companyId. The rows are copied in their original order, and a
// company without rows gets an empty list.
template <class T>
QList<T> ofCompany(const QList<T>& rows, const QString& companyId)
{
    QList<T> own;
    for (const T& row : rows)
        if (row.companyId == companyId)
            own.append(row);
    return own;
}

// A missing key fails the test but does not stop it: the 0 returned lets the remaining checks and
// the printed summary run. If a key occurs twice, the first line wins.
double lineOf(const QList<StatementLine>& lines, const char* key)
{
    for (const StatementLine& line : lines)
        if (line.key == QLatin1String(key))
            return line.current;
    ADD_FAILURE() << "no statement line " << key;
    return 0;
}

// Turns the issues into one line for the failure message. The kind appears as its enum number,
// with the reference that leads to the record.
QString describe(const QList<ComplianceIssue>& issues)
{
    QStringList texts;
    for (const ComplianceIssue& issue : issues)
        texts << QStringLiteral("kind %1 · %2").arg(int(issue.kind)).arg(issue.ref);
    return texts.join(QStringLiteral("; "));
}

// Days the demo is opened on: mid and late in a month (a tax instalment falls due on the 15th),
// in January (the months shown lie in the year before) and in the middle of a year.
const QDate days[] = {QDate(2026, 12, 14), QDate(2026, 12, 28), QDate(2027, 1, 20), QDate(2027, 3, 5), QDate(2027, 7, 18)};

} // namespace

// Runs the whole set of checks for each day and, within it, for each company; the payslips and the
// expected journal entries are then checked across both companies at once. The nested traces put
// the day and the company or payslip into a failure message.
TEST(DemoBooks, TheProgramsOwnChecksAndReportsFindTheBooksSound)
{
    for (const QDate today : days) {
        SCOPED_TRACE(today.toString(Qt::ISODate).toStdString());
        const QDateTime now(today, QTime(10, 0));
        // All the lists are generated for the same day. Mixing days would compare registers with a
        // journal that was posted up to another date.
        const QList<Company> companies = DemoSeed::companies(today);
        const QList<JournalEntry> journal = DemoSeed::journal(today);
        const QList<FixedAsset> assets = DemoSeed::assets(today);
        const QList<Invoice> invoices = DemoSeed::invoices(today);
        const QList<Payslip> payslips = DemoSeed::payslips(today);
        const QHash<QString, Balances> books = balancesByCompany(journal);
        const QList<AnalysisRow> analysis = analysisRows(companies, books, today.year());

        for (const Company& company : companies) {
            SCOPED_TRACE(company.name.toStdString());
            // The checks take one company's records at a time, so each list is filtered first; an
            // unfiltered one would bring the other company's rows into the findings.
            const QList<ComplianceIssue> findings = ComplianceChecks::run(
                ofCompany(assets, company.id), company, ofCompany(DemoSeed::employees(), company.id), ofCompany(invoices, company.id),
                ofCompany(journal, company.id), ofCompany(DemoSeed::partners(), company.id), ofCompany(payslips, company.id),
                ofCompany(DemoSeed::rentals(today), company.id), ofCompany(DemoSeed::rents(today), company.id), now,
                ofCompany(DemoSeed::taxAgreements(today), company.id));
            QList<ComplianceIssue> errors;
            // Only findings of error severity fail the test. The others are allowed and merely
            // counted in the printed summary.
            for (const ComplianceIssue& issue : findings)
                if (issue.severity == IssueSeverity::error)
                    errors.append(issue);
            EXPECT_TRUE(errors.isEmpty()) << describe(errors).toStdString();

            // The hash is const, so the lookup returns a value, which this reference keeps alive.
            // A company without entries would get default-constructed Balances instead of an
            // error.
            const Balances& balances = books[company.id];
            const Period year = periodFor(PeriodPreset::thisYear, today);
            const QList<StatementLine> sheet = FinancialStatements::balanceSheet(balances, year);
            // Assets must equal equity plus liabilities, or an entry has gone missing from one
            // side of the sheet.
            EXPECT_NEAR(lineOf(sheet, "bsAssetsTotal"), lineOf(sheet, "bsEquityLiabTotal"), 0.005);
            EXPECT_GT(lineOf(sheet, "bsEquityTotal"), 0);
            EXPECT_GE(lineOf(sheet, "bsPpeNet"), 0);

            // The fixed assets stand at the register's cost less its accumulated depreciation.
            double cost = 0;
            double accumulated = 0;
            for (const FixedAsset& asset : ofCompany(assets, company.id)) {
                // A disposed asset stays in the register but has left the books, so counting its
                // cost or depreciation here would make the two disagree.
                if (asset.isDisposed)
                    continue;
                cost += asset.cost;
                accumulated += asset.accumulated;
            }
            EXPECT_NEAR(lineOf(sheet, "bsPpe"), cost, 0.005);
            // The sheet shows accumulated depreciation as a deduction, hence the minus sign:
            // 2,658.37 charged in the register stands as -2,658.37.
            EXPECT_NEAR(lineOf(sheet, "bsAccumulatedDepreciation"), -accumulated, 0.01);

            // No asset account, the till and the bank included, is ever below zero at the end of a
            // day; the accumulated depreciation is the one account that stands on the credit side.
            QSet<QDate> bookingDays;
            // Balances change only on days with entries, so checking those days covers the whole
            // period, and the set checks a day once however many entries it has.
            for (const JournalEntry& entry : balances.entries())
                bookingDays.insert(bookingDay(entry));
            for (const QDate day : bookingDays) {
                // With no start date the net runs from the first entry up to this day, which gives
                // a standing balance and not the day's movement.
                for (const auto& [code, amount] : balances.net(std::nullopt, day)) {
                    const std::optional<Account> account = KosovoChart::byCode(code);
                    // Codes that the chart does not know are passed over, as are accounts of other
                    // classes, where a credit balance is normal.
                    if (code != QLatin1String("0900") && account && account->accountClass == AccountClass::asset) {
                        EXPECT_GE(amount, -0.005) << code.toStdString() << " on " << day.toString(Qt::ISODate).toStdString();
                    }
                }
            }

            // The bank page's balance of each account: its opening and every statement line.
            for (const BankAccount& account : ofCompany(DemoSeed::bankAccounts(), company.id)) {
                // The account is passed alone but with the bank lines of both companies; its id
                // picks out the ones that belong to it.
                const BankOverview page = bankOverviewOf({account}, DemoSeed::bankTransactions(today), account.id, false);
                EXPECT_GE(page.balance, 0) << account.name.toStdString();
            }

            // These two figures are only printed, never compared, so a company without an analysis
            // row would show 0.00 here and still pass.
            double revenue = 0;
            double profit = 0;
            for (const AnalysisRow& row : analysis) {
                if (row.companyId == company.id) {
                    revenue = row.revenue;
                    profit = row.netProfit;
                }
            }
            const QList<StatementLine> income = FinancialStatements::incomeStatement(balances, year);
            // Prints a summary for reading by eye, but it is also a check: lineOf fails the test
            // if one of the keys named here is missing from its statement.
            std::printf("%s %s: revenue %.2f, net profit %.2f, result before tax %.2f, after tax %.2f, equity %.2f "
                        "(capital %.2f, retained %.2f, result %.2f), tax payable %.2f, assets %.2f, cash and bank %.2f, "
                        "%d findings\n",
                        qPrintable(today.toString(Qt::ISODate)), qPrintable(company.name), revenue, profit,
                        lineOf(income, "isProfitBeforeTax"), lineOf(income, "isProfitForPeriod"), lineOf(sheet, "bsEquityTotal"),
                        lineOf(sheet, "bsShareCapital"), lineOf(sheet, "bsRetainedEarnings"), lineOf(sheet, "bsResult"),
                        lineOf(sheet, "bsTaxesPayable"), lineOf(sheet, "bsAssetsTotal"), lineOf(sheet, "bsCash"),
                        int(findings.size()));
        }

        for (const Payslip& payslip : payslips) {
            SCOPED_TRACE(payslip.id.toStdString());
            // The wage is held against the minimum in force in the payslip's own month, not
            // today's, as the minimum can change between the two.
            EXPECT_GE(payslip.gross, KosovoTax::minimumWageOn(QDate(payslip.year, payslip.month, 1)));
        }

        // Every document and register that posts has its entry.
        QSet<QString> ids;
        for (const JournalEntry& entry : journal)
            ids.insert(entry.id);
        // The list may name an id more than once, which does no harm because it is only looked up
        // in the set.
        QStringList expected;
        for (const Invoice& invoice : invoices) {
            expected << JournalEntryIds::forInvoice(invoice.id);
            for (const Payment& payment : invoice.payments)
                expected << JournalEntryIds::forPayment(payment.id);
        }
        // Payroll is posted as one entry per company and month, so three employees paid for
        // October all lead to the same id.
        for (const Payslip& payslip : payslips)
            expected << JournalEntryIds::forPayroll(payslip.year, payslip.month, payslip.companyId);
        for (const FixedAsset& asset : assets)
            if (asset.isDisposed)
                expected << JournalEntryIds::forDisposal(asset.id);
        // A lease that is not posted yet, or whose posting date lies before its start, expects no
        // entry. For the others only the last posted month is looked up.
        for (const RentContract& lease : DemoSeed::rents(today))
            if (lease.postedThrough && lease.postedThrough->date() >= lease.startsOn.date())
                expected << JournalEntryIds::forRent(lease.id, lease.postedThrough->date().year(), lease.postedThrough->date().month());
        for (const VehicleRental& rental : DemoSeed::rentals(today))
            if (rental.invoiceId)
                expected << JournalEntryIds::forInvoice(*rental.invoiceId);
        // A line matched to an invoice expects no entry under its own id; the invoice's payments
        // are covered above.
        for (const BankTransaction& line : DemoSeed::bankTransactions(today))
            if (line.matchedAccount)
                expected << JournalEntryIds::forBankLine(line.id);
        // The check runs one way: entries beyond the expected ones, such as openings and
        // depreciation months, do not fail it.
        for (const QString& id : expected)
            EXPECT_TRUE(ids.contains(id)) << id.toStdString();
    }
}
