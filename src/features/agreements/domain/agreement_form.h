#pragma once
// The rules of the agreement form and of an agreement's card: the proposed first due date, what
// the typed figures read as, the plan an edited agreement gets, and where an agreement stands.
#include "features/agreements/domain/tax_agreement.h"

#include <QDate>
#include <QString>

#include <optional>

namespace merivane {

// The day with the signing date's day number in the next month; a day that month lacks runs over
// into the month after (31 January 2025 gives 3 March 2025, in a leap year 2 March).
QDate firstDueAfter(QDate signedOn);

// The down payment as typed: blank is no down payment (0), else a number from 0 to 100; anything
// else (unreadable, negative, above 100) is none, so a plan never adds up to more than the debt.
std::optional<double> downPercentOf(const QString& text);

// The instalment count as typed: a whole number after trimming, 0 when unreadable.
int instalmentCountOf(const QString& text);

struct PlanPreview {
    double down = 0;
    int count = 0;
    double each = 0;
};

// The form's live preview: the down payment and each monthly instalment of what is typed, reading
// an unreadable total or percentage as 0 and each instalment as 0 without a count.
PlanPreview previewOf(const QString& total, const QString& downPercent, const QString& count);

// What the form holds once it is checked.
struct AgreementTerms {
    QString number;
    QString taxKind;
    double total = 0;
    QDate signedOn;
    double downPercent = 0;
    int months = 12;
    QDate firstDue;
    QString note;
};

// The agreement the form saves: a fresh plan from the terms, each instalment taking the paid day
// its number had in the old plan; the old id and status (a new agreement: `id` and active).
TaxAgreement agreementFrom(const AgreementTerms& terms, const std::optional<TaxAgreement>& old, const QString& id,
                           const QString& companyId);

enum class AgreementState { settled, broken, overdue, next, allPaid };

struct AgreementStanding {
    AgreementState state = AgreementState::allPaid;
    int overdueCount = 0;
    std::optional<Instalment> next;
};

// Where an agreement stands now: settled, voided, with instalments overdue, with its next
// instalment, or with every instalment paid while still marked active.
AgreementStanding standingOf(const TaxAgreement& agreement, const QDateTime& now);

// The paid share of the debt, from 0 to 1 (0 for a debt of 0).
double paidShareOf(const TaxAgreement& agreement);

} // namespace merivane
