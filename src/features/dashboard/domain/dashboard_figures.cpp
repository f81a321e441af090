/*
 * Reduces a company's lists to the figures of its dashboard, without touching any provider or
 * widget. dashboardFiguresOf walks each list once or twice and leaves the month totals to
 * monthlyTotals and the deadlines to upcomingDeadlines. Every date test hangs on the one moment in
 * the inputs, so the figures agree with each other. The month list has to be filled before the
 * totals, because the totals are stored by its positions.
 */
#include "features/dashboard/domain/dashboard_figures.h"

#include "core/utils/formats.h"
#include "features/books/domain/periods.h"
#include "features/declarations/domain/deadline_facts.h"
#include "features/ledger/domain/account.h"

#include <algorithm>
#include <cmath>

namespace merivane {

namespace {

bool isOpen(const Invoice& invoice)
{
    // Only documents whose type posts are open amounts: a delivery note and the invoice made from
    // it, or a summary invoice and the till sales it gathers, are one debt, not two.
    return (invoice.status == InvoiceStatus::issued || invoice.status == InvoiceStatus::partiallyPaid) && infoOf(invoice.type()).posts;
}

// The amounts are held debit-positive, so a class that is not debit-normal has its sign turned:
// -1000 on a revenue account counts as 1000. Codes that the chart does not know are left out.
// Rounding happens once, on the sum.
double classSum(const AccountAmounts& amounts, AccountClass accountClass)
{
    double sum = 0;
    for (const auto& [code, value] : amounts) {
        const std::optional<Account> account = KosovoChart::byCode(code);
        if (account && account->accountClass == accountClass)
            sum += isDebitNormal(accountClass) ? value : -value;
    }
    return cents(sum);
}

} // namespace

Comparison compare(double value, double lastValue, bool lowerIsBetter)
{
    if (lastValue == 0)
        return {};
    // Dividing by the absolute value keeps the direction right for negative values: a result of
    // -500 after -1000 gives 500 / 1000 × 100 = +50, an improvement.
    const double p = (value - lastValue) / std::abs(lastValue) * 100;
    // The percentage is rounded, but the verdict uses the exact p. No change at all counts as good
    // in both directions.
    return {qint64(std::llround(p)), p >= 0 ? !lowerIsBetter || p == 0 : lowerIsBetter};
}

double DashboardFigures::result() const { return cents(revenue - expenses); }
double DashboardFigures::lastResult() const { return cents(lastRevenue - lastExpenses); }

void monthlyTotals(const Balances& balances, const QList<QDate>& months, QList<double>& revenue, QList<double>& expenses)
{
    // Each month's amounts by account, in the order first met within the month, as net() of that
    // month would build them.
    QList<AccountAmounts> byMonth(months.size());
    for (const JournalEntry& entry : balances.entries()) {
        const QDate day = bookingDay(entry);
        const QDate first(day.year(), day.month(), 1);
        // The months must be first days, since an entry is looked up by the first day of its
        // booking month. Entries of months not in the list are skipped.
        const qsizetype index = months.indexOf(first);
        if (index < 0)
            continue;
        for (const JournalLine& line : entry.lines)
            byMonth[index].add(line.account, line.debit, line.credit);
    }
    revenue.clear();
    expenses.clear();
    for (const AccountAmounts& amounts : byMonth) {
        revenue.append(classSum(amounts, AccountClass::revenue));
        expenses.append(classSum(amounts, AccountClass::expense));
    }
}

QList<Deadline> upcomingDeadlines(const Company& company, const QList<Employee>& employees, const QList<RentContract>& rents,
                                  const QList<TaxAgreement>& agreements, const QDateTime& now)
{
    const ClientDeadlineFacts facts = deadlineFactsOf(company, employees, rents);
    // Counted from the first of the month, so that addMonths(1) lands on the first of the next one
    // whatever today's day is.
    const QDate month(now.date().year(), now.date().month(), 1);
    QList<Deadline> all = calendarDeadlines(month, facts);
    all += calendarDeadlines(month.addMonths(1), facts);
    all += agreementDeadlines(agreements);
    QList<Deadline> kept;
    for (const Deadline& deadline : all)
        if (deadline.daysLeft(now.date()) >= 0)
            kept.append(deadline);
    // The sort must precede the cut to four. Being stable, it keeps calendar deadlines ahead of
    // agreement instalments due on the same day.
    std::stable_sort(kept.begin(), kept.end(), [](const Deadline& a, const Deadline& b) { return a.due < b.due; });
    return kept.mid(0, 4);
}

DashboardFigures dashboardFiguresOf(const DashboardInputs& in)
{
    DashboardFigures f;
    const QDate today = in.now.date();
    for (const ComplianceIssue& issue : in.issues) {
        f.errors += issue.severity == IssueSeverity::error;
        f.warnings += issue.severity == IssueSeverity::warning;
    }
    for (const FiscalCoupon& coupon : in.coupons) {
        if (coupon.issuedAt.date() != today)
            continue;
        ++f.couponsToday;
        // Coupons may come in any order; comparing times is enough because the date is already
        // known to be today's.
        if (!f.lastCouponAt || coupon.issuedAt.time() > *f.lastCouponAt)
            f.lastCouponAt = coupon.issuedAt.time();
    }

    const QDate thisMonth(today.year(), today.month(), 1);
    // Oldest first: in March 2026 this gives October 2025 to March 2026, so index 5 is the current
    // month and index 4 the one before, as used below.
    for (int back = 5; back >= 0; --back)
        f.months.append(thisMonth.addMonths(-back));
    monthlyTotals(in.balances, f.months, f.revenueByMonth, f.expensesByMonth);
    f.revenue = f.revenueByMonth[5];
    f.expenses = f.expensesByMonth[5];
    f.lastRevenue = f.revenueByMonth[4];
    f.lastExpenses = f.expensesByMonth[4];

    for (const Invoice& invoice : in.invoices) {
        const bool sale = invoice.kind == InvoiceKind::sale;
        if (isOpen(invoice)) {
            (sale ? f.openReceivables : f.openPayables) += invoice.outstanding();
            ++(sale ? f.openSales : f.openPurchases);
        }
        // Asked outside the isOpen test: isOverdue alone decides what is counted here.
        if (sale && invoice.isOverdue(today))
            ++f.overdueSales;
        if (invoice.date.date().year() == today.year() && invoice.date.date().month() == today.month())
            ++f.invoicesThisMonth;
    }

    f.previousMonth = thisMonth.addMonths(-1);
    f.vatReturn = VatReturn::forMonth(in.invoices, f.previousMonth);
    const QString period = Periods::monthKey(f.previousMonth);
    // The list covers other companies too, hence the test on the id. The first matching
    // declaration decides, and without one vatSubmitted stays false.
    for (const Declaration& declaration : in.declarations)
        if (declaration.companyId == in.company.id && declaration.type == DeclarationType::tv && declaration.period == period) {
            f.vatSubmitted = declaration.status == DeclarationStatus::submitted;
            break;
        }

    f.deadlines = upcomingDeadlines(in.company, in.employees, in.rents, in.agreements, in.now);

    // A copy, because the inputs are const and sorting reorders the list.
    QList<Invoice> recent = in.invoices;
    std::stable_sort(recent.begin(), recent.end(), [](const Invoice& a, const Invoice& b) { return a.date > b.date; });
    f.recentInvoices = recent.mid(0, 6);

    double stockValue = 0;
    for (const Item& item : in.items) {
        if (item.isArchived || !item.tracksStock)
            continue;
        // Items at zero or below still count as stocked. A negative stock lowers the value: -2 at
        // a price of 5 takes off 10.
        ++f.stockedItems;
        stockValue += item.stock * item.purchasePrice;
        if (item.stock <= 0)
            ++f.outOfStock;
    }
    f.stockValue = cents(stockValue);
    return f;
}

} // namespace merivane
