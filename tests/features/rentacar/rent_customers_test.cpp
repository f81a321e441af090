/*
 * Checks how customersOf merges partners and rentals into one customer list, and how shown filters
 * and orders that list. A rental goes to a partner by id or, without an id, by name; rentals that
 * no listed partner takes are grouped by the name written on them. The result holds the partners
 * first, in the order given, and then the entries formed from names. Sorting by the latest pickup
 * is left to shown.
 */
#include "features/rentacar/domain/rent_customers.h"

#include <gtest/gtest.h>

using namespace merivane;
using namespace merivane::rent_customers;

namespace {

Partner partner(const char* id, const char* name, PartnerKind kind = PartnerKind::customer)
{
    Partner p;
    p.id = QString::fromLatin1(id);
    p.name = QString::fromUtf8(name);
    p.kind = kind;
    return p;
}

// A rental picked up on the given day of March 2026 for two days at 40 a day (80 in all).
VehicleRental customerRental(const char* partnerId, const char* name, int day, RentalStatus status = RentalStatus::closed)
{
    VehicleRental r;
    r.partnerId = QString::fromLatin1(partnerId);
    r.partnerName = QString::fromUtf8(name);
    r.pickedAt = QDateTime(QDate(2026, 3, day), QTime(10, 0));
    r.dueAt = r.pickedAt.addDays(2);
    r.dailyRate = 40;
    r.status = status;
    return r;
}

// Compares names exactly, letter case included. The pointer leads into `list`, so the list must
// outlive it; null means that no entry has the name, which some tests expect.
const Customer* find(const QList<Customer>& list, const QString& name)
{
    for (const Customer& c : list)
        if (c.name == name)
            return &c;
    return nullptr;
}

} // namespace

TEST(RentCustomers, PartnersTakeTheirRentalsByIdOrName)
{
    Partner ana = partner("p-ana", "Ana Krasniqi");
    ana.idNumber = QStringLiteral("1234567890");
    ana.licenseNumber = QStringLiteral("B-77");
    ana.phone = QStringLiteral("044 111 222");
    Partner byName = partner("p-ben", "Ben Hoxha", PartnerKind::both);
    const Partner supplier = partner("p-sup", "Auto Pjesë", PartnerKind::supplier);
    const Partner bothWithout = partner("p-both", "Pa Qira", PartnerKind::both);
    const Partner noRentals = partner("p-new", "Dita Berisha");

    // The name on the rental differs from the partner's, so only the id can match them, and the
    // entry must still carry the partner's own name.
    VehicleRental anas = customerRental("p-ana", "Ana K.", 20);
    anas.idNumber = QStringLiteral("999"); // the partner's identity wins
    const QList<VehicleRental> rentals {
        anas,
        customerRental("", "BEN HOXHA", 18),    // no partner id: matched by the lower-cased name
        customerRental("p-sup", "Auto Pjesë", 15), // a supplier is never listed as one: its rentals stand alone
        customerRental("p-ana", "Ana Krasniqi", 5, RentalStatus::cancelled),
    };
    // Five partners give four entries: the one of both kinds has no rentals and drops out, the
    // supplier is not listed as a partner, and its rental comes back as the last entry under the
    // bare name.
    const QList<Customer> all = customersOf({ana, byName, supplier, bothWithout, noRentals}, rentals);
    ASSERT_EQ(all.size(), 4);
    EXPECT_EQ(all[0].name, "Ana Krasniqi");
    EXPECT_EQ(all[0].partnerId, "p-ana");
    EXPECT_EQ(all[0].rentals, 2);
    EXPECT_EQ(all[0].latest, QDateTime(QDate(2026, 3, 20), QTime(10, 0)));
    // Two days at 40 make 80. The cancelled rental of 5 March would have doubled that.
    EXPECT_DOUBLE_EQ(all[0].revenue, 80) << "the cancelled rental counts in the number, not in the revenue";
    EXPECT_EQ(all[0].idNumber, "1234567890");
    EXPECT_EQ(all[0].licence, "B-77");
    EXPECT_EQ(all[0].phone, "044 111 222");
    EXPECT_EQ(all[1].name, "Ben Hoxha");
    EXPECT_EQ(all[1].rentals, 1);
    EXPECT_EQ(all[2].name, "Dita Berisha") << "a customer without rentals is listed";
    EXPECT_EQ(all[2].rentals, 0);
    EXPECT_FALSE(all[2].latest);
    EXPECT_EQ(all[2].revenue, 0);
    EXPECT_EQ(all[3].name, "Auto Pjesë");
    EXPECT_FALSE(all[3].partnerId);
    EXPECT_FALSE(find(all, "Pa Qira")) << "a partner of both kinds is listed only with rentals";
}

