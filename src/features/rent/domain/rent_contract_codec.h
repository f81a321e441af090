#pragma once
// RentContractCodec: leases as rows of "rent_contracts".
#include "core/config/clock.h"
#include "core/data/entity_codec.h"
#include "features/rent/domain/rent_contract.h"

namespace merivane {

class RentContractCodec : public EntityCodec<RentContract> {
public:
    // A row without "starts_on" starts at the clock's moment of reading.
    explicit RentContractCodec(std::shared_ptr<const Clock> clock);

    QString table() const override { return QStringLiteral("rent_contracts"); }
    QString id(const RentContract& lease) const override { return lease.id; }
    QString companyId(const RentContract& lease) const override { return lease.companyId; }
    RentContract fromRow(const Row& row) const override;
    Row toRow(const RentContract& lease) const override;

private:
    std::shared_ptr<const Clock> clock_;
};

} // namespace merivane
