// The deadlines page's rules: the facts a company's own records give the calendar, the month's
// instalments, the key a tick is kept under and how an obligation's days read.
#include "features/agreements/domain/tax_agreement.h"
#include "features/deadlines/domain/deadlines_month.h"
#include "features/declarations/domain/deadline_facts.h"
#include "features/law/domain/filing_calendar.h"

#include <algorithm>

#include <gtest/gtest.h>

using namespace merivane;

namespace {

QDateTime day(int year, int month, int d)
{
    return QDateTime(QDate(year, month, d), QTime(0, 0));
}

// The schedule is built from the same dates, total, percentage and month count as the fields, so
// the rows and the agreement can't disagree. The down payment is 20 percent of 1200, that is 240,
// and falls on the signing day as instalment 0; instalment 1 falls on firstDue.
TaxAgreement agreement(const char* id, AgreementStatus status, QDateTime signedOn, QDateTime firstDue)
{
    TaxAgreement a;
    a.id = QString::fromLatin1(id);
    a.companyId = QStringLiteral("co-7");
    a.signedOn = signedOn;
    a.firstDue = firstDue;
    a.total = 1200;
    a.downPercent = 20;
    a.months = 12;
    a.instalments = TaxAgreement::schedule(firstDue, 12, signedOn, 20, 1200);
    a.status = status;
    return a;
}

} // namespace

TEST(DeadlineFacts, ReadOnlyTheCompanysOwnRecords)
{
    Company company;
    company.id = QStringLiteral("co-7");
    company.isVatRegistered = false;
    Employee left;
    left.companyId = QStringLiteral("co-7");
    left.isActive = false;
    // An end date on the last day of January makes January the last wage month, kept as the first
    // day of that month.
    left.endDate = day(2025, 1, 31);
    Employee elsewhere;
    elsewhere.companyId = QStringLiteral("co-8");
    RentContract business;
    business.companyId = QStringLiteral("co-7");
    business.withholds = false;
    // The two leases fail for different reasons: the first is in force but withholds nothing, this
    // one withholds but is no longer active. Together they show that both conditions are needed.
    RentContract ended = business;
    ended.withholds = true;
    ended.isActive = false;
    const ClientDeadlineFacts none = deadlineFactsOf(company, {left, elsewhere}, {business, ended});
    EXPECT_FALSE(none.paysWages);
    EXPECT_EQ(none.lastWageMonth, QDate(2025, 1, 1));
    // A month's calendar carries the wages of the month before, so the last wage month of January
    // 2025 keeps WM through February and drops it in March.
    const auto wagesDue = [&](QDate month) {
        const QList<Deadline> list = calendarDeadlines(month, none);
        return std::any_of(list.cbegin(), list.cend(), [](const Deadline& d) { return d.code == QLatin1String("WM"); });
    };
    EXPECT_TRUE(wagesDue(QDate(2025, 1, 1)));
    EXPECT_TRUE(wagesDue(QDate(2025, 2, 1))) << "January's wages are declared in February";
    EXPECT_FALSE(wagesDue(QDate(2025, 3, 1)));
    EXPECT_FALSE(none.withholdsRent);
    EXPECT_TRUE(none.realRegime) << "a company of the default legal form is taxed in the real regime";

    // The copy keeps the end date of 31 January 2025, so this also shows that the active flag
    // decides paysWages, whatever end date is still on the record.
    Employee working = left;
    working.isActive = true;
    RentContract person = business;
    person.withholds = true;
    // A lease that has not started yet still makes the withholding due: the lease is in force.
    person.startsOn = day(2030, 1, 1);
    const ClientDeadlineFacts facts = deadlineFactsOf(company, {working}, {person});
    EXPECT_TRUE(facts.paysWages);
    EXPECT_TRUE(facts.withholdsRent);
    EXPECT_FALSE(facts.vatRegistered);
}

TEST(DeadlinesMonth, ListsTheMonthsInstalmentsOfAgreementsNotVoided)
{
    // Signed on 2 September, so its down payment lies outside October and instalment 1 on the 20th
    // is what the month should show.
    TaxAgreement active = agreement("a", AgreementStatus::active, day(2025, 9, 2), day(2025, 10, 20));
    active = active.markPaid(1, day(2025, 10, 18));
    // A finished agreement still belongs in the list. Its instalment 1 is due on 3 November, which
    // leaves just the down payment in October.
    const TaxAgreement settledEarlier = agreement("s", AgreementStatus::done, day(2025, 10, 3), day(2025, 11, 3));
    // Its first instalment is due on 1 October, inside the month asked for, so the status alone
    // keeps it out.
    const TaxAgreement broken = agreement("b", AgreementStatus::broken, day(2025, 9, 1), day(2025, 10, 1));
    const QList<MonthInstalment> october = instalmentsDueIn({active, settledEarlier, broken}, QDate(2025, 10, 1));
    // The size is asserted because the lines below index the list.
    ASSERT_EQ(october.size(), 2);
    EXPECT_EQ(october[0].agreement.id, "s") << "the down payment of 3 October comes first";
    EXPECT_EQ(october[0].instalment.n, 0);
    EXPECT_EQ(october[1].agreement.id, "a");
    EXPECT_EQ(october[1].instalment.n, 1);
    EXPECT_TRUE(october[1].instalment.isPaid()) << "a paid instalment is listed with its tick";
}

TEST(DeadlinesMonth, KeysCarryThePeriodSoEachMonthHasItsOwnTick)
{
    const QList<Deadline> october = KosovoCalendar::forMonth(QDate(2025, 10, 1), true, false, false, false);
    const QList<Deadline> november = KosovoCalendar::forMonth(QDate(2025, 11, 1), true, false, false, false);
    // The key names the period declared, not the month of the due date: October's calendar gives
    // 09/2025 for wages and T3 for the quarter that ended in September.
    EXPECT_EQ(doneKeyOf(october.first()), "WM-09/2025");
    EXPECT_EQ(doneKeyOf(november.first()), "WM-10/2025");
    EXPECT_EQ(doneKeyOf(october.last()), "IL-T3/2025");
}

TEST(DeadlinesMonth, DueStatusReadsTheCalendarDays)
{
    const QDate today(2025, 10, 14);
    struct Case {
        const char* name;
        QDate due;
        bool done;
        DueState state;
        int days;
    };
    // Days are due date minus today, so the past is negative: 1 October seen from the 14th is -13.
    // A tick wins over the overdue state but leaves the count as it is. Five days is the last
    // value that reads as soon; six is already later.
    for (const Case& c : {Case {"ticked overdue", QDate(2025, 10, 1), true, DueState::done, -13},
                          Case {"today", today, false, DueState::dueToday, 0},
                          Case {"yesterday", QDate(2025, 10, 13), false, DueState::overdue, -1},
                          Case {"five days", QDate(2025, 10, 19), false, DueState::soon, 5},
                          Case {"six days", QDate(2025, 10, 20), false, DueState::later, 6}}) {
        SCOPED_TRACE(c.name);
        const DueStatus status = dueStatusOf(c.due, today, c.done);
        EXPECT_EQ(status.state, c.state);
        EXPECT_EQ(status.days, c.days);
    }
}
