/*
 * Reads the typed figures of the agreement form, builds the agreement from the checked terms and
 * works out how an agreement stands. The functions share no state: the text readers serve both the
 * preview and the saving, while the plan itself comes from TaxAgreement::schedule.
 */
#include "features/agreements/domain/agreement_form.h"

#include "core/utils/formats.h"

#include <algorithm>

namespace merivane {

QDate firstDueAfter(QDate signedOn)
{
    // Counting the days on from the first of the next month lets a missing day run over.
    return QDate(signedOn.year(), signedOn.month(), 1).addMonths(1).addDays(signedOn.day() - 1);
}

std::optional<double> downPercentOf(const QString& text)
{
    // Answered before parsing, so a blank field counts as 0 and not as an unreadable number.
    if (text.trimmed().isEmpty())
        return 0.0;
    const std::optional<double> value = parseAmountOrNull(text);
    if (!value || *value < 0 || *value > 100)
        return std::nullopt;
    return value;
}

int instalmentCountOf(const QString& text)
{
    bool ok = false;
    const int count = text.trimmed().toInt(&ok);
    return ok ? count : 0;
}

// Example: 1000 at 20 % over 12 gives 200.00 down and 800 / 12 = 66.67 each. The saved plan's last
// instalment is 66.63, because schedule puts the rounding difference there.
PlanPreview previewOf(const QString& total, const QString& downPercent, const QString& count)
{
    const double t = parseAmountOrNull(total).value_or(0);
    const double p = parseAmountOrNull(downPercent).value_or(0);
    PlanPreview preview;
    preview.count = instalmentCountOf(count);
    preview.down = cents(t * p / 100);
    preview.each = preview.count > 0 ? cents((t - preview.down) / preview.count) : 0;
    return preview;
}

TaxAgreement agreementFrom(const AgreementTerms& terms, const std::optional<TaxAgreement>& old, const QString& id,
                           const QString& companyId)
{
    TaxAgreement agreement;
    agreement.id = old ? old->id : id;
    agreement.companyId = companyId;
    agreement.number = terms.number.trimmed();
    agreement.taxKind = terms.taxKind.trimmed();
    agreement.signedOn = localMidnight(terms.signedOn);
    agreement.total = terms.total;
    agreement.downPercent = terms.downPercent;
    agreement.months = terms.months;
    agreement.firstDue = localMidnight(terms.firstDue);
    // Built from the dates already set to local midnight, so the down payment is due exactly at
    // signedOn.
    agreement.instalments = TaxAgreement::schedule(agreement.firstDue, terms.months, agreement.signedOn, terms.downPercent, terms.total);
    if (old) {
        // Ticks follow the instalment's number: a shorter plan keeps those of the numbers it still has.
        for (Instalment& instalment : agreement.instalments) {
            // Only instalments with a paid day match. The day alone is carried over: the amount is
            // the new plan's, so paid() can change with an edit.
            const auto before = std::find_if(old->instalments.cbegin(), old->instalments.cend(),
                                             [&instalment](const Instalment& o) { return o.n == instalment.n && o.paidOn; });
            if (before != old->instalments.cend())
                instalment.paidOn = before->paidOn;
        }
    }
    agreement.status = old ? old->status : AgreementStatus::active;
    agreement.note = terms.note.trimmed();
    return agreement;
}

// The stored status decides first; dates and ticks count only for an active agreement. For a
// settled or broken one the count stays 0 and next stays empty.
AgreementStanding standingOf(const TaxAgreement& agreement, const QDateTime& now)
{
    AgreementStanding standing;
    if (agreement.status == AgreementStatus::done) {
        standing.state = AgreementState::settled;
        return standing;
    }
    if (agreement.status == AgreementStatus::broken) {
        standing.state = AgreementState::broken;
        return standing;
    }
    standing.overdueCount = int(agreement.overdue(now).size());
    standing.next = agreement.next();
    // Overdue goes before next, since an agreement with late instalments also has a next one.
    standing.state = standing.overdueCount > 0 ? AgreementState::overdue
        : standing.next                        ? AgreementState::next
                                               : AgreementState::allPaid;
    return standing;
}

double paidShareOf(const TaxAgreement& agreement)
{
    // Keeps the division below from running with a zero total.
    if (agreement.total == 0)
        return 0;
    return std::clamp(agreement.paid() / agreement.total, 0.0, 1.0);
}

} // namespace merivane
