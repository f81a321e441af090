/*
 * Runs the rent-a-car controller against stored rows and checks what its actions leave behind:
 * saving, handing over, closing and cancelling rentals, selling and servicing cars, and saving
 * settings. The fixture builds a container with repositories in memory, or with the main tables in
 * a fake hosted service, and a test seeds rows before it calls the controller. Results are then
 * read back from the repositories, since an action has to agree with the stored row and not with
 * the copy it was given. Several tests make a write or a whole commit fail and repeat the action,
 * which must end in exactly one sale.
 */
#include "core/config/backend.h"
#include "core/data/local_entity_repository.h"
#include "core/data/supabase_entity_repository.h"
#include "core/utils/formats.h"
#include "features/assets/data/assets_repositories.h"
#include "features/assets/domain/fixed_asset_codec.h"
#include "features/companies/data/companies_repository.h"
#include "features/companies/domain/company_codec.h"
#include "features/fiscal/data/fiscal_repositories.h"
#include "features/invoices/data/invoice_repositories.h"
#include "features/ledger/data/ledger_repositories.h"
#include "features/partners/domain/partner_codec.h"
#include "features/partners/data/partner_repositories.h"
#include "features/rentacar/data/rental_repositories.h"
#include "features/rentacar/domain/vehicle_rental_codec.h"
#include "features/rentacar/actions/rentacar_controller.h"
#include "features/invoices/domain/invoice_codec.h"
#include "features/ledger/domain/journal_entry_codec.h"
#include "features/invoices/domain/pos_checkout_rules.h"
#include "core/data/change_set_committer.h"
#include "features/rentacar/domain/fleet_status.h"
#include "support/failing_repository.h"
#include "support/fake_supabase.h"
#include "support/faulty_committer.h"
#include "support/selected_company.h"
#include "support/test_support.h"

#include <gtest/gtest.h>

using namespace merivane;
using namespace merivane::testing;

namespace {

// The fixed clock of the containers. It is two hours after the sample rental is due, while the
// close() helper passes a return time before the due time.
const QDateTime now(QDate(2026, 3, 10), QTime(12, 0));

// An in-memory store that counts its writes, staged ones included, and whose next `failures`
// writes fail as a lost connection would.
template <class T>
class TestRepository : public LocalEntityRepository<T> {
public:
    explicit TestRepository(std::shared_ptr<const EntityCodec<T>> codec)
        : LocalEntityRepository<T>(std::move(codec))
    {
    }
    // Counts down by one with each failed write, so a test that sets 1 can simply try again
    // afterwards.
    int failures = 0;
    int writes = 0;
    // The failure comes before the count and before the store is touched, so a failed write is
    // neither counted nor stored.
    QCoro::Task<> upsert(T item) override
    {
        if (failures > 0) {
            --failures;
            fail(QStringLiteral("connection lost"));
        }
        ++writes;
        auto storing = LocalEntityRepository<T>::upsert(std::move(item));
        co_await std::move(storing);
    }
    // Fails while the change set is still being put together, so the writes staged before it in
    // the same set are not committed either.
    void stageUpsert(ChangeSet& set, const T& item) override
    {
        if (failures > 0) {
            --failures;
            fail(QStringLiteral("connection lost"));
        }
        ++writes;
        LocalEntityRepository<T>::stageUpsert(set, item);
    }
};

Company rentalCompanyOf(bool vatRegistered, const char* id = "c1")
{
    Company company;
    company.id = QString::fromLatin1(id);
    company.name = QStringLiteral("Qira Auto");
    company.nui = QStringLiteral("810000001");
    company.isVatRegistered = vatRegistered;
    return company;
}

// The odometer of 45000 is the mark for the return readings in the tests: 45500 moves it up, 44000
// leaves it.
FixedAsset car(const char* id = "car-1", const char* companyId = "c1")
{
    FixedAsset vehicle;
    vehicle.id = QString::fromLatin1(id);
    vehicle.companyId = QString::fromLatin1(companyId);
    vehicle.name = QStringLiteral("VW Golf");
    vehicle.plate = QStringLiteral("01-234-KS");
    vehicle.category = AssetCategory::vehicles;
    vehicle.purchaseDate = QDate(2024, 3, 1);
    vehicle.cost = 18000;
    vehicle.odometer = 45000;
    return vehicle;
}

// Three full days, from 7 March 10:00 to 10 March 10:00, with 10 percent off and one booked extra.
// The number is given, so a test for numbering has to clear it first.
VehicleRental rental(RentalStatus status, const char* id = "r1", const char* companyId = "c1")
{
    VehicleRental r;
    r.id = QString::fromLatin1(id);
    r.companyId = QString::fromLatin1(companyId);
    r.number = QStringLiteral("QV-2026-00007");
    r.assetId = QStringLiteral("car-1");
    r.partnerName = QStringLiteral("Arben Krasniqi");
    r.status = status;
    r.pickedAt = QDateTime(QDate(2026, 3, 7), QTime(10, 0));
    r.dueAt = QDateTime(QDate(2026, 3, 10), QTime(10, 0));
    r.dailyRate = 21.15;
    r.discountPercent = 10;
    r.extrasItems = {{"Karrige fëmije", 8.00}};
    r.kmOut = 45000;
    return r;
}

// Each start() replaces the whole set of repositories and the container, so one test can run
// several cases without rows from the case before. The overrides in `extra` are the exception:
// they stay until the test changes them.
class RentACarControllerTest : public ::testing::Test {
protected:
    void SetUp() override { start(rentalCompanyOf(false)); }

