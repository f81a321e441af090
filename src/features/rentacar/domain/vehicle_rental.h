#pragma once
// VehicleRental: one reservation or rental of one fleet car by one customer, with the amounts and
// tests that the rent-a-car screens read from it.
#include <QDateTime>
#include <QList>
#include <QString>

#include <optional>

namespace merivane {

// Stored by name; a missing or unknown name reads as open.
enum class RentalStatus { reserved, open, closed, cancelled };
QString toName(RentalStatus status);
RentalStatus parseRentalStatus(const std::optional<QString>& name);

// A named amount: an extra booked with a rental, or an extra line of a price quote.
struct ExtraLine {
    QString name;
    double amount = 0;

    bool operator==(const ExtraLine&) const = default;
};

// What VehicleRental::copyWith replaces; unset fields keep the rental's value (it never clears one).
struct RentalChange {
    std::optional<QString> conditionIn;
    std::optional<QString> conditionOut;
    std::optional<double> deposit;
    std::optional<QDateTime> dueAt;
    std::optional<double> extras;
    std::optional<QString> extrasNote;
    std::optional<QString> fuelIn;
    std::optional<QString> fuelOut;
    std::optional<QString> invoiceId;
    std::optional<int> kmIn;
    std::optional<int> kmOut;
    std::optional<QString> number;
    std::optional<QString> paymentMethod;
    std::optional<QDateTime> pickedAt;
    std::optional<QDateTime> returnedAt;
    std::optional<RentalStatus> status;
};

struct VehicleRental {
    QString id;
    QString companyId;
    QString number;
    QString assetId; // the car, a fixed asset
    QString partnerId; // the customer; empty for none
    QString partnerName;
    QString idNumber;
    QString driverLicense;
    QString phone;
    QDateTime pickedAt;
    QDateTime dueAt; // agreed return
    std::optional<QDateTime> returnedAt;
    double dailyRate = 0;
    double deposit = 0; // never part of an amount
    double extras = 0;  // charged at return
    QString extrasNote;
    std::optional<int> kmOut;
    std::optional<int> kmIn;
    std::optional<int> kmLimit; // for the whole rental; none is no limit
    QString fuelOut;
    QString fuelIn;
    QString pickupPlace;
    QString returnPlace;
    QString conditionOut;
    QString conditionIn;
    bool abroadAllowed = false;
    RentalStatus status = RentalStatus::open;
    QString paymentMethod = QStringLiteral("cash"); // "cash" or "card"
    std::optional<QString> invoiceId; // the sale made at closing
    QString note;
    double discountPercent = 0;
    QString discountNote;
    QList<ExtraLine> extrasItems; // booked with the rental
    QString secondDriver;

    VehicleRental copyWith(const RentalChange& change) const;

    // Started days of 24 hours, counted in whole minutes: 24 h is 1 day, 24 h 1 min is 2; at least
    // 1 and at most 100000.
    static int daysBetween(const QDateTime& from, const QDateTime& to);
    int days() const; // to the return when the car is back, else to the due time
    int plannedDays() const;
    double rentalAmount() const;
    double discount() const;
    double extrasTotal() const;
    double total() const; // without the deposit

    bool isLive() const;
    bool isOverdue(const QDateTime& now) const;
    // A reservation whose pickup day is today or past.
    bool handoverDue(const QDateTime& now) const;
    // Whether the car is taken on that calendar day; cancelled rentals take no day.
    bool occupies(const QDateTime& day) const;
    bool overKmLimit() const;

    bool operator==(const VehicleRental&) const = default;
};

} // namespace merivane
