/*
 * Builds the customer list by grouping rentals under a key and then matching the groups to
 * partners. customersOf() first lists the partners with what summaryOf() counts for them, noting
 * their keys as taken, and then turns the untaken groups into entries of their own. shown()
 * filters and sorts that result separately. Rentals must arrive newest pickup first, because a
 * group's first rental supplies its identity data.
 */
#include "features/rentacar/domain/rent_customers.h"

#include "core/utils/formats.h"

#include <QHash>
#include <QSet>

#include <algorithm>

namespace merivane::rent_customers {

namespace {

QString keyOf(const VehicleRental& rental)
{
    // Ids and lower-cased names share one key space, which lets a partner be looked up by either.
    return rental.partnerId.isEmpty() ? rental.partnerName.toLower() : rental.partnerId;
}

// The counts of a group; its identity comes from the partner or the newest rental.
Customer summaryOf(const QString& name, const QList<const VehicleRental*>& group)
{
    Customer c;
    c.name = name;
    c.rentals = int(group.size());
    for (const VehicleRental* rental : group) {
        if (!c.latest || rental->pickedAt > *c.latest)
            c.latest = rental->pickedAt;
        // Reservations, open and cancelled rentals count in `rentals` and `latest` but bring no
        // revenue.
        if (rental->status == RentalStatus::closed)
            c.revenue = cents(c.revenue + rental->total());
    }
    if (!group.isEmpty()) {
        c.idNumber = group.first()->idNumber;
        c.licence = group.first()->driverLicense;
        c.phone = group.first()->phone;
    }
    return c;
}

} // namespace

QList<Customer> customersOf(const QList<Partner>& partners, const QList<VehicleRental>& rentals)
{
    // QHash has no stable order, so the keys are also listed as they first occur.
    QList<QString> keys;
    QHash<QString, QList<const VehicleRental*>> groups;
    for (const VehicleRental& rental : rentals) {
        const QString key = keyOf(rental);
        auto group = groups.find(key);
        if (group == groups.end()) {
            keys.append(key);
            group = groups.insert(key, {});
        }
        group->append(&rental);
    }

    QList<Customer> customers;
    QSet<QString> taken;
    for (const Partner& partner : partners) {
        // A partner skipped here takes no key, so rentals carrying its id still appear below, as
        // an entry without partnerId.
        if (partner.isArchived || partner.kind == PartnerKind::supplier)
            continue;
        const QString lowerName = partner.name.toLower();
        auto group = groups.constFind(partner.id);
        // The name is tried only when no rental carries the id; the two groups are not merged.
        if (group == groups.constEnd())
            group = groups.constFind(lowerName);
        const QList<const VehicleRental*> own = group == groups.constEnd() ? QList<const VehicleRental*>() : group.value();
        if (own.isEmpty() && partner.kind != PartnerKind::customer)
            continue;
        Customer c = summaryOf(partner.name, own);
        c.partnerId = partner.id;
        // Replaces what summaryOf() took from the newest rental.
        c.idNumber = partner.idNumber;
        c.licence = partner.licenseNumber;
        c.phone = partner.phone;
        customers.append(c);
        taken.insert(partner.id);
        taken.insert(lowerName);
    }
    for (const QString& key : keys) {
        if (taken.contains(key))
            continue;
        // The group has at least one rental, since a key is listed only when a rental is appended
        // to it.
        const QList<const VehicleRental*>& group = groups[key];
        customers.append(summaryOf(group.first()->partnerName, group));
    }
    return customers;
}

QList<Customer> shown(const QList<Customer>& customers, const QString& query)
{
    const QString q = query.trimmed().toLower();
    QList<Customer> rows;
    for (const Customer& c : customers)
        if (q.isEmpty() || c.name.contains(q, Qt::CaseInsensitive))
            rows.append(c);
    const QDateTime never = localMidnight(QDate(2000, 1, 1));
    std::stable_sort(rows.begin(), rows.end(),
                     [&](const Customer& a, const Customer& b) { return a.latest.value_or(never) > b.latest.value_or(never); });
    return rows;
}

} // namespace merivane::rent_customers