    void TearDown() override { stop(); }

    // A fresh container for the selected company `company`; with `hosted` the rentals and the cars
    // are stored through the hosted client in a fake service.
    void start(const Company& company, bool withCompany = true, bool hosted = false)
    {
        // Clears away the container and the hosted repositories of an earlier start() before new
        // ones are made.
        stop();
        companies = std::make_shared<LocalCompaniesRepository>(QList<Company> {company});
        rentals = std::make_shared<TestRepository<VehicleRental>>(std::make_shared<VehicleRentalCodec>());
        partners = std::make_shared<TestRepository<Partner>>(std::make_shared<PartnerCodec>());
        // These point to the in-memory stores unless the hosted branch replaces them. In hosted
        // mode `rentals` and `partners` still exist but are not what the controller uses, so their
        // counters mean nothing there.
        std::shared_ptr<EntityRepository<VehicleRental>> rentalRows = rentals;
        std::shared_ptr<EntityRepository<Partner>> partnerRows = partners;
        std::vector<Override> overrides {backendProvider.overrideWithValue(Backend::local), fixedClockAt(now)};
        if (hosted) {
            // Every table a closing writes is hosted: one change set goes to one backend.
            fake = std::make_unique<FakeSupabase>();
            for (const char* table : {"vehicle_rentals", "fixed_assets", "invoices", "journal_entries", "partners"})
                fake->defineTable(QString::fromLatin1(table));
            auto client = std::make_shared<SupabaseClient>(fake->settings());
            rentalRows = hostedRentals = std::make_shared<SupabaseEntityRepository<VehicleRental>>(client, std::make_shared<VehicleRentalCodec>());
            hostedCars = std::make_shared<SupabaseEntityRepository<FixedAsset>>(client, std::make_shared<FixedAssetCodec>());
            auto hostedInvoices = std::make_shared<SupabaseEntityRepository<Invoice>>(client, std::make_shared<InvoiceCodec>());
            auto hostedJournal = std::make_shared<SupabaseEntityRepository<JournalEntry>>(client, std::make_shared<JournalEntryCodec>());
            auto hostedPartners = std::make_shared<SupabaseEntityRepository<Partner>>(client, std::make_shared<PartnerCodec>());
            partnerRows = hostedPartners;
            // The repositories differ in type, so their dispose calls are kept as plain functions
            // that stop() can run in a loop. Each function also keeps its repository alive until
            // then.
            hostedOthers = {[hostedInvoices] { hostedInvoices->dispose(); }, [hostedJournal] { hostedJournal->dispose(); },
                            [hostedPartners] { hostedPartners->dispose(); }};
            overrides.push_back(assetsRepositoryProvider.overrideWithValue(std::shared_ptr<EntityRepository<FixedAsset>>(hostedCars)));
            overrides.push_back(invoicesRepositoryProvider.overrideWithValue(std::shared_ptr<EntityRepository<Invoice>>(hostedInvoices)));
            overrides.push_back(journalRepositoryProvider.overrideWithValue(std::shared_ptr<EntityRepository<JournalEntry>>(hostedJournal)));
        }
        // Without a company both the selected id and the selected company are empty, so the two
        // providers agree with each other.
        const std::optional<Company> selected = withCompany ? std::optional<Company>(company) : std::nullopt;
        overrides.push_back(selectedCompanyAt(withCompany ? std::optional<QString>(company.id) : std::nullopt));
        overrides.push_back(selectedCompanyProvider.overrideWith([selected](Ref&) { return selected; }));
        overrides.push_back(companiesRepositoryProvider.overrideWithValue(std::shared_ptr<CompaniesRepository>(companies)));
        overrides.push_back(rentalsRepositoryProvider.overrideWithValue(rentalRows));
        overrides.push_back(partnersRepositoryProvider.overrideWithValue(partnerRows));
        // The tests put in only providers that are not overridden above in the mode they use.
        overrides.insert(overrides.end(), extra.begin(), extra.end());
        container = std::make_unique<ProviderContainer>(std::move(overrides));
        // The controller has a listener for as long as the subscription is held, so its state can
        // be read after an action has ended.
        subscription = container->listen(rentACarControllerProvider, [](const AsyncValue<Void>&) {});
    }
    void stop()
    {
        // The order matters: first the listener, then the container, then the repositories it
        // used, and last the fake service their client talks to. Both start() and TearDown() call
        // this, so it has to cope with repositories that were never made.
        subscription = {};
        container.reset();
        if (hostedRentals)
            hostedRentals->dispose();
        if (hostedCars)
            hostedCars->dispose();
        for (const auto& dispose : hostedOthers)
            dispose();
        hostedOthers.clear();
        hostedRentals.reset();
        hostedCars.reset();
        fake.reset();
    }

    RentACarController& controller() { return container->notifier(rentACarControllerProvider); }
    AsyncValue<Void> state() { return container->read(rentACarControllerProvider); }

