#include "features/payroll/presentation/payroll_texts.h"

#include "core/l10n/app_l10n.h"

namespace merivane {

// The brackets of the wage tax since Law 08/L-142: 0 % up to 250 €, 8 % to 450 €, 10 % above.

QString primaryEmployerLabel(const AppL10n& l10n)
{
    return l10n.pick("Primar (shkallët 0 / 8 / 10\u00a0%)", "Primary (brackets 0 / 8 / 10\u00a0%)", "Primarni (stope 0 / 8 / 10\u00a0%)");
}

QString secondaryEmployerLabel(const AppL10n& l10n)
{
    return l10n.pick("Sekondar (10\u00a0% fiks)", "Secondary (flat 10\u00a0%)", "Sekundarni (10\u00a0% fiksno)");
}

QString employerTaxNote(const AppL10n& l10n, bool isPrimaryEmployer)
{
    if (isPrimaryEmployer)
        return l10n.pick("Puna kryesore: 5\u00a0% Trusti, pastaj 0\u00a0% deri 250\u00a0€, 8\u00a0% deri 450\u00a0€, 10\u00a0% mbi (Ligji 08/L-142).",
                         "Main job: 5\u00a0% pension, then 0\u00a0% up to 250\u00a0€, 8\u00a0% to 450\u00a0€, 10\u00a0% above (Law 08/L-142).",
                         "Glavni posao: 5\u00a0% penzija, zatim 0\u00a0% do 250\u00a0€, 8\u00a0% do 450\u00a0€, 10\u00a0% iznad.");
    return l10n.pick("Punë e dytë: 5\u00a0% Trusti, pastaj 10\u00a0% mbi gjithçka, pa bandën pa tatim.",
                     "Second job: 5\u00a0% pension, then 10\u00a0% on everything, no tax-free band.",
                     "Drugi posao: 5\u00a0% penzija, zatim 10\u00a0% na sve, bez neoporezivog dela.");
}

QString salaryLawNote(const AppL10n& l10n)
{
    return l10n.pick("Ligji 08/L-142 për tatimin në të ardhurat personale: 0\u00a0% deri 250\u00a0€, 8\u00a0% deri 450\u00a0€, 10\u00a0% mbi, pas kontributit 5\u00a0% "
                     "në Trust; para 23 gushtit 2024: 0\u00a0% deri 80\u00a0€, 4\u00a0% deri 250\u00a0€, 8\u00a0% deri 450\u00a0€, 10\u00a0% mbi. Ligji 04/L-101 për fondet "
                     "pensionale: 5\u00a0% + 5\u00a0%. Njësoj si kalkulatori i ATK-së.",
                     "Law 08/L-142 on personal income tax: 0\u00a0% up to 250\u00a0€, 8\u00a0% to 450\u00a0€, 10\u00a0% above, after the 5\u00a0% pension contribution; "
                     "before 23 August 2024: 0\u00a0% up to 80\u00a0€, 4\u00a0% to 250\u00a0€, 8\u00a0% to 450\u00a0€, 10\u00a0% above. Law 04/L-101 on pension funds: 5\u00a0% + "
                     "5\u00a0%. Same as ATK's calculator.",
                     "Zakon 08/L-142 o porezu na lični dohodak: 0\u00a0% do 250\u00a0€, 8\u00a0% do 450\u00a0€, 10\u00a0% iznad, posle 5\u00a0% penzijskog doprinosa; "
                     "pre 23. avgusta 2024: 0\u00a0% do 80\u00a0€, 4\u00a0% do 250\u00a0€, 8\u00a0% do 450\u00a0€, 10\u00a0% iznad. Zakon 04/L-101: 5\u00a0% + 5\u00a0%. Isto kao "
                     "kalkulator PAK.");
}

} // namespace merivane
