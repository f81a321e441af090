#pragma once
// The barcode field of the item editor: one text listing an item's barcodes, each with the
// quantity one scan of it stands for ("555, 6*777": a single piece and a pack of six).
#include "features/items/domain/item.h"

#include <QList>
#include <QString>

namespace merivane {

// Pieces are separated by ",", ";" or a line break, trimmed, empty ones skipped. A piece
// "<number> <pack sign> <code>" (pack signs *, x, X, ×; the code without blanks) is a pack of that
// many; any other piece is a code of quantity 1. A comma between digits that a pack sign follows
// is the quantity's decimal mark ("0,25×999"), so such a pack survives the split.
QList<ItemBarcode> parseBarcodes(const QString& text);

// The field's text: "555, 6*777, 0.25*999". A whole pack quantity is written without grouping, a
// fractional one with a "." decimal point, so that parseBarcodes reads every text back.
QString formatBarcodes(const QList<ItemBarcode>& barcodes);

} // namespace merivane
