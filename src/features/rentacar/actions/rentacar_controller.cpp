#include "features/rentacar/actions/rentacar_controller.h"

#include "core/config/clock.h"
#include "core/data/change_set_committer.h"
#include "core/data/unit_of_work.h"
#include "core/data/stored_items.h"
#include "core/data/write_failure.h"
#include "core/l10n/app_l10n_provider.h"
#include "core/utils/formats.h"
#include "features/assets/data/assets_repositories.h"
#include "features/assets/actions/assets_controller.h"
#include "features/companies/data/companies_repository.h"
#include "features/companies/data/newest_companies.h"
#include "features/invoices/data/invoice_repositories.h"
#include "features/invoices/actions/invoices_controller.h"
#include "features/ledger/data/ledger_repositories.h"
#include "features/assets/domain/asset_posting.h"
#include "features/partners/data/partner_repositories.h"
#include "features/invoices/data/pos_checkout.h"
#include "features/invoices/domain/pos_checkout_rules.h"
#include "features/rentacar/data/rental_repositories.h"
#include "features/rentacar/domain/rent_pricing.h"
#include "features/rentacar/domain/rental_sale.h"

#include <QUuid>

namespace merivane {

const NotifierProvider<RentACarController> rentACarControllerProvider("rentACarControllerProvider");

namespace {

// Every action of the controller takes its turn in this one lane.
const QString lane = QStringLiteral("rentacar");

using Action = std::function<QCoro::Task<>()>;

// What the actions read through the container, taken when the action is asked for.
struct Stores {
    ProviderContainer* container = nullptr;
    std::shared_ptr<EntityRepository<VehicleRental>> rentals;
    std::shared_ptr<EntityRepository<Partner>> partners;
    std::shared_ptr<EntityRepository<FixedAsset>> assets;
    std::shared_ptr<EntityRepository<Invoice>> invoices;
    std::shared_ptr<EntityRepository<JournalEntry>> journal;
    std::shared_ptr<CompaniesRepository> companies;
    std::shared_ptr<const Clock> clock;
    std::optional<QString> selectedId;
    std::optional<Company> selected;
    std::shared_ptr<const AppL10n> l10n;
    std::shared_ptr<ChangeSetCommitter> changeSets;

