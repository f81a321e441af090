#pragma once
// FixedAsset: one asset of a company's register with its straight-line monthly depreciation
// schedule. Fleet cars of a rent-a-car business are fixed assets too and carry their vehicle fields
// here (plate, VIN, odometer, rental class and rate, service period, sale).
#include "features/assets/domain/asset_category.h"

#include <QDate>
#include <QList>
#include <QString>

#include <optional>

namespace merivane {

struct FixedAsset {
    QString id;
    QString companyId;
    QString name;
    QDate purchaseDate;            // its month is depreciation month 1, whatever the day
    double cost = 0;               // acquisition cost in euros
    int usefulLifeYears = 5;       // 0 or less: never depreciated
    AssetCategory category = AssetCategory::other;
    QString account = QStringLiteral("0300"); // the asset's own ledger account
    double residualValue = 0;      // left at the end of the life; never depreciated
    std::optional<QDate> depreciatedThrough; // first day of the last month posted; none before any
    double accumulated = 0;        // depreciation posted so far
    bool isDisposed = false;       // sold or scrapped: never depreciated again, not in the register

    // Vehicle fields, used by the rent-a-car business.
    QString plate;
    QString vin;
    std::optional<int> odometer;   // kilometres
    std::optional<QDate> soldOn;
    std::optional<double> soldPrice;
    QString soldTo;
    QString note;
    QString vehicleClass;
    double dailyRate = 0;
    QString fuelType;
    QString gearbox;
    std::optional<int> seats;
    std::optional<QDate> serviceUntil; // last day in the workshop
    QString serviceNote;

    // The name, followed by " · " and the plate when there is one.
    QString title() const;
    // Cost less residual value, in cents: what the schedule spreads over the life.
    double base() const;
    // The charge of a full month: base / (years × 12) in cents; 0 without a useful life.
    double monthly() const;
    double yearly() const;
    // Cost less what has been posted.
    double bookValue() const;
    // The book value has come down to the residual value (within half a cent).
    bool isFullyDepreciated() const;

    // The position of `month` in the schedule: the purchase month is 1, the month before it 0.
    int monthNumber(QDate month) const;
    // Depreciation accumulated by the end of `month` (any day of it) on the schedule.
    double accumulatedThrough(QDate month) const;
    // The charge of `month`: what the schedule adds in that month; 0 before the purchase month and
    // once the base is reached.
    double amountFor(QDate month) const;
    // Whether posting `month` (any day of it) writes anything for this asset: it is not disposed,
    // not fully depreciated, bought by the end of that month and not yet posted through it.
    bool isDueFor(QDate month) const;
    // The first days of the months still to post, oldest first, up to the month of `lastMonth`;
    // empty for a disposed, fully depreciated or non-depreciating asset.
    QList<QDate> monthsDue(QDate lastMonth) const;
    // The stored accumulated amount differs from the schedule through depreciatedThrough by more
    // than half a cent: the cost, life, residual value or purchase date changed after months were
    // posted.
    bool hasDrifted() const;
    // The vehicle is in the workshop on `day` (through the serviceUntil day itself).
    bool inService(QDate day) const;

    bool operator==(const FixedAsset&) const = default;
};

} // namespace merivane
