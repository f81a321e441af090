/*
 * Holds the date and overlap rules for editing a rental, as functions that keep no state and take
 * the current time as an argument.
 */
#include "features/rentacar/domain/rental_editing.h"

#include <algorithm>

namespace merivane::rental_editing {

QDateTime defaultPickup(const QDateTime& now, std::optional<QDate> startOn)
{
    if (startOn)
        return QDateTime(*startOn, QTime(10, 0));
    const QTime time = now.time();
    // Integer division drops the remainder: at 10:44, 44 / 15 is 2, which gives 10:30.
    return QDateTime(now.date(), QTime(time.hour(), time.minute() / 15 * 15));
}

bool startsAsReservation(bool reserve, const QDateTime& pickup, const QDateTime& now)
{
    // Exactly two hours ahead does not yet count as a reservation.
    return reserve || pickup > now.addSecs(2 * 3600);
}

QDateTime movedDue(const QDateTime& oldPickup, const QDateTime& oldDue, const QDateTime& pickup)
{
    const qint64 span = oldPickup.secsTo(oldDue);
    // A return before the old pickup gives a negative span and so also falls back to 24 hours.
    // Both spans are elapsed seconds.
    return span >= 3600 ? pickup.addSecs(span) : pickup.addSecs(24 * 3600);
}

QList<FixedAsset> rentableCars(const QList<FixedAsset>& assets)
{
    QList<FixedAsset> cars;
    for (const FixedAsset& asset : assets)
        if (asset.category == AssetCategory::vehicles && !asset.isDisposed)
            cars.append(asset);
    std::stable_sort(cars.begin(), cars.end(), [](const FixedAsset& a, const FixedAsset& b) { return a.title() < b.title(); });
    return cars;
}

std::optional<VehicleRental> clashingRental(const QList<VehicleRental>& rentals, const QString& carId, const QString& editedId,
                                            const QDateTime& pickup, const QDateTime& due, const QDateTime& now)
{
    for (const VehicleRental& r : rentals) {
        // An empty `editedId` excludes no rental; otherwise the edited rental is skipped so that
        // it cannot clash with itself.
        if ((!editedId.isEmpty() && r.id == editedId) || r.assetId != carId || !r.isLive())
            continue;
        QDateTime end = r.returnedAt.value_or(r.dueAt);
        if (r.status == RentalStatus::open && !r.returnedAt)
            end = std::max(end, now);
        // Both comparisons are strict, so a car returned at 10:00 can be picked up again at 10:00.
        if (r.pickedAt < due && end > pickup)
            return r;
    }
    return std::nullopt;
}

QString extraNameOf(const QString& storedName)
{
    // Cuts at the first separator: "Child seat · 3 × 5,00" gives "Child seat", and a name without
    // one comes back whole.
    const qsizetype cut = storedName.indexOf(QStringLiteral(" · "));
    return cut < 0 ? storedName : storedName.left(cut);
}

} // namespace merivane::rental_editing
