/*
 * Names the card tabs, finds a tab by its name, orders the accounts offered for a card and
 * composes the export file name. The tab names link these: the lookup compares against them and
 * the file name contains them, so changing one changes both.
 */
#include "features/reports/domain/card_tab.h"

#include <QSet>

#include <algorithm>

namespace merivane {

QString toName(CardTab tab)
{
    switch (tab) {
    case CardTab::generalLedger: return QStringLiteral("generalLedger");
    case CardTab::account: return QStringLiteral("account");
    case CardTab::partner: return QStringLiteral("partner");
    case CardTab::item: return QStringLiteral("item");
    case CardTab::margin: return QStringLiteral("margin");
    case CardTab::salesDetail: return QStringLiteral("salesDetail");
    case CardTab::purchasesDetail: return QStringLiteral("purchasesDetail");
    case CardTab::shortages: return QStringLiteral("shortages");
    }
    return {};
}

// A new tab has to be added here as well as to toName, or cardTabFromName will not find it.
const QList<CardTab>& allCardTabs()
{
    static const QList<CardTab> tabs {CardTab::generalLedger, CardTab::account,     CardTab::partner,
                                      CardTab::item,          CardTab::margin,      CardTab::salesDetail,
                                      CardTab::purchasesDetail, CardTab::shortages};
    return tabs;
}

std::optional<CardTab> cardTabFromName(const QString& name)
{
    // The match is exact and case-sensitive: "item" is found, "Item" gives none.
    for (const CardTab tab : allCardTabs()) {
        if (toName(tab) == name)
            return tab;
    }
    return std::nullopt;
}

QList<Account> activeAccounts(const QList<JournalEntry>& journal)
{
    // Codes with at least one journal line, gathered once so that the sort below only needs
    // lookups.
    QSet<QString> used;
    for (const JournalEntry& entry : journal) {
        for (const JournalLine& line : entry.lines)
            used.insert(line.account);
    }
    QList<Account> accounts;
    for (const Account& account : KosovoChart::accounts()) {
        if (!account.isHeader)
            accounts.append(account);
    }
    // Used accounts come first, then the unused, each group by code. Codes compare as text, so
    // "1000" sorts before "200".
    std::stable_sort(accounts.begin(), accounts.end(), [&used](const Account& a, const Account& b) {
        const bool aUsed = used.contains(a.code);
        const bool bUsed = used.contains(b.code);
        if (aUsed != bUsed)
            return aUsed;
        return a.code < b.code;
    });
    return accounts;
}

QString cardsExportName(const QString& companyName, CardTab tab, const Period& period)
{
    // Each run of characters other than ASCII letters and digits becomes one underscore: "Bar &
    // Grill 2" gives "Bar_Grill_2" and "Nëna" gives "N_na". An empty name leaves the result
    // starting with the hyphen.
    QString cleaned;
    bool inRun = false;
    for (const QChar c : companyName) {
        const bool plain = (c >= QLatin1Char('A') && c <= QLatin1Char('Z')) || (c >= QLatin1Char('a') && c <= QLatin1Char('z'))
                           || (c >= QLatin1Char('0') && c <= QLatin1Char('9'));
        if (plain)
            cleaned.append(c);
        else if (!inRun)
            cleaned.append(QLatin1Char('_'));
        inRun = !plain;
    }
    const QString format = QStringLiteral("yyyyMMdd");
    return cleaned + QLatin1Char('-') + toName(tab) + QLatin1Char('-') + period.from.toString(format) + QLatin1Char('-')
           + period.to.toString(format);
}

} // namespace merivane
