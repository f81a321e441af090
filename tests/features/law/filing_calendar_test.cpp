/*
 * Checks which tax returns fall due in a month, how due days move off weekends, and that the
 * screens agree on the day and on the days left. KosovoCalendar::forMonth builds the list from a
 * month and four flags, with titles in Albanian; deadlineTitle then renders them in the user's
 * language. Day counts compare calendar dates and ignore the hour, which is why many cases sit
 * just before or after midnight. Dates are fixed throughout, so weekdays can be relied on.
 */
#include "core/l10n/app_l10n.h"
#include "features/dashboard/domain/dashboard_figures.h"
#include "features/deadlines/domain/deadline.h"
#include "features/deadlines/domain/deadlines_month.h"
#include "features/firm/domain/office_dashboard.h"
#include "features/books/domain/periods.h"
#include "features/law/domain/filing_calendar.h"
#include "features/rent/domain/rent_month.h"
#include "features/shell/domain/near_deadlines.h"
#include "features/vat/domain/vat_page.h"

#include <gtest/gtest.h>

using namespace merivane;

namespace {

// "WM 2025-03-17 02/2025" per deadline, so a whole month reads as one line.
QStringList summary(const QList<Deadline>& list)
{
    QStringList out;
    for (const Deadline& d : list)
        out << QStringLiteral("%1 %2 %3").arg(d.code, d.due.date().toString(Qt::ISODate), d.period);
    return out;
}

struct MonthCase {
    const char* name;
    QDate month;
    // In the order forMonth takes them. `real` chooses between regimes rather than adding a
    // return: the yearly one is CD when set and PD otherwise, the quarterly one QL or IL.
    bool wages, rent, real, vat;
    QStringList expected;
};

} // namespace

TEST(KosovoCalendar, OwesTheReturnsOfEachMonthMovedOffWeekends)
{
    // The day within the month does not matter, so the cases pass the 1st, the 10th or the last
    // day. A monthly return covers the month before, a quarterly one the quarter just ended and
    // the yearly one the previous year. A deadline belongs to the month of its nominal day: the
    // one of 31 March 2024 moves to 1 April but stays in March's list.
    const MonthCase cases[] = {
        {"a quiet month without flags", QDate(2025, 5, 10), false, false, false, false, {}},
        {"March, real regime, every flag: the 15th is a Saturday", QDate(2025, 3, 1), true, true, true, true,
         {"WM 2025-03-17 02/2025", "WR 2025-03-17 02/2025", "TV 2025-03-20 02/2025", "CD 2025-03-31 2024"}},
        {"March 2024, presumptive: the 31st is a Sunday", QDate(2024, 3, 31), false, false, false, false,
         {"PD 2024-04-01 2023"}},
        {"January takes last year's December and fourth quarter", QDate(2026, 1, 5), true, true, false, true,
         {"WM 2026-01-15 12/2025", "WR 2026-01-15 12/2025", "IL 2026-01-15 T4/2025", "TV 2026-01-20 12/2025"}},
        {"April, real regime: profit-tax advance of the first quarter", QDate(2025, 4, 30), false, false, true, false,
         {"QL 2025-04-15 T1/2025"}},
        {"October: third quarter", QDate(2025, 10, 1), false, false, false, false, {"IL 2025-10-15 T3/2025"}},
        {"June: payroll on Sunday the 15th", QDate(2025, 6, 1), true, false, false, false, {"WM 2025-06-16 05/2025"}},
        {"September: VAT on Saturday the 20th", QDate(2025, 9, 1), false, false, false, true, {"TV 2025-09-22 08/2025"}},
    };
    for (const MonthCase& c : cases) {
        SCOPED_TRACE(c.name);
        const QList<Deadline> list = KosovoCalendar::forMonth(c.month, c.wages, c.rent, c.real, c.vat);
        // Compares order as well as content, so the list has to come sorted as written above.
        EXPECT_EQ(summary(list), c.expected);
        for (const Deadline& d : list) {
            EXPECT_FALSE(d.done);
            // Due moments sit at midnight, so day counts have to work on dates: by the clock a
            // deadline would already have passed on the morning of its own day.
            EXPECT_EQ(d.due.time(), QTime(0, 0));
        }
    }
}

