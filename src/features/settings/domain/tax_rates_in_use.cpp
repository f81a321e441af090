/*
 * Builds the label and value rows of the tax rates for one company and one day. Three values are
 * worked out by the helpers: VAT, income tax and the minimum wage. The other six are fixed text,
 * so a rate changed in the tax rules does not change them here.
 */
#include "features/settings/domain/tax_rates_in_use.h"

#include "features/law/domain/kosovo_tax.h"

#include <cmath>

namespace merivane {

namespace {

QString vatValue(const std::optional<Company>& company, const AppL10n& l10n)
{
    // The missing company is tested first, so the flag is read only when there is one.
    if (!company || company->isVatRegistered)
        return QStringLiteral("18 % · 8 %");
    return QStringLiteral("0 % · ") + l10n.translate("TaxRatesInUse", "not in VAT");
}

TaxRateRow incomeTaxRow(const std::optional<Company>& company, const AppL10n& l10n)
{
    if (!company || company->regime() == TaxRegime::real)
        return {QStringLiteral("Tatimi në fitim"),
                QStringLiteral("10 % ") + l10n.translate("TaxRatesInUse", "on profit (real income)")};
    // The rate is a fraction: 0.09 becomes 9. Rounding keeps a product just below a whole number
    // from losing one percent, and a company without a rate shows 0 %.
    const long percent = std::lround(company->presumptiveRate().value_or(0.0) * 100);
    return {QStringLiteral("Tatimi i paragjykuar"),
            QString::number(percent) + QStringLiteral(" % ")
                + l10n.translate("TaxRatesInUse", "of turnover (presumptive)")};
}

// The minimum wage of the day, then the rise already announced by the government.
QString minimumWageValue(QDate today, const AppL10n& l10n)
{
    // Shown in whole euros, rounded to the nearest.
    const long wage = std::lround(KosovoTax::minimumWageOn(today));
    return QString::number(wage) + QStringLiteral(" € · ") + l10n.translate("TaxRatesInUse", "from 1.7.2026: 500 €");
}

} // namespace

QList<TaxRateRow> taxRatesInUse(const std::optional<Company>& company, QDate today, const AppL10n& l10n)
{
    return {
        {QStringLiteral("TVSH"), vatValue(company, l10n)},
        {QStringLiteral("Prag regjistrimi TVSH"), QStringLiteral("30.000 € / vit")},
        incomeTaxRow(company, l10n),
        {QStringLiteral("Trusti"), QStringLiteral("5 % + 5 %")},
        {QStringLiteral("Tatimi në paga"), QStringLiteral("0 % ≤ 250 € · 8 % ≤ 450 € · 10 % > 450 €")},
        {QStringLiteral("Paga minimale"), minimumWageValue(today, l10n)},
        {QStringLiteral("Tatim i paragjykuar (IL)"), QStringLiteral("deri 50.000 € · 3 % tregti / 9 % shërbime")},
        {QStringLiteral("Shpenzime reprezentacioni"), QStringLiteral("deri 1 % e të hyrave bruto")},
        {QStringLiteral("Tatimi në burim (qira)"), QStringLiteral("9 %")},
    };
}

} // namespace merivane
