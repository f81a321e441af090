/*
 * Checks the calculations behind the dashboard without opening a window: comparisons, monthly
 * totals, deadlines, open documents, stock and the VAT return. Small builders make a company,
 * invoices and balanced journal entries in memory, and the tests pass them to the functions with a
 * fixed date or clock time, so results do not depend on the day of the run. The company builder
 * and the invoice builder share the id "c1"; records of another company use "c2" to show that they
 * are left out. Several tests compare two routes to the same answer, such as the monthly pass
 * against the class totals.
 */
#include "features/dashboard/domain/dashboard_figures.h"
#include "features/declarations/domain/deadline_facts.h"
#include "features/declarations/domain/declaration_run.h"

#include <algorithm>

#include <gtest/gtest.h>

using namespace merivane;

namespace {

Company realRegimeCompany()
{
    Company c;
    c.id = "c1";
    c.taxRegime = TaxRegime::real;
    return c;
}

// Builds a one-line invoice whose total equals net, because the quantity is 1 and the line is
// exempt from VAT. Without a valid due date it falls due on its own date. The number repeats the
// id, so a failed expectation names the document.
Invoice invoiceDated(InvoiceKind kind, QString id, double net, InvoiceStatus status, QDate date, QDate due = {})
{
    Invoice i;
    i.id = id;
    i.companyId = "c1";
    i.kind = kind;
    i.number = id;
    i.status = status;
    i.date = QDateTime(date, QTime(9, 0));
    i.dueDate = QDateTime(due.isValid() ? due : date, QTime(9, 0));
    InvoiceLine line;
    line.quantity = 1;
    line.unitPrice = net;
    line.vatRate = VatRate::exempt;
    i.lines = {line};
    return i;
}

JournalEntry entry(QDate day, QString debit, QString credit, double amount)
{
    JournalEntry e;
    e.date = QDateTime(day, QTime(12, 0));
    e.lines = {JournalLine {debit, amount, 0, {}, {}}, JournalLine {credit, 0, amount, {}, {}}};
    return e;
}

} // namespace

TEST(DashboardFigures, ComparesAMonthWithTheOneBefore)
{
    struct Case {
        const char* name;
        double value, last;
        bool lowerIsBetter;
        Comparison expected;
    };
    // The change is measured against the size of last month's value: (900 - 1200) / 1200 gives -25
    // %. For expenses a fall is good, so -20 is good and +10 is not. A loss going from -100 to -50
    // must read as +50, which needs the absolute value as divisor. With 0 last month there is no
    // percentage, and the result does not count as good.
    for (const Case& c : {Case {"revenue 900 against 1,200", 900, 1200, false, {-25, false}},
                          Case {"revenue 1,000 against 800", 1000, 800, false, {25, true}},
                          Case {"expenses 800 against 1,000", 800, 1000, true, {-20, true}},
                          Case {"expenses 1,100 against 1,000", 1100, 1000, true, {10, false}},
                          Case {"a loss shrinking against a loss", -50, -100, false, {50, true}},
                          Case {"nothing last month", 500, 0, false, {std::nullopt, false}}}) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(compare(c.value, c.last, c.lowerIsBetter), c.expected);
    }
}

// The six months come from one pass over the journal; each must equal the per-month class total.
TEST(DashboardFigures, MonthlyTotalsEqualTheClassTotalsOfEachMonth)
{
    QList<JournalEntry> journal;
    // The 300 days run from 1 July 2025 to 26 April 2026. July to October fall before the six
    // months asked for, so the pass has to skip them, and April is only partly filled.
    for (int n = 0; n < 300; ++n) {
        const QDate day = QDate(2025, 7, 1).addDays(n);
        // Amounts with a third decimal expose any difference in rounding or summing between the
        // two ways of totalling.
        journal.append(entry(day, "1100", "7000", 10.005 + n % 13));
        journal.append(entry(day, "5100", "2000", 7.333 + n % 7));
    }
    const Balances balances(journal);
    QList<QDate> months;
    // Counts back from April 2026, giving the first days of November to April, oldest first.
    for (int back = 5; back >= 0; --back)
        months.append(QDate(2026, 4, 1).addMonths(-back));
    QList<double> revenue, expenses;
    monthlyTotals(balances, months, revenue, expenses);
    ASSERT_EQ(revenue.size(), 6);
    for (int i = 0; i < 6; ++i) {
        SCOPED_TRACE(i);
        // The day before the next month's first is the month's last day, whatever its length: for
        // February 2026 it gives the 28th.
        const QDate last = months[i].addMonths(1).addDays(-1);
        // Compared exactly, not within a tolerance: both routes must arrive at the same double.
        EXPECT_EQ(revenue[i], balances.classTotal(AccountClass::revenue, months[i], last));
        EXPECT_EQ(expenses[i], balances.classTotal(AccountClass::expense, months[i], last));
        // Guards against both totals being zero, which would satisfy the equality without proving
        // anything.
        EXPECT_GT(revenue[i], 0);
    }
}

