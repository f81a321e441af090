#pragma once
// The tax rates the program applies, as the office section of the settings lists them for the
// office's own company: VAT, the registration threshold, the income tax of the company's regime,
// the pension fund, the wage tax, the minimum wage, small-business presumptive tax, entertainment
// expenses and the withholding tax on rent. Labels and fixed values are the tax authority's
// Albanian terms in every language; only the explaining words follow the language.
#include "core/l10n/app_l10n.h"
#include "features/companies/domain/company.h"

#include <QDate>
#include <QList>
#include <QString>

#include <optional>

namespace merivane {

struct TaxRateRow {
    QString label;
    QString value;
    bool operator==(const TaxRateRow&) const = default;
};

// The nine rows for `company` (none: the rates of a VAT-registered company in the real regime),
// with the minimum wage in force on `today`.
QList<TaxRateRow> taxRatesInUse(const std::optional<Company>& company, QDate today, const AppL10n& l10n);

} // namespace merivane
