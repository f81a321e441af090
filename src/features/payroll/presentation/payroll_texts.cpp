#include "features/payroll/presentation/payroll_texts.h"

#include "core/l10n/app_l10n.h"

namespace merivane {

// The brackets of the wage tax since Law 08/L-142: 0 % up to 250 €, 8 % to 450 €, 10 % above.

QString primaryEmployerLabel(const AppL10n& l10n)
{
    return l10n.pick("Primar (shkallët 0 / 8 / 10 %)", "Primary (brackets 0 / 8 / 10 %)", "Primarni (stope 0 / 8 / 10 %)");
}

QString secondaryEmployerLabel(const AppL10n& l10n)
{
    return l10n.pick("Sekondar (10 % fiks)", "Secondary (flat 10 %)", "Sekundarni (10 % fiksno)");
}

QString employerTaxNote(const AppL10n& l10n, bool isPrimaryEmployer)
{
    if (isPrimaryEmployer)
        return l10n.pick("Puna kryesore: 5 % Trusti, pastaj 0 % deri 250 €, 8 % deri 450 €, 10 % mbi (Ligji 08/L-142).",
                         "Main job: 5 % pension, then 0 % up to 250 €, 8 % to 450 €, 10 % above (Law 08/L-142).",
                         "Glavni posao: 5 % penzija, zatim 0 % do 250 €, 8 % do 450 €, 10 % iznad.");
    return l10n.pick("Punë e dytë: 5 % Trusti, pastaj 10 % mbi gjithçka, pa bandën pa tatim.",
                     "Second job: 5 % pension, then 10 % on everything, no tax-free band.",
                     "Drugi posao: 5 % penzija, zatim 10 % na sve, bez neoporezivog dela.");
}

QString salaryLawNote(const AppL10n& l10n)
{
    return l10n.pick("Ligji 08/L-142 për tatimin në të ardhurat personale: 0 % deri 250 €, 8 % deri 450 €, 10 % mbi, pas kontributit 5 % "
                     "në Trust; para 23 gushtit 2024: 0 % deri 80 €, 4 % deri 250 €, 8 % deri 450 €, 10 % mbi. Ligji 04/L-101 për fondet "
                     "pensionale: 5 % + 5 %. Njësoj si kalkulatori i ATK-së.",
                     "Law 08/L-142 on personal income tax: 0 % up to 250 €, 8 % to 450 €, 10 % above, after the 5 % pension contribution; "
                     "before 23 August 2024: 0 % up to 80 €, 4 % to 250 €, 8 % to 450 €, 10 % above. Law 04/L-101 on pension funds: 5 % + "
                     "5 %. Same as ATK's calculator.",
                     "Zakon 08/L-142 o porezu na lični dohodak: 0 % do 250 €, 8 % do 450 €, 10 % iznad, posle 5 % penzijskog doprinosa; "
                     "pre 23. avgusta 2024: 0 % do 80 €, 4 % do 250 €, 8 % do 450 €, 10 % iznad. Zakon 04/L-101: 5 % + 5 %. Isto kao "
                     "kalkulator PAK.");
}

} // namespace merivane
