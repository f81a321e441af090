#pragma once
// CardTab: the eight views of the cards screen, by the names that queries and export file names
// use; and the rules of the screen that need no widget: the account list it offers and the name
// its exports are saved under.
#include "features/ledger/domain/account.h"
#include "features/ledger/domain/journal_entry.h"
#include "features/ledger/domain/period.h"

#include <QList>
#include <QString>

#include <optional>

namespace merivane {

enum class CardTab { generalLedger, account, partner, item, margin, salesDetail, purchasesDetail, shortages };

QString toName(CardTab tab);
// The tab with exactly this name; none for any other text.
std::optional<CardTab> cardTabFromName(const QString& name);
// Every tab, in display order.
const QList<CardTab>& allCardTabs();

// The chart's accounts that can be posted to (no section headers): those the journal uses first,
// then the rest, each group in plain character order of the codes.
QList<Account> activeAccounts(const QList<JournalEntry>& journal);

// "<company>-<tab>-<yyyyMMdd>-<yyyyMMdd>", every run of characters other than A–Z, a–z and 0–9 in
// the company's name made one "_": "Alfa_Beta_SH_P_K_-item-20240101-20241231".
QString cardsExportName(const QString& companyName, CardTab tab, const Period& period);

} // namespace merivane
