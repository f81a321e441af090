/*
 * Looks up the fixed English wordings about withheld wage tax in the given AppL10n, under the one
 * context "PayrollTexts"; the rates are only words here, so editing them changes no calculation.
 */
#include "features/payroll/presentation/payroll_texts.h"

#include "core/l10n/app_l10n.h"

namespace merivane {

// The brackets of the wage tax since Law 08/L-142: 0 % up to 250 €, 8 % to 450 €, 10 % above.

QString primaryEmployerLabel(const AppL10n& l10n)
{
    // The no-break space keeps the last figure and its percent sign on one line.
    return l10n.translate("PayrollTexts", "Primary (brackets 0 / 8 / 10\u00a0%)");
}

QString secondaryEmployerLabel(const AppL10n& l10n)
{
    return l10n.translate("PayrollTexts", "Secondary (flat 10\u00a0%)");
}

QString employerTaxNote(const AppL10n& l10n, bool isPrimaryEmployer)
{
    // Read with these figures, 500 € gross leaves 475 € after 25 € pension: 0 on the first 250 €,
    // 16 € on the next 200 € and 2.50 € on the last 25 €.
    if (isPrimaryEmployer)
        return l10n.translate("PayrollTexts", "Main job: 5\u00a0% pension, then 0\u00a0% up to 250\u00a0€, 8\u00a0% to 450\u00a0€, 10\u00a0% above (Law 08/L-142).");
    return l10n.translate("PayrollTexts", "Second job: 5\u00a0% pension, then 10\u00a0% on everything, no tax-free band.");
}

QString salaryLawNote(const AppL10n& l10n)
{
    return l10n.translate("PayrollTexts", "Law 08/L-142 on personal income tax: 0\u00a0% up to 250\u00a0€, 8\u00a0% to 450\u00a0€, 10\u00a0% above, after the 5\u00a0% pension contribution; "
                     "before 23 August 2024: 0\u00a0% up to 80\u00a0€, 4\u00a0% to 250\u00a0€, 8\u00a0% to 450\u00a0€, 10\u00a0% above. Law 04/L-101 on pension funds: 5\u00a0% + "
                     "5\u00a0%. Same as ATK's calculator.");
}

} // namespace merivane
