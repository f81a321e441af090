#include "features/reports/domain/cards.h"

#include "core/utils/formats.h"
#include "features/invoices/domain/cancelled_money.h"
#include "features/invoices/domain/return_credit.h"

#include <QHash>

#include <algorithm>
#include <numeric>

namespace merivane {

namespace {

enum class Place { before, within, after };

Place placeOf(const QDateTime& moment, QDate from, QDate to)
{
    const QDate day = localDay(moment);
    if (day < from)
        return Place::before;
    if (day > to)
        return Place::after;
    return Place::within;
}

int signOf(const QString& code)
{
    const std::optional<Account> account = KosovoChart::byCode(code);
    return !account || isDebitNormal(account->accountClass) ? 1 : -1;
}

// The movement of one journal line of an entry on an account card.
CardLine accountLine(const JournalEntry& entry, const JournalLine& line)
{
    CardLine out;
    out.date = entry.date;
    out.document = entry.number >= 1 ? QLatin1Char('#') + QString::number(entry.number) : Cards::sourceCode(entry.source);
    out.description = line.description.isEmpty() ? entry.description : entry.description + QStringLiteral(" · ") + line.description;
    out.debit = line.debit;
    out.credit = line.credit;
    if (entry.sourceId && (entry.source == JournalSource::saleInvoice || entry.source == JournalSource::purchaseInvoice)) {
        out.invoiceId = entry.sourceId;
        out.invoiceKind = entry.source == JournalSource::saleInvoice ? InvoiceKind::sale : InvoiceKind::purchase;
    }
    return out;
}

// The lines and the unrounded opening of one account, gathered while walking the journal.
struct AccountMovements {
    QList<CardLine> lines;
    double opening = 0;

