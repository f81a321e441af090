/*
 * Computes four reports by scanning the invoice list, keeping the documents and lines that
 * qualify, and then ordering the rows. The stock card goes by StockMoves::counts, margins and
 * shortages share countsInPeriod, and the detailed lines also take documents that do not post.
 * While a report is being computed, its working rows point into the caller's lists; the results
 * hold copies.
 */
#include "features/stock/domain/item_analyses.h"

#include "core/utils/formats.h"
#include "features/invoices/domain/stock_moves.h"

#include <QHash>

#include <algorithm>

namespace merivane {

namespace {

bool within(QDate day, QDate from, QDate to)
{
    return day >= from && day <= to;
}

// Purchases add to stock, sales take from it; negative documents carry negative quantities.
double signedQuantity(const Invoice& invoice, const InvoiceLine& line)
{
    return invoice.kind == InvoiceKind::purchase ? line.quantity : -line.quantity;
}

// Live, of a type that posts, dated in the period: the documents whose goods the margins and
// shortages count.
bool countsInPeriod(const Invoice& invoice, QDate from, QDate to)
{
    return isLive(invoice) && infoOf(invoice.type()).posts && within(localDay(invoice.date), from, to);
}

// The pointers refer to the caller's invoice list, so a candidate must not outlive the call that
// made it.
struct Candidate {
    const Invoice* invoice;
    const InvoiceLine* line;
    QDate day;
    qint64 at; // the invoice's instant, taken once: comparing local date-times converts them each time
};

// By invoice date, then number in plain character order; stable.
template <class T>
void sortByDateAndNumber(QList<T>& found)
{
    std::stable_sort(found.begin(), found.end(), [](const T& a, const T& b) {
        if (a.at != b.at)
            return a.at < b.at;
        // Numbers compare as text, so "10" comes before "9". Lines of one invoice tie on both keys
        // and keep their order.
        return a.invoice->number < b.invoice->number;
    });
}

} // namespace

double ItemCard::totalIn() const
{
    // What counts as incoming is decided by the sign of the move, not by the kind of document: a
    // returned sale adds here too.
    double sum = 0;
    for (const ItemMove& move : moves)
        sum += move.qtyIn;
    return sum;
}

double ItemCard::totalOut() const
{
    double sum = 0;
    for (const ItemMove& move : moves)
        sum += move.qtyOut;
    return sum;
}

ItemCard ItemCard::of(const Item& item, const QList<Invoice>& invoices, QDate from, QDate to)
{
    // Candidates are gathered without looking at the period, because the opening also depends on
    // moves after `to`.
    QList<Candidate> candidates;
    for (const Invoice& invoice : invoices) {
        const bool namesItem = std::any_of(invoice.lines.cbegin(), invoice.lines.cend(),
                                           [&item](const InvoiceLine& line) { return line.itemId == item.id; });
        if (!namesItem || !StockMoves::counts(invoice))
            continue;
        const QDate day = localDay(invoice.date);
        const qint64 at = invoice.date.toMSecsSinceEpoch();
        for (const InvoiceLine& line : invoice.lines) {
            if (line.itemId == item.id)
                candidates.append({&invoice, &line, day, at});
        }
    }
    sortByDateAndNumber(candidates);

    // The stored stock is after every move; walking back over the moves from `from` on gives the
    // quantity at the start of the period.
    ItemCard card;
    // With a stock of 10, a purchase of 5 and a sale of 3 in the period and a purchase of 4 after
    // it, the opening is 10 - 5 + 3 - 4 = 4. The closing is then 4 + 5 - 3 = 6, and the later 4
    // leads back to 10.
    double opening = item.stock;
    for (const Candidate& candidate : candidates) {
        if (candidate.day >= from)
            opening -= signedQuantity(*candidate.invoice, *candidate.line);
    }
    card.opening = opening;
    double balance = opening;
    for (const Candidate& candidate : candidates) {
        if (candidate.day < from)
            continue;
        // The candidates are in time order, so the first one past the period ends the walk.
        if (candidate.day > to)
            break;
        const Invoice& invoice = *candidate.invoice;
        const InvoiceLine& line = *candidate.line;
        const double quantity = signedQuantity(invoice, line);
        balance += quantity;
        ItemMove move;
        move.date = candidate.day;
        move.number = invoice.number;
        move.partnerName = invoice.partnerName;
        // A sale line of -2 has a signed quantity of 2 and shows as 2 in. A line of quantity 0
        // still gets its row, with both columns at 0.
        move.qtyIn = quantity > 0 ? quantity : 0;
        move.qtyOut = quantity < 0 ? -quantity : 0;
        move.price = line.unitPrice;
        move.balance = balance;
        move.invoiceId = invoice.id;
        move.kind = invoice.kind;
        move.batch = line.batch;
        move.serial = line.serial;
        move.expiryDate = line.expiryDate;
        card.moves.append(std::move(move));
    }
    card.closing = balance;
    return card;
}

double ItemMargin::margin() const
{
    // The result is negative when the goods cost more than they brought in.
    return cents(revenue - cost);
}

double ItemMargin::marginPercent() const
{
    // Revenue of 200 and a cost of 150 give 50 / 200 * 100 = 25; the test avoids a division by
    // zero.
    return revenue == 0 ? 0 : margin() / revenue * 100;
}

QList<ItemMargin> ItemMargin::compute(const QList<Item>& items, const QList<Invoice>& invoices, QDate from, QDate to)
{
    // The pointers stay good because `items` does not change during the call. If an id occurs
    // twice, the later item is used.
    QHash<QString, const Item*> byId;
    for (const Item& item : items)
        byId.insert(item.id, &item);

    struct Totals {
        double soldQuantity = 0;
        double salesValue = 0;
        double boughtQuantity = 0;
        double purchaseValue = 0;
        bool wasSold = false;
    };
    QHash<QString, Totals> totals;
    QList<QString> soldOrder; // items in the order of their first sale line
    for (const Invoice& invoice : invoices) {
        if (!countsInPeriod(invoice, from, to))
            continue;
        const bool isSale = invoice.kind == InvoiceKind::sale;
        for (const InvoiceLine& line : invoice.lines) {
            // Free-text lines and items absent from the list are skipped, which also guarantees
            // that the lookup by id further down finds an item.
            if (!line.itemId || !byId.contains(*line.itemId))
                continue;
            Totals& sum = totals[*line.itemId];
            if (isSale) {
                // A flag is needed because the quantity cannot tell: a sale of 2 and a return of 2
                // sum to 0, yet the item was sold.
                if (!sum.wasSold)
                    soldOrder.append(*line.itemId);
                sum.wasSold = true;
                sum.soldQuantity += line.quantity;
                sum.salesValue += line.net();
            } else {
                sum.boughtQuantity += line.quantity;
                sum.purchaseValue += line.net();
            }
        }
    }

    QList<ItemMargin> margins;
    margins.reserve(soldOrder.size());
    for (const QString& id : soldOrder) {
        const Item& item = *byId.value(id);
        const Totals& sum = totals[id];
        // Buying 10 for 50 makes the unit cost 5, so 4 sold cost 20. When returns bring the bought
        // quantity to zero or below, the item's own purchase price is used. Rounding waits until
        // the totals are complete.
        const double unitCost = sum.boughtQuantity > 0 ? sum.purchaseValue / sum.boughtQuantity : item.purchasePrice;
        margins.append({item, sum.soldQuantity, cents(sum.salesValue), cents(sum.soldQuantity * unitCost)});
    }
    // Items with equal revenue stay in the order of their first sale line.
    std::stable_sort(margins.begin(), margins.end(),
                     [](const ItemMargin& a, const ItemMargin& b) { return a.revenue > b.revenue; });
    return margins;
}

QList<StockShortage> StockShortage::of(const QList<Item>& items, const QList<Invoice>& invoices, QDate from, QDate to)
{
    QHash<QString, double> sold;
    QHash<QString, double> bought;
    for (const Invoice& invoice : invoices) {
        if (!countsInPeriod(invoice, from, to))
            continue;
        QHash<QString, double>& totals = invoice.kind == InvoiceKind::sale ? sold : bought;
        for (const InvoiceLine& line : invoice.lines) {
            if (line.itemId)
                totals[*line.itemId] += line.quantity;
        }
    }
    QList<StockShortage> shortages;
    for (const Item& item : items) {
        if (!item.tracksStock || item.isArchived)
            continue;
        // An item without sale lines in the period reads as 0, so one that is merely at zero stock
        // is not listed.
        const double itemSold = sold.value(item.id);
        if (item.stock < 0 || (item.stock == 0 && itemSold > 0))
            shortages.append({item, itemSold, bought.value(item.id)});
    }
    // Items at zero have nothing missing and so sort last; ties keep the order of the item list.
    std::stable_sort(shortages.begin(), shortages.end(),
                     [](const StockShortage& a, const StockShortage& b) { return a.missing() > b.missing(); });
    return shortages;
}

QList<DetailLine> DetailLine::of(const QList<Invoice>& invoices, QDate from, QDate to, InvoiceKind kind,
                                 const std::optional<QString>& itemId, const std::optional<QString>& partnerId)
{
    struct Found {
        const Invoice* invoice;
        const InvoiceLine* line;
        qint64 at;
    };
    QList<Found> found;
    for (const Invoice& invoice : invoices) {
        // Whether the type posts is not tested here, unlike in countsInPeriod; each row carries
        // that answer instead, so that totals can leave such documents out.
        if (invoice.kind != kind || !isLive(invoice) || (partnerId && invoice.partnerId != *partnerId))
            continue;
        if (!within(localDay(invoice.date), from, to))
            continue;
        const qint64 at = invoice.date.toMSecsSinceEpoch();
        for (const InvoiceLine& line : invoice.lines) {
            // Without an item filter, lines that name no item are included as well.
            if (!itemId || line.itemId == *itemId)
                found.append({&invoice, &line, at});
        }
    }
    sortByDateAndNumber(found);
    QList<DetailLine> lines;
    lines.reserve(found.size());
    for (const Found& f : found) {
        const Invoice& invoice = *f.invoice;
        lines.append({{invoice.id, invoice.kind, localDay(invoice.date), invoice.number, invoice.partnerName,
                       infoOf(invoice.type()).posts},
                      *f.line});
    }
    return lines;
}

} // namespace merivane
