#pragma once
// The customers tab's rules: who rents the cars (the company's customer partners and everybody
// named on a rental without being a partner), with the identity data kept for the contract, the
// number of rentals, the latest pickup and the revenue of the closed rentals.
#include "features/partners/domain/partner.h"
#include "features/rentacar/domain/vehicle_rental.h"

#include <QDateTime>
#include <QList>
#include <QString>

#include <optional>

namespace merivane::rent_customers {

struct Customer {
    QString name;
    std::optional<QString> partnerId; // the matched partner, none for a name written on rentals only
    QString idNumber;                 // the partner's, else the newest rental's
    QString licence;
    QString phone;
    int rentals = 0; // of any status
    std::optional<QDateTime> latest; // the latest pickup of any status
    double revenue = 0; // the totals of the closed rentals

    bool operator==(const Customer&) const = default;
};

// Rentals are grouped by their partner id, or by their customer's name in lower case without one,
// in the order their keys first occur among `rentals` (newest pickup first). Each partner that is
// neither archived nor only a supplier takes the group of its id, else of its lower-cased name; a
// partner that is not a customer is listed only with rentals. Every group left over (neither key
// taken by a listed partner) is one entry named as its newest rental.
QList<Customer> customersOf(const QList<Partner>& partners, const QList<VehicleRental>& rentals);

// The entries whose name holds the trimmed, lower-cased query, latest pickup first (an entry
// without rentals counts as 1 January 2000), ties in list order.
QList<Customer> shown(const QList<Customer>& customers, const QString& query);

} // namespace merivane::rent_customers
