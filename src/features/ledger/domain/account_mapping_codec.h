#pragma once
// AccountMappingCodec: one company's account mapping as its row of "account_mappings", whose id is
// the company id.
#include "core/config/clock.h"
#include "core/data/entity_codec.h"
#include "features/ledger/domain/account_mapping.h"

#include <memory>

namespace merivane {

class AccountMappingCodec : public EntityCodec<CompanyAccountMapping> {
public:
    // The clock stamps "updated_at" when a row is written.
    explicit AccountMappingCodec(std::shared_ptr<const Clock> clock);

    QString table() const override { return QStringLiteral("account_mappings"); }
    QString id(const CompanyAccountMapping& item) const override { return item.companyId; }
    QString companyId(const CompanyAccountMapping& item) const override { return item.companyId; }
    CompanyAccountMapping fromRow(const Row& row) const override;
    Row toRow(const CompanyAccountMapping& item) const override;

private:
    std::shared_ptr<const Clock> clock_;
};

} // namespace merivane
