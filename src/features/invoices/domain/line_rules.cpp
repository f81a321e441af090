/*
 * Works out what an invoice line becomes as its text, item or price is edited, through functions
 * that return new values and store nothing. The item found by linkedItem is what withDescription
 * compares the typed text with. Picking a suggestion leads to linked, while quickItem builds the
 * item behind an offer to create one.
 */
#include "features/invoices/domain/line_rules.h"

#include "core/utils/formats.h"

#include <cmath>

namespace merivane {

QList<Item> LineRules::options(const QString& text, const QList<Item>& items, bool offerCreate)
{
    const QString trimmed = text.trimmed();
    const QString q = trimmed.toLower();
    QList<Item> out;
    bool named = false;
    for (const Item& item : items) {
        if (!named && item.name.compare(q, Qt::CaseInsensitive) == 0)
            named = true;
        // An empty text is contained in every name, so it suggests the first items of the list.
        if (out.size() < maxSuggestions
            && (item.name.contains(q, Qt::CaseInsensitive) || (!item.code.isEmpty() && item.code.startsWith(q, Qt::CaseInsensitive))))
            out.append(item);
        // While an offer is possible, a full list does not end the scan: an item of the same name
        // further on must still cancel the offer.
        if (out.size() >= maxSuggestions && (named || !offerCreate))
            break;
    }
    // The offer comes on top of the limit, so the list can hold 13 entries.
    if (offerCreate && !q.isEmpty() && !named) {
        Item create;
        create.id = QString();
        create.name = trimmed;
        out.append(create);
    }
    return out;
}

std::optional<Item> LineRules::linkedItem(const InvoiceLine& line, const QList<Item>& items)
{
    if (!line.itemId)
        return std::nullopt;
    for (const Item& item : items)
        if (item.id == *line.itemId)
            return item;
    return std::nullopt;
}

InvoiceLine LineRules::withDescription(InvoiceLine line, const QString& text, const std::optional<Item>& linked)
{
    line.description = text;
    if (!linked || text.trimmed() != linked->name)
        line.itemId.reset();
    return line;
}

InvoiceLine LineRules::linked(InvoiceLine line, const Item& item, bool sale, const std::optional<VatRate>& fixedVat)
{
    line.itemId = item.id;
    line.description = item.name;
    line.unit = item.unit;
    line.unitPrice = sale ? item.salePrice : item.purchasePrice;
    line.unitGross.reset();
    line.vatRate = fixedVat ? *fixedVat : item.vatRate;
    line.account = sale ? item.revenueAccount : item.expenseAccount;
    return line;
}

InvoiceLine LineRules::netPriced(InvoiceLine line)
{
    if (!line.unitGross)
        return line;
    line.unitGross.reset();
    // A gross price of 11.00 at 18 % leaves a net of 9.3220..., which becomes 9.32.
    line.unitPrice = cents(line.unitPrice);
    return line;
}

Item LineRules::quickItem(const QString& name, const InvoiceLine& line, const QString& companyId, const QString& id)
{
    Item item;
    item.id = id;
    item.companyId = companyId;
    item.name = name.trimmed();
    item.unit = line.unit.isEmpty() ? QStringLiteral("copë") : line.unit;
    item.salePrice = 0;
    item.purchasePrice = line.unitPrice;
    item.vatRate = line.vatRate;
    item.isService = false;
    item.tracksStock = true;
    item.stock = 0;
    item.revenueAccount = QStringLiteral("7000");
    item.expenseAccount = QStringLiteral("5000");
    return item;
}

QString LineRules::stockText(double quantity)
{
    // The tolerance absorbs floating-point error: 2.9999999999 counts as whole and prints without
    // decimals.
    const bool whole = std::abs(quantity - std::round(quantity)) < 1e-9;
    return formatNumber(quantity, whole ? 0 : 2);
}

} // namespace merivane
