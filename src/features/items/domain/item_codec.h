#pragma once
// ItemCodec: items as rows of "items", the barcodes as one JSON list.
#include "core/data/entity_codec.h"
#include "features/items/domain/item.h"

namespace merivane {

class ItemCodec : public EntityCodec<Item> {
public:
    QString table() const override { return QStringLiteral("items"); }
    QString id(const Item& item) const override { return item.id; }
    QString companyId(const Item& item) const override { return item.companyId; }
    Item fromRow(const Row& row) const override;
    Row toRow(const Item& item) const override;
};

} // namespace merivane
