#pragma once
// PartnerCodec: partners as rows of "partners"; every column is written, empty texts included.
#include "core/data/entity_codec.h"
#include "features/partners/domain/partner.h"

namespace merivane {

class PartnerCodec : public EntityCodec<Partner> {
public:
    QString table() const override { return QStringLiteral("partners"); }
    QString id(const Partner& partner) const override { return partner.id; }
    QString companyId(const Partner& partner) const override { return partner.companyId; }
    // Only a null takes a default ("country" null is "Kosovë", an empty one stays empty).
    Partner fromRow(const Row& row) const override;
    Row toRow(const Partner& partner) const override;
};

} // namespace merivane
