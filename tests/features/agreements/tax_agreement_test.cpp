/*
 * Checks how a tax agreement's plan is calculated, how ticks move its status, which instalments
 * count as overdue or become deadlines, and how it is written to and read from JSON rows. Most
 * tests build an agreement with agreementOf, which takes its instalments from
 * TaxAgreement::schedule, and then chain markPaid or copyWith. Both return changed copies, so one
 * agreement can be followed through several states. The codec tests compare whole rows and whole
 * agreements, so a new field shows up there as well.
 */
#include "features/agreements/domain/tax_agreement_codec.h"

#include <gtest/gtest.h>

using namespace merivane;

namespace {
QDateTime midnight(int year, int month, int d)
{
    return QDateTime(QDate(year, month, d), QTime(0, 0));
}

// One expected line of a plan. It has no paid date because a fresh schedule must come out wholly
// unpaid.
struct Planned {
    int n;
    QDate due;
    double amount;
};

// The stored instalments come from the same figures as the fields, so the two agree at the start.
// The number and tax kind stay empty unless a test sets them, and that changes the deadline texts.
TaxAgreement agreementOf(double total, double downPercent, int months, QDateTime signedOn, QDateTime firstDue)
{
    TaxAgreement a;
    a.id = QStringLiteral("a1");
    a.companyId = QStringLiteral("c1");
    a.signedOn = signedOn;
    a.firstDue = firstDue;
    a.total = total;
    a.downPercent = downPercent;
    a.months = months;
    a.instalments = TaxAgreement::schedule(firstDue, months, signedOn, downPercent, total);
    return a;
}
} // namespace

TEST(TaxAgreement, SchedulesTheDownPaymentAndMonthlyInstalmentsToTheCent)
{
    struct Case {
        const char* name;
        QDateTime firstDue;
        int months;
        QDateTime signedOn;
        double downPercent;
        double total;
        QList<Planned> expected;
    };
    // 10 % of 6000 is 600 on the signing day, and the remaining 5400 over twelve months is 450
    // each.
    QList<Planned> feb2025;
    feb2025.append({0, QDate(2025, 1, 10), 600});
    for (int i = 0; i < 12; ++i)
        feb2025.append({i + 1, QDate(2025, 2, 15).addMonths(i), 450});
    // 80 is left after the 20 down, and 80 / 12 rounds to 6.67. Eleven of those make 73.37, so the
    // last instalment is 6.63 and the sum stays exact. Each is due on the last day of its month,
    // 29 February included.
    QList<Planned> leap2024 {{0, QDate(2024, 1, 3), 20}};
    for (int i = 0; i < 11; ++i)
        leap2024.append({i + 1, QDate(2024, i + 1, QDate(2024, i + 1, 1).daysInMonth()), 6.67});
    leap2024.append({12, QDate(2024, 12, 31), 6.63});
    // Unlike the first due date the form proposes, days here are clamped to the month's end. Dates
    // are counted from the first due date and not from the previous one, so 31 January, 28
    // February is followed by 31 March and not 28 March. A third of 1000 is 333.33 twice, and the
    // last one takes 333.34.
    for (const Case& c : {
             Case {"10 % down, twelve months", midnight(2025, 2, 15), 12, midnight(2025, 1, 10), 10, 6000, feb2025},
             Case {"no down payment, days clamped", midnight(2025, 1, 31), 3, midnight(2025, 1, 5), 0, 1000,
                   {{1, QDate(2025, 1, 31), 333.33}, {2, QDate(2025, 2, 28), 333.33}, {3, QDate(2025, 3, 31), 333.34}}},
             Case {"leap February, last instalment absorbs rounding", midnight(2024, 1, 31), 12, midnight(2024, 1, 3), 20, 100, leap2024},
             Case {"all down", midnight(2025, 2, 1), 12, midnight(2025, 1, 1), 100, 500, {{0, QDate(2025, 1, 1), 500}}},
             Case {"no months", midnight(2025, 2, 1), 0, midnight(2025, 1, 1), 20, 500, {{0, QDate(2025, 1, 1), 100}}},
             Case {"no months, no down payment", midnight(2025, 2, 1), 0, midnight(2025, 1, 1), 0, 500, {}},
             Case {"nothing owed", midnight(2025, 2, 1), 12, midnight(2025, 1, 1), 20, 0, {}},
             Case {"a negative total", midnight(2025, 2, 1), 12, midnight(2025, 1, 1), 0, -100, {}},
         }) {
        SCOPED_TRACE(c.name);
        const QList<Instalment> plan = TaxAgreement::schedule(c.firstDue, c.months, c.signedOn, c.downPercent, c.total);
        // Stops the case on a wrong length, because the loop below indexes both lists by the same
        // position.
        ASSERT_EQ(plan.size(), c.expected.size());
        for (qsizetype i = 0; i < plan.size(); ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(plan[i].n, c.expected[i].n);
            EXPECT_EQ(plan[i].due, QDateTime(c.expected[i].due, QTime(0, 0)));
            EXPECT_NEAR(plan[i].amount, c.expected[i].amount, 0.0001);
            EXPECT_FALSE(plan[i].isPaid());
        }
    }
}