TEST(DashboardFigures, DeadlinesFromYesterdayOnAtMostFourSoonestFirst)
{
    const QDateTime now(QDate(2026, 3, 16), QTime(10, 0));
    Company notVat = realRegimeCompany();
    // Set explicitly, because the check below that no "TV" deadline appears depends on a company
    // outside VAT.
    notVat.isVatRegistered = false;
    Employee employee;
    employee.companyId = notVat.id;
    const QList<Deadline> deadlines = upcomingDeadlines(notVat, {employee}, {}, {}, now);
    ASSERT_EQ(deadlines.size(), 4);
    for (qsizetype i = 0; i < deadlines.size(); ++i) {
        EXPECT_NE(deadlines[i].code, "TV");
        // The limit is 24 hours before now, here 15 March at 10:00, and not the start of a day.
        EXPECT_GT(deadlines[i].due, now.addSecs(-24 * 3600));
        if (i > 0) {
            EXPECT_LE(deadlines[i - 1].due, deadlines[i].due);
        }
    }

    TaxAgreement agreement;
    agreement.number = "MA-1";
    agreement.months = 2;
    // An invalid QTime makes QDateTime use midnight. The first instalment therefore lies ten hours
    // before the limit of 15 March 10:00, and the second fourteen hours after it.
    agreement.instalments = {Instalment {1, QDateTime(QDate(2026, 3, 15), QTime()), 100, std::nullopt},
                             Instalment {2, QDateTime(QDate(2026, 3, 16), QTime()), 100, std::nullopt}};
    const QList<Deadline> withAgreement = upcomingDeadlines(notVat, {}, {}, {agreement}, now);
    ASSERT_FALSE(withAgreement.isEmpty());
    // Due today at midnight, seen at 10:00: kept and first; due yesterday at midnight: dropped.
    EXPECT_EQ(withAgreement[0].code, "ATK");
    EXPECT_EQ(withAgreement[0].due.date(), QDate(2026, 3, 16));
    // Days left are counted by calendar date, so a deadline whose midnight has already passed
    // still has 0 days left today and not -1.
    EXPECT_EQ(withAgreement[0].daysLeft(now.date()), 0);
    for (const Deadline& deadline : withAgreement)
        EXPECT_NE(deadline.due.date(), QDate(2026, 3, 15));
}

TEST(DashboardFigures, OpenDocumentsCountEachDebtOnceAndOverdueOnlySales)
{
    DashboardInputs in;
    in.company = realRegimeCompany();
    in.now = QDateTime(QDate(2026, 3, 16), QTime(10, 0));
    // The note and the invoice S-1 stand for the same debt of 60.00. Nothing in the data links
    // them, so the document type alone has to keep the note out of the receivables; otherwise they
    // would be 120.00.
    Invoice note = invoiceDated(InvoiceKind::sale, "DN-1", 60.00, InvoiceStatus::issued, QDate(2026, 3, 2), QDate(2026, 4, 2));
    note.docType = DocType::deliveryNote;
    const Invoice fromNote = invoiceDated(InvoiceKind::sale, "S-1", 60.00, InvoiceStatus::issued, QDate(2026, 3, 3), QDate(2026, 4, 3));
    // Due on 3 February, well before now, so it would raise the overdue count if purchases were
    // included.
    const Invoice latePurchase = invoiceDated(InvoiceKind::purchase, "P-1", 40.00, InvoiceStatus::issued, QDate(2026, 1, 3), QDate(2026, 2, 3));
    in.invoices = {note, fromNote, latePurchase};
    const DashboardFigures f = dashboardFiguresOf(in);
    EXPECT_NEAR(f.openReceivables, 60.00, 0.005);
    EXPECT_EQ(f.openSales, 1);
    EXPECT_EQ(f.overdueSales, 0);
    EXPECT_NEAR(f.openPayables, 40.00, 0.005);
    EXPECT_EQ(f.openPurchases, 1);
    // Both March documents count here, the delivery note too, although it is left out of the open
    // sales. The January purchase is not counted.
    EXPECT_EQ(f.invoicesThisMonth, 2);
    ASSERT_EQ(f.recentInvoices.size(), 3);
    // The newest date comes first: S-1 of 3 March is ahead of the note of 2 March, which precedes
    // it in the input.
    EXPECT_EQ(f.recentInvoices[0].id, "S-1");
}

