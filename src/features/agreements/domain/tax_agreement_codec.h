#pragma once
// TaxAgreementCodec: agreements as rows of "tax_agreements", the plan as one JSON list.
#include "core/data/entity_codec.h"
#include "features/agreements/domain/tax_agreement.h"

namespace merivane {

class TaxAgreementCodec : public EntityCodec<TaxAgreement> {
public:
    QString table() const override { return QStringLiteral("tax_agreements"); }
    QString id(const TaxAgreement& agreement) const override { return agreement.id; }
    QString companyId(const TaxAgreement& agreement) const override { return agreement.companyId; }
    TaxAgreement fromRow(const Row& row) const override;
    Row toRow(const TaxAgreement& agreement) const override;
};

} // namespace merivane
