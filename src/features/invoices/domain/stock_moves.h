#pragma once
// StockMoves: the stock rule. Invoices are the movements: stock on hand (Item::stock, kept only for
// items that track stock) changes when a document that counts for stock is saved, cancelled or
// deleted, by the difference between the stored version's effect and the new version's.
#include "core/data/entity_repository.h"
#include "features/invoices/domain/invoice.h"
#include "features/items/domain/item.h"

#include <QCoro/QCoroTask>
#include <QList>
#include <QString>

#include <memory>
#include <optional>
#include <utility>

namespace merivane {

// Signed quantities per item id in the item's unit (positive adds to stock), in the order of the
// lines that first name each item.
using StockChange = QList<std::pair<QString, double>>;

// What a sale asks of an item and what it may take.
struct Shortage {
    QString itemId;
    double asked = 0;
    double available = 0;

    bool operator==(const Shortage&) const = default;
};

class StockMoves {
public:
    // Whether a document moves stock: not when absent, a draft or cancelled, of a type that moves
    // no stock, or made from a delivery note (whose stock has moved already). Fails when the
    // document's "deliveryNoteId" is not text.
    static bool counts(const std::optional<Invoice>& invoice);
    static bool counts(const Invoice& invoice);
    // The stock effect of one document: its lines' quantities per item, taken off for a sale and
    // added for a purchase. Quantities of negative types are stored negative, so returns move the
    // other way by themselves. Lines without an item are ignored.
    static StockChange effect(const std::optional<Invoice>& invoice);
    // The change that turns the effect of `before` into that of `after`: keys of `before` first,
    // then the new ones; only entries further than 1e-9 from zero.
    static StockChange delta(const std::optional<Invoice>& before, const std::optional<Invoice>& after = std::nullopt);

    // Changes the stock of the items of `items` that `delta` names and that track stock, and
    // answers their positions in list order; entries naming no listed item are dropped. Stock may
    // fall below zero.
    static QList<qsizetype> move(QList<Item>& items, const StockChange& delta);
    // The items that `delta` changes, in list order, with their new stock (as `move`).
    static QList<Item> moved(QList<Item> items, const StockChange& delta);
    // Writes `delta` to the company's items as they are now (the first list of its watch), one
    // awaited write per changed item. An empty delta reads nothing. A failed read or write ends
    // the operation with the repository's error; writes already made stay.
    static QCoro::Task<> apply(std::shared_ptr<EntityRepository<Item>> repository, QString companyId, StockChange delta);

    // The items that `invoice`, a sale about to be issued, would ask more of than is available:
    // stock on hand plus what `before` (its stored version) has already taken. Empty for a
    // purchase, a type that moves no stock and an invoice made from a delivery note. Lines of zero or negative quantity, untracked items and items not in `items` are
    // ignored. In the order in which the sale's lines first name each item.
    static QList<Shortage> shortages(const Invoice& invoice, const QList<Item>& items, const std::optional<Invoice>& before);
};

} // namespace merivane