TEST(DashboardFigures, TodaysCouponsStockAndLastMonthsVatReturn)
{
    DashboardInputs in;
    in.company = realRegimeCompany();
    in.now = QDateTime(QDate(2026, 1, 20), QTime(16, 0));
    // The times are out of order on purpose: the last coupon must be found as the latest time,
    // 14:07, and not as the last element, 10:15.
    for (const QTime at : {QTime(9, 1), QTime(14, 7), QTime(11, 30), QTime(12, 0), QTime(10, 15)}) {
        FiscalCoupon coupon;
        coupon.issuedAt = QDateTime(QDate(2026, 1, 20), at);
        in.coupons.append(coupon);
    }
    FiscalCoupon yesterday;
    // At 23:00 this is later by the clock than any of today's coupons, so comparing times without
    // the date would give the wrong last coupon.
    yesterday.issuedAt = QDateTime(QDate(2026, 1, 19), QTime(23, 0));
    in.coupons.append(yesterday);
    Item shelf;
    shelf.tracksStock = true;
    shelf.stock = 10;
    shelf.purchasePrice = 2.50;
    Item short_ = shelf;
    // Negative stock counts as out of stock and also lowers the value: 10 x 2.50 - 2 x 2.50 =
    // 20.00. The archived item would add 25.00 and the item that does not track stock 500.00, so
    // both must stay out.
    short_.stock = -2;
    Item archived = shelf;
    archived.isArchived = true;
    Item service;
    service.stock = 5;
    service.purchasePrice = 100;
    in.items = {shelf, short_, archived, service};
    Declaration other;
    other.companyId = "c2";
    other.period = "2025-12";
    other.status = DeclarationStatus::submitted;
    // Differs from the other declaration only in its company, so the change of vatSubmitted below
    // can come from nothing else.
    Declaration mine = other;
    mine.companyId = "c1";
    in.declarations = {other};
    DashboardFigures f = dashboardFiguresOf(in);
    EXPECT_EQ(f.couponsToday, 5);
    EXPECT_EQ(f.lastCouponAt, QTime(14, 7));
    EXPECT_EQ(f.stockedItems, 2);
    EXPECT_EQ(f.outOfStock, 1);
    EXPECT_NEAR(f.stockValue, 20.00, 0.005);
    // In January the previous month lies in the previous year.
    EXPECT_EQ(f.previousMonth, QDate(2025, 12, 1));
    EXPECT_EQ(f.vatReturn.periodLabel(), "12/2025");
    EXPECT_FALSE(f.vatSubmitted);
    in.declarations = {other, mine};
    EXPECT_TRUE(dashboardFiguresOf(in).vatSubmitted);
}

// The wage return's deadline stays while the company has employees, whatever their state, up to
// the month after the last month of an employee who left with an end date: that month's wages are
// still declared. The dashboard's deadlines, the deadlines page and the bell read it the same way.
// A run of March's wage return offers it to a company with an employee employed in March.
TEST(DashboardFigures, WagesStayDueForTheMonthAfterTheLastEmployeeLeft)
{
    const Company c = realRegimeCompany();
    Employee active;
    active.companyId = c.id;
    Employee left = active;
    left.isActive = false;
    Employee leftInMarch = left;
    leftInMarch.endDate = QDateTime(QDate(2026, 3, 10), QTime(0, 0));
    Employee leftInFebruary = left;
    leftInFebruary.endDate = QDateTime(QDate(2026, 2, 27), QTime(0, 0));
    Employee elsewhere = active;
    elsewhere.companyId = QStringLiteral("c2");
    // The two flags differ where former employees still leave a return to file: declares follows
    // active employees, while due also looks at when the others left.
    struct Case {
        const char* name;
        QList<Employee> employees;
        bool declares; // a wage declaration is offered
        bool due;      // the April return's deadline is shown
    };
    // An employee who left without an end date keeps the deadline, since no last month is known.
    // In the third row the later departure, in March, decides and not the first in the list.
    const Case cases[] = {
        {"no employees", {}, false, false},
        {"employees who left on an unknown day", {left, left}, false, true},
        {"the last one left in March", {leftInFebruary, leftInMarch}, false, true},
        {"the last one left in February", {leftInFebruary}, false, false},
        {"an active employee of another company", {elsewhere}, false, false},
        {"one active among those who left", {leftInFebruary, active}, true, true},
    };
    // Early April, when March's return is still ahead. The form is asked for by the wage month,
    // March, while owesWages below takes the month in which the return is due, April.
    const QDateTime now(QDate(2026, 4, 2), QTime(9, 0));
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        EXPECT_EQ(paysWages(c.id, k.employees), k.declares);
        EXPECT_EQ(needsForm(RunChoice {.type = DeclarationType::wm, .month = 3, .year = 2026}, c, k.employees, {}), k.due);
        const ClientDeadlineFacts facts = deadlineFactsOf(c, k.employees, {});
        EXPECT_EQ(facts.owesWages(QDate(2026, 4, 1)), k.due);
        const QList<Deadline> soon = upcomingDeadlines(c, k.employees, {}, {}, now);
        // The list holds at most four deadlines, so this also requires the wage return to be among
        // the soonest.
        const bool wagesDue = std::any_of(soon.cbegin(), soon.cend(), [](const Deadline& d) { return d.code == "WM"; });
        EXPECT_EQ(wagesDue, k.due);
    }
    EXPECT_FALSE(deadlineFactsOf(c, {leftInMarch}, {}).owesWages(QDate(2026, 5, 1))) << "March's wages are declared in April only";
}