    template <class T>
    QList<T> rowsOf(const Provider<std::shared_ptr<EntityRepository<T>>>& repository, const QString& companyId = QStringLiteral("c1"))
    {
        // Takes the first list that a new watch delivers, so the rows come from the repository and
        // not from a list the container may have read earlier.
        return await(firstValueOf(container->read(repository)->watch(companyId)));
    }
    template <class T>
    void store(const Provider<std::shared_ptr<EntityRepository<T>>>& repository, T item)
    {
        // Goes through the provider, so seeding works the same in memory and hosted. In memory it
        // also counts as a write, which is why tests note the counter after seeding.
        await(container->read(repository)->upsert(std::move(item)));
    }
    VehicleRental storedRental(const char* id = "r1")
    {
        return await(container->read(rentalsRepositoryProvider)->getById(QStringLiteral("c1"), QString::fromLatin1(id))).value();
    }
    // Picks out the invoices whose numbers start with "POS-", the ones a closed rental creates.
    // Invoices of car sales have numbers such as "F-2026-005" and are not counted.
    QList<Invoice> sales()
    {
        QList<Invoice> found;
        for (const Invoice& invoice : rowsOf(invoicesRepositoryProvider))
            if (invoice.number.startsWith(QStringLiteral("POS-")))
                found.append(invoice);
        return found;
    }
    // Closes with fixed notes and a return at 9:00 on 10 March, an hour before the sample rental
    // is due. That makes 71 hours, which are charged as 3 days.
    std::optional<PosSale> close(const VehicleRental& r, double extras = 5.50, std::optional<int> kmIn = 45500)
    {
        return await(controller().closeRental(r, QStringLiteral("pa dëme"), QStringLiteral("Karburant"), QStringLiteral("3/4"), kmIn,
                                              extras, QStringLiteral("cash"), QDateTime(QDate(2026, 3, 10), QTime(9, 0)), car()));
    }

    // Overrides a test adds to those of start().
    std::vector<Override> extra;
    std::unique_ptr<FakeSupabase> fake;
    std::shared_ptr<SupabaseEntityRepository<VehicleRental>> hostedRentals;
    std::shared_ptr<SupabaseEntityRepository<FixedAsset>> hostedCars;
    QList<std::function<void()>> hostedOthers;
    std::shared_ptr<LocalCompaniesRepository> companies;
    std::shared_ptr<TestRepository<VehicleRental>> rentals;
    std::shared_ptr<TestRepository<Partner>> partners;
    std::unique_ptr<ProviderContainer> container;
    ProviderSubscription subscription;
};

} // namespace

TEST_F(RentACarControllerTest, SaveRentalNumbersAgainstTheStoredRentalsAndRemembersTheDriver)
{
    VehicleRental earlier = rental(RentalStatus::closed, "r0");
    // The highest stored number decides. With 17 stored, the next one is 18, padded to five
    // digits.
    earlier.number = QStringLiteral("QV-2026-00017");
    store(rentalsRepositoryProvider, earlier);
    Partner partner;
    partner.id = QStringLiteral("p1");
    partner.companyId = QStringLiteral("c1");
    partner.name = QStringLiteral("Arben Krasniqi");
    partner.phone = QStringLiteral("044 000 000");
    store(partnersRepositoryProvider, partner);

    VehicleRental fresh = rental(RentalStatus::reserved);
    // Only a rental without a number is given one.
    fresh.number.clear();
    fresh.partnerId = QStringLiteral("p1");
    fresh.idNumber = QStringLiteral("1234567890");
    fresh.driverLicense = QStringLiteral("KS-99");
    // No rentals list has been read yet: the number still follows the stored one.
    ASSERT_TRUE(await(controller().saveRental(fresh)));
    EXPECT_EQ(storedRental().number, "QV-2026-00018");

    const Partner remembered = rowsOf(partnersRepositoryProvider).value(0);
    EXPECT_EQ(remembered.idNumber, "1234567890");
    EXPECT_EQ(remembered.licenseNumber, "KS-99");
    EXPECT_EQ(remembered.phone, "044 000 000") << "an empty phone on the rental keeps the partner's";

    // Saving the stored rental again brings the same ID and licence numbers, so the counter must
    // stand still.
    const int writes = partners->writes;
    ASSERT_TRUE(await(controller().saveRental(storedRental())));
    EXPECT_EQ(partners->writes, writes) << "a partner that already matches is not written again";

    // Another driver than the buyer: the buyer's record keeps its own papers.
    VehicleRental otherDriver = storedRental();
    // The rental still points to partner p1, but the driver's name no longer matches the
    // partner's. The new licence therefore stays on the rental alone.
    otherDriver.partnerName = QStringLiteral("Besa Gashi");
    otherDriver.driverLicense = QStringLiteral("KS-11");
    ASSERT_TRUE(await(controller().saveRental(otherDriver)));
    EXPECT_EQ(rowsOf(partnersRepositoryProvider).value(0).licenseNumber, "KS-99");
}

