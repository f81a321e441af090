#pragma once
// TaxAgreement: an instalment agreement with the tax authority (ATK): a down payment on the day it
// is signed and the rest in monthly Instalments, computed once when the agreement is saved.
#include "core/data/row_version.h"
#include "features/deadlines/domain/deadline.h"

#include <QDateTime>
#include <QList>
#include <QString>

#include <optional>

namespace merivane {

// Stored by name; any other name reads as active.
enum class AgreementStatus { active, done, broken };
QString toName(AgreementStatus status);
AgreementStatus parseAgreementStatus(const std::optional<QString>& name);

struct TaxAgreement;

struct Instalment {
    int n = 0; // 0 is the down payment, then 1 to the number of months
    QDateTime due;
    double amount = 0; // euros, in cents
    std::optional<QDateTime> paidOn;

    bool isPaid() const { return paidOn.has_value(); }
    // "Paradhënia 20 % · marrëveshja me ATK", "Kësti 3/12 · marrëveshja me ATK (TVSH)": Albanian in
    // every language.
    QString title(const TaxAgreement& agreement) const;

    bool operator==(const Instalment&) const = default;
};

struct TaxAgreement {
    QString id;
    QString companyId;
    QString number; // the authority's number
    QString taxKind; // free text: VAT, profit tax, WM, ...
    QDateTime signedOn; // the down payment is due that day
    double total = 0;
    double downPercent = 0; // 20 means 20 %
    int months = 12;
    QDateTime firstDue;
    QList<Instalment> instalments; // down payment first, then 1 to months
    AgreementStatus status = AgreementStatus::active;
    QString note;

    // The plan: the down payment (when above 0) due on the signing day, then `months` equal
    // instalments from `firstDue` on the same day number each month, the last one taking the
    // rounding difference, so that the plan adds up to `total` to the cent.
    static QList<Instalment> schedule(const QDateTime& firstDue, int months, const QDateTime& signedOn, double downPercent,
                                      double total);

    // The sum of the paid instalments, in cents.
    double paid() const;
    // The first unpaid instalment in plan order.
    std::optional<Instalment> next() const;
    // Instalment `n` paid on `date`, or unpaid again without one; a settled plan becomes done, an
    // unsettled done one active again, a broken one stays broken.
    TaxAgreement markPaid(int n, const std::optional<QDateTime>& date) const;
    TaxAgreement copyWith(AgreementStatus newStatus, const std::optional<QList<Instalment>>& newInstalments = std::nullopt) const;
    // Unpaid instalments due before the start of today's calendar day.
    QList<Instalment> overdue(const QDateTime& today) const;
    // One "ATK" deadline per unpaid instalment, on its due day, for the period of the agreement's
    // number (or the instalment's place in the plan, "3/13", when it has none).
    QList<Deadline> deadlines() const;

    RowVersion version; // the stored version it was read at (not part of its value)

    bool operator==(const TaxAgreement&) const = default;
};

// The deadlines of every agreement that the authority has not voided, in the given order.
QList<Deadline> agreementDeadlines(const QList<TaxAgreement>& agreements);

struct MonthInstalment {
    TaxAgreement agreement;
    Instalment instalment;
};

// Every instalment, paid or not, of the agreements the authority has not voided that falls due in
// the month of `month`, earliest first.
QList<MonthInstalment> instalmentsDueIn(const QList<TaxAgreement>& agreements, QDate month);

} // namespace merivane
