#include "core/l10n/app_l10n.h"
#include "features/deadlines/domain/deadline.h"

namespace merivane {

QString instalmentTitle(const AppL10n& l10n, const InstalmentTitle& instalment)
{
    if (instalment.n == 0)
        return l10n.pick("Paradhënia %1 % · marrëveshja me ATK", "Down payment %1 % · agreement with ATK", "Učešće %1 % · sporazum sa PAK")
            .arg(QString::number(instalment.downPercent, 'f', 0));
    QString text = l10n.pick("Kësti %1/%2 · marrëveshja me ATK", "Instalment %1/%2 · agreement with ATK", "Rata %1/%2 · sporazum sa PAK")
                       .arg(instalment.n)
                       .arg(instalment.months);
    if (!instalment.taxKind.isEmpty())
        text += QStringLiteral(" (%1)").arg(instalment.taxKind);
    return text;
}

QString deadlineTitle(const AppL10n& l10n, const Deadline& deadline)
{
    if (deadline.instalment)
        return instalmentTitle(l10n, *deadline.instalment);
    const QString& code = deadline.code;
    if (code == QLatin1String("TV"))
        return l10n.pick("Deklarata e TVSH-së dhe librat (EDI)", "VAT return and books (EDI)", "Prijava PDV-a i knjige (EDI)");
    if (code == QLatin1String("WM"))
        return l10n.pick("Tatimi në paga dhe kontributet (WM/CM)", "Wage tax and contributions (WM/CM)", "Porez na platu i doprinosi (WM/CM)");
    if (code == QLatin1String("WR"))
        return l10n.pick("Tatimi në burim mbi qiranë (WR)", "Tax withheld on rent (WR)", "Porez po odbitku na zakup (WR)");
    if (code == QLatin1String("QL"))
        return l10n.pick("Pagesa paraprake e tatimit në fitim (QL)", "Profit tax advance (QL)", "Akontacija poreza na dobit (QL)");
    if (code == QLatin1String("IL"))
        return l10n.pick("Pagesa paraprake e tatimit në të ardhura (IL)", "Income tax advance (IL)", "Akontacija poreza na dohodak (IL)");
    if (code == QLatin1String("CD"))
        return l10n.pick("Deklarata vjetore e tatimit në fitim (CD) dhe pasqyrat financiare",
                         "Annual profit tax return (CD) and financial statements",
                         "Godišnja prijava poreza na dobit (CD) i finansijski izveštaji");
    if (code == QLatin1String("PD"))
        return l10n.pick("Deklarata vjetore e tatimit në të ardhura (PD)", "Annual income tax return (PD)",
                         "Godišnja prijava poreza na dohodak (PD)");
    return deadline.title;
}

} // namespace merivane