TEST_F(RentACarControllerTest, HandoverOpensAReservation)
{
    struct Case {
        const char* name;
        QDateTime at;
        std::optional<int> km;
        QDateTime due;
        std::optional<int> kmOut;
    };
    const QDateTime agreed(QDate(2026, 3, 12), QTime(12, 0));
    // On 10 March at 9:00 the agreed due time is still ahead and stays. On 12 March at 15:00 it
    // passed three hours ago, so the rental is due one day after the handover, on 13 March at
    // 15:00. With no reading given, the 45000 already on the rental is kept.
    for (const Case& c : {Case {"before the due time", QDateTime(QDate(2026, 3, 10), QTime(9, 0)), 45100, agreed, 45100},
                          Case {"after the due time", QDateTime(QDate(2026, 3, 12), QTime(15, 0)), std::nullopt,
                                QDateTime(QDate(2026, 3, 13), QTime(15, 0)), 45000}}) {
        SCOPED_TRACE(c.name);
        VehicleRental reserved = rental(RentalStatus::reserved);
        reserved.dueAt = agreed;
        // Stored under the same id, this puts the rental opened by the first case back to
        // reserved.
        store(rentalsRepositoryProvider, reserved);
        ASSERT_TRUE(await(controller().handover(reserved, c.at, QStringLiteral("pa gërvishtje"), QStringLiteral("4/4"), c.km, 150)));
        const VehicleRental open = storedRental();
        EXPECT_EQ(open.status, RentalStatus::open);
        EXPECT_EQ(open.pickedAt, c.at);
        EXPECT_EQ(open.dueAt, c.due);
        EXPECT_EQ(open.kmOut, c.kmOut);
        EXPECT_EQ(open.fuelOut, "4/4");
        EXPECT_EQ(open.conditionOut, "pa gërvishtje");
        EXPECT_EQ(open.deposit, 150);
    }
    // The copy passed in still says reserved; the stored row decides, and that one is open.
    EXPECT_FALSE(await(controller().handover(rental(RentalStatus::reserved), now, {}, {}, std::nullopt, 0)))
        << "the stored rental is open: final and later states are not handed over again";
    EXPECT_TRUE(state().hasError());
}

TEST_F(RentACarControllerTest, ClosingSellsTheTotalAndClosesTheRental)
{
    store(assetsRepositoryProvider, car());
    store(rentalsRepositoryProvider, rental(RentalStatus::open));
    const std::optional<PosSale> sale = close(rental(RentalStatus::open));
    ASSERT_TRUE(sale) << state().errorMessage().toStdString();

    // 3 days at 21.15 = 63.45, less 10 % (6.35), plus 8.00 booked and 5.50 at return: 70.60.
    const Invoice& invoice = sale->invoice;
    EXPECT_NEAR(invoice.gross(), 70.60, 1e-9);
    ASSERT_EQ(invoice.payments.size(), 1);
    EXPECT_NEAR(invoice.payments[0].amount, 70.60, 1e-9);
    EXPECT_EQ(invoice.note, "Kontrata QV-2026-00007");
    // The lines come in a fixed order: the days, the booked extra, then the charge at return.
    ASSERT_EQ(invoice.lines.size(), 3);
    EXPECT_EQ(invoice.lines[0].unit, "ditë");
    EXPECT_EQ(invoice.lines[0].quantity, 3);
    // The discount is taken off the line for the days and is no line of its own: 63.45 less 6.35
    // is 57.10. Ten percent is 6.345, rounded to the cent.
    EXPECT_NEAR(invoice.lines[0].net(), 57.10, 1e-9);
    EXPECT_EQ(invoice.lines[1].description, "Karrige fëmije");
    EXPECT_EQ(invoice.lines[2].description, "Karburant");
    EXPECT_EQ(sales().size(), 1);

    const VehicleRental closed = storedRental();
    EXPECT_EQ(closed.status, RentalStatus::closed);
    EXPECT_EQ(closed.invoiceId, invoice.id);
    EXPECT_EQ(closed.kmIn, 45500);
    EXPECT_EQ(closed.fuelIn, "3/4");
    EXPECT_EQ(closed.extras, 5.50);
    EXPECT_EQ(rowsOf(assetsRepositoryProvider).value(0).odometer, 45500) << "the odometer moves up to the return reading";

    // The caller still holds an open copy, as a page would that has not been refreshed. The
    // refusal must come from the stored status.
    EXPECT_FALSE(close(rental(RentalStatus::open))) << "a closed rental is never sold twice";
    EXPECT_EQ(sales().size(), 1);
}

TEST_F(RentACarControllerTest, ClosingAVatCompanysRentalAgreesWithReceiptAndJournal)
{
    start(rentalCompanyOf(true));
    // The VAT-registered company gets an active fiscal device, and its closing is expected to
    // produce a coupon.
    FiscalDevice till;
    till.id = QStringLiteral("fd-1");
    till.companyId = QStringLiteral("c1");
    till.status = QStringLiteral("active");
    store(fiscalDevicesRepositoryProvider, till);
    store(assetsRepositoryProvider, car());
    store(rentalsRepositoryProvider, rental(RentalStatus::open));

    // The reading of 44000 is below the car's 45000.
    const std::optional<PosSale> sale = close(rental(RentalStatus::open), 5.50, 44000);
    ASSERT_TRUE(sale) << state().errorMessage().toStdString();
    EXPECT_NEAR(sale->invoice.gross(), 70.60, 1e-9);
    EXPECT_NEAR(sale->invoice.payments.value(0).amount, 70.60, 1e-9);
    // The coupon id is checked first, and a failure prints the error that came with the sale.
    ASSERT_TRUE(sale->couponId) << sale->error.value_or(QString()).toStdString();
    const QList<FiscalCoupon> coupons = rowsOf(fiscalCouponsRepositoryProvider);
    ASSERT_EQ(coupons.size(), 1);
    // The coupon counts in cents: 70.60 is 7060.
    EXPECT_EQ(coupons[0].total, 7060);
    // In each entry debit and credit must cancel out to within half a cent, so amounts that are
    // rounded one by one cannot drift apart unnoticed.
    for (const JournalEntry& entry : rowsOf(journalRepositoryProvider)) {
        double balance = 0;
        for (const JournalLine& line : entry.lines)
            balance += line.debit - line.credit;
        EXPECT_NEAR(balance, 0, 0.005) << entry.id.toStdString();
    }
    EXPECT_EQ(rowsOf(assetsRepositoryProvider).value(0).odometer, 45000) << "a return reading below the odometer leaves it";
}

