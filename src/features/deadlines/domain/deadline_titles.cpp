/*
 * Words a deadline when it is shown, so its title follows the translations passed in. An
 * instalment is put together from its parts, and other deadlines are looked up by code.
 */
#include "core/l10n/app_l10n.h"
#include "features/deadlines/domain/deadline.h"

namespace merivane {

QString instalmentTitle(const AppL10n& l10n, const InstalmentTitle& instalment)
{
    // The percentage is rounded to a whole number, so 33.3 reads as 33 %.
    if (instalment.n == 0)
        return l10n.translate("DeadlineTitles", "Down payment %1 % · agreement with ATK")
            .arg(QString::number(instalment.downPercent, 'f', 0));
    QString text = l10n.translate("DeadlineTitles", "Instalment %1/%2 · agreement with ATK")
                       .arg(instalment.n)
                       .arg(instalment.months);
    // The user's text is added after the numbers are filled in, so a "%1" typed there is not taken
    // for a placeholder.
    if (!instalment.taxKind.isEmpty())
        text += QStringLiteral(" (%1)").arg(instalment.taxKind);
    return text;
}

QString deadlineTitle(const AppL10n& l10n, const Deadline& deadline)
{
    // This comes before the codes because "ATK" is not among them and would end at the stored
    // title.
    if (deadline.instalment)
        return instalmentTitle(l10n, *deadline.instalment);
    const QString& code = deadline.code;
    if (code == QLatin1String("TV"))
        return l10n.translate("DeadlineTitles", "VAT return and books (EDI)");
    if (code == QLatin1String("WM"))
        return l10n.translate("DeadlineTitles", "Wage tax and contributions (WM/CM)");
    if (code == QLatin1String("WR"))
        return l10n.translate("DeadlineTitles", "Tax withheld on rent (WR)");
    if (code == QLatin1String("QL"))
        return l10n.translate("DeadlineTitles", "Profit tax advance (QL)");
    if (code == QLatin1String("IL"))
        return l10n.translate("DeadlineTitles", "Income tax advance (IL)");
    if (code == QLatin1String("CD"))
        return l10n.translate("DeadlineTitles", "Annual profit tax return (CD) and financial statements");
    if (code == QLatin1String("PD"))
        return l10n.translate("DeadlineTitles", "Annual income tax return (PD)");
    return deadline.title;
}

} // namespace merivane
