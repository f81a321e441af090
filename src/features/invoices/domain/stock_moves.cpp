/*
 * Turns invoices into signed stock quantities per item and applies the differences to items. An
 * invoice is reduced to its effect, two effects are subtracted into a delta, and the delta is
 * added to a list of items in memory or written through the repository. Nothing is remembered
 * between calls, so a caller has to pass the stored version of an invoice together with the new
 * one. The shortage check uses the same effect to give back what the stored version took.
 */
#include "features/invoices/domain/stock_moves.h"

#include "core/async/stream.h"

#include <QHash>

#include <cmath>

namespace merivane {

namespace {

// Sums of doubles leave a residue: 0.1 + 0.2 - 0.3 is about 5.6e-17, which must not count as a
// move or a shortage.
constexpr double threshold = 1e-9;

// Adds `quantity` to the entry of `itemId`, appending the entry when it is new.
void addTo(StockChange& change, QHash<QString, qsizetype>& positions, const QString& itemId, double quantity)
{
    if (const auto found = positions.constFind(itemId); found != positions.cend()) {
        change[*found].second += quantity;
        return;
    }
    // The size is read before the append, so it is the index the new entry is about to get.
    positions.insert(itemId, change.size());
    change.append({itemId, quantity});
}

// Expects each item once, as addTo leaves it: for a repeated id, insert would keep just the last
// quantity.
QHash<QString, double> byItem(const StockChange& change)
{
    QHash<QString, double> out;
    out.reserve(change.size());
    for (const auto& [itemId, quantity] : change)
        out.insert(itemId, quantity);
    return out;
}

} // namespace

bool StockMoves::counts(const std::optional<Invoice>& invoice)
{
    return invoice && counts(*invoice);
}

bool StockMoves::counts(const Invoice& invoice)
{
    if (invoice.status == InvoiceStatus::draft || invoice.status == InvoiceStatus::cancelled)
        return false;
    if (!infoOf(invoice.type()).movesStock)
        return false;
    return !invoice.deliveryNoteId().has_value();
}

StockChange StockMoves::effect(const std::optional<Invoice>& invoice)
{
    StockChange change;
    if (!counts(invoice))
        return change;
    // A sale line of 3 gives -3; a returned line stored as -3 gives +3.
    const double sign = invoice->kind == InvoiceKind::sale ? -1 : 1;
    QHash<QString, qsizetype> positions;
    for (const InvoiceLine& line : invoice->lines) {
        if (!line.itemId || line.itemId->isEmpty())
            continue;
        addTo(change, positions, *line.itemId, sign * line.quantity);
    }
    return change;
}

StockChange StockMoves::delta(const std::optional<Invoice>& before, const std::optional<Invoice>& after)
{
    const StockChange e0 = effect(before);
    const StockChange e1 = effect(after);
    const QHash<QString, double> old = byItem(e0);
    const QHash<QString, double> now = byItem(e1);
    StockChange out;
    const auto keep = [&out](const QString& itemId, double d) {
        if (d != 0 && std::abs(d) > threshold)
            out.append({itemId, d});
    };
    // With 5 sold before and 3 after, -3 - (-5) gives +2, so two go back; an item dropped from the
    // invoice gives 0 - (-5) = +5.
    for (const auto& [itemId, quantity] : e0)
        keep(itemId, now.value(itemId, 0) - quantity);
    for (const auto& [itemId, quantity] : e1)
        if (!old.contains(itemId))
            keep(itemId, quantity);
    return out;
}

QList<qsizetype> StockMoves::move(QList<Item>& items, const StockChange& delta)
{
    QList<qsizetype> changed;
    if (delta.isEmpty())
        return changed;
    const QHash<QString, double> change = byItem(delta);
    for (qsizetype i = 0; i < items.size(); ++i) {
        const auto found = change.constFind(std::as_const(items)[i].id);
        if (found == change.cend() || !std::as_const(items)[i].tracksStock)
            continue;
        // The reads above go through as_const, so a list shared with the caller's copy is detached
        // at the first real change and not by looking.
        items[i].stock += *found;
        changed.append(i);
    }
    return changed;
}

QList<Item> StockMoves::moved(QList<Item> items, const StockChange& delta)
{
    QList<Item> out;
    for (qsizetype i : move(items, delta))
        out.append(std::as_const(items)[i]);
    return out;
}

QCoro::Task<> StockMoves::apply(std::shared_ptr<EntityRepository<Item>> repository, QString companyId, StockChange delta)
{
    if (delta.isEmpty())
        co_return;
    auto reading = firstValueOf(repository->watch(companyId));
    const QList<Item> items = co_await std::move(reading);
    // `items` keeps the versions as read, because update takes the old item beside the changed
    // one.
    QList<Item> working = items;
    // Each item's stock is written on the version read: a move made meanwhile by another sale
    // refuses this one instead of being overwritten.
    for (qsizetype i : move(working, delta)) {
        auto writing = repository->update(items[i], working[i]);
        co_await std::move(writing);
    }
}

QList<Shortage> StockMoves::shortages(const Invoice& invoice, const QList<Item>& items, const std::optional<Invoice>& before)
{
    QList<Shortage> out;
    // Only a sale that takes goods itself is checked: a service sale moves nothing, and the invoice
    // made from a delivery note bills goods that the note already took.
    if (invoice.kind != InvoiceKind::sale || !infoOf(invoice.type()).movesStock || invoice.deliveryNoteId())
        return out;
    QHash<QString, const Item*> byId;
    byId.reserve(items.size());
    for (const Item& item : items)
        if (!byId.contains(item.id))
            byId.insert(item.id, &item);
    // The effect of a stored sale is negative, so subtracting it below gives the goods back: stock
    // 2 and an effect of -3 make 5 available.
    const QHash<QString, double> previous = byItem(effect(before));
    StockChange asked;
    QHash<QString, qsizetype> positions;
    // Quantities are summed before the comparison: lines of 2 and 3 of one item ask for 5
    // together, though each might fit alone.
    for (const InvoiceLine& line : invoice.lines)
        if (line.itemId && !line.itemId->isEmpty() && line.quantity > 0)
            addTo(asked, positions, *line.itemId, line.quantity);
    for (const auto& [itemId, quantity] : asked) {
        const Item* item = byId.value(itemId);
        if (!item || !item->tracksStock)
            continue;
        const double available = item->stock - previous.value(itemId, 0);
        if (quantity > available + threshold)
            out.append({itemId, quantity, available});
    }
    return out;
}

} // namespace merivane
