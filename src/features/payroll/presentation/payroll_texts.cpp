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

} // namespace merivane
