#pragma once
// The report tables and key facts of the cards and item analyses: what the cards screen shows in
// its grid and what its CSV, XLSX and PDF files carry, so screen and files hold the same rows.
// Debit, credit, in and out cells are empty when 0. Labels are in the user's language; the
// movement texts of the cards stay as the cards wrote them.
#include "core/l10n/app_l10n.h"
#include "core/utils/report_table.h"
#include "features/partners/domain/partner.h"
#include "features/reports/domain/cards.h"
#include "features/stock/domain/item_analyses.h"

#include <QDate>
#include <QList>
#include <QString>

namespace merivane {

// One key figure above a table; strong ones are shown larger.
struct CardFact {
    QString label;
    QString value;
    bool strong = false;

    bool operator==(const CardFact&) const = default;
};

// "01.01.2025 – 31.12.2025"
QString periodText(QDate from, QDate to);

// "Account card 1200 · <chart name>"
QString accountCardTitle(const AppL10n& l10n, const Account& account);
// By the partner's kind: "Customer financial card · <name>", "Supplier …" or "Partner card · <name>".
QString partnerCardTitle(const AppL10n& l10n, const Partner& partner);
// The period text, then " · NUI <nui>" when the partner has one.
QString partnerCardSubtitle(QDate from, QDate to, const Partner& partner);

// An account card: date, document, description, debit, credit, balance; opening and total rows.
ReportTable accountCardTable(const AppL10n& l10n, const QString& title, const QString& subtitle, const CardStatement& card);
// A customer's or supplier's financial card in thirteen columns, with the balance before each line
// and how each payment was made.
ReportTable financialCardTable(const AppL10n& l10n, const QString& title, const QString& subtitle, const CardStatement& card);
// Opening, debit, credit, and the strong closing figure: "They owe us" or "We owe them" on a
// partner card, "Closing balance" on an account card, as an amount without sign.
QList<CardFact> cardFacts(const AppL10n& l10n, const CardStatement& card, bool partner = false);

// Every account's opening row and lines, the account code in the first column; no total row.
ReportTable generalLedgerTable(const AppL10n& l10n, const QList<LedgerAccount>& ledger, QDate from, QDate to);

// An item's stock card; "Batch (lot)" only when a move carries a batch, serial or expiry date.
ReportTable itemCardTable(const AppL10n& l10n, const Item& item, const ItemCard& card, QDate from, QDate to);
QList<CardFact> itemCardFacts(const AppL10n& l10n, const Item& item, const ItemCard& card);

// The margin per item with the cost note; the total's percentage comes from the unrounded sums.
ReportTable marginTable(const AppL10n& l10n, const QList<ItemMargin>& margins, QDate from, QDate to);
QList<CardFact> marginFacts(const AppL10n& l10n, const QList<ItemMargin>& margins);

// The detailed sales or purchases. Every listed line is a row; the totals and facts add only the
// lines of documents that post, so a delivery note beside its invoice, or a summary invoice beside
// its till sales, is counted once.
ReportTable detailTable(const AppL10n& l10n, InvoiceKind kind, const QList<DetailLine>& lines, QDate from, QDate to);
QList<CardFact> detailFacts(const AppL10n& l10n, const QList<DetailLine>& lines);

// The stock shortages with their note; no total row.
ReportTable shortageTable(const AppL10n& l10n, const QList<StockShortage>& shortages, QDate from, QDate to);

} // namespace merivane