    void add(const JournalEntry& entry, const JournalLine& line, Place place, int sign)
    {
        if (place == Place::before)
            opening += sign * (line.debit - line.credit);
        else if (place == Place::within)
            lines.append(accountLine(entry, line));
    }
};

// Debit and credit of a signed amount: positive on `debitSide` goes to the debit.
std::pair<double, double> sides(double amount, bool positiveIsDebit)
{
    const double debit = positiveIsDebit ? amount : -amount;
    return {debit > 0 ? debit : 0, debit < 0 ? -debit : 0};
}

} // namespace

double CardStatement::totalDebit() const
{
    double sum = 0;
    for (const CardLine& line : lines)
        sum += line.debit;
    return cents(sum);
}

double CardStatement::totalCredit() const
{
    double sum = 0;
    for (const CardLine& line : lines)
        sum += line.credit;
    return cents(sum);
}

CardStatement CardStatement::run(QList<CardLine> lines, double opening, int sign)
{
    // Comparing local date-times converts them on every comparison; each line's instant is taken
    // once and the lines are sorted by it.
    struct Key {
        qint64 at;
        qsizetype index;
    };
    QList<Key> keys;
    keys.reserve(lines.size());
    for (qsizetype i = 0; i < lines.size(); ++i)
        keys.append({lines[i].date.toMSecsSinceEpoch(), i});
    std::stable_sort(keys.begin(), keys.end(), [&lines](const Key& a, const Key& b) {
        if (a.at != b.at)
            return a.at < b.at;
        return lines[a.index].document < lines[b.index].document;
    });
    CardStatement statement;
    statement.opening = cents(opening);
    double balance = statement.opening;
    statement.lines.reserve(lines.size());
    for (const Key& key : keys) {
        CardLine& line = lines[key.index];
        balance = cents(balance + sign * (line.debit - line.credit));
        line.balance = balance;
        statement.lines.append(std::move(line));
    }
    statement.closing = balance;
    return statement;
}

QString Cards::sourceCode(JournalSource source)
{
    switch (source) {
    case JournalSource::manual: return QStringLiteral("M");
    case JournalSource::saleInvoice: return QStringLiteral("F");
    case JournalSource::purchaseInvoice: return QStringLiteral("B");
    case JournalSource::payment: return QStringLiteral("P");
    case JournalSource::payroll: return QStringLiteral("PG");
    case JournalSource::depreciation: return QStringLiteral("ZH");
    case JournalSource::vatReturn: return QStringLiteral("TV");
    case JournalSource::opening: return QStringLiteral("HF");
    case JournalSource::rent: return QStringLiteral("Q");
    case JournalSource::statement: return QStringLiteral("PF");
    case JournalSource::compensation: return QStringLiteral("K");
    case JournalSource::transfer: return QStringLiteral("BM");
    case JournalSource::advance: return QStringLiteral("AV");
    case JournalSource::yearClose: break;
    }
    return QStringLiteral("MV");
}

CardStatement Cards::account(const QList<JournalEntry>& journal, const QString& code, QDate from, QDate to)
{
    const int sign = signOf(code);
    AccountMovements movements;
    for (const JournalEntry& entry : journal) {
        std::optional<Place> place;
        for (const JournalLine& line : entry.lines) {
            if (line.account != code)
                continue;
            if (!place)
                place = placeOf(entry.date, from, to);
            movements.add(entry, line, *place, sign);
        }
    }
    return CardStatement::run(std::move(movements.lines), movements.opening, sign);
}

QList<LedgerAccount> Cards::generalLedger(const QList<JournalEntry>& journal, QDate from, QDate to)
{
    // One pass over the journal groups every line under its code; each group then becomes the
    // same card that account() would build for that code.
    QHash<QString, qsizetype> groupOf;
    QList<QString> codes;
    QList<int> signs;
    QList<AccountMovements> groups;
    for (const JournalEntry& entry : journal) {
        const Place place = placeOf(entry.date, from, to);
        for (const JournalLine& line : entry.lines) {
            auto found = groupOf.constFind(line.account);
            if (found == groupOf.cend()) {
                found = groupOf.insert(line.account, codes.size());
                codes.append(line.account);
                signs.append(signOf(line.account));
                groups.append(AccountMovements {});
            }
            groups[*found].add(entry, line, place, signs[*found]);
        }
    }
    QList<qsizetype> order(codes.size());
    std::iota(order.begin(), order.end(), 0);
    std::sort(order.begin(), order.end(), [&codes](qsizetype a, qsizetype b) { return codes[a] < codes[b]; });

    QList<LedgerAccount> ledger;
    for (const qsizetype group : order) {
        CardStatement card = CardStatement::run(std::move(groups[group].lines), groups[group].opening, signs[group]);
        if (card.lines.isEmpty() && card.opening == 0)
            continue;
        const QString& code = codes[group];
        Account account = KosovoChart::byCode(code).value_or(Account {code, code, AccountClass::asset, false, false});
        ledger.append({std::move(account), std::move(card)});
    }
    return ledger;
}

CardStatement Cards::partner(const QList<Invoice>& invoices, const QString& partnerId, QDate from, QDate to)
{
    // A summary invoice is no second sale: the till sales it gathers are on the card, each naming it.
    QHash<QString, QString> summaryNumbers;
    for (const Invoice& invoice : invoices)
        if (invoice.partnerId == partnerId && invoice.type() == DocType::summaryInvoice && isLive(invoice))
            summaryNumbers.insert(invoice.id, invoice.number);
    QList<CardLine> lines;
    double opening = 0;
    for (const Invoice& invoice : invoices) {
        // A document that posts nothing owes nothing: a delivery note is owed through the invoice
        // made from it, a summary through the till sales it gathers.
        if (invoice.partnerId != partnerId || !infoOf(invoice.type()).posts)
            continue;
        // A cancelled document leaves the card, except the money that came by bank for it: that
        // stays booked, the partner's credit, until its refund (also on the card) pays it back.
        const bool live = isLive(invoice);
        if (!live
            && (invoice.status != InvoiceStatus::cancelled
                || std::none_of(invoice.payments.cbegin(), invoice.payments.cend(), staysBookedWhenCancelled)))
            continue;
        QString gatheredBy;
        if (const auto found = invoice.extra.find("summaryInvoiceId"); found != invoice.extra.end() && found->is_string())
            gatheredBy = summaryNumbers.value(QString::fromStdString(found->get<std::string>()));
        const bool isSale = invoice.kind == InvoiceKind::sale;
        CardLine base;
        base.document = invoice.number;
        base.invoiceId = invoice.id;
        base.invoiceKind = invoice.kind;
        base.account = isSale ? QStringLiteral("1200") : QStringLiteral("2000");
        base.supplierNumber = invoice.supplierNumber;

        // A sale is owed to the company (debit), a purchase owed by it (credit); negative amounts turn.
        const auto [debit, credit] = sides(invoice.gross(), isSale);
        const Place invoicePlace = live ? placeOf(invoice.date, from, to) : Place::after;
        if (invoicePlace == Place::before) {
            opening += debit - credit;
        } else if (invoicePlace == Place::within) {
            CardLine line = base;
            line.date = invoice.date;
            if (invoice.returnOf)
                line.description = QStringLiteral("Kthim");
            else if (isSale)
                line.description = QStringLiteral("Faturë shitjeje");
            else
                line.description = invoice.supplierNumber.isEmpty() ? QStringLiteral("Faturë blerjeje")
                                                                    : QStringLiteral("Faturë blerjeje ") + invoice.supplierNumber;
            if (!gatheredBy.isEmpty())
                line.description += QStringLiteral(" · ") + gatheredBy;
            line.debit = debit;
            line.credit = credit;
            lines.append(std::move(line));
        }

        for (const Payment& payment : invoice.payments) {
            // A return's credit sits on the sale and, negated, on the return: the two cancel out
            // on the card, where the return itself already lowers the balance.
            if (isReturnCredit(payment) || (!live && !staysBookedWhenCancelled(payment)))
                continue;
            const auto [payDebit, payCredit] = sides(payment.amount, !isSale);
            const Place place = placeOf(payment.date, from, to);
            if (place == Place::before) {
                opening += payDebit - payCredit;
                continue;
            }
            if (place == Place::after)
                continue;
            CardLine line = base;
            line.date = payment.date;
            line.description = (isSale ? QStringLiteral("Arkëtim") : QStringLiteral("Pagesë")) + QStringLiteral(" · ")
                               + (payment.isCash() ? QStringLiteral("arkë") : QStringLiteral("bankë"));
            if (!payment.reference.isEmpty())
                line.description += QStringLiteral(" · ") + payment.reference;
            line.debit = payDebit;
            line.credit = payCredit;
            line.reference = payment.reference;
            line.paymentMethod = payment.method;
            lines.append(std::move(line));
        }
    }
    return CardStatement::run(std::move(lines), opening, 1);
}

} // namespace merivane
