#pragma once
// RentACarController: every change the rent-a-car screens make: saving a rental, handing a car
// over, closing a rental into a till sale, cancelling, selling a fleet car, putting a car into
// service and back, saving a car and saving the rent-a-car settings.
#include "core/async/keyed_queue.h"
#include "core/data/entity_repository.h"
#include "core/state/action_controller.h"
#include "features/assets/domain/fixed_asset.h"
#include "features/companies/domain/rent_settings.h"
#include "features/invoices/domain/invoice.h"
#include "features/partners/domain/partner.h"
#include "features/invoices/domain/pos_records.h"
#include "features/rentacar/domain/vehicle_rental.h"

#include <QDate>
#include <QDateTime>

#include <memory>
#include <optional>

namespace merivane {

// Actions answer false or none on failure, with the error in the state; an action that writes
// several rows stores them in one change set, all or none. They run one after another, each on the
// stored rows the one before it left, and refuse a rental or a car of any company but the selected
// one.
class RentACarController : public ActionController {
public:
    // Stores a new or edited rental; one without a number keeps the number it is stored under, or
    // gets the next of its pickup year among the stored rentals. The customer partner takes the
    // rental's id number, licence and phone, in the same change set.
    QCoro::Task<bool> saveRental(VehicleRental rental);
    // Hands a reserved car over at `at`: the rental opens, due when agreed, or a day after `at` when
    // that has passed. Without `km` the handover reading stays as it was.
    QCoro::Task<bool> handover(VehicleRental rental, QDateTime at, QString condition, QString fuel, std::optional<int> km,
                               double deposit);
    // Closes an open rental into a paid till sale of its total (with its receipt when the company
    // has an active till), and moves the car's odometer up to `kmIn`: the sale, its entries, its
    // stock, the odometer and the closed rental in one change set, under a sale id the rental fixes.
    // A rental closed already, or with a sale already, is refused. None without a selected company
    // (the state is left alone) and on failure.
    QCoro::Task<std::optional<PosSale>> closeRental(VehicleRental rental, QString conditionIn, QString extrasNote, QString fuelIn,
                                                    std::optional<int> kmIn, double extras, QString paymentMethod,
                                                    QDateTime returnedAt, FixedAsset vehicle);
    // Cancels a reserved or open rental; no invoice, no entry.
    QCoro::Task<bool> cancelRental(VehicleRental rental);
    // Sells a car that is not yet disposed for `price` (gross): the buyer partner (`partnerId`, else
    // one of that name, else a new customer), a sales invoice paid by `method` unless it is "later",
    // with its entries, the disposal entry, and the car disposed and sold, in one change set. A car
    // disposed already is refused, saying so. None without a selected company (the state is left
    // alone) and on failure.
    QCoro::Task<std::optional<Invoice>> sellVehicle(FixedAsset vehicle, QString buyer, QDate date, QString method,
                                                    QString partnerId, double price);
    // Puts the car into service through `until`, or takes it out (no date, no note) without one.
    QCoro::Task<bool> setService(FixedAsset vehicle, std::optional<QDate> until, QString note = {});
    // Stores the car as the assets register does.
    QCoro::Task<bool> saveVehicle(FixedAsset vehicle);
    // Stores the settings in the selected company's record; without one nothing happens.
    QCoro::Task<bool> saveSettings(RentSettings settings);

private:
    // Gives the rental's customer partner its non-empty id number, licence and phone when the
    // customer is the driver (the same name); writes nothing when they match already, when someone
    // else drives, or when the partner is not stored.
    static QCoro::Task<> rememberDriver(std::shared_ptr<EntityRepository<Partner>> partners, VehicleRental rental);

    std::shared_ptr<KeyedQueue> queue_ = std::make_shared<KeyedQueue>();
};

// Released when nothing watches it; a running action keeps it until the action ends.
extern const NotifierProvider<RentACarController> rentACarControllerProvider;

} // namespace merivane
