#pragma once
// The figures and typed numbers of the editor's customs and export cards.
#include "features/invoices/domain/import_costing.h"

namespace merivane {

// What the customs card shows under its fields, every step in cents.
struct CustomsFigures {
    double supplierValue = 0;
    double customsBase = 0;
    double duty = 0;
    double excise = 0;
    double landedCost = 0;
    double vat = 0;
    double grossWithVat = 0;

    bool operator==(const CustomsFigures&) const = default;
};

namespace FormFigures {

// The costing over the lines as they are typed now (a stored import remembers the prices of its
// last save; the card follows the prices being typed).
CustomsFigures customsOf(const ImportCosting& costing, const QList<InvoiceLine>& lines);
// An exchange rate as typed: 0, below 0 or unreadable gives 1.
double rateFrom(const QString& text);
// A package count as typed, rounded half away from zero; unreadable gives 0.
int packagesFrom(const QString& text);
// An amount field's text: nothing for 0, else two decimals.
QString amountText(double value);

} // namespace FormFigures

} // namespace merivane
