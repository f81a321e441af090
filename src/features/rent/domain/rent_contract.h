#pragma once
// RentContract: a lease of premises, a vehicle or another object, with its monthly rent, the
// expense account it is charged to and the 9 % withholding tax when the landlord is a person.
#include <QDateTime>
#include <QList>
#include <QSet>
#include <QString>

#include <optional>

namespace merivane {

struct RentContract {
    QString id;
    QString companyId;
    QString partnerId;   // the landlord
    QString partnerName; // as it stood when the lease was made
    double monthlyRent = 0; // gross, euros
    QDateTime startsOn;
    std::optional<QDateTime> endsOn; // none: open-ended
    QString description;
    bool withholds = true; // the landlord is a private person
    QString account = QStringLiteral("5300");
    std::optional<QDateTime> postedThrough; // first day of the latest month posted; shown, never trusted for an earlier one
    bool isActive = true;

    // The tax withheld from a month's rent: 9 % of it in cents, or 0.
    double withholding() const;
    // Whether the lease runs in the month that begins on `month` (its start month to its end
    // month, both included, whatever the days).
    bool covers(const QDateTime& month) const;
    // Whether the rent of the month that begins on `month` is booked: `booked` (rentEntryIdsOf
    // the company's journal) holds the id of its journal entry, one per lease and month.
    bool isPosted(const QDateTime& month, const QSet<QString>& booked) const;
    // Active, covering the month, and its rent not booked.
    bool isDue(const QDateTime& month, const QSet<QString>& booked) const;
    // The months whose rent posting `month` books, oldest first: for an active lease, every month
    // it covers from its start month up to `month` whose rent is not booked, so that neither a
    // lease entered late nor one posted first for a later month leaves a month out.
    QList<QDateTime> monthsToPost(const QDateTime& month, const QSet<QString>& booked) const;

    bool operator==(const RentContract&) const = default;
};

// Whether the company withholds tax on rent: at least one of its leases is in force and withholds,
// whatever months it covers. Leases of other companies in the list are left out.
bool withholdsRent(const QString& companyId, const QList<RentContract>& leases);

// The rate withheld from rent paid to a private person; the rent document type withholds the same.
inline constexpr double rentWithholdingRate = 0.09;

} // namespace merivane
