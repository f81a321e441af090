#pragma once
// VehicleRentalCodec: rentals as rows of "vehicle_rentals"; moments travel as UTC ISO-8601 text.
#include "core/data/entity_codec.h"
#include "features/rentacar/domain/vehicle_rental.h"

namespace merivane {

class VehicleRentalCodec : public EntityCodec<VehicleRental> {
public:
    QString table() const override { return QStringLiteral("vehicle_rentals"); }
    QString id(const VehicleRental& rental) const override { return rental.id; }
    QString companyId(const VehicleRental& rental) const override { return rental.companyId; }
    VehicleRental fromRow(const Row& row) const override;
    Row toRow(const VehicleRental& rental) const override;
};

} // namespace merivane