TEST(KosovoCalendar, TitlesAreTheAuthoritysAlbanianNames)
{
    const QList<Deadline> list = KosovoCalendar::forMonth(QDate(2025, 3, 1), true, false, true, true);
    // Rent is off, which leaves WM, TV and CD. The assertion guards the indexes below.
    ASSERT_EQ(list.size(), 3);
    EXPECT_EQ(list[0].title, QString::fromUtf8("Tatimi në paga dhe kontributet (WM/CM)"));
    EXPECT_EQ(list[1].title, QString::fromUtf8("Deklarata e TVSH-së dhe librat (EDI)"));
    EXPECT_EQ(list[2].title, QString::fromUtf8("Deklarata vjetore e tatimit në fitim (CD) dhe pasqyrat financiare"));
}

TEST(Deadline, DaysLeftCountsCalendarDaysWhateverTheHour)
{
    const Deadline due {QStringLiteral("TV"), {}, QDateTime(QDate(2025, 3, 20), QTime(0, 0)), {}};
    struct Case {
        QDate today;
        int daysLeft;
        bool overdue;
    };
    // The due day itself has 0 days left and is not yet overdue; that starts the day after, when
    // the count turns to -1.
    for (const Case& c : {Case {QDate(2025, 3, 20), 0, false}, Case {QDate(2025, 3, 21), -1, true},
                          Case {QDate(2025, 3, 19), 1, false}}) {
        SCOPED_TRACE(c.today.toString(Qt::ISODate).toStdString());
        EXPECT_EQ(due.daysLeft(c.today), c.daysLeft);
        EXPECT_EQ(due.isOverdue(c.today), c.overdue);
    }
}

TEST(Deadline, ADueDayOnAWeekendMovesToMondayAndDaysAreCalendarDays)
{
    struct Case {
        QDate nominal;
        QDate due;
    };
    // 18 December 2026 is a Friday and stays. Saturday the 19th and Sunday the 20th both move to
    // Monday the 21st, which itself stays. Saturday 2 January 2027 moves to the 4th.
    for (const Case& c : {Case {QDate(2026, 12, 18), QDate(2026, 12, 18)}, Case {QDate(2026, 12, 19), QDate(2026, 12, 21)},
                          Case {QDate(2026, 12, 20), QDate(2026, 12, 21)}, Case {QDate(2026, 12, 21), QDate(2026, 12, 21)},
                          Case {QDate(2027, 1, 2), QDate(2027, 1, 4)}}) {
        SCOPED_TRACE(c.nominal.toString(Qt::ISODate).toStdString());
        EXPECT_EQ(filingDueDate(c.nominal), c.due);
    }
    EXPECT_EQ(daysUntilDue(QDate(2026, 12, 15), QDate(2026, 12, 21)), 6);
    EXPECT_EQ(daysUntilDue(QDate(2026, 12, 21), QDate(2026, 12, 21)), 0);
    // Today comes first and the due day second, so a day already past gives a negative count
    // instead of stopping at 0.
    EXPECT_EQ(daysUntilDue(QDate(2026, 12, 24), QDate(2026, 12, 21)), -3);
}

// On Tuesday 15 December 2026 at 18:00 the VAT return of November, nominally due on Sunday the
// 20th, is due on Monday 21 December, six days ahead, on every screen that shows it: the VAT
// page, the office board's closing deadline and its coming week, the company dashboard, the
// deadlines page and the bell.
TEST(Deadline, EveryScreenReadsTheSameDueDayAndDayCount)
{
    const QDateTime now(QDate(2026, 12, 15), QTime(18, 0));
    const QDate today = now.date();
    const QDate due(2026, 12, 21);
    // Takes the month the return covers, November, whereas closingDeadline below takes today and
    // finds the period itself.
    EXPECT_EQ(VatPage::dueDate(QDate(2026, 11, 1)), due);
    EXPECT_EQ(Periods::closingDeadline(today), due);
    EXPECT_EQ(daysUntilDue(today, Periods::closingDeadline(today)), 6);

    // Returns the first VAT return of a list. If there is none, the default Deadline has no valid
    // date, so the comparison with `due` fails rather than passing unnoticed.
    const auto tvOf = [](const QList<Deadline>& list) {
        for (const Deadline& d : list)
            if (d.code == QLatin1String("TV"))
                return d;
        return Deadline {};
    };
    const Deadline office = tvOf(upcomingOfficeDeadlines(today, {}));
    EXPECT_EQ(office.due.date(), due);
    EXPECT_EQ(office.daysLeft(today), 6);

    Company company;
    company.id = QStringLiteral("co-7");
    // VAT registration is what puts the VAT return among this company's deadlines; the other facts
    // are left empty.
    company.isVatRegistered = true;
    // This one gets the full time, 18:00, and must still count six days, although fewer than six
    // times 24 hours remain until midnight of the 21st.
    const Deadline dashboard = tvOf(upcomingDeadlines(company, {}, {}, {}, now));
    EXPECT_EQ(dashboard.due.date(), due);
    EXPECT_EQ(dashboard.daysLeft(today), 6);

    const Deadline page = tvOf(calendarDeadlines(QDate(2026, 12, 1), deadlineFactsOf(company, {}, {})));
    EXPECT_EQ(page.due.date(), due);
    EXPECT_EQ(dueStatusOf(page.due.date(), today, false).days, 6);

    // The bell counts from five calendar days ahead, whatever the hour.
    const ClientDeadlineFacts vat = deadlineFactsOf(company, {}, {});
    // Six calendar days ahead is too early, though by the clock it is only five days and six
    // hours. Half past midnight on the 16th makes it five days and near. It stays near through the
    // due day, even at 23:00, and stops on the 22nd once overdue.
    EXPECT_FALSE(isNear(page, now));
    EXPECT_TRUE(isNear(page, QDateTime(QDate(2026, 12, 16), QTime(0, 30))));
    EXPECT_TRUE(isNear(page, QDateTime(QDate(2026, 12, 21), QTime(23, 0))));
    EXPECT_FALSE(isNear(page, QDateTime(QDate(2026, 12, 22), QTime(0, 30))));
    // One client with one near deadline counts as 1, late in the evening as well as just after
    // midnight.
    EXPECT_EQ(nearDeadlineCount({vat}, {}, QDateTime(QDate(2026, 12, 16), QTime(23, 0))), 1);
}

