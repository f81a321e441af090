#pragma once
// The cart line of the till's domain tests.
#include "features/invoices/domain/pos_records.h"

namespace merivane::testing {

// "Kafe" (cart-1): `quantity` at `unitGross` each, of the stock item `itemId` when given.
inline PosLine cartLine(double quantity, double unitGross, std::optional<QString> itemId = std::nullopt)
{
    PosLine line;
    line.id = QStringLiteral("cart-1");
    line.itemId = std::move(itemId);
    line.name = QStringLiteral("Kafe");
    line.quantity = quantity;
    line.unitGross = unitGross;
    return line;
}

} // namespace merivane::testing