// Covers rentals without a usable partner. Such an entry has no partnerId and takes its name, id
// number, licence and phone from a single rental, with no gaps filled from older ones.
TEST(RentCustomers, NamesOnRentalsFormEntriesOfTheirOwn)
{
    Partner archived = partner("p-old", "Gent Morina");
    archived.isArchived = true;
    archived.idNumber = QStringLiteral("1111111111");
    Partner noIdNumber = partner("p-dr", "Drita Gashi");
    VehicleRental newest = customerRental("", "Arta Lila", 25);
    newest.idNumber = QStringLiteral("2222222222");
    newest.driverLicense = QStringLiteral("L-1");
    VehicleRental older = customerRental("", "arta lila", 3);
    older.phone = QStringLiteral("049 000 000");
    VehicleRental gents = customerRental("p-old", "Gent M.", 12);
    gents.idNumber = QStringLiteral("3333333333");
    VehicleRental dritas = customerRental("p-dr", "Drita Gashi", 10);
    dritas.idNumber = QStringLiteral("4444444444");
    // Runs from the newest pickup to the oldest: 25, 12, 10 and 3 March. Arta's two rentals stand
    // at the two ends, so grouping them cannot rely on neighbours.
    const QList<VehicleRental> rentals {newest, gents, dritas, older};

    const QList<Customer> all = customersOf({archived, noIdNumber}, rentals);
    // Three entries: the partner Drita, then Arta and Gent M. from the names. The archived partner
    // gives none of his own.
    ASSERT_EQ(all.size(), 3);
    const Customer* drita = find(all, "Drita Gashi");
    ASSERT_TRUE(drita);
    EXPECT_TRUE(drita->idNumber.isEmpty()) << "a partner's empty id number is not filled from its rentals";
    const Customer* arta = find(all, "Arta Lila");
    ASSERT_TRUE(arta) << "names differing only in letter case are one customer, named after the newest rental";
    EXPECT_EQ(arta->rentals, 2);
    EXPECT_FALSE(arta->partnerId);
    EXPECT_EQ(arta->idNumber, "2222222222");
    EXPECT_EQ(arta->licence, "L-1");
    EXPECT_TRUE(arta->phone.isEmpty()) << "the identity is the newest rental's only";
    const Customer* gent = find(all, "Gent M.");
    ASSERT_TRUE(gent) << "an archived partner's rentals go by the name written on them";
    EXPECT_FALSE(gent->partnerId);
    EXPECT_EQ(gent->idNumber, "3333333333");
    EXPECT_FALSE(find(all, "Gent Morina"));
}

// The latest date is taken from the pickup even when it is still ahead, while revenue leaves a
// reservation out although it has days and a rate.
TEST(RentCustomers, AFutureReservationIsTheLatestRentalAndEarnsNothing)
{
    const QList<Customer> all = customersOf({}, {customerRental("", "Vjosa", 30, RentalStatus::reserved)});
    ASSERT_EQ(all.size(), 1);
    EXPECT_EQ(all[0].latest, QDateTime(QDate(2026, 3, 30), QTime(10, 0)));
    EXPECT_EQ(all[0].revenue, 0);
}

TEST(RentCustomers, SearchAndOrderByTheLatestPickup)
{
    const QList<Customer> all = customersOf({partner("p-1", "Zana Pa Qira")},
                                            {customerRental("", "Besa", 5), customerRental("", "Arben", 20), customerRental("", "Besnik", 12)});
    const auto namesOf = [](const QList<Customer>& list) {
        QStringList names;
        for (const Customer& c : list)
            names << c.name;
        return names;
    };
    // Pickups on 20, 12 and 5 March come newest first; the partner without rentals has no date and
    // goes to the end.
    EXPECT_EQ(namesOf(shown(all, QString())), (QStringList {"Arben", "Besnik", "Besa", "Zana Pa Qira"}));
    // The search text is trimmed and compared without regard to case, so "  BES " finds Besnik and
    // Besa, still newest first.
    EXPECT_EQ(namesOf(shown(all, QStringLiteral("  BES "))), (QStringList {"Besnik", "Besa"}));
    EXPECT_TRUE(shown(all, QStringLiteral("xyz")).isEmpty());
}