TEST_F(RentACarControllerTest, ClosingNeverSellsTwice)
{
    store(assetsRepositoryProvider, car());
    store(rentalsRepositoryProvider, rental(RentalStatus::open));

    // Started together: the second waits for the first and then finds the rental closed.
    QCoro::Task<std::optional<PosSale>> first = controller().closeRental(rental(RentalStatus::open), {}, {}, {}, std::nullopt, 0,
                                                                         QStringLiteral("card"), now, car());
    QCoro::Task<std::optional<PosSale>> second = controller().closeRental(rental(RentalStatus::open), {}, {}, {}, std::nullopt, 0,
                                                                          QStringLiteral("card"), now, car());
    const std::optional<PosSale> one = await(std::move(first));
    const std::optional<PosSale> other = await(std::move(second));
    // Exactly one of the two has a sale. The test leaves open which one.
    EXPECT_TRUE(one.has_value() != other.has_value());
    EXPECT_EQ(sales().size(), 1);

    // The rental cannot be written: its sale is not stored either, and closing it again sells once.
    VehicleRental another = rental(RentalStatus::open, "r2");
    another.number = QStringLiteral("QV-2026-00008");
    store(rentalsRepositoryProvider, another);
    // The next write of a rental fails, and only that one. The store() above has to come first, or
    // it would use up the failure.
    rentals->failures = 1;
    EXPECT_FALSE(close(another));
    EXPECT_EQ(sales().size(), 1);
    // The failed closing must leave the rental open, since a closed one could not be closed again
    // by the retry.
    EXPECT_EQ(storedRental("r2").status, RentalStatus::open);
    const std::optional<PosSale> retried = close(another);
    ASSERT_TRUE(retried) << state().errorMessage().toStdString();
    EXPECT_EQ(sales().size(), 2);
    EXPECT_EQ(storedRental("r2").invoiceId, retried->invoice.id);
    EXPECT_EQ(storedRental("r2").status, RentalStatus::closed);
}

// Closing a rental writes its sale (the sale, its entries), the car's odometer and the closed
// rental, in one change set. Failed at each write: nothing is stored, the message does not carry the
// service's text, and closed again: one sale under the id the rental fixes, its entries once, the
// rental closed with it.
TEST_F(RentACarControllerTest, AClosingFailedAtAnyWriteAndClosedAgainSellsOnce)
{
    // Describes in text what a closing leaves behind: sales, journal entries, the rental's state
    // and the odometer. Two runs can then be compared as a whole, ids and amounts included.
    const auto books = [this]() {
        QStringList out;
        for (const Invoice& sale : sales())
            out << QStringLiteral("%1 %2 %3 %4").arg(sale.id, sale.number).arg(sale.gross(), 0, 'f', 2).arg(QString::fromStdString(sale.extra.dump()));
        QList<JournalEntry> entries = rowsOf(journalRepositoryProvider);
        // Sorted by id, so the comparison does not depend on the order in which the repository
        // lists the entries.
        std::sort(entries.begin(), entries.end(), [](const auto& a, const auto& b) { return a.id < b.id; });
        for (const JournalEntry& entry : entries)
            out << QStringLiteral("%1 %2").arg(entry.id).arg(entry.totalDebit(), 0, 'f', 2);
        const VehicleRental closed = storedRental();
        out << QStringLiteral("%1 %2 %3").arg(toName(closed.status), closed.invoiceId.value_or(QString())).arg(closed.kmIn.value_or(0));
        out << QString::number(rowsOf(assetsRepositoryProvider).value(0).odometer.value_or(0));
        return out;
    };
    // Starts with empty stores in which invoices, journal entries and cars share one write
    // counter. Rentals keep their own counter in TestRepository.
    const auto startFailing = [this](std::shared_ptr<WriteSteps> steps) {
        auto invoices = std::make_shared<FailingRepository<Invoice>>(std::make_shared<LocalEntityRepository<Invoice>>(std::make_shared<InvoiceCodec>()));
        auto journal = std::make_shared<FailingRepository<JournalEntry>>(
            std::make_shared<LocalEntityRepository<JournalEntry>>(std::make_shared<JournalEntryCodec>()));
        auto cars = std::make_shared<FailingRepository<FixedAsset>>(std::make_shared<LocalEntityRepository<FixedAsset>>(std::make_shared<FixedAssetCodec>()));
        // The overrides have to be in place before start(), which builds the container from them.
        extra = {invoicesRepositoryProvider.overrideWithValue(std::shared_ptr<EntityRepository<Invoice>>(invoices)),
                 journalRepositoryProvider.overrideWithValue(std::shared_ptr<EntityRepository<JournalEntry>>(journal)),
                 assetsRepositoryProvider.overrideWithValue(std::shared_ptr<EntityRepository<FixedAsset>>(cars))};
        start(rentalCompanyOf(false));
        store(assetsRepositoryProvider, car());
        store(rentalsRepositoryProvider, rental(RentalStatus::open));
        // The walk-in customer is stored beforehand. Partners are not connected to `steps`, so a
        // write of that customer during the closing would not be counted.
        store(partnersRepositoryProvider, pos_checkout::walkInCustomer(QStringLiteral("c1")));
        // Connected only after the rows are seeded, so the counter starts with the first write of
        // the closing.
        invoices->steps = steps;
        journal->steps = steps;
        cars->steps = steps;
        // start() makes a new rental store each time, so the count to subtract has to be taken
        // from the new one.
        return std::make_shared<int>(rentals->writes);
    };
    auto steps = std::make_shared<WriteSteps>();
    auto rentalWritesBefore = startFailing(steps);
    // A run without faults supplies both the expected books and the number of writes to fail one
    // after another.
    ASSERT_TRUE(close(rental(RentalStatus::open))) << state().errorMessage().toStdString();
    const QStringList clean = books();
    // Adds the writes counted in `steps` to those of the rental. With four in `steps` and one for
    // the rental, the loop would run from 1 to 5.
    const int writes = steps->writes + (rentals->writes - *rentalWritesBefore);
    ASSERT_EQ(sales().size(), 1);
    for (int failing = 1; failing <= writes; ++failing) {
        SCOPED_TRACE(failing);
        steps = std::make_shared<WriteSteps>();
        rentalWritesBefore = startFailing(steps);
        // The rental's own write comes last; the other writes are counted in `steps`.
        if (failing < writes)
            steps->failFromWrite = failing;
        else
            rentals->failures = 1;
        EXPECT_FALSE(close(rental(RentalStatus::open)));
        // Whichever write fails, no sale remains and the rental is still open, because the whole
        // set is dropped.
        EXPECT_TRUE(sales().isEmpty());
        EXPECT_EQ(storedRental().status, RentalStatus::open);
        EXPECT_FALSE(state().errorMessage().contains(QStringLiteral("service unavailable"))) << state().errorMessage().toStdString();
        EXPECT_FALSE(state().errorMessage().contains(QStringLiteral("connection lost"))) << state().errorMessage().toStdString();
        // Ends the failing in the shared counter. The rental's own failure needs no reset, as it
        // counts itself down.
        steps->failFromWrite = 0;
        ASSERT_TRUE(close(rental(RentalStatus::open))) << state().errorMessage().toStdString();
        // Equal to the run without faults down to the ids, so the retry leaves no second sale, no
        // doubled entry and no trace of the failed attempt.
        EXPECT_EQ(books(), clean);
    }
    extra.clear();
}

