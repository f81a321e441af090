#pragma once
// What the operations form holds while it is open, the journal lines it previews and the entry it
// posts. Pure: the form converts its fields into a draft and shows what comes back.
#include "features/ledger/domain/account.h"
#include "features/ledger/domain/journal_entry.h"

#include <QDate>
#include <QList>

#include <optional>

namespace merivane {

// The operations of the page, in the order of its cards.
enum class OperationKind { opening, compensation, transfer, advanceIn, advanceOut, yearClose };
const QList<OperationKind>& allOperationKinds();
// The source of the entries an operation posts.
JournalSource sourceOf(OperationKind kind);

struct PartnerChoice {
    QString id;
    QString name;

    bool operator==(const PartnerChoice&) const = default;
};

// One balance account's typed opening amounts.
struct OpeningInput {
    QString account;
    QString debit;
    QString credit;
};

struct OperationDraft {
    OperationKind kind = OperationKind::opening;
    QString companyId;
    QDate date;
    int year = 0; // the year to close
    QString fromAccount = QStringLiteral("1000");
    QString toAccount = QStringLiteral("1100");
    QString moneyAccount = QStringLiteral("1100");
    QString amount; // as typed
    std::optional<PartnerChoice> partner;
    QList<OpeningInput> opening; // in chart order
};

// A new draft on `today`: opening balances are dated 1 January, the others today; the year to
// close is this year from April on, else the year before.
OperationDraft initialDraft(OperationKind kind, const QString& companyId, QDate today);
// The years the closing offers: this year and the six before it, newest first.
QList<int> closeYears(QDate today);
// The accounts of the opening form: assets, liabilities and equity of the chart, without headers.
QList<Account> openingAccounts();
// The accounts money moves through: cash "1000" and bank "1100".
QList<Account> moneyAccounts();

// The lines the draft would post; empty while something it needs is missing or wrong.
QList<JournalLine> previewLines(const OperationDraft& draft, const QList<JournalEntry>& journal);
// A transfer between one account and itself.
bool hasSameAccounts(const OperationDraft& draft);
// The id the draft posts under: fixed per year for the opening and the closing, else `freshId`.
QString operationEntryId(const OperationDraft& draft, const QString& freshId);
// The entry to post. An opening or closing of a year posted before replaces it and keeps its number;
// any other entry takes the next number of the journal. `title` is the card's title.
JournalEntry operationEntry(const OperationDraft& draft, const QString& title, const QList<JournalEntry>& journal,
                            const QString& freshId);

} // namespace merivane
