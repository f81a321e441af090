#include "features/law/domain/default_banks.h"

namespace merivane {

// The banks of the Central Bank of the Republic of Kosovo's register of licensed banks, as its
// "Main Financial Indicators of Kosovo Banking System" lists them on 31 December 2023 (eleven banks:
// eight foreign-owned banks and branches, three domestic). Names as the banks write them.
const QList<LicensedBank>& licensedBanks()
{
    static const QList<LicensedBank> banks {
        {QStringLiteral("BE"), QStringLiteral("Banka Ekonomike")},
        {QStringLiteral("BKT"), QStringLiteral("Banka Kombëtare Tregtare")},
        {QStringLiteral("BKP"), QStringLiteral("Banka Kreditore e Prishtinës")},
        {QStringLiteral("BPB"), QStringLiteral("Banka për Biznes")},
        {QStringLiteral("KB"), QStringLiteral("Komercijalna Banka")},
        {QStringLiteral("NLB"), QStringLiteral("NLB Banka")},
        {QStringLiteral("PCB"), QStringLiteral("ProCredit Bank")},
        {QStringLiteral("RBKO"), QStringLiteral("Raiffeisen Bank Kosovo")},
        {QStringLiteral("TEB"), QStringLiteral("TEB Banka")},
        {QStringLiteral("ISB"), QStringLiteral("Türkiye İş Bankası")},
        {QStringLiteral("ZB"), QStringLiteral("Ziraat Bankası")},
    };
    return banks;
}

const QStringList& defaultBankNames()
{
    static const QStringList names = [] {
        QStringList list;
        for (const LicensedBank& bank : licensedBanks())
            list << bank.name;
        return list;
    }();
    return names;
}

QString bankCodeOf(const QString& name)
{
    for (const LicensedBank& bank : licensedBanks()) {
        if (bank.name == name)
            return bank.code;
    }
    return QString();
}

} // namespace merivane