TEST_F(RentACarControllerTest, CancelOnlyWhileLive)
{
    store(rentalsRepositoryProvider, rental(RentalStatus::reserved));
    ASSERT_TRUE(await(controller().cancelRental(rental(RentalStatus::reserved))));
    EXPECT_EQ(storedRental().status, RentalStatus::cancelled);
    EXPECT_TRUE(rowsOf(invoicesRepositoryProvider).isEmpty());
    // Again a reserved copy is passed while the stored rental is already cancelled.
    EXPECT_FALSE(await(controller().cancelRental(rental(RentalStatus::reserved)))) << "cancelled is final";
}

TEST_F(RentACarControllerTest, SellingACar)
{
    struct Case {
        const char* name;
        bool vatRegistered;
        const char* method;
        const char* buyer;
        InvoiceStatus status;
        double net;
    };
    // The price of 11800 includes VAT for a registered company: 11800 / 1.18 is 10000 net. Without
    // registration net and gross are both 11800. A sale to be paid later is only issued, the
    // others are paid at once.
    for (const Case& c : {Case {"VAT-registered, by bank, a known buyer", true, "bank", "  ana ", InvoiceStatus::paid, 10000.00},
                          Case {"paid later, a new buyer", true, "later", " Besa ", InvoiceStatus::issued, 10000.00},
                          Case {"not VAT-registered", false, "cash", "ana", InvoiceStatus::paid, 11800.00}}) {
        SCOPED_TRACE(c.name);
        start(rentalCompanyOf(c.vatRegistered));
        Partner ana;
        ana.id = QStringLiteral("p-ana");
        ana.companyId = QStringLiteral("c1");
        ana.name = QStringLiteral("Ana");
        store(partnersRepositoryProvider, ana);
        Invoice earlier;
        earlier.id = QStringLiteral("i4");
        earlier.companyId = QStringLiteral("c1");
        // Even a draft takes up its number, so after 004 the sale becomes 005.
        earlier.number = QStringLiteral("F-2026-004");
        earlier.status = InvoiceStatus::draft;
        store(invoicesRepositoryProvider, earlier);
        store(assetsRepositoryProvider, car());

        // No invoice list has been read yet: the number still follows the stored one.
        const std::optional<Invoice> sold = await(controller().sellVehicle(car(), QString::fromLatin1(c.buyer), QDate(2026, 3, 9),
                                                                           QString::fromLatin1(c.method), QString(), 11800.00));
        ASSERT_TRUE(sold) << state().errorMessage().toStdString();
        EXPECT_EQ(sold->number, "F-2026-005");
        EXPECT_EQ(sold->status, c.status);
        EXPECT_NEAR(sold->net(), c.net, 1e-9);
        EXPECT_NEAR(sold->gross(), 11800.00, 1e-9);

        const QList<Partner> partners = rowsOf(partnersRepositoryProvider);
        const QString buyer = QString::fromLatin1(c.buyer).trimmed();
        // The buyer is matched without regard to spaces at the ends or letter case: "  ana " finds
        // the stored Ana and adds nobody, while " Besa " becomes a second partner.
        const bool known = buyer.toLower() == QStringLiteral("ana");
        EXPECT_EQ(partners.size(), known ? 1 : 2);
        EXPECT_EQ(sold->partnerId == QStringLiteral("p-ana"), known);

        const FixedAsset disposed = rowsOf(assetsRepositoryProvider).value(0);
        EXPECT_TRUE(disposed.isDisposed);
        EXPECT_EQ(disposed.soldOn, QDate(2026, 3, 9));
        EXPECT_EQ(disposed.soldPrice, 11800.00);
        // The car keeps the buyer's name as typed, only trimmed, so it says "ana" even though the
        // partner is called Ana.
        EXPECT_EQ(disposed.soldTo, buyer);
        const QList<JournalEntry> journal = rowsOf(journalRepositoryProvider);
        // The id of the disposal entry is built from the car's id, so it can be looked up
        // directly.
        EXPECT_TRUE(std::any_of(journal.begin(), journal.end(), [](const JournalEntry& e) { return e.id == "je-disp-car-1"; }));

        EXPECT_FALSE(await(controller().sellVehicle(disposed, QStringLiteral("Ana"), QDate(2026, 3, 9), QStringLiteral("cash"),
                                                    QString(), 100)))
            << "a sold car is not sold again";
    }
}

