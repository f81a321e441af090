/*
 * Builds the journal lines for opening balances, compensations, transfers, advances and the year's
 * close. The functions return lines, ids or a number and store nothing; putting the lines into an
 * entry is left to the caller. Amounts are rounded to cents before they reach a line, and the two
 * sides are made equal either by using one rounded amount twice or by adding a line for the
 * difference.
 */
#include "features/ledger/domain/operations.h"

#include "core/utils/formats.h"
#include "features/ledger/domain/account.h"
#include "features/ledger/domain/balances.h"

#include <algorithm>
#include <map>

namespace merivane {

namespace {

const QString retainedEarnings = QStringLiteral("3100");
const QString yearResult = QStringLiteral("3200");

JournalLine debitLine(const QString& account, double amount, const QString& description = {},
                      std::optional<QString> partnerId = std::nullopt)
{
    return {account, amount, 0, description, std::move(partnerId)};
}

JournalLine creditLine(const QString& account, double amount, const QString& description = {},
                       std::optional<QString> partnerId = std::nullopt)
{
    return {account, 0, amount, description, std::move(partnerId)};
}

// The line that brings debits and credits together on `account`: a positive difference (more
// debit) is credited, a negative one debited; none when they already agree.
void appendBalancingLine(QList<JournalLine>& lines, const QString& account, double difference)
{
    // Comparing with exact zero needs a difference already rounded to cents by the caller.
    if (difference > 0)
        lines.append(creditLine(account, difference));
    else if (difference < 0)
        lines.append(debitLine(account, -difference));
}

} // namespace

QList<JournalLine> Operations::opening(const QList<OpeningBalance>& balances)
{
    QList<JournalLine> lines;
    double difference = 0;
    for (const OpeningBalance& balance : balances) {
        if (balance.debit == 0 && balance.credit == 0)
            continue;
        const JournalLine line {balance.account, cents(balance.debit), cents(balance.credit), {}, std::nullopt};
        difference += line.debit - line.credit;
        lines.append(line);
    }
    // Rounding clears what binary addition leaves behind, which could otherwise add a line of
    // almost nothing. Debits of 500.00 and 300.00 against a credit of 600.00 leave 200.00, which
    // is credited to "3100".
    appendBalancingLine(lines, retainedEarnings, cents(difference));
    return lines;
}

QList<JournalLine> Operations::compensation(const QString& partnerId, const QString& description, double amount)
{
    // Rounded once and used on both sides, so the two lines agree to the cent.
    const double a = cents(amount);
    return {debitLine(QStringLiteral("2000"), a, description, partnerId),
            creditLine(QStringLiteral("1200"), a, description, partnerId)};
}

QList<JournalLine> Operations::transfer(const QString& fromAccount, const QString& toAccount, double amount)
{
    const double a = cents(amount);
    // Giving the same account twice yields two lines that cancel out.
    return {debitLine(toAccount, a), creditLine(fromAccount, a)};
}

QList<JournalLine> Operations::advanceReceived(const QString& partnerId, const QString& description,
                                               const QString& moneyAccount, double amount)
{
    const double a = cents(amount);
    // The partner goes on the "2050" line only; the money line carries none.
    return {debitLine(moneyAccount, a, description), creditLine(QStringLiteral("2050"), a, description, partnerId)};
}

QList<JournalLine> Operations::advanceGiven(const QString& partnerId, const QString& description,
                                            const QString& moneyAccount, double amount)
{
    const double a = cents(amount);
    // The reverse of advanceReceived: the money account is credited and the partner sits on the
    // debited "1500" line.
    return {debitLine(QStringLiteral("1500"), a, description, partnerId), creditLine(moneyAccount, a, description)};
}

// Each revenue and expense account's year amount (debit minus credit) is reversed, and "3200"
// takes the rest: revenue credited 10000.00 and expenses debited 3000.00 give debit "7000"
// 10000.00, credit "5300" 3000.00 and credit "3200" 7000.00 (a profit).
QList<JournalLine> Operations::yearClose(const QList<JournalEntry>& entries, int year)
{
    std::map<QString, double> amounts; // sorted by code as text
    for (const JournalEntry& entry : entries) {
        // An earlier close of the same year must be skipped: its lines would cancel the amounts
        // gathered here, and a second run would come out empty. Without them, closing again gives
        // the same lines.
        if (entry.source == JournalSource::yearClose || bookingDay(entry).year() != year)
            continue;
        for (const JournalLine& line : entry.lines) {
            // A code the chart does not know is passed over, just like an account of another
            // class.
            const std::optional<Account> account = KosovoChart::byCode(line.account);
            if (!account || (account->accountClass != AccountClass::revenue && account->accountClass != AccountClass::expense))
                continue;
            double& amount = amounts[line.account];
            // Rounding after each line keeps the running sum on cents, so movements that cancel
            // end at zero and add no line.
            amount = cents(amount + line.debit - line.credit);
        }
    }

    QList<JournalLine> lines;
    double total = 0;
    for (const auto& [code, amount] : amounts) {
        total += amount;
        if (amount > 0)
            lines.append(creditLine(code, amount));
        else if (amount < 0)
            lines.append(debitLine(code, -amount));
    }
    if (lines.isEmpty())
        return lines;
    // The total is debit minus credit, so its sign is turned to make a profit positive. For a
    // loss, revenue of 2000.00 and expenses of 2500.00 total 500.00 and the result is -500.00,
    // debited to "3200". When the two are equal, the reversing lines balance by themselves and
    // "3200" gets no line.
    const double result = cents(-total);
    if (result > 0)
        lines.append(creditLine(yearResult, result));
    else if (result < 0)
        lines.append(debitLine(yearResult, -result));
    return lines;
}

QString Operations::openingId(const QString& companyId, int year)
{
    return JournalEntryIds::forOpening(companyId, year);
}

QString Operations::yearCloseId(const QString& companyId, int year)
{
    return JournalEntryIds::forYearClose(companyId, year);
}

int nextEntryNumber(const QList<JournalEntry>& journal)
{
    // Starting from 0 makes the first number 1, and derived entries numbered 0 have no effect.
    // Gaps are not filled: 1, 2 and 5 give 6. Only the journal passed in is looked at.
    int largest = 0;
    for (const JournalEntry& entry : journal)
        largest = std::max(largest, entry.number);
    return largest + 1;
}

} // namespace merivane
