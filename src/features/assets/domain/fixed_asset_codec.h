#pragma once
// FixedAssetCodec: fixed assets as rows of "fixed_assets", vehicle fields included.
#include "core/data/entity_codec.h"
#include "features/assets/domain/fixed_asset.h"

namespace merivane {

class FixedAssetCodec : public EntityCodec<FixedAsset> {
public:
    QString table() const override;
    QString id(const FixedAsset& asset) const override;
    QString companyId(const FixedAsset& asset) const override;
    // Missing columns take their defaults (5 years, category `other`, account "0300", no vehicle
    // data); a row without id, company, name or purchase date cannot be read.
    FixedAsset fromRow(const Row& row) const override;
    Row toRow(const FixedAsset& asset) const override;
};

} // namespace merivane