// A fleet car sold with the sale's set failing before it is stored, or stored with its answer lost,
// and sold again from the dialog still open: one sale invoice with its entry, the car off the fleet
// once sold, and a second sale refused saying the car is sold.
TEST_F(RentACarControllerTest, ACarSoldWithAFaultAndSoldAgainHasOneSaleInvoice)
{
    // The two faults differ in what is stored when the seller sees an error: nothing at all, or
    // the complete sale.
    for (const SetFault fault : {SetFault::beforeApplying, SetFault::replyLost}) {
        SCOPED_TRACE(fault == SetFault::replyLost ? "applied, reply lost" : "failed before applying");
        auto committer = std::make_shared<FaultyCommitter>();
        extra = {changeSetCommitterProvider.overrideWithValue(std::static_pointer_cast<ChangeSetCommitter>(committer))};
        start(rentalCompanyOf(true));
        store(assetsRepositoryProvider, car());
        // Passes the same unsold copy of the car each time, like a dialog that still shows the
        // state from before the first attempt.
        const auto sell = [this] {
            return await(controller().sellVehicle(car(), QStringLiteral("Besa Gashi"), QDate(2026, 3, 9), QStringLiteral("cash"), QString(),
                                                  11800.00));
        };
        const auto fleet = [this] { return FleetStatus::of(rowsOf(assetsRepositoryProvider), {}, now).size(); };
        // Set after seeding and holding a single fault, so the first sale meets it and the second
        // one does not.
        committer->faults = {fault};
        // Both faults look like a failure to the caller, even when the sale was stored.
        EXPECT_FALSE(sell());
        EXPECT_FALSE(state().errorMessage().contains(QStringLiteral("service unavailable"))) << state().errorMessage().toStdString();
        EXPECT_EQ(rowsOf(invoicesRepositoryProvider).size(), fault == SetFault::replyLost ? 1 : 0);
        EXPECT_EQ(fleet(), fault == SetFault::replyLost ? 0 : 1) << "a sold car is off the fleet page";

        // After a fault before storing, the second attempt makes the sale. After a lost reply the
        // car is already sold, so the attempt is refused.
        const std::optional<Invoice> again = sell();
        EXPECT_EQ(again.has_value(), fault == SetFault::beforeApplying);
        if (fault == SetFault::replyLost) {
            EXPECT_TRUE(state().errorMessage().contains(QStringLiteral("është shitur"))) << state().errorMessage().toStdString();
        }
        const QList<Invoice> invoices = rowsOf(invoicesRepositoryProvider);
        ASSERT_EQ(invoices.size(), 1) << "one sale invoice for one car";
        const QList<JournalEntry> journal = rowsOf(journalRepositoryProvider);
        // The sale's entry has an id derived from the invoice, and the disposal entry one derived
        // from the car. Counting the latter shows that the car left the books only once.
        EXPECT_TRUE(std::any_of(journal.begin(), journal.end(), [&](const JournalEntry& e) { return e.id == JournalEntryIds::forInvoice(invoices[0].id); }));
        EXPECT_EQ(std::count_if(journal.begin(), journal.end(), [](const JournalEntry& e) { return e.id == "je-disp-car-1"; }), 1);
        EXPECT_TRUE(rowsOf(assetsRepositoryProvider).value(0).isDisposed);
        EXPECT_EQ(fleet(), 0);
    }
    extra.clear();
}

