#include "features/ledger/domain/balances.h"

#include "core/utils/formats.h"

namespace merivane {

double AccountAmounts::value(const QString& code) const
{
    const auto found = index_.constFind(code);
    return found == index_.constEnd() ? 0.0 : items_[*found].second;
}

void AccountAmounts::add(const QString& code, double debit, double credit)
{
    const auto found = index_.constFind(code);
    if (found == index_.constEnd()) {
        index_.insert(code, items_.size());
        items_.append({code, cents(debit - credit)});
        return;
    }
    double& amount = items_[*found].second;
    amount = cents(amount + debit - credit);
}

QDate bookingDay(const JournalEntry& entry)
{
    // Dates read as a day alone are local midnights already; converting those would be wasted work.
    if (entry.date.timeSpec() == Qt::LocalTime)
        return entry.date.date();
    return entry.date.toLocalTime().date();
}

Balances::Balances(const QList<JournalEntry>& entries)
{
    entries_.reserve(entries.size());
    for (const JournalEntry& entry : entries)
        if (entry.source != JournalSource::yearClose)
            entries_.append(entry);
}

AccountAmounts Balances::net(std::optional<QDate> from, std::optional<QDate> to) const
{
    AccountAmounts amounts;
    const bool bounded = from || to;
    for (const JournalEntry& entry : entries_) {
        if (bounded) {
            const QDate day = bookingDay(entry);
            if ((from && day < *from) || (to && day > *to))
                continue;
        }
        for (const JournalLine& line : entry.lines)
            amounts.add(line.account, line.debit, line.credit);
    }
    return amounts;
}

namespace {

bool isCreditNormal(AccountClass accountClass)
{
    return !isDebitNormal(accountClass);
}

} // namespace

double Balances::balance(const QString& code) const
{
    if (!wholeJournal_)
        wholeJournal_ = std::make_shared<const AccountAmounts>(net());
    const double value = wholeJournal_->value(code);
    const std::optional<Account> account = KosovoChart::byCode(code);
    return account && isCreditNormal(account->accountClass) ? -value : value;
}

double Balances::classTotal(AccountClass accountClass, QDate from, QDate to) const
{
    double sum = 0;
    for (const auto& [code, value] : net(from, to)) {
        const std::optional<Account> account = KosovoChart::byCode(code);
        if (account && account->accountClass == accountClass)
            sum += isCreditNormal(accountClass) ? -value : value;
    }
    return cents(sum);
}

} // namespace merivane
