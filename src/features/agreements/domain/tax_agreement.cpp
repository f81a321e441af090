/*
 * Computes the instalment plan of an agreement and answers questions about it. schedule builds the
 * plan once; the other methods read the stored list and trust its order, and markPaid returns a
 * changed copy instead of altering the agreement. Instalments are known by their number n, with 0
 * for the down payment. The free functions at the end gather instalments over several agreements
 * and leave out the broken ones.
 */
#include "features/agreements/domain/tax_agreement.h"

#include "core/l10n/app_l10n.h"
#include "core/utils/formats.h"

#include <algorithm>

namespace merivane {

namespace {

// `count` months after `date`, the day clamped to the target month's last day, at local midnight.
QDateTime addMonths(const QDateTime& date, int count)
{
    // Works on a month index from 0. Example: 30 November 2025 plus 3 gives k = 13, so one year on
    // and month 2, and the day drops from 30 to 28: 28 February 2026.
    const QDate d = date.date();
    const int k = d.month() - 1 + count;
    // Integer division cuts towards zero, so a negative k needs its own rounding down: k = -1
    // gives a shift of -1 and month 12.
    const int yearShift = k >= 0 ? k / 12 : -((-k + 11) / 12);
    const int month = k - yearShift * 12 + 1;
    const int year = d.year() + yearShift;
    const int day = std::min(d.day(), QDate(year, month, 1).daysInMonth());
    return localMidnight(QDate(year, month, day));
}

} // namespace

QString toName(AgreementStatus status)
{
    switch (status) {
    case AgreementStatus::active:
        return QStringLiteral("active");
    case AgreementStatus::done:
        return QStringLiteral("done");
    case AgreementStatus::broken:
        return QStringLiteral("broken");
    }
    return QStringLiteral("active");
}

AgreementStatus parseAgreementStatus(const std::optional<QString>& name)
{
    // An absent name equals neither text and so ends as active, like an unknown one.
    if (name == QStringLiteral("done"))
        return AgreementStatus::done;
    if (name == QStringLiteral("broken"))
        return AgreementStatus::broken;
    return AgreementStatus::active;
}

QString Instalment::title(const TaxAgreement& agreement) const
{
    // The authority's own wording, in Albanian whatever the user's language.
    return instalmentTitle(*lookupAppL10n(QStringLiteral("sq")), InstalmentTitle {n, agreement.months, agreement.downPercent, agreement.taxKind});
}

// Example: 1000.00 over 3 months from 31 January 2025 gives 333.33 on 31 January, 333.33 on
// 28 February and 333.34 on 31 March: each date from the first due date, never from the previous.
QList<Instalment> TaxAgreement::schedule(const QDateTime& firstDue, int months, const QDateTime& signedOn, double downPercent,
                                         double total)
{
    // Example: 1000 at 20 % over 3 months gives 200.00 down, then 266.67, 266.67 and 266.66.
    QList<Instalment> plan;
    const double down = cents(total * downPercent / 100);
    if (down > 0)
        plan.append({0, signedOn, down, std::nullopt});
    const double rest = cents(total - down);
    // Also guards the division by months. With 100 % down nothing is left, and the plan is the
    // down payment alone.
    if (months <= 0 || rest <= 0)
        return plan;
    const double each = cents(rest / months);
    double placed = 0;
    for (int i = 0; i < months; ++i) {
        // The last instalment is what remains of the rest, not the rounded share; this is what
        // makes the plan meet the total.
        const double amount = i == months - 1 ? cents(rest - placed) : each;
        // Rounded at each step so that binary fractions do not pile up in the running sum.
        placed = cents(placed + amount);
        plan.append({i + 1, addMonths(firstDue, i), amount, std::nullopt});
    }
    return plan;
}

double TaxAgreement::paid() const
{
    double sum = 0;
    for (const Instalment& instalment : instalments)
        if (instalment.isPaid())
            sum += instalment.amount;
    // The single amounts are in cents, but their sum as doubles can be off by a tiny fraction.
    return cents(sum);
}

std::optional<Instalment> TaxAgreement::next() const
{
    // Relies on the list's order, not on the due dates: an unpaid down payment comes before the
    // monthly instalments.
    for (const Instalment& instalment : instalments)
        if (!instalment.isPaid())
            return instalment;
    return std::nullopt;
}

TaxAgreement TaxAgreement::markPaid(int n, const std::optional<QDateTime>& date) const
{
    QList<Instalment> plan = instalments;
    for (Instalment& instalment : plan)
        if (instalment.n == n)
            instalment.paidOn = date;
    // Also true for an empty plan, as all_of holds when there is nothing to test.
    const bool settled = std::all_of(plan.cbegin(), plan.cend(), [](const Instalment& i) { return i.isPaid(); });
    // The authority voided a broken agreement; no tick settles it.
    AgreementStatus newStatus = status;
    // Example: clearing one tick of a done agreement makes it active again, and setting that tick
    // once more makes it done.
    if (status == AgreementStatus::broken)
        newStatus = AgreementStatus::broken;
    else if (settled)
        newStatus = AgreementStatus::done;
    else if (status == AgreementStatus::done)
        newStatus = AgreementStatus::active;
    return copyWith(newStatus, plan);
}

TaxAgreement TaxAgreement::copyWith(AgreementStatus newStatus, const std::optional<QList<Instalment>>& newInstalments) const
{
    TaxAgreement copy = *this;
    copy.status = newStatus;
    // No value keeps the present plan, whereas an empty list replaces it with an empty one.
    if (newInstalments)
        copy.instalments = *newInstalments;
    return copy;
}

QList<Instalment> TaxAgreement::overdue(const QDateTime& today) const
{
    QList<Instalment> late;
    // Compares calendar days, so an instalment due on 10 March is late from 11 March, whatever the
    // hour.
    for (const Instalment& instalment : instalments)
        if (!instalment.isPaid() && instalment.due.date() < today.date())
            late.append(instalment);
    return late;
}

QList<Deadline> TaxAgreement::deadlines() const
{
    QList<Deadline> result;
    for (const Instalment& instalment : instalments) {
        if (instalment.isPaid())
            continue;
        // The size counts the down payment too: 12 months with one give 13 entries, and the third
        // monthly instalment reads "3/13".
        const QString period = number.isEmpty() ? QStringLiteral("%1/%2").arg(instalment.n).arg(instalments.size()) : number;
        result.append({QStringLiteral("ATK"), instalment.title(*this), instalment.due, period, false,
                       InstalmentTitle {instalment.n, months, downPercent, taxKind}});
    }
    return result;
}

QList<Deadline> agreementDeadlines(const QList<TaxAgreement>& agreements)
{
    QList<Deadline> result;
    // Done agreements need no test here, since their paid instalments yield no deadline.
    for (const TaxAgreement& agreement : agreements)
        if (agreement.status != AgreementStatus::broken)
            result.append(agreement.deadlines());
    return result;
}

QList<MonthInstalment> instalmentsDueIn(const QList<TaxAgreement>& agreements, QDate month)
{
    QList<MonthInstalment> due;
    for (const TaxAgreement& agreement : agreements) {
        if (agreement.status == AgreementStatus::broken)
            continue;
        for (const Instalment& instalment : agreement.instalments) {
            const QDate day = instalment.due.date();
            // Only year and month are compared; which day of the month the caller passes makes no
            // difference.
            if (day.year() == month.year() && day.month() == month.month())
                due.append({agreement, instalment});
        }
    }
    // Stable, so instalments due at the same time keep the order of the agreements given.
    std::stable_sort(due.begin(), due.end(),
                     [](const MonthInstalment& a, const MonthInstalment& b) { return a.instalment.due < b.instalment.due; });
    return due;
}

} // namespace merivane
