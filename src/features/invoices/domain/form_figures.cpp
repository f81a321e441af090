/*
 * Turns the editor's typed texts into numbers and a costing into the figures the customs card
 * shows.
 */
#include "features/invoices/domain/form_figures.h"

#include "core/utils/formats.h"

#include <cmath>

namespace merivane {

CustomsFigures FormFigures::customsOf(const ImportCosting& costing, const QList<InvoiceLine>& lines)
{
    // This must come first: the figures below prefer remembered prices, so an old one would hide
    // the price being typed.
    const ImportCosting now = costing.remembering(lines);
    CustomsFigures figures;
    figures.supplierValue = now.supplierValue(lines);
    figures.customsBase = now.customsBase(lines);
    figures.duty = now.duty(lines);
    // Excise is taken straight from the costing's field, not from a calculating method, so it is
    // rounded here.
    figures.excise = cents(now.excise);
    figures.landedCost = now.landedCost(lines);
    figures.vat = now.vat(lines);
    figures.grossWithVat = now.grossWithVat(lines);
    return figures;
}

double FormFigures::rateFrom(const QString& text)
{
    const double rate = parseAmount(text);
    return rate > 0 ? rate : 1;
}

int FormFigures::packagesFrom(const QString& text)
{
    return static_cast<int>(std::round(parseAmount(text)));
}

QString FormFigures::amountText(double value) { return value == 0 ? QString() : formatNumber(value, 2); }

} // namespace merivane
