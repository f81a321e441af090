#pragma once
// LineRules: how one line of the invoice editor follows what is typed into it: the items suggested
// for its description, linking it to an item, losing the link, and the item made from a purchase
// line on the spot.
#include "features/invoices/domain/invoice.h"
#include "features/items/domain/item.h"

#include <optional>

namespace merivane {

namespace LineRules {

// At most this many items are suggested.
inline constexpr int maxSuggestions = 12;

// Whether a suggestion is the offer to create an item of its name (no stored item has an empty id).
inline bool isCreateOption(const Item& option) { return option.id.isEmpty(); }

// The items whose name contains the trimmed text, or whose code starts with it (any letter case), in
// the order given, the first 12; on a purchase (`offerCreate`) then the offer to create an item of
// the trimmed text when no given item bears that name. `items` are the company's items in use.
QList<Item> options(const QString& text, const QList<Item>& items, bool offerCreate);

// The item the line is linked to among `items`; none without an item id or when no item has it.
std::optional<Item> linkedItem(const InvoiceLine& line, const QList<Item>& items);

// The line with the typed description. The link stays only while the trimmed text is exactly the
// linked item's name; typing the name again does not link again.
InvoiceLine withDescription(InvoiceLine line, const QString& text, const std::optional<Item>& linked);

// The line linked to the item: its id, name, unit, the sale or purchase price (net: a gross price
// the line had is dropped), its VAT treatment (unless the document type forces one) and its revenue
// or expense account.
InvoiceLine linked(InvoiceLine line, const Item& item, bool sale, const std::optional<VatRate>& fixedVat);

// The line about to have its price, quantity, discount or VAT changed in the editor. A line sold at
// a gross price (a till sale, a rent-a-car closing) becomes a line priced net like any other: its
// gross price is dropped and its unit price is taken as the editor shows it, to the cent, so that
// quantity × price × (1 − discount) is its net on screen, in storage and on the printed sheet.
// Every other line comes back unchanged.
InvoiceLine netPriced(InvoiceLine line);

// The item a purchase line creates under `name`: tracked, no stock yet, bought at the line's price.
Item quickItem(const QString& name, const InvoiceLine& line, const QString& companyId, const QString& id);

// A stock quantity as the row and the suggestions print it: no decimals when whole, else two.
QString stockText(double quantity);

} // namespace LineRules

} // namespace merivane
