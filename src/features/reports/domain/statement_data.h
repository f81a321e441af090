#pragma once
// Statement data: the figures the books cannot give (opening stock, stock-count differences,
// capital, dividends, loans, taxes paid, other balances), each entered as an ordinary journal entry
// of source `statement` on fixed accounts, so the statements read it through the balances.
#include "features/ledger/domain/journal_entry.h"

#include <QDate>
#include <QMap>
#include <QList>
#include <QString>

#include <optional>

namespace merivane {

// Stored by name as the entry's sourceId.
enum class StatementDataKind {
    openingStock,
    closingStock, // a stock-count difference, positive or negative
    capitalPaid,
    dividend,
    loanReceived,
    loanPayment,
    taxPaid,
    otherAsset,
    otherLiability,
};

QString toName(StatementDataKind kind);
// The kind with exactly this name; none for another name.
std::optional<StatementDataKind> statementDataKindFromName(const QString& name);
const QList<StatementDataKind>& allStatementDataKinds();
// Whether the entry is paid through a money account, and so asks bank or cash.
bool movesMoney(StatementDataKind kind);

// The statement-data entries of a journal by kind, newest first, in one pass; entries of other
// sources, and those whose sourceId names no kind, are left out.
QMap<StatementDataKind, QList<JournalEntry>> statementDataByKind(const QList<JournalEntry>& journal);

class StatementData {
public:
    // The entry of one statement datum, not stored: a new id, dated on the calendar day, described
    // by the note (the kind's name when there is none). The money account is the bank ("1100")
    // when viaBank, else the till ("1000"); the interest counts only for a loan instalment.
    static JournalEntry post(const QString& companyId, QDate date, StatementDataKind kind, const QString& note, bool viaBank,
                             double amount, double interest);
};

} // namespace merivane
