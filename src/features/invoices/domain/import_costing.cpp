#include "features/invoices/domain/import_costing.h"

#include "core/utils/formats.h"
#include "features/invoices/domain/extra_fields.h"

#include <QHash>

namespace merivane {

namespace {

using extra_fields::dayAt;
using extra_fields::numberAt;
using extra_fields::textAt;

// The remembered prices by line id, looked up once per line instead of searched: an editor of a
// thousand lines re-prices them at every keystroke. The first entry of an id wins, as in
// foreignPriceOf.
QHash<QString, double> pricesById(const QList<SupplierPrice>& prices)
{
    QHash<QString, double> byId;
    byId.reserve(prices.size());
    for (const SupplierPrice& price : prices)
        byId.insert(price.lineId, byId.value(price.lineId, price.price));
    return byId;
}

double foreignPrice(const QHash<QString, double>& byId, const InvoiceLine& line)
{
    const auto found = byId.constFind(line.id);
    return found != byId.cend() ? *found : line.unitPrice;
}

double supplierNet(const QHash<QString, double>& byId, const InvoiceLine& line)
{
    return cents(line.quantity * foreignPrice(byId, line) * (1 - line.discountPercent / 100));
}

QList<SupplierPrice> supplierPricesAt(const nlohmann::ordered_json& extra)
{
    QList<SupplierPrice> prices;
    if (!extra.is_object())
        return prices;
    const auto found = extra.find("supplierPrices");
    if (found == extra.end() || !found->is_object())
        return prices;
    for (auto it = found->begin(); it != found->end(); ++it)
        prices.append({QString::fromStdString(it.key()), extra_fields::numberOf(it.value()).value_or(0)});
    return prices;
}

} // namespace

ImportCosting ImportCosting::fromExtra(const nlohmann::ordered_json& extra)
{
    ImportCosting costing;
    costing.dudNumber = textAt(extra, "dudNumber");
    costing.dudDate = dayAt(extra, "dudDate");
    costing.supplierInvoiceDate = dayAt(extra, "supplierInvoiceDate");
    costing.rate = numberAt(extra, "rate", 1);
    if (costing.rate == 0) // a rate of 0 would price every line at 0
        costing.rate = 1;
    costing.transport = numberAt(extra, "transport", 0);
    costing.surcharge = numberAt(extra, "surcharge", 0);
    costing.dutyPercent = numberAt(extra, "dutyPercent", 0);
    costing.dutyAmount = numberAt(extra, "dutyAmount", 0);
    costing.excise = numberAt(extra, "excise", 0);
    costing.afterCosts = numberAt(extra, "afterCosts", 0);
    costing.importVatRate = numberAt(extra, "importVatRate", 0.18);
    costing.supplierPrices = supplierPricesAt(extra);
    return costing;
}

nlohmann::ordered_json ImportCosting::toExtra() const
{
    nlohmann::ordered_json out = nlohmann::ordered_json::object();
    out["dudNumber"] = dudNumber.toStdString();
    if (dudDate)
        out["dudDate"] = isoDate(*dudDate).toStdString();
    if (supplierInvoiceDate)
        out["supplierInvoiceDate"] = isoDate(*supplierInvoiceDate).toStdString();
    out["rate"] = rate;
    out["transport"] = transport;
    out["surcharge"] = surcharge;
    out["dutyPercent"] = dutyPercent;
    out["dutyAmount"] = dutyAmount;
    out["excise"] = excise;
    out["afterCosts"] = afterCosts;
    out["importVatRate"] = importVatRate;
    nlohmann::ordered_json prices = nlohmann::ordered_json::object();
    for (const SupplierPrice& price : supplierPrices)
        prices[price.lineId.toStdString()] = price.price;
    out["supplierPrices"] = std::move(prices);
    return out;
}

double ImportCosting::foreignPriceOf(const InvoiceLine& line) const
{
    for (const SupplierPrice& price : supplierPrices) {
        if (price.lineId == line.id)
            return price.price;
    }
    return line.unitPrice;
}

double ImportCosting::supplierValue(const QList<InvoiceLine>& lines) const
{
    // The lines' cents are summed as they are, converted at the rate and rounded once.
    const QHash<QString, double> byId = pricesById(supplierPrices);
    double sum = 0;
    for (const InvoiceLine& line : lines)
        sum += supplierNet(byId, line);
    return cents(sum * rate);
}

double ImportCosting::customsBase(const QList<InvoiceLine>& lines) const
{
    return cents(supplierValue(lines) + transport + surcharge);
}

double ImportCosting::duty(const QList<InvoiceLine>& lines) const
{
    if (dutyAmount > 0)
        return dutyAmount;
    return cents(customsBase(lines) * dutyPercent / 100);
}

double ImportCosting::landedCost(const QList<InvoiceLine>& lines) const
{
    return cents(customsBase(lines) + duty(lines) + excise + afterCosts);
}

double ImportCosting::vat(const QList<InvoiceLine>& lines) const
{
    return cents(landedCost(lines) * importVatRate);
}

double ImportCosting::grossWithVat(const QList<InvoiceLine>& lines) const
{
    return cents(landedCost(lines) + vat(lines));
}

ImportCosting ImportCosting::remembering(const QList<InvoiceLine>& lines) const
{
    ImportCosting copy = *this;
    copy.supplierPrices.clear();
    for (const InvoiceLine& line : lines)
        copy.supplierPrices.append({line.id, line.unitPrice});
    return copy;
}

// The landed cost is spread in proportion to each line's foreign value. supplierValue already
// holds the rate, so landedCost / supplierValue × rate is the landed cost per unit of foreign
// value: 10 × 5.00 and 5 × 10.00 at rate 1 with a landed cost of 132.00 give the factor 1.32 and
// the unit prices 6.60 and 13.20. Without any foreign value the lines are only converted.
QList<InvoiceLine> ImportCosting::allocate(const QList<InvoiceLine>& lines) const
{
    const double value = supplierValue(lines);
    const double factor = value != 0 ? landedCost(lines) / value * rate : rate;
    const QHash<QString, double> byId = pricesById(supplierPrices);
    QList<InvoiceLine> priced;
    priced.reserve(lines.size());
    for (const InvoiceLine& line : lines) {
        InvoiceLine landed = line;
        landed.unitPrice = cents(foreignPrice(byId, line) * (1 - line.discountPercent / 100) * factor);
        landed.discountPercent = 0;
        priced.append(std::move(landed));
    }
    return priced;
}

} // namespace merivane