    static Stores of(Ref& ref)
    {
        Stores s;
        s.l10n = currentAppL10n(ref);
        s.changeSets = ref.read(changeSetCommitterProvider);
        s.container = &ref.container();
        s.rentals = ref.read(rentalsRepositoryProvider);
        s.partners = ref.read(partnersRepositoryProvider);
        s.assets = ref.read(assetsRepositoryProvider);
        s.invoices = ref.read(invoicesRepositoryProvider);
        s.journal = ref.read(journalRepositoryProvider);
        s.companies = ref.read(companiesRepositoryProvider);
        s.clock = ref.read(clockProvider);
        s.selectedId = ref.read(selectedCompanyIdProvider);
        s.selected = ref.read(selectedCompanyProvider);
        return s;
    }
};

// A dialog left open while the user switched company must not write into the other company.
void requireSelected(const std::optional<QString>& selectedId, const QString& companyId)
{
    if (!selectedId)
        fail(QStringLiteral("No company is selected."));
    if (companyId != *selectedId)
        fail(QStringLiteral("This belongs to another company than the one selected."));
}

// The action that runs `step` in its turn of the controller's one lane, once every record's company
// is the selected one (checked before the wait, so a refused action never waits for the others).
Action inLane(std::shared_ptr<KeyedQueue> queue, std::optional<QString> selectedId, QStringList companyIds, Action step)
{
    return [queue, selectedId, companyIds, step]() -> QCoro::Task<> {
        for (const QString& companyId : companyIds)
            requireSelected(selectedId, companyId);
        auto entering = queue->enter(lane);
        const KeyedQueue::Turn turn = co_await entering;
        auto running = step();
        co_await std::move(running);
    };
}

// The rental as stored now; fails when it is not stored in its company.
QCoro::Task<VehicleRental> storedRental(std::shared_ptr<EntityRepository<VehicleRental>> rentals, VehicleRental rental)
{
    auto reading = rentals->getById(rental.companyId, rental.id);
    const std::optional<VehicleRental> stored = co_await std::move(reading);
    if (!stored)
        fail(QStringLiteral("The rental %1 is not stored.").arg(rental.number));
    co_return *stored;
}

// The id of the till sale that closes the rental: the same for every attempt at closing it.
QString rentalSaleIdOf(const VehicleRental& rental)
{
    static const QUuid space(QStringLiteral("{0b8e5c1d-7a42-4f3e-9c6b-5d2a1e8f4c70}"));
    return QUuid::createUuidV5(space, QStringLiteral("rental-sale|") + rental.companyId + u'|' + rental.id).toString(QUuid::WithoutBraces);
}

QCoro::Task<QString> buyerIdOf(std::shared_ptr<EntityRepository<Partner>> partners, QString companyId, QString buyer)
{
    const QString key = buyer.trimmed().toLower();
    auto reading = storedItemsOf(partners, companyId);
    const QList<Partner> known = co_await std::move(reading);
    for (const Partner& partner : known) {
        if (partner.name.trimmed().toLower() == key)
            co_return partner.id;
    }
    Partner created;
    created.id = newId();
    created.companyId = companyId;
    created.name = buyer.trimmed();
    created.kind = PartnerKind::customer;
    created.country = QStringLiteral("Kosovë");
    created.paymentTermDays = 0;
    created.isIndividual = true;
    co_await partners->upsert(created);
    co_return created.id;
}

// Runs a notifier action of another controller and fails with its error when it reports failure.
// The subscription keeps that controller, and so its error, until it has been read.
template <class P>
QCoro::Task<> requireDone(ProviderContainer* container, const P& provider, QCoro::Task<bool> running, QString fallback)
{
    ProviderSubscription keep = container->listen(provider, [](const AsyncValue<Void>&) {});
    if (co_await std::move(running))
        co_return;
    const AsyncValue<Void> state = container->read(provider);
    const QString message = state.hasError() ? state.errorMessage() : QString();
    fail(message.isEmpty() ? fallback : message);
}

} // namespace

QCoro::Task<> RentACarController::rememberDriver(std::shared_ptr<EntityRepository<Partner>> partners, VehicleRental rental)
{
    if (rental.partnerId.isEmpty())
        co_return;
    auto reading = partners->getById(rental.companyId, rental.partnerId);
    const std::optional<Partner> stored = co_await std::move(reading);
    // The driver's papers belong to the buyer's record only when the buyer drives: another
    // driver's licence there would come back with the buyer on the next contract.
    if (!stored || stored->name.trimmed().compare(rental.partnerName.trimmed(), Qt::CaseInsensitive) != 0)
        co_return;
    Partner driver = *stored;
    if (!rental.idNumber.isEmpty())
        driver.idNumber = rental.idNumber;
    if (!rental.driverLicense.isEmpty())
        driver.licenseNumber = rental.driverLicense;
    if (!rental.phone.isEmpty())
        driver.phone = rental.phone;
    if (driver != *stored)
        co_await partners->upsert(driver);
}

QCoro::Task<bool> RentACarController::saveRental(VehicleRental rental)
{
    const Stores s = Stores::of(ref());
    const Action step = [s, rental]() -> QCoro::Task<> {
        auto readingStored = s.rentals->getById(rental.companyId, rental.id);
        const std::optional<VehicleRental> before = co_await std::move(readingStored);
        VehicleRental numbered = rental;
        if (numbered.number.isEmpty() && before && !before->number.isEmpty()) {
            // Stored already (a save sent again after its answer was lost): it keeps its number.
            numbered.number = before->number;
        } else if (numbered.number.isEmpty()) {
            // The stored rentals, not a list still loading, so that no number is given twice.
            auto reading = storedItemsOf(s.rentals, rental.companyId);
            const QList<VehicleRental> stored = co_await std::move(reading);
            numbered.number = RentalRules::nextNumber(stored, rental.pickedAt);
        }
        // The rental and its driver's papers on the customer, in one change set; the same request
        // on the same stored rental is the same set.
        const auto codec = s.rentals->codec();
        UnitOfWork work(changeSetIdOf(QStringLiteral("rental.save"),
                                      {rental.companyId, rental.id, QString::fromStdString(codec->toRow(rental).dump()),
                                       before ? QString::fromStdString(codec->toRow(*before).dump()) : QString()}));
        try {
            auto storing = work.stage(s.rentals)->upsert(numbered);
            co_await std::move(storing);
            auto remembering = rememberDriver(work.stage(s.partners), numbered);
            co_await std::move(remembering);
            auto committing = work.commit(s.changeSets);
            co_await std::move(committing);
        } catch (...) {
            failUnstored(std::current_exception(), *s.l10n);
        }
    };
    auto running = guarded(inLane(queue_, s.selectedId, {rental.companyId}, step));
    co_return co_await std::move(running);
}

QCoro::Task<bool> RentACarController::handover(VehicleRental rental, QDateTime at, QString condition, QString fuel,
                                               std::optional<int> km, double deposit)
{
    const Stores s = Stores::of(ref());
    const Action step = [s, rental, at, condition, fuel, km, deposit]() -> QCoro::Task<> {
        auto reading = storedRental(s.rentals, rental);
        const VehicleRental stored = co_await std::move(reading);
        if (stored.status != RentalStatus::reserved)
            fail(QStringLiteral("Only a reserved rental can be handed over."));
        const QDateTime due = stored.dueAt > at ? stored.dueAt : at.addSecs(24 * 3600);
        RentalChange change;
        change.conditionOut = condition;
        change.deposit = deposit;
        change.dueAt = due;
        change.fuelOut = fuel;
        change.kmOut = km;
        change.pickedAt = at;
        change.status = RentalStatus::open;
        const VehicleRental open = stored.copyWith(change);
        co_await s.rentals->upsert(open);
    };
    auto running = guarded(inLane(queue_, s.selectedId, {rental.companyId}, step));
    co_return co_await std::move(running);
}

QCoro::Task<std::optional<PosSale>> RentACarController::closeRental(VehicleRental rental, QString conditionIn, QString extrasNote,
                                                                    QString fuelIn, std::optional<int> kmIn, double extras,
                                                                    QString paymentMethod, QDateTime returnedAt, FixedAsset vehicle)
{
    const Stores s = Stores::of(ref());
    if (!s.selected)
        co_return std::nullopt;
    const Company company = *s.selected;
    auto answer = std::make_shared<std::optional<PosSale>>();
    const Action step = [s, company, answer, rental, conditionIn, extrasNote, fuelIn, kmIn, extras, paymentMethod, returnedAt,
                         vehicle]() -> QCoro::Task<> {
        auto reading = storedRental(s.rentals, rental);
        const VehicleRental stored = co_await std::move(reading);
        if (stored.status != RentalStatus::open || stored.invoiceId)
            fail(s.l10n->translate("RentacarController", "The rental %1 is not open: it was closed or cancelled already.")
                     .arg(stored.number));
        RentalChange back;
        back.conditionIn = conditionIn;
        back.extras = cents(extras);
        back.extrasNote = extrasNote;
        back.fuelIn = fuelIn;
        back.kmIn = kmIn;
        back.paymentMethod = paymentMethod;
        back.returnedAt = returnedAt;
        const VehicleRental closing = stored.copyWith(back);
        // The sale's id is fixed by the rental: closing it again never sells it twice.
        const QString saleId = rentalSaleIdOf(closing);
        auto readingCustomer = s.partners->getById(company.id, closing.partnerId);
        const std::optional<Partner> customer = co_await std::move(readingCustomer);

        // The car's odometer up to the return reading and the rental closed onto its sale, staged
        // in the sale's own change set: the sale, its entries, its stock and these, or none.
        auto staged = std::make_shared<bool>(false);
        const std::function<QCoro::Task<>(UnitOfWork&)> closeOnto = [s, company, closing, kmIn, vehicle, saleId,
                                                                     staged](UnitOfWork& work) -> QCoro::Task<> {
            *staged = true;
            if (kmIn) {
                auto readingCar = s.assets->getById(company.id, vehicle.id);
                FixedAsset car = (co_await std::move(readingCar)).value_or(vehicle);
                if (car.odometer.value_or(0) < *kmIn) {
                    car.odometer = kmIn;
                    auto moving = work.stage(s.assets)->upsert(car);
                    co_await std::move(moving);
                }
            }
            RentalChange sold;
            sold.invoiceId = saleId;
            sold.status = RentalStatus::closed;
            auto closingRental = work.stage(s.rentals)->upsert(closing.copyWith(sold));
            co_await std::move(closingRental);
        };
        QCoro::Task<PosSale> paying = PosCheckout::pay(*s.container, returnedAt, company, customer, rental_sale::cartOf(closing, vehicle),
                                                       paymentMethod, closing.total(), rental_sale::saleNote(closing.number), saleId,
                                                       closeOnto);
        const PosSale sale = co_await std::move(paying);
        if (!*staged) {
            // The sale was stored before its rental, by a closing that wrote them apart: the
            // rental is closed onto it now.
            UnitOfWork work(changeSetIdOf(QStringLiteral("rental.closeOnto"), {company.id, closing.id, saleId}));
            try {
                auto closingRental = closeOnto(work);
                co_await std::move(closingRental);
                auto committing = work.commit(s.changeSets);
                co_await std::move(committing);
            } catch (...) {
                failUnstored(std::current_exception(), *s.l10n);
            }
        }
        *answer = sale;
    };
    auto running = guarded(inLane(queue_, company.id, {rental.companyId, vehicle.companyId}, step));
    if (!co_await std::move(running))
        co_return std::nullopt;
    co_return *answer;
}

QCoro::Task<bool> RentACarController::cancelRental(VehicleRental rental)
{
    const Stores s = Stores::of(ref());
    const Action step = [s, rental]() -> QCoro::Task<> {
        auto reading = storedRental(s.rentals, rental);
        const VehicleRental stored = co_await std::move(reading);
        if (!stored.isLive())
            fail(QStringLiteral("Only a reserved or open rental can be cancelled."));
        RentalChange change;
        change.status = RentalStatus::cancelled;
        const VehicleRental cancelled = stored.copyWith(change);
        co_await s.rentals->upsert(cancelled);
    };
    auto running = guarded(inLane(queue_, s.selectedId, {rental.companyId}, step));
    co_return co_await std::move(running);
}

QCoro::Task<std::optional<Invoice>> RentACarController::sellVehicle(FixedAsset vehicle, QString buyer, QDate date, QString method,
                                                                    QString partnerId, double price)
{
    const Stores s = Stores::of(ref());
    if (!s.selected)
        co_return std::nullopt;
    const Company company = *s.selected;
    auto answer = std::make_shared<std::optional<Invoice>>();
    const Action step = [s, company, answer, vehicle, buyer, date, method, partnerId, price]() -> QCoro::Task<> {
        auto readingCar = s.assets->getById(company.id, vehicle.id);
        const std::optional<FixedAsset> stored = co_await std::move(readingCar);
        const FixedAsset car = stored.value_or(vehicle);
        // A sale stores the car sold with its invoice: a car marked sold has its invoice.
        if (car.isDisposed)
            fail(s.l10n->translate("RentacarController", "The car %1 has been sold or disposed of already; it is not sold again.")
                     .arg(car.title()));

        // The stored invoices, not a list still loading, so that the number is not given twice.
        auto readingInvoices = storedItemsOf(s.invoices, company.id);
        const QList<Invoice> invoices = co_await std::move(readingInvoices);
        const QString number = InvoicesController::nextNumberAmong(invoices, InvoiceKind::sale, QString(), std::nullopt,
                                                                   s.clock->today().year());
        // The buyer when new, the invoice with its entries, the disposal entry and the car sold, in
        // one change set; the car as read is part of the request, so the same sale sent again
        // after its answer was lost is answered as stored.
        UnitOfWork work(changeSetIdOf(QStringLiteral("vehicle.sell"),
                                      {company.id, car.id, QString::fromStdString(s.assets->codec()->toRow(car).dump())}));
        try {
            QString buyerId = partnerId;
            if (buyerId.isEmpty()) {
                auto finding = buyerIdOf(work.stage(s.partners), company.id, buyer);
                buyerId = co_await std::move(finding);
            }
            const Invoice invoice = rental_sale::carSaleInvoice(company, car, buyerId, buyer.trimmed(), date, method, price, number);
            auto saving = InvoicesController::stageSave(*s.container, work, invoice);
            co_await std::move(saving);
            auto posting = work.stage(s.journal)->upsert(Posting::forDisposal(car, date));
            co_await std::move(posting);
            FixedAsset sold = car;
            sold.isDisposed = true;
            sold.soldOn = date;
            sold.soldPrice = cents(price);
            sold.soldTo = buyer.trimmed();
            auto disposing = work.stage(s.assets)->upsert(sold);
            co_await std::move(disposing);
            auto committing = work.commit(s.changeSets);
            co_await std::move(committing);
            *answer = invoice;
        } catch (...) {
            failUnstored(std::current_exception(), *s.l10n);
        }
    };
    auto running = guarded(inLane(queue_, company.id, {vehicle.companyId}, step));
    if (!co_await std::move(running))
        co_return std::nullopt;
    co_return *answer;
}

QCoro::Task<bool> RentACarController::setService(FixedAsset vehicle, std::optional<QDate> until, QString note)
{
    const Stores s = Stores::of(ref());
    const Action step = [s, vehicle, until, note]() -> QCoro::Task<> {
        FixedAsset car = vehicle;
        car.serviceUntil = until;
        car.serviceNote = until ? note : QString();
        co_await s.assets->upsert(car);
    };
    auto running = guarded(inLane(queue_, s.selectedId, {vehicle.companyId}, step));
    co_return co_await std::move(running);
}

QCoro::Task<bool> RentACarController::saveVehicle(FixedAsset vehicle)
{
    const Stores s = Stores::of(ref());
    const Action step = [s, vehicle]() -> QCoro::Task<> {
        AssetsController& assets = s.container->notifier(assetsControllerProvider);
        auto saving = requireDone(s.container, assetsControllerProvider, assets.save(vehicle), QStringLiteral("vehicle"));
        co_await std::move(saving);
    };
    auto running = guarded(inLane(queue_, s.selectedId, {vehicle.companyId}, step));
    co_return co_await std::move(running);
}

QCoro::Task<bool> RentACarController::saveSettings(RentSettings settings)
{
    const Stores s = Stores::of(ref());
    auto queue = queue_;
    const Action action = [s, queue, settings]() -> QCoro::Task<> {
        if (!s.selected)
            co_return;
        auto entering = queue->enter(lane);
        const KeyedQueue::Turn turn = co_await entering;
        // Only the settings column is written, on the newest record this program knows (a save
        // just before this one may not have come back through the list yet); a name or number
        // another user saved meanwhile stays, and a record that moved on refuses the save.
        const std::shared_ptr<NewestCompanies> newest = s.container->read(newestCompaniesProvider);
        const Company base = newest->newest(s.selected->id, {*s.selected}).value_or(*s.selected);
        Company company = base;
        company.rentalSettings = settings;
        auto updating = s.companies->update(base, company);
        const Company stored = co_await std::move(updating);
        newest->wrote(stored);
    };
    auto running = guarded(action);
    co_return co_await std::move(running);
}

} // namespace merivane
