/*
 * Builds the journal entry for one statement figure and finds such entries again in a journal.
 * StatementData::post fills in the entry, taking its debit and credit lines from linesOf and
 * writing the kind's name into sourceId. statementDataByKind later reads that name back through
 * statementDataKindFromName, so the names are the only tie between an entry and its kind. Nothing
 * is kept between calls apart from the fixed list of kinds.
 */
#include "features/reports/domain/statement_data.h"

#include "core/utils/formats.h"

#include <algorithm>

namespace merivane {

namespace {
// Indexed by int(kind), so the order must follow the enum. Changing a spelling would leave entries
// already stored under the old name without a kind.
const char* const kindNames[] = {"openingStock", "closingStock", "capitalPaid", "dividend", "loanReceived",
                                 "loanPayment", "taxPaid", "otherAsset", "otherLiability"};

JournalLine debit(const char* account, double amount) { return {QString::fromLatin1(account), amount, 0, {}, std::nullopt}; }
JournalLine credit(const char* account, double amount) { return {QString::fromLatin1(account), 0, amount, {}, std::nullopt}; }

// The money account is used by exactly the five kinds for which movesMoney is true, so the two
// switches have to change together.
QList<JournalLine> linesOf(StatementDataKind kind, const char* money, double amount, double interest)
{
    switch (kind) {
    case StatementDataKind::openingStock:
        return {debit("1300", amount), credit("3100", amount)};
    // A difference of 250 debits 1300 and credits 5000 with 250; one of -40 credits 1300 and
    // debits 5000 with 40. The sign picks the side, so neither line carries a negative figure.
    case StatementDataKind::closingStock:
        // A count above the books raises stock against cost of sales; below, it lowers it. The
        // stock line comes first either way.
        return {JournalLine {QStringLiteral("1300"), amount > 0 ? amount : 0, amount < 0 ? -amount : 0, {}, std::nullopt},
                JournalLine {QStringLiteral("5000"), amount < 0 ? -amount : 0, amount > 0 ? amount : 0, {}, std::nullopt}};
    case StatementDataKind::capitalPaid:
        return {debit(money, amount), credit("3000", amount)};
    case StatementDataKind::dividend:
        return {debit("3500", amount), credit(money, amount)};
    case StatementDataKind::loanReceived:
        return {debit(money, amount), credit("2400", amount)};
    // An instalment of 500 with 35.50 interest debits 2400 with 464.50 and 5950 with 35.50, and
    // credits the money account with the full 500.
    case StatementDataKind::loanPayment: {
        // Only the interest is an expense; the rest of the instalment repays the principal.
        QList<JournalLine> lines {debit("2400", cents(amount - interest))};
        // Without interest the entry keeps two lines instead of gaining an empty one on 5950.
        if (interest > 0)
            lines.append(debit("5950", interest));
        lines.append(credit(money, amount));
        return lines;
    }
    case StatementDataKind::taxPaid:
        return {debit("2300", amount), credit(money, amount)};
    case StatementDataKind::otherAsset:
        return {debit("1500", amount), credit("3100", amount)};
    case StatementDataKind::otherLiability:
        return {debit("3100", amount), credit("2500", amount)};
    }
    return {};
}
} // namespace

QString toName(StatementDataKind kind) { return QString::fromLatin1(kindNames[int(kind)]); }

std::optional<StatementDataKind> statementDataKindFromName(const QString& name)
{
    // Searches the list of kinds, not the name table: a kind left out of allStatementDataKinds
    // would be written by toName but never recognised here.
    for (const StatementDataKind kind : allStatementDataKinds())
        if (name == QLatin1String(kindNames[int(kind)]))
            return kind;
    return std::nullopt;
}

const QList<StatementDataKind>& allStatementDataKinds()
{
    static const QList<StatementDataKind> kinds {StatementDataKind::openingStock, StatementDataKind::closingStock,
                                                 StatementDataKind::capitalPaid,  StatementDataKind::dividend,
                                                 StatementDataKind::loanReceived, StatementDataKind::loanPayment,
                                                 StatementDataKind::taxPaid,      StatementDataKind::otherAsset,
                                                 StatementDataKind::otherLiability};
    return kinds;
}

bool movesMoney(StatementDataKind kind)
{
    switch (kind) {
    case StatementDataKind::capitalPaid:
    case StatementDataKind::dividend:
    case StatementDataKind::loanReceived:
    case StatementDataKind::loanPayment:
    case StatementDataKind::taxPaid:
        return true;
    // The stock kinds and the other balances are booked without the money account. A new kind also
    // lands here until it is given a case.
    default:
        return false;
    }
}

QMap<StatementDataKind, QList<JournalEntry>> statementDataByKind(const QList<JournalEntry>& journal)
{
    QMap<StatementDataKind, QList<JournalEntry>> byKind;
    for (const JournalEntry& entry : journal) {
        if (entry.source != JournalSource::statement || !entry.sourceId)
            continue;
        if (const std::optional<StatementDataKind> kind = statementDataKindFromName(*entry.sourceId))
            byKind[*kind].append(entry);
    }
    // Entries dated by post all fall on midnight, so equal dates are common; the stable sort keeps
    // those in journal order.
    for (QList<JournalEntry>& entries : byKind)
        std::stable_sort(entries.begin(), entries.end(), [](const JournalEntry& a, const JournalEntry& b) { return a.date > b.date; });
    return byKind;
}

JournalEntry StatementData::post(const QString& companyId, QDate date, StatementDataKind kind, const QString& note, bool viaBank,
                                 double amount, double interest)
{
    JournalEntry entry;
    entry.id = newId();
    entry.companyId = companyId;
    // Local midnight: the entry belongs to the chosen calendar day whatever the hour it was made.
    entry.date = localMidnight(date);
    entry.description = note.isEmpty() ? toName(kind) : note;
    entry.lines = linesOf(kind, viaBank ? "1100" : "1000", amount, interest);
    entry.source = JournalSource::statement;
    // The untranslated name goes here even when a note replaces it in the description, because
    // statementDataByKind looks only at sourceId.
    entry.sourceId = toName(kind);
    entry.number = 0;
    return entry;
}

} // namespace merivane
