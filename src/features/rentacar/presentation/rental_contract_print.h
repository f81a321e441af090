#pragma once
// Opening a rental's contract in the print service, from which the user prints or saves it.
#include "features/assets/domain/fixed_asset.h"
#include "features/rentacar/domain/vehicle_rental.h"

#include <QCoro/QCoroTask>

class QWidget;

namespace merivane {

// Hands the print service of `parent`'s container the contract of the rental under the selected
// company, named "Kontrata-<number>.pdf", for any paper (it is always A4); returns when the service
// returns. Without a selected company nothing opens. A document that cannot be built reaches the
// caller as its error.
QCoro::Task<> printContract(QWidget* parent, VehicleRental rental, FixedAsset car);

} // namespace merivane