TEST(TaxAgreement, TicksSettleTheAgreementAndUntickingReopensIt)
{
    // Two instalments of 500, with no down payment.
    const TaxAgreement a = agreementOf(1000, 0, 2, midnight(2025, 1, 5), midnight(2025, 1, 31));
    const TaxAgreement first = a.markPaid(1, midnight(2025, 1, 30));
    EXPECT_EQ(first.status, AgreementStatus::active);
    EXPECT_DOUBLE_EQ(first.paid(), 500);
    ASSERT_TRUE(first.next());
    EXPECT_EQ(first.next()->n, 2);

    const TaxAgreement settled = first.markPaid(2, midnight(2025, 2, 27));
    EXPECT_EQ(settled.status, AgreementStatus::done);
    EXPECT_FALSE(settled.next());
    // Passing no date clears the tick, and a settled agreement with an unpaid instalment goes back
    // to active.
    EXPECT_EQ(settled.markPaid(2, std::nullopt).status, AgreementStatus::active);

    // The authority voided it: ticking every instalment does not turn it into a settled one.
    const TaxAgreement broken = first.copyWith(AgreementStatus::broken);
    EXPECT_EQ(broken.instalments, first.instalments);
    EXPECT_EQ(broken.markPaid(2, midnight(2025, 2, 27)).status, AgreementStatus::broken);
}

TEST(TaxAgreement, OverdueAndDeadlinesListTheUnpaidInstalments)
{
    // The down payment was due on 10 January; ticking it keeps it out of the overdue and deadline
    // counts below.
    TaxAgreement a = agreementOf(6000, 10, 12, midnight(2025, 1, 10), midnight(2025, 2, 15)).markPaid(0, midnight(2025, 1, 10));
    a.taxKind = QStringLiteral("TVSH");
    const QList<Instalment> late = a.overdue(QDateTime(QDate(2025, 3, 16), QTime(8, 0)));
    ASSERT_EQ(late.size(), 2) << "due yesterday counts";
    EXPECT_EQ(late[1].n, 2);
    // Days are compared, not moments. The instalment due at midnight on 15 March is not late at
    // 23:00 that day, so just the February one counts.
    EXPECT_EQ(a.overdue(QDateTime(QDate(2025, 3, 15), QTime(23, 0))).size(), 1) << "due today does not";

    // Thirteen entries less the paid down payment. Without an agreement number the period is the
    // position out of all thirteen, "1/13", while the title counts the twelve monthly instalments,
    // "1/12".
    const QList<Deadline> deadlines = a.deadlines();
    ASSERT_EQ(deadlines.size(), 12);
    EXPECT_EQ(deadlines[0], (Deadline {"ATK", "Kësti 1/12 · marrëveshja me ATK (TVSH)", midnight(2025, 2, 15), "1/13", false,
                                     InstalmentTitle {1, 12, 10, "TVSH"}}));
    EXPECT_EQ(deadlines[11].period, QStringLiteral("12/13"));

    // Here the down payment is unpaid and comes first with a title of its own. The agreement's
    // number replaces the position as the period of every deadline checked, and with no tax kind
    // the title has no brackets.
    TaxAgreement numbered = agreementOf(6000, 20, 12, midnight(2025, 1, 10), midnight(2025, 2, 15));
    numbered.number = QStringLiteral("MP-1");
    EXPECT_EQ(numbered.deadlines()[0].title, QStringLiteral("Paradhënia 20 % · marrëveshja me ATK"));
    EXPECT_EQ(numbered.deadlines()[0].period, QStringLiteral("MP-1"));
    EXPECT_EQ(numbered.deadlines()[5].period, QStringLiteral("MP-1"));

    // Results are joined in the order of the list: 12 from the first agreement, none from the
    // broken one, then 13. Index 12 is therefore the first deadline of the numbered one.
    const QList<Deadline> all = agreementDeadlines({a, numbered.copyWith(AgreementStatus::broken), numbered});
    EXPECT_EQ(all.size(), 12 + 13) << "a broken agreement gives none";
    EXPECT_EQ(all[12].period, QStringLiteral("MP-1"));
}

