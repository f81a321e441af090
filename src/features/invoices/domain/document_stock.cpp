/*
 * Works out what stock a stored document has really moved, even when its last save stopped
 * halfway. setPending puts two marks in the document's `extra` before the items change; moved
 * compares them with the items' present stock, change turns the result into the step still to
 * take, and clear drops the marks at the end. Nothing here writes items or rows: the functions
 * work on the values passed in.
 */
#include "features/invoices/domain/document_stock.h"

#include <QHash>
#include <QSet>

#include <cmath>

namespace merivane {

namespace {

constexpr double tiny = 1e-9;
// Both keys are kept in stored documents: under a new name, the marks of unfinished saves would no
// longer be found.
const char* const movedKey = "stockMoved";
const char* const pendingKey = "stockPending";

nlohmann::ordered_json jsonOfChange(const StockChange& change)
{
    nlohmann::ordered_json out = nlohmann::ordered_json::object();
    for (const auto& [itemId, quantity] : change)
        out[itemId.toStdString()] = quantity;
    return out;
}

// Entries that are no number are left out: a hand-edited mark must not stop a save.
StockChange changeOfJson(const nlohmann::ordered_json& json)
{
    StockChange out;
    if (!json.is_object())
        return out;
    for (const auto& item : json.items())
        if (item.value().is_number())
            out.append({QString::fromStdString(item.key()), item.value().get<double>()});
    return out;
}

// Repeated items are summed, {A: 2, A: 3} giving 5 for A, so moved and change compare one total
// per item.
QHash<QString, double> byItem(const StockChange& change)
{
    QHash<QString, double> out;
    for (const auto& [itemId, quantity] : change)
        out[itemId] += quantity;
    return out;
}

} // namespace

bool DocumentStock::hasPending(const std::optional<Invoice>& stored)
{
    return stored && stored->extra.is_object() && stored->extra.contains(pendingKey);
}

StockChange DocumentStock::moved(const std::optional<Invoice>& stored, const QList<Item>& items)
{
    if (!stored)
        return {};
    const nlohmann::ordered_json& extra = stored->extra;
    const StockChange before = extra.is_object() && extra.contains(movedKey) ? changeOfJson(extra[movedKey]) : StockMoves::effect(stored);
    if (!hasPending(stored))
        return before;
    const nlohmann::ordered_json& pending = extra[pendingKey];
    const StockChange to = changeOfJson(pending.is_object() ? pending.value("to", nlohmann::ordered_json()) : nlohmann::ordered_json());
    const QHash<QString, double> after = byItem(changeOfJson(pending.is_object() ? pending.value("after", nlohmann::ordered_json()) : nlohmann::ordered_json()));
    QHash<QString, double> stock;
    for (const Item& item : items)
        if (!stock.contains(item.id))
            stock.insert(item.id, item.stock);
    const QHash<QString, double> from = byItem(before);
    const QHash<QString, double> target = byItem(to);
    // Item by item: the pending quantity where the item holds its stock "after", else the one before.
    const auto movedOf = [&](const QString& itemId) {
        const auto expected = after.constFind(itemId);
        // Stock is a running sum of doubles, hence the tolerance. With moved {A: -2, B: -1}, to
        // {A: -5, B: -4} and after {A: 95, B: 47}, present stocks of A 95 and B 50 give {A: -5, B:
        // -1}: A is done, B is not. An item listed in "after" but absent from `items` counts as
        // not moved.
        const bool done = expected == after.cend() || (stock.contains(itemId) && std::abs(stock.value(itemId) - *expected) < 1e-6);
        return done ? target.value(itemId, 0) : from.value(itemId, 0);
    };
    StockChange out;
    QSet<QString> seen;
    for (const StockChange* list : {&before, &to})
        for (const auto& [itemId, quantity] : *list) {
            // movedOf already answers for the item's whole total, so a second entry would count it
            // twice.
            if (seen.contains(itemId))
                continue;
            seen.insert(itemId);
            const double q = movedOf(itemId);
            if (std::abs(q) > tiny)
                out.append({itemId, q});
        }
    return out;
}

StockChange DocumentStock::change(const StockChange& from, const StockChange& to)
{
    const QHash<QString, double> old = byItem(from);
    const QHash<QString, double> now = byItem(to);
    StockChange out;
    QSet<QString> seen;
    for (const StockChange* list : {&from, &to})
        for (const auto& [itemId, quantity] : *list) {
            if (seen.contains(itemId))
                continue;
            seen.insert(itemId);
            // An item missing on one side counts as 0 there: from {A: -2, B: -1} to {A: -5, C: -4}
            // gives {A: -3, B: 1, C: -4}, which takes back B's move.
            const double d = now.value(itemId, 0) - old.value(itemId, 0);
            if (std::abs(d) > tiny)
                out.append({itemId, d});
        }
    return out;
}

void DocumentStock::setPending(Invoice& doc, const StockChange& moved, const StockChange& to, const QList<Item>& after)
{
    if (!doc.extra.is_object())
        doc.extra = nlohmann::ordered_json::object();
    // The document may already carry new lines, whose effect no longer tells what the items hold,
    // so the amount moved so far is kept beside them.
    doc.extra[movedKey] = jsonOfChange(moved);
    StockChange stocks;
    for (const Item& item : after)
        stocks.append({item.id, item.stock});
    doc.extra[pendingKey] = nlohmann::ordered_json {{"to", jsonOfChange(to)}, {"after", jsonOfChange(stocks)}};
}

// Call this only once the items match the lines: without marks, moved relies on the effect of the
// lines. Other keys in `extra` stay.
void DocumentStock::clear(Invoice& doc)
{
    if (!doc.extra.is_object())
        return;
    doc.extra.erase(movedKey);
    doc.extra.erase(pendingKey);
}

} // namespace merivane
