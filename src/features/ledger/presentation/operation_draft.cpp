/*
 * Turns the draft of a bookkeeping operation into the journal entry that records it.
 * initialDraft() supplies the starting values, previewLines() computes the lines, and
 * operationEntry() adds id, date, description, source and number around those same lines, so
 * preview and entry agree for the same draft and journal. Nothing is stored or posted here. A
 * draft that lacks a partner or amount its kind needs gives no lines instead of an error.
 */
#include "features/ledger/presentation/operation_draft.h"

#include "core/utils/formats.h"
#include "features/ledger/domain/operations.h"

namespace merivane {

namespace {
// A code outside the chart stands for itself, so a description never has a gap where the name
// belongs.
QString chartName(const QString& code)
{
    const std::optional<Account> account = KosovoChart::byCode(code);
    return account ? account->name : code;
}
} // namespace

const QList<OperationKind>& allOperationKinds()
{
    // Built on the first call and kept for the life of the program, so the returned reference
    // stays valid.
    static const QList<OperationKind> kinds {OperationKind::opening,   OperationKind::compensation, OperationKind::transfer,
                                             OperationKind::advanceIn, OperationKind::advanceOut,   OperationKind::yearClose};
    return kinds;
}

// Both advance kinds map to one source, so the source alone does not tell an advance received from
// one given.
JournalSource sourceOf(OperationKind kind)
{
    switch (kind) {
    case OperationKind::opening: return JournalSource::opening;
    case OperationKind::compensation: return JournalSource::compensation;
    case OperationKind::transfer: return JournalSource::transfer;
    case OperationKind::advanceIn:
    case OperationKind::advanceOut: return JournalSource::advance;
    case OperationKind::yearClose: return JournalSource::yearClose;
    }
    // Reached only by a value outside the cases above.
    return JournalSource::manual;
}

// The year is set for every kind, though only a year close uses it: on 31.03.2026 it is 2025, from
// 01.04.2026 on it is 2026.
OperationDraft initialDraft(OperationKind kind, const QString& companyId, QDate today)
{
    OperationDraft draft;
    draft.kind = kind;
    draft.companyId = companyId;
    // An opening starts on 1 January of the current year, so 17.08.2026 gives 01.01.2026.
    draft.date = kind == OperationKind::opening ? QDate(today.year(), 1, 1) : today;
    // The books of a year are usually closed in its first quarter of the next.
    draft.year = today.month() > 3 ? today.year() : today.year() - 1;
    if (kind == OperationKind::opening)
        for (const Account& account : openingAccounts())
            draft.opening.append({account.code, {}, {}});
    return draft;
}

// Seven years, newest first: 2026 gives 2026 down to 2020. The year chosen by initialDraft() is
// the current or the previous one and so is in the list for the same day.
QList<int> closeYears(QDate today)
{
    QList<int> years;
    for (int year = today.year(); year >= today.year() - 6; --year)
        years.append(year);
    return years;
}

// Income and expense accounts start a year at zero, so only the classes that carry a balance
// forward are offered.
QList<Account> openingAccounts()
{
    QList<Account> accounts;
    for (const Account& account : KosovoChart::accounts())
        if (!account.isHeader
            && (account.accountClass == AccountClass::asset || account.accountClass == AccountClass::liability
                || account.accountClass == AccountClass::equity))
            accounts.append(account);
    return accounts;
}

// Both codes must stay in the chart, because the lookups are dereferenced without a check.
QList<Account> moneyAccounts() { return {*KosovoChart::byCode(QStringLiteral("1000")), *KosovoChart::byCode(QStringLiteral("1100"))}; }

bool hasSameAccounts(const OperationDraft& draft)
{
    return draft.kind == OperationKind::transfer && draft.fromAccount == draft.toAccount;
}

QList<JournalLine> previewLines(const OperationDraft& draft, const QList<JournalEntry>& journal)
{
    const double amount = parseAmount(draft.amount);
    // The cases below read draft.partner only when this holds, which guards the dereference.
    const bool withPartner = draft.partner.has_value() && amount > 0;
    switch (draft.kind) {
    case OperationKind::opening: {
        QList<OpeningBalance> balances;
        // Each row is passed on, with blank or unreadable amounts as 0.
        for (const OpeningInput& input : draft.opening)
            balances.append({input.account, parseAmountOrNull(input.debit).value_or(0), parseAmountOrNull(input.credit).value_or(0)});
        return Operations::opening(balances);
    }
    case OperationKind::compensation:
        return withPartner ? Operations::compensation(draft.partner->id, draft.partner->name, amount) : QList<JournalLine>();
    case OperationKind::transfer:
        // A transfer needs no partner, but its two accounts must differ, or it would debit and
        // credit the same one.
        return amount > 0 && !hasSameAccounts(draft) ? Operations::transfer(draft.fromAccount, draft.toAccount, amount)
                                                     : QList<JournalLine>();
    case OperationKind::advanceIn:
        return withPartner ? Operations::advanceReceived(draft.partner->id, draft.partner->name, draft.moneyAccount, amount)
                           : QList<JournalLine>();
    case OperationKind::advanceOut:
        return withPartner ? Operations::advanceGiven(draft.partner->id, draft.partner->name, draft.moneyAccount, amount)
                           : QList<JournalLine>();
    case OperationKind::yearClose:
        // Works from the journal and the year; the draft's amount and partner play no part.
        return Operations::yearClose(journal, draft.year);
    }
    return {};
}

// A year close and an opening get an id derived from company and year, so repeating one gives the
// same id: openings dated 01.01.2026 and 15.02.2026 share theirs. The other kinds take the fresh
// id and can occur any number of times.
QString operationEntryId(const OperationDraft& draft, const QString& freshId)
{
    if (draft.kind == OperationKind::yearClose)
        return Operations::yearCloseId(draft.companyId, draft.year);
    if (draft.kind == OperationKind::opening)
        return Operations::openingId(draft.companyId, draft.date.year());
    return freshId;
}

JournalEntry operationEntry(const OperationDraft& draft, const QString& title, const QList<JournalEntry>& journal,
                            const QString& freshId)
{
    JournalEntry entry;
    entry.id = operationEntryId(draft, freshId);
    entry.companyId = draft.companyId;
    // A year close ignores the draft's date: closing 2025 on 10.02.2026 is dated 31.12.2025.
    entry.date = localMidnight(draft.kind == OperationKind::yearClose ? QDate(draft.year, 12, 31) : draft.date);
    if (draft.kind == OperationKind::yearClose)
        entry.description = title + QLatin1Char(' ') + QString::number(draft.year);
    else if (draft.kind == OperationKind::transfer)
        entry.description = title + QStringLiteral(" · ") + chartName(draft.fromAccount) + QStringLiteral(" → ")
                            + chartName(draft.toAccount);
    else
        entry.description = draft.partner ? title + QStringLiteral(" · ") + draft.partner->name : title;
    entry.lines = previewLines(draft, journal);
    entry.source = sourceOf(draft.kind);
    // An entry with this id keeps its number: an opening that was number 1 stays 1 when entered
    // again, however long the journal has grown. The journal passed in must therefore be the
    // loaded one.
    const auto existing = std::find_if(journal.begin(), journal.end(), [&](const JournalEntry& e) { return e.id == entry.id; });
    entry.number = existing != journal.end() ? existing->number : nextEntryNumber(journal);
    return entry;
}

} // namespace merivane