TEST(TaxAgreementCodec, RowsTravelBothWaysWithThePlan)
{
    TaxAgreement a = agreementOf(1000, 0, 3, midnight(2025, 1, 5), midnight(2025, 1, 31)).markPaid(1, midnight(2025, 1, 30));
    a.number = QStringLiteral("MP-7");
    a.taxKind = QStringLiteral("TVSH");
    a.note = QStringLiteral("Zyra rajonale");
    const Row row = TaxAgreementCodec().toRow(a);
    // The text is compared whole, so key order matters too. Dates are written without a time, and
    // an unpaid instalment has no paid_on key at all instead of a null.
    EXPECT_EQ(row.dump(), R"({"id":"a1","company_id":"c1","number":"MP-7","tax_kind":"TVSH","signed_on":"2025-01-05",)"
                          R"("total":1000.0,"down_percent":0.0,"months":3,"first_due":"2025-01-31","instalments":[)"
                          R"({"n":1,"due":"2025-01-31","amount":333.33,"paid_on":"2025-01-30"},)"
                          R"({"n":2,"due":"2025-02-28","amount":333.33},{"n":3,"due":"2025-03-31","amount":333.34}],)"
                          R"("status":"active","note":"Zyra rajonale"})");
    EXPECT_EQ(TaxAgreementCodec().fromRow(row), a);
}

TEST(TaxAgreementCodec, ReadsDefaultsAndRefusesRowsWithoutTheirDates)
{
    // A lenient read: 6.9 months is cut to 6, an unknown status counts as active, and a missing
    // total is 0.
    const TaxAgreement bare = TaxAgreementCodec().fromRow(Row::parse(
        R"({"id":"a1","company_id":"c1","signed_on":"2025-01-05","first_due":"2025-01-31","months":6.9,"status":"voided",
            "instalments":[{"due":"2025-01-31T00:00:00"}]})"));
    EXPECT_EQ(bare.months, 6);
    EXPECT_EQ(bare.status, AgreementStatus::active);
    EXPECT_EQ(bare.total, 0);
    ASSERT_EQ(bare.instalments.size(), 1);
    // A due date with a time part is accepted too. A missing number or amount reads as 0, and a
    // missing paid date means unpaid.
    EXPECT_EQ(bare.instalments[0], (Instalment {0, midnight(2025, 1, 31), 0, std::nullopt}));
    EXPECT_EQ(TaxAgreementCodec().fromRow(Row::parse(R"({"id":"a","company_id":"c","signed_on":"2025-01-05","first_due":"2025-01-31"})")).months,
              12);

    // Refused in turn: no signing date, no first due date, a number that isn't text, and an
    // instalment without a due date. None of these has a default to fall back on.
    for (const char* broken : {R"({"id":"a","company_id":"c","first_due":"2025-01-31"})",
                               R"({"id":"a","company_id":"c","signed_on":"2025-01-05"})",
                               R"({"id":"a","company_id":"c","signed_on":"2025-01-05","first_due":"2025-01-31","number":5})",
                               R"({"id":"a","company_id":"c","signed_on":"2025-01-05","first_due":"2025-01-31","instalments":[{"n":1}]})"}) {
        SCOPED_TRACE(broken);
        EXPECT_THROW(TaxAgreementCodec().fromRow(Row::parse(broken)), CodecError);
    }
}
