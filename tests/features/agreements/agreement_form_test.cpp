// The agreement form's rules: the proposed first due date, the typed figures, the plan an edit
// saves and where an agreement stands.
#include "features/agreements/domain/agreement_form.h"

#include <gtest/gtest.h>

using namespace merivane;

namespace {

// Midnight in local time, because the plan's due and paid moments carry no time of day and are
// compared for exact equality below.
QDateTime day(int year, int month, int d)
{
    return QDateTime(QDate(year, month, d), QTime(0, 0));
}

// With 20 % down, 1200 of the 6000 falls due on signing and 4800 is spread over the months. The
// blanks around the number are deliberate: a test below expects them trimmed.
AgreementTerms terms(int months)
{
    AgreementTerms t;
    t.number = QStringLiteral(" MP-1 ");
    t.taxKind = QStringLiteral("TVSH");
    t.total = 6000;
    t.signedOn = QDate(2025, 1, 10);
    t.downPercent = 20;
    t.months = months;
    t.firstDue = QDate(2025, 2, 15);
    return t;
}

} // namespace

TEST(AgreementForm, TheFirstDueDateIsTheSameDayNextMonthRunningOver)
{
    struct Case {
        QDate signedOn;
        QDate firstDue;
    };
    // A day the next month lacks spills into the month after. 31 January 2025 becomes "31
    // February", three days past the 28th, so 3 March; in leap year 2024 it is 2 March.
    for (const Case& c : {Case {QDate(2025, 1, 31), QDate(2025, 3, 3)}, Case {QDate(2024, 1, 31), QDate(2024, 3, 2)},
                          Case {QDate(2025, 12, 15), QDate(2026, 1, 15)}, Case {QDate(2025, 3, 31), QDate(2025, 5, 1)}}) {
        SCOPED_TRACE(c.signedOn.toString(Qt::ISODate).toStdString());
        EXPECT_EQ(firstDueAfter(c.signedOn), c.firstDue);
    }
}

// Unchecked, a negative share made the instalments add up to more than the debt and one above
// 100 a down payment larger than the debt.
TEST(AgreementForm, TheDownPaymentIsBlankOrAShareFromZeroToAHundred)
{
    struct Case {
        const char* text;
        std::optional<double> percent;
    };
    // Blank text means no down payment and reads as 0, while unreadable or out-of-range text gives
    // no value at all. The comma is the decimal sign, so "12,5" is 12.5.
    for (const Case& c : {Case {"", 0.0}, Case {"  ", 0.0}, Case {"20", 20.0}, Case {"12,5", 12.5}, Case {"0", 0.0}, Case {"100", 100.0},
                          Case {"150", std::nullopt}, Case {"-10", std::nullopt}, Case {"abc", std::nullopt}}) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(downPercentOf(QString::fromUtf8(c.text)), c.percent);
    }
}

TEST(AgreementForm, ThePreviewReadsWhatIsTyped)
{
    // Dots group thousands and blanks are trimmed. 20 % of 6000 is 1200, and the other 4800 over
    // 12 months makes 400 each.
    const PlanPreview plan = previewOf("6.000,00", "20", " 12 ");
    EXPECT_DOUBLE_EQ(plan.down, 1200);
    EXPECT_EQ(plan.count, 12);
    EXPECT_DOUBLE_EQ(plan.each, 400);
    // Text that can't be read gives zeros rather than an error, so the preview can be worked out
    // at any moment while someone is typing.
    const PlanPreview unreadable = previewOf("x", "", "");
    EXPECT_DOUBLE_EQ(unreadable.down, 0);
    EXPECT_EQ(unreadable.count, 0);
    EXPECT_DOUBLE_EQ(unreadable.each, 0);
    EXPECT_EQ(instalmentCountOf("12.5"), 0);
}

TEST(AgreementForm, AnEditReplansAndKeepsTheTicksByNumber)
{
    TaxAgreement old = agreementFrom(terms(12), std::nullopt, QStringLiteral("new-id"), QStringLiteral("co-7"));
    EXPECT_EQ(old.id, "new-id");
    EXPECT_EQ(old.number, "MP-1");
    EXPECT_EQ(old.status, AgreementStatus::active);
    // markPaid returns a changed copy, so each result has to be assigned back. Number 0 is the
    // down payment.
    for (int n : {0, 1, 2, 3})
        old = old.markPaid(n, day(2025, 1, 10).addMonths(n));
    old.status = AgreementStatus::broken;

    // The id passed in is used for a new agreement; an edit keeps the old one. Ten months give
    // eleven entries with the down payment, at 4800 / 10 = 480 each.
    const TaxAgreement edited = agreementFrom(terms(10), old, QStringLiteral("other"), QStringLiteral("co-7"));
    EXPECT_EQ(edited.id, old.id);
    EXPECT_EQ(edited.status, AgreementStatus::broken) << "the status is kept, not recomputed";
    ASSERT_EQ(edited.instalments.size(), 11);
    for (const Instalment& i : edited.instalments) {
        SCOPED_TRACE(i.n);
        EXPECT_EQ(i.isPaid(), i.n <= 3);
        if (i.n > 0) {
            EXPECT_DOUBLE_EQ(i.amount, 480);
            EXPECT_EQ(i.due, day(2025, 2, 15).addMonths(i.n - 1));
        }
    }
    EXPECT_EQ(edited.instalments[2].paidOn, old.instalments[2].paidOn);
}

TEST(AgreementForm, StandingNamesOverdueNextAndSettled)
{
    const QDateTime now(QDate(2025, 3, 16), QTime(10, 0));
    TaxAgreement a = agreementFrom(terms(3), std::nullopt, QStringLiteral("a"), QStringLiteral("co-7"));
    a = a.markPaid(0, day(2025, 1, 10));
    // Instalments 1 (15 February) and 2 (15 March) are unpaid and past.
    AgreementStanding standing = standingOf(a, now);
    EXPECT_EQ(standing.state, AgreementState::overdue);
    EXPECT_EQ(standing.overdueCount, 2);
    // With both past instalments ticked, number 3, due 15 April, is the one left and still lies
    // ahead.
    a = a.markPaid(1, day(2025, 2, 15)).markPaid(2, day(2025, 3, 15));
    standing = standingOf(a, now);
    EXPECT_EQ(standing.state, AgreementState::next);
    EXPECT_EQ(standing.next->n, 3);
    a = a.markPaid(3, day(2025, 3, 16));
    EXPECT_EQ(standingOf(a, now).state, AgreementState::settled);
    EXPECT_DOUBLE_EQ(paidShareOf(a), 1);
    // The status is weighed along with the ticks. With every instalment paid, the same plan reads
    // as broken, as all paid while still active, or as settled once done.
    EXPECT_EQ(standingOf(a.copyWith(AgreementStatus::broken), now).state, AgreementState::broken);
    EXPECT_EQ(standingOf(a.copyWith(AgreementStatus::active), now).state, AgreementState::allPaid);
}