TEST_F(RentACarControllerTest, RefusesRowsOfAnotherCompany)
{
    store(assetsRepositoryProvider, car());
    store(rentalsRepositoryProvider, rental(RentalStatus::open));
    store(rentalsRepositoryProvider, rental(RentalStatus::reserved, "r2"));

    // The ids exist in the selected company c1, but the rows passed in claim to belong to c2. The
    // company on the row has to be checked, since the id alone would find a match.
    EXPECT_FALSE(close(rental(RentalStatus::open, "r1", "c2")));
    EXPECT_FALSE(await(controller().handover(rental(RentalStatus::reserved, "r2", "c2"), now, {}, {}, std::nullopt, 0)));
    EXPECT_FALSE(await(controller().sellVehicle(car("car-1", "c2"), QStringLiteral("Ana"), QDate(2026, 3, 9), QStringLiteral("cash"),
                                                QString(), 100)));
    EXPECT_FALSE(await(controller().saveRental(rental(RentalStatus::reserved, "r3", "c2"))));
    EXPECT_TRUE(state().hasError());

    // Both companies are checked: nothing may be sold in c1 and nothing may be created under c2.
    EXPECT_TRUE(rowsOf(invoicesRepositoryProvider).isEmpty());
    EXPECT_TRUE(rowsOf(invoicesRepositoryProvider, QStringLiteral("c2")).isEmpty());
    EXPECT_TRUE(rowsOf(rentalsRepositoryProvider, QStringLiteral("c2")).isEmpty());
    EXPECT_EQ(storedRental().status, RentalStatus::open);
    EXPECT_EQ(storedRental("r2").status, RentalStatus::reserved);
    EXPECT_FALSE(rowsOf(assetsRepositoryProvider).value(0).isDisposed);
}

TEST_F(RentACarControllerTest, WithoutACompanyClosingAndSellingAnswerNoneAndLeaveTheState)
{
    // The second argument leaves no company selected.
    start(rentalCompanyOf(false), false);
    EXPECT_FALSE(close(rental(RentalStatus::open)));
    EXPECT_FALSE(await(controller().sellVehicle(car(), QStringLiteral("Ana"), QDate(2026, 3, 9), QStringLiteral("cash"), QString(), 100)));
    // A closing or sale without a company gives no result but is not an error, so the state still
    // holds a value and shows no message.
    EXPECT_TRUE(state().hasValue());
    EXPECT_FALSE(state().hasError());
    EXPECT_TRUE(await(controller().saveSettings(RentSettings()))) << "settings without a company: nothing to do";
}

TEST_F(RentACarControllerTest, ServiceVehicleAndSettings)
{
    FixedAsset inService = car();
    inService.serviceUntil = QDate(2026, 3, 20);
    inService.serviceNote = QStringLiteral("Gomat");
    store(assetsRepositoryProvider, inService);
    // Without an end date the car is back from service, and the note passed along is dropped with
    // the old one.
    ASSERT_TRUE(await(controller().setService(inService, std::nullopt, QStringLiteral("ignored"))));
    const FixedAsset back = rowsOf(assetsRepositoryProvider).value(0);
    EXPECT_FALSE(back.serviceUntil);
    EXPECT_TRUE(back.serviceNote.isEmpty());
    ASSERT_TRUE(await(controller().setService(back, QDate(2026, 4, 1), QStringLiteral("Servisi"))));
    EXPECT_EQ(rowsOf(assetsRepositoryProvider).value(0).serviceNote, "Servisi");

    FixedAsset renamed = back;
    renamed.name = QStringLiteral("VW Golf 8");
    ASSERT_TRUE(await(controller().saveVehicle(renamed)));
    EXPECT_EQ(rowsOf(assetsRepositoryProvider).value(0).name, "VW Golf 8");

    // The company's whole row is kept from before the save, so a change in any column would show
    // up.
    const Row before = CompanyCodec().toRow(await(firstValueOf(companies->watch(QString()))).value(0));
    RentSettings settings;
    settings.locations = {QStringLiteral("Aeroporti")};
    settings.kmPerDay = 250;
    ASSERT_TRUE(await(controller().saveSettings(settings)));
    Row after = CompanyCodec().toRow(await(firstValueOf(companies->watch(QString()))).value(0));
    EXPECT_EQ(after["rental_settings"], settings.toJson());
    // Once the one column that may differ is set back, the two rows have to be equal.
    after["rental_settings"] = before["rental_settings"];
    EXPECT_EQ(after, before) << "only the rent-a-car settings change";
}

// The same rows written through the hosted client: a reservation handed over and closed.
TEST_F(RentACarControllerTest, HostedRowsOfAHandoverAndAClosing)
{
    // The third argument puts the tables into the fake service, so the rows below are read as the
    // service holds them.
    start(rentalCompanyOf(false), true, true);
    store(assetsRepositoryProvider, car());
    store(rentalsRepositoryProvider, rental(RentalStatus::reserved));
    ASSERT_TRUE(await(controller().handover(rental(RentalStatus::reserved), QDateTime(QDate(2026, 3, 7), QTime(10, 0)), QStringLiteral("ok"),
                                            QStringLiteral("4/4"), 45000, 150)))
        << state().errorMessage().toStdString();
    // The rental passed in is a new sample without the deposit taken at handover. The stored row
    // still shows 150 after the closing, so the closing builds on the stored rental.
    const std::optional<PosSale> sale = close(rental(RentalStatus::open));
    ASSERT_TRUE(sale) << state().errorMessage().toStdString();

    // Handover and closing update the same row, so there is one row and not one for each step.
    const QList<Row> rows = fake->rows(QStringLiteral("vehicle_rentals"));
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(rows[0]["status"], "closed");
    EXPECT_EQ(rows[0]["invoice_id"], sale->invoice.id.toStdString());
    EXPECT_EQ(rows[0]["km_in"], 45500);
    EXPECT_EQ(rows[0]["deposit"], 150);
    const QList<Row> cars = fake->rows(QStringLiteral("fixed_assets"));
    ASSERT_EQ(cars.size(), 1);
    EXPECT_EQ(cars[0]["odometer"], 45500);
}
