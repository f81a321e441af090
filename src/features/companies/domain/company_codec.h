#pragma once
// CompanyCodec: a company as its row of "companies" (33 columns read; "logo_path" is never written).
#include "core/data/entity_codec.h"
#include "features/companies/domain/company.h"

namespace merivane {

class CompanyCodec : public EntityCodec<Company> {
public:
    QString table() const override { return QStringLiteral("companies"); }
    QString id(const Company& item) const override { return item.id; }
    // A company is its own owner: the per-company filter of a companies table is its id.
    QString companyId(const Company& item) const override { return item.id; }
    Company fromRow(const Row& row) const override;
    Row toRow(const Company& item) const override;
};

} // namespace merivane
