#pragma once
// ImportCosting: the customs figures of an import purchase (its customs declaration), the landed
// cost they give, and the re-pricing of the lines at that cost. Kept flat in the invoice's `extra`.
#include "features/invoices/domain/invoice.h"

namespace merivane {

// The foreign unit price a line was entered with, remembered by line id.
struct SupplierPrice {
    QString lineId;
    double price = 0;

    bool operator==(const SupplierPrice&) const = default;
};

struct ImportCosting {
    QString dudNumber;
    std::optional<QDate> dudDate;
    std::optional<QDate> supplierInvoiceDate;
    double rate = 1; // euros per unit of the supplier's currency
    double transport = 0;
    double surcharge = 0;
    double dutyPercent = 0;
    double dutyAmount = 0; // when above 0 it replaces the percentage
    double excise = 0;
    double afterCosts = 0; // costs after customs
    double importVatRate = 0.18;
    QList<SupplierPrice> supplierPrices;

    static ImportCosting fromExtra(const nlohmann::ordered_json& extra);
    // The keys to merge into a copy of the document's extra, in their stored order.
    nlohmann::ordered_json toExtra() const;

    // The remembered foreign price of a line, else its unit price.
    double foreignPriceOf(const InvoiceLine& line) const;

    // Each figure is rounded to cents.
    double supplierValue(const QList<InvoiceLine>& lines) const;
    double customsBase(const QList<InvoiceLine>& lines) const;
    double duty(const QList<InvoiceLine>& lines) const;
    double landedCost(const QList<InvoiceLine>& lines) const;
    double vat(const QList<InvoiceLine>& lines) const; // the import VAT paid at customs
    double grossWithVat(const QList<InvoiceLine>& lines) const;

    // A copy that remembers each given line's current unit price as its foreign price.
    ImportCosting remembering(const QList<InvoiceLine>& lines) const;
    // The lines re-priced at landed cost in euros, discount 0.
    QList<InvoiceLine> allocate(const QList<InvoiceLine>& lines) const;

    bool operator==(const ImportCosting&) const = default;
};

} // namespace merivane
