#pragma once
// The price of a rental from a company's rent-a-car settings (the daily rate, the discount and the
// booked extras of one car for a pickup day and a number of days), and the numbers of new rentals.
#include "features/assets/domain/fixed_asset.h"
#include "features/companies/domain/rent_settings.h"
#include "features/rentacar/domain/vehicle_rental.h"

#include <QDateTime>
#include <QList>
#include <QStringList>

#include <optional>

namespace merivane {

// What a quote proposes for a rental; it holds no totals, the rental built from it computes them.
struct RentQuote {
    double rate = 0;            // per day
    double discountPercent = 0; // 0: none
    QString discountRule;       // name of the chosen discount rule; empty: none
    QString seasonalRule;       // name of the chosen seasonal rule; empty: none
    QList<ExtraLine> extras;

    bool operator==(const RentQuote&) const = default;
};

// Whether `rule` applies to a rental of `vehicle` picked up at `pickup` for `days` days: it is
// active, `days` reaches its minimum, it names no car or this car, no class or this car's class,
// and the pickup's calendar day lies within its dates (both ends inclusive, a missing end open).
bool appliesTo(const PriceRule& rule, const FixedAsset& vehicle, const QDateTime& pickup, int days);

class RentPricing {
public:
    // The rate is `baseRate` when given, else the best applying seasonal rule's rate, else the car's
    // list rate; the discount is the best applying discount rule's. A rule for one car beats one for
    // a class, which beats one for all cars; among equals the later rule wins. `chosen` names the
    // booked extras in order; a name that no extra has is left out.
    static RentQuote quote(const FixedAsset& vehicle, int days, const QDateTime& pickup, const RentSettings& settings,
                           std::optional<double> baseRate = std::nullopt, const QStringList& chosen = {});
};

class RentalRules {
public:
    // "QV-<year of pickup>-" followed by one more than the highest sequence number of that year's
    // rentals (a number that does not read as one counts 0), padded to five digits.
    static QString nextNumber(const QList<VehicleRental>& rentals, const QDateTime& pickup);
};

} // namespace merivane
