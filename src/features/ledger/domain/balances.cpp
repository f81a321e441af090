/*
 * Turns journal entries into amounts per account, leaving out the year-end closing entries. net()
 * does the summing: it picks entries by booking day, gives each account code a dense place and
 * adds its lines there. balance() and classTotal() build on net() and flip the sign for
 * credit-normal classes. The filtered entries and the whole-journal sums are computed on first use
 * and kept, which relies on the journal staying unchanged after construction.
 */
#include "features/ledger/domain/balances.h"

#include "core/utils/formats.h"

#include <vector>

namespace merivane {

double AccountAmounts::value(const QString& code) const
{
    const auto found = index_.constFind(code);
    // A missing code and an account that nets to zero look alike here; contains() tells them
    // apart.
    return found == index_.constEnd() ? 0.0 : items_[*found].second;
}

void AccountAmounts::add(const QString& code, double debit, double credit)
{
    const auto found = index_.constFind(code);
    if (found == index_.constEnd()) {
        // The index is written first because the size before the append is the position the new
        // item will take. Items are never removed, so stored positions stay right.
        index_.insert(code, items_.size());
        items_.append({code, cents(debit - credit)});
        return;
    }
    double& amount = items_[*found].second;
    // Rounding at each step keeps binary residue from building up: 0.1 plus 0.2 is stored as 0.3,
    // not 0.30000000000000004.
    amount = cents(amount + debit - credit);
}

void AccountAmounts::set(const QString& code, double amount)
{
    const auto found = index_.constFind(code);
    if (found == index_.constEnd()) {
        index_.insert(code, items_.size());
        items_.append({code, amount});
        return;
    }
    items_[*found].second = amount;
}

// An entry stamped 31 December 23:30 UTC is booked on 1 January where local time is one hour
// ahead.
QDate bookingDay(const JournalEntry& entry)
{
    // Dates read as a day alone are local midnights already; converting those would be wasted work.
    if (entry.date.timeSpec() == Qt::LocalTime)
        return entry.date.date();
    return entry.date.toLocalTime().date();
}

namespace {

// Account codes to dense places, in the order first met. Codes are a few characters long, so a small
// open-addressed table over their characters finds a line's place far cheaper than a QHash would.
class CodePlaces {
public:
    // The size must be a power of two, since `size - 1` serves as the bit mask; -1 marks a free
    // slot.
    CodePlaces()
        : table_(64, -1)
    {
    }

    // Probes slot by slot from the hash until it meets the code or a free slot. Nothing is ever
    // removed, so a free slot proves the code is new. The loop ends because add() keeps at least
    // half the slots free.
    int placeOf(const QString& code)
    {
        const size_t hash = hashOf(code);
        const size_t mask = table_.size() - 1;
        for (size_t i = hash & mask;; i = (i + 1) & mask) {
            const int place = table_[i];
            if (place < 0)
                return add(code, hash, i);
            if (hashes_[size_t(place)] == hash && codes_[size_t(place)] == code)
                return place;
        }
    }

    const std::vector<QString>& codes() const { return codes_; }

private:
    static size_t hashOf(const QString& code)
    {
        size_t hash = 14695981039346656037ull; // FNV-1a over the UTF-16 units
        for (const QChar ch : code)
            hash = (hash ^ ch.unicode()) * 1099511628211ull;
        // Folds higher bits into the low ones, the only bits the mask keeps.
        return hash ^ (hash >> 29);
    }

    int add(const QString& code, size_t hash, size_t slot)
    {
        const int place = int(codes_.size());
        codes_.push_back(code);
        hashes_.push_back(hash);
        table_[slot] = place;
        // With 64 slots, the 33rd code makes 66 > 64 and doubles the table to 128.
        if (codes_.size() * 2 > table_.size())
            grow();
        return place;
    }

    // Refills from the kept hashes without comparing codes, which are already distinct. Slots
    // change, but places do not, so places handed out earlier remain valid.
    void grow()
    {
        std::vector<int> larger(table_.size() * 2, -1);
        const size_t mask = larger.size() - 1;
        for (size_t place = 0; place < codes_.size(); ++place) {
            size_t i = hashes_[place] & mask;
            while (larger[i] >= 0)
                i = (i + 1) & mask;
            larger[i] = int(place);
        }
        table_ = std::move(larger);
    }

    std::vector<int> table_;
    std::vector<QString> codes_;
    std::vector<size_t> hashes_;
};

} // namespace

Balances::Balances(QList<JournalEntry> entries)
    : journal_(std::move(entries))
{
    // Through a const view: a non-const walk would detach the list and copy every entry.
    for (const JournalEntry& entry : std::as_const(journal_))
        if (entry.source == JournalSource::yearClose) {
            hasYearClose_ = true;
            break;
        }
}

const QList<JournalEntry>& Balances::entries() const
{
    if (!hasYearClose_)
        return journal_;
    // The optional separates "not built yet" from a list that is empty because the journal holds
    // only closing entries.
    if (!withoutYearClose_) {
        QList<JournalEntry> kept;
        kept.reserve(journal_.size());
        for (const JournalEntry& entry : journal_)
            if (entry.source != JournalSource::yearClose)
                kept.append(entry);
        withoutYearClose_ = std::move(kept);
    }
    return *withoutYearClose_;
}

AccountAmounts Balances::net(std::optional<QDate> from, std::optional<QDate> to) const
{
    CodePlaces places;
    std::vector<double> amounts;
    // Without limits the booking day is not needed, which saves a date conversion per entry.
    const bool bounded = from || to;
    for (const JournalEntry& entry : journal_) {
        if (entry.source == JournalSource::yearClose)
            continue;
        if (bounded) {
            const QDate day = bookingDay(entry);
            if ((from && day < *from) || (to && day > *to))
                continue;
        }
        for (const JournalLine& line : entry.lines) {
            const size_t place = size_t(places.placeOf(line.account));
            // A code met for the first time gets the next free place, which equals the current
            // size, so one push keeps `amounts` in step with the codes.
            if (place == amounts.size())
                amounts.push_back(0);
            amounts[place] = cents(amounts[place] + line.debit - line.credit);
        }
    }
    AccountAmounts result;
    for (size_t place = 0; place < amounts.size(); ++place)
        result.set(places.codes()[place], amounts[place]);
    return result;
}

namespace {

bool isCreditNormal(AccountClass accountClass)
{
    return !isDebitNormal(accountClass);
}

} // namespace

double Balances::balance(const QString& code) const
{
    // Copies of this object made after this point share the computed sums.
    if (!wholeJournal_)
        wholeJournal_ = std::make_shared<const AccountAmounts>(net());
    const double value = wholeJournal_->value(code);
    const std::optional<Account> account = KosovoChart::byCode(code);
    // A credit of 500 on "2000" nets to -500 and is returned as 500. A code outside the chart
    // keeps debit minus credit.
    return account && isCreditNormal(account->accountClass) ? -value : value;
}

double Balances::classTotal(AccountClass accountClass, QDate from, QDate to) const
{
    double sum = 0;
    // Nets the window anew on each call, then looks up the class once per account, not per line.
    // With 1000 credited on "7000" and 50 debited on "7050", revenue comes to 950.
    for (const auto& [code, value] : net(from, to)) {
        const std::optional<Account> account = KosovoChart::byCode(code);
        if (account && account->accountClass == accountClass)
            sum += isCreditNormal(accountClass) ? -value : value;
    }
    return cents(sum);
}

} // namespace merivane
