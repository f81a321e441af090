/*
 * Derives the days, amounts and state tests of a rental from its stored fields on each call, so
 * nothing has to be kept in step after a change. The amounts build on each other: days() feeds
 * rentalAmount(), that feeds discount(), and total() joins both with extrasTotal(), each part
 * rounded before it is used. Until a return time is set the due time stands in for it, in the
 * amounts as in occupies().
 */
#include "features/rentacar/domain/vehicle_rental.h"

#include "core/utils/formats.h"

#include <algorithm>
#include <cmath>

namespace merivane {

QString toName(RentalStatus status)
{
    switch (status) {
    case RentalStatus::reserved:
        return QStringLiteral("reserved");
    case RentalStatus::open:
        return QStringLiteral("open");
    case RentalStatus::closed:
        return QStringLiteral("closed");
    case RentalStatus::cancelled:
        return QStringLiteral("cancelled");
    }
    return QStringLiteral("open");
}

RentalStatus parseRentalStatus(const std::optional<QString>& name)
{
    for (const RentalStatus status : {RentalStatus::reserved, RentalStatus::open, RentalStatus::closed, RentalStatus::cancelled})
        if (name == toName(status))
            return status;
    return RentalStatus::open;
}

VehicleRental VehicleRental::copyWith(const RentalChange& c) const
{
    VehicleRental r = *this;
    r.conditionIn = c.conditionIn.value_or(conditionIn);
    r.conditionOut = c.conditionOut.value_or(conditionOut);
    r.deposit = c.deposit.value_or(deposit);
    r.dueAt = c.dueAt.value_or(dueAt);
    r.extras = c.extras.value_or(extras);
    r.extrasNote = c.extrasNote.value_or(extrasNote);
    r.fuelIn = c.fuelIn.value_or(fuelIn);
    r.fuelOut = c.fuelOut.value_or(fuelOut);
    // The rental's own field is optional here, so it is replaced only by a set value; a plain
    // assignment of an unset one would clear it.
    if (c.invoiceId)
        r.invoiceId = c.invoiceId;
    if (c.kmIn)
        r.kmIn = c.kmIn;
    if (c.kmOut)
        r.kmOut = c.kmOut;
    r.number = c.number.value_or(number);
    r.paymentMethod = c.paymentMethod.value_or(paymentMethod);
    r.pickedAt = c.pickedAt.value_or(pickedAt);
    if (c.returnedAt)
        r.returnedAt = c.returnedAt;
    r.status = c.status.value_or(status);
    return r;
}

int VehicleRental::daysBetween(const QDateTime& from, const QDateTime& to)
{
    // 24 h 0 min 59 s is 1440 minutes and 1 day; 24 h 1 min is 1441 minutes, just over 24 hours,
    // and rounds up to 2.
    const qint64 minutes = from.secsTo(to) / 60; // seconds past a whole minute do not count
    const double hours = minutes / 60.0;
    if (hours <= 0)
        return 1;
    // The clamp works on the double, before the cast, so a far-off date cannot overflow the int.
    return static_cast<int>(std::clamp(std::ceil(hours / 24), 1.0, 100000.0));
}

int VehicleRental::days() const
{
    return daysBetween(pickedAt, returnedAt.value_or(dueAt));
}

int VehicleRental::plannedDays() const
{
    return daysBetween(pickedAt, dueAt);
}

double VehicleRental::rentalAmount() const
{
    return cents(days() * dailyRate);
}

double VehicleRental::discount() const
{
    // 3 days at 35.00 make 105.00; 10 percent of it is 10.50, which leaves 94.50 before the
    // extras.
    return cents(rentalAmount() * discountPercent / 100);
}

double VehicleRental::extrasTotal() const
{
    double sum = extras;
    for (const ExtraLine& line : extrasItems)
        sum += line.amount;
    return cents(sum);
}

double VehicleRental::total() const
{
    return cents(rentalAmount() - discount() + extrasTotal());
}

bool VehicleRental::isLive() const
{
    return status == RentalStatus::reserved || status == RentalStatus::open;
}

bool VehicleRental::isOverdue(const QDateTime& now) const
{
    return status == RentalStatus::open && now > dueAt;
}

bool VehicleRental::handoverDue(const QDateTime& now) const
{
    // Compares local calendar days, so a pickup at 18:00 is due from midnight of that day.
    return status == RentalStatus::reserved && pickedAt.toLocalTime().date() <= now.toLocalTime().date();
}

bool VehicleRental::occupies(const QDateTime& day) const
{
    if (status == RentalStatus::cancelled)
        return false;
    const QDate d = day.toLocalTime().date();
    // Both end days count as taken, even when the car leaves late or comes back early on them.
    return pickedAt.toLocalTime().date() <= d && d <= returnedAt.value_or(dueAt).toLocalTime().date();
}

bool VehicleRental::overKmLimit() const
{
    // Needs both readings and a limit; driving exactly the limit is not over it.
    return kmLimit && kmOut && kmIn && *kmIn >= *kmOut && *kmIn - *kmOut > *kmLimit;
}

} // namespace merivane
