#pragma once
// DocumentStock: which stock a stored document has moved, and the moves of a save that did not
// finish. Item stock is a running total that several writes change, and the service has no
// transaction across tables, so a save that fails between its writes must leave enough on the
// document for the next save to move what is missing and nothing twice:
//   extra "stockMoved":   {item id: quantity}, what the items carry from the document while that
//                         differs from the effect of its lines (absent: the effect of its lines);
//   extra "stockPending": {"to": {item id: quantity}, "after": {item id: stock}}, written with the
//                         document before its items are moved: the effect the items are being
//                         brought to, and each changed item's stock once moved.
// A save that finishes removes both.
#include "features/invoices/domain/invoice.h"
#include "features/items/domain/item.h"
#include "features/invoices/domain/stock_moves.h"

#include <QList>
#include <QString>

#include <optional>

namespace merivane {

class DocumentStock {
public:
    // What the items carry from the stored document: its "stockMoved", else the effect of its
    // lines; none for no document. A pending move counts item by item as done when the item's
    // stock is the pending "after" (items that are not listed are read as moved).
    static StockChange moved(const std::optional<Invoice>& stored, const QList<Item>& items);
    // Whether the stored document holds a move that did not finish (its items must be read).
    static bool hasPending(const std::optional<Invoice>& stored);
    // The change that brings the items from `from` to `to`, item by item (entries within 1e-9 of
    // zero left out): keys of `from` first, then the new ones.
    static StockChange change(const StockChange& from, const StockChange& to);
    // Marks `doc` as about to move its items from `moved` to `to`, the items then holding `after`.
    static void setPending(Invoice& doc, const StockChange& moved, const StockChange& to, const QList<Item>& after);
    // Removes the marks: the items carry the effect of the document's lines.
    static void clear(Invoice& doc);
};

} // namespace merivane