// The calendar keeps the authority's Albanian titles; the screens show them in the user's language.
TEST(DeadlineTitle, FollowsTheUsersLanguage)
{
    const auto albanian = lookupAppL10n(QStringLiteral("sq"));
    const auto english = lookupAppL10n(QStringLiteral("en"));
    const auto serbian = lookupAppL10n(QStringLiteral("sr"));
    // March with all four flags on gives one deadline of each kind in the table below. The loop
    // pairs them by position, so the table must keep the calendar's order; the size check keeps
    // the indexes in range.
    const QList<Deadline> march = KosovoCalendar::forMonth(QDate(2025, 3, 1), true, true, true, true);
    ASSERT_EQ(march.size(), 4);
    struct Case {
        QString code;
        QString english;
        QString serbian;
    };
    const QList<Case> cases {{"WM", "Wage tax and contributions (WM/CM)", "Porez na platu i doprinosi (WM/CM)"},
                             {"WR", "Tax withheld on rent (WR)", "Porez po odbitku na zakup (WR)"},
                             {"TV", "VAT return and books (EDI)", "Prijava PDV-a i knjige (EDI)"},
                             {"CD", "Annual profit tax return (CD) and financial statements",
                              "Godišnja prijava poreza na dobit (CD) i finansijski izveštaji"}};
    for (int i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(cases[i].code.toStdString());
        EXPECT_EQ(march[i].code, cases[i].code);
        EXPECT_EQ(deadlineTitle(*albanian, march[i]), march[i].title) << "Albanian shows the authority's own title";
        EXPECT_EQ(deadlineTitle(*english, march[i]), cases[i].english);
        EXPECT_EQ(deadlineTitle(*serbian, march[i]), cases[i].serbian);
    }
    // The period says 3/13 while the title says 3/12, so the translated text shows where its
    // numbers come from: the InstalmentTitle, not the period. Albanian returns the stored title
    // unchanged.
    Deadline instalment {QStringLiteral("ATK"), QStringLiteral("Kësti 3/12 · marrëveshja me ATK (TVSH)"), {}, QStringLiteral("3/13")};
    instalment.instalment = InstalmentTitle {3, 12, 20, QStringLiteral("TVSH")};
    EXPECT_EQ(deadlineTitle(*albanian, instalment), instalment.title);
    EXPECT_EQ(deadlineTitle(*english, instalment), QStringLiteral("Instalment 3/12 · agreement with ATK (TVSH)"));
    EXPECT_EQ(deadlineTitle(*serbian, instalment), QStringLiteral("Rata 3/12 · sporazum sa PAK (TVSH)"));
    // Number 0 stands for the down payment, and only then does the 20 appear, as its percentage.
    // Without a tax name the closing brackets are dropped as well.
    instalment.instalment = InstalmentTitle {0, 12, 20, QString()};
    EXPECT_EQ(deadlineTitle(*english, instalment), QStringLiteral("Down payment 20 % · agreement with ATK"));
}
