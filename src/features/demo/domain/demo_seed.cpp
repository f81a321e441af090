/*
 * Generates matching sample books for two companies, worked out from the date the caller passes
 * in. invoices() gathers typed sales and purchases, generated earlier months, till receipts and
 * car sales, drawing line ids from one running counter. bankTransactions() derives statement lines
 * from those documents, the lease and the payslips, and journal() posts the lot by date. Results
 * are rebuilt on each call, so they agree because the same date gives the same rows. Calls run one
 * way, from journal() to the bank lines to the documents; a call back from invoices() to either
 * would never end.
 */
#include "features/demo/domain/demo_seed.h"

#include "core/utils/formats.h"
#include "features/ledger/domain/operations.h"
#include "features/ledger/domain/posting.h"
#include "features/assets/domain/asset_posting.h"
#include "features/bank/domain/bank_posting.h"
#include "features/invoices/domain/cancelled_money.h"
#include "features/invoices/domain/invoice_posting.h"
#include "features/payroll/domain/payroll_posting.h"
#include "features/rent/domain/rent_posting.h"
#include "features/invoices/domain/pos_checkout_rules.h"
#include "features/rentacar/domain/rental_sale.h"
#include "features/items/domain/starter_menu.h"

#include <QHash>
#include <QSet>

#include <algorithm>
#include <map>
#include <tuple>

namespace merivane {

namespace {

// The two company ids are filled during program start-up, so DemoSeed functions that use them must
// not be called from static initialisers in other source files, where these strings may still be
// empty.
const QString selvara = DemoSeed::tradingCompanyId();
const QString ornelis = DemoSeed::consultingCompanyId();

// Day `day` of the month `offset` months from today's (M-2 day 4 is monthDay(today, -2, 4)).
QDate monthDay(QDate today, int offset, int day)
{
    // Counting months from the first keeps the month right whatever day today is, and the day is
    // then cut to the month's length: with today 31 March 2026, offset -1 and day 30 give 1
    // February, then 28 February. The date cannot spill into the next month.
    const QDate first = QDate(today.year(), today.month(), 1).addMonths(offset);
    return QDate(first.year(), first.month(), std::min(day, first.daysInMonth()));
}

QDateTime timeOn(QDate day, int hour, int minute = 0)
{
    // Seconds are added to local midnight, so 11:42 is 11 * 3600 + 42 * 60 = 42120 seconds. Hour
    // and minute are not checked; hour 25 would land on the following day.
    return localMidnight(day).addSecs(hour * 3600 + minute * 60);
}

// Rental settings of the consulting company. The deposit of 150 and the 300 km are typed again in
// rentals(), so a change here does not reach the bookings.
RentSettings consultingRentSettings(QDate today)
{
    RentSettings settings;
    settings.locations = {QStringLiteral("Prishtinë, Aeroporti"), QStringLiteral("Prishtinë, Qendër"), QStringLiteral("Prizren")};
    settings.extras = {{"GPS", 3, true}, {"Ulëse fëmije", 2, true}, {"Shofer i dytë", 5, true},
                       {"Sigurim i plotë (kasko)", 8, true}, {"Dorëzim në aeroport", 15, false}};
    // Designated initialisers must follow the order in which PriceRule declares its members, and a
    // member left out keeps its default. A rental of 28 days reaches the minimum of both the
    // weekly and the monthly rule; which one applies is not settled here.
    PriceRule weekly {.name = "Zbritje javore 10 %", .kind = PriceRuleKind::discount, .minDays = 7, .percentOff = 10};
    PriceRule monthly {.name = "Zbritje mujore 25 %", .kind = PriceRuleKind::discount, .minDays = 28, .percentOff = 25};
    // The season is rebuilt for today's year, 15 June to 15 September, so it keeps up with the
    // clock.
    PriceRule summer {.name = "Vera", .kind = PriceRuleKind::seasonal, .minDays = 1, .from = QDate(today.year(), 6, 15),
                      .to = QDate(today.year(), 9, 15), .dailyRate = 65, .vehicleClass = "SUV"};
    settings.rules = {weekly, monthly, summer};
    settings.defaultDeposit = 150;
    settings.kmPerDay = 300;
    return settings;
}

// Searches a list built on the first call and kept for the life of the program, which is what lets
// it return a reference. partners() takes no date, so the kept copy cannot go stale. An unknown id
// stops a debug build at the assertion; a release build goes on with the first partner.
const Partner& partnerById(const QString& id)
{
    static const QList<Partner> all = DemoSeed::partners();
    for (const Partner& partner : all)
        if (partner.id == id)
            return partner;
    Q_ASSERT_X(false, "DemoSeed", "unknown demo partner");
    return all.first();
}

// What differs between invoice lines. It is filled by position, so the member order must match the
// braced lists further down. itemId is empty for a line that stands for no item, such as
// electricity, and price is the net price of one unit.
struct LineSpec {
    std::optional<QString> itemId;
    QString description;
    double quantity;
    QString unit;
    double price;
    VatRate vat;
    QString account;
};

// Builds the part that sales and purchases share and leaves number, due date and payments to the
// caller. lineNumber is one counter handed through the whole of invoices(), so line ids run l1,
// l2, l3 across documents without repeating; inserting a document shifts the ids of those built
// after it.
Invoice invoiceOf(const QString& id, const QString& companyId, InvoiceKind kind, const QString& partnerId, QDate date,
                  const QList<LineSpec>& lines, int& lineNumber)
{
    Invoice invoice;
    invoice.id = id;
    invoice.companyId = companyId;
    invoice.kind = kind;
    invoice.partnerId = partnerId;
    invoice.partnerName = partnerById(partnerId).name;
    invoice.date = localMidnight(date);
    // A provisional status: sale() and purchase() replace it with derivedStatus() once the
    // payments are in, while s7, which has no payment, keeps it.
    invoice.status = InvoiceStatus::issued;
    for (const LineSpec& spec : lines) {
        InvoiceLine line;
        line.id = QStringLiteral("l%1").arg(++lineNumber);
        line.itemId = spec.itemId;
        line.description = spec.description;
        line.quantity = spec.quantity;
        line.unit = spec.unit;
        line.unitPrice = spec.price;
        line.vatRate = spec.vat;
        line.account = spec.account;
        invoice.lines.append(line);
    }
    return invoice;
}

// The payment id comes from the invoice id alone, so an invoice can hold one payment made here; a
// second would get the same id. paymentsMatchedToInvoices() builds on it in turn: invoice hs-oc-5
// gives pay-hs-oc-5 and the bank line bt-pay-hs-oc-5.
Payment bankPayment(const Invoice& invoice, QDate date, double amount, const QString& bankAccountId)
{
    return Payment {QStringLiteral("pay-") + invoice.id, localMidnight(date), amount, QStringLiteral("bank"), bankAccountId, {}};
}

// A sale of the trading company: due in `termDays`, paid 12 days after its date when `paid` is given.
Invoice sale(const QString& id, const QString& number, const QString& partnerId, QDate date, const QList<LineSpec>& lines,
             std::optional<double> paid, int& lineNumber, int termDays = 30)
{
    Invoice invoice = invoiceOf(id, selvara, InvoiceKind::sale, partnerId, date, lines, lineNumber);
    invoice.number = QStringLiteral("F-") + number;
    invoice.dueDate = localMidnight(date.addDays(termDays));
    if (paid)
        invoice.payments = {bankPayment(invoice, date.addDays(12), *paid, QStringLiteral("ba-main"))};
    // Derived after the payment is in place; taken earlier, it would treat a paid invoice as open.
    invoice.status = invoice.derivedStatus();
    return invoice;
}

// A purchase of the trading company: due in 15 days, paid 9 days after its date when `paid` is given.
Invoice purchase(const QString& id, const QString& supplierNumber, const QString& partnerId, QDate date,
                 const QList<LineSpec>& lines, std::optional<double> paid, int& lineNumber)
{
    Invoice invoice = invoiceOf(id, selvara, InvoiceKind::purchase, partnerId, date, lines, lineNumber);
    // The supplier's own number is kept bare in supplierNumber and gets B- in front as the
    // internal number, so DV-7781 becomes B-DV-7781. Generated bank lines quote the bare form.
    invoice.number = QStringLiteral("B-") + supplierNumber;
    invoice.supplierNumber = supplierNumber;
    invoice.dueDate = localMidnight(date.addDays(15));
    if (paid)
        invoice.payments = {bankPayment(invoice, date.addDays(9), *paid, QStringLiteral("ba-main"))};
    invoice.status = invoice.derivedStatus();
    return invoice;
}

// A stable seven-digit number of a text (FNV-1a), the same in every run.
quint32 stableNumberOf(const QString& text)
{
    // The starting value of 32-bit FNV. The algorithm relies on unsigned arithmetic wrapping
    // modulo 2^32, so the type must stay a 32-bit unsigned one.
    quint32 hash = 2166136261u;
    for (const char byte : text.toUtf8()) {
        // Where char is signed, a byte above 127, as in the UTF-8 form of ë, would be
        // sign-extended and flip the upper 24 bits. The cast prevents that, so the result does not
        // depend on the platform.
        hash ^= static_cast<unsigned char>(byte);
        hash *= 16777619u;
    }
    return hash % 10000000u;
}

// The books open on 1 January of the year of the oldest month the demo's documents hold (M-2), so
// every document, in January too, is booked after the balances it starts from.
QDate booksOpenOn(QDate today)
{
    // With today in February 2026, M-2 is December 2025, so the books open on 1 January 2025 and
    // eleven earlier months follow. With today in March 2026, M-2 is January, and they open on 1
    // January 2026 with no earlier month.
    return QDate(monthDay(today, -2, 1).year(), 1, 1);
}

// Debits the account's ledger account and credits 3000 with the same amount, so the entry balances
// whatever the opening balance is. For ba-main that is 4200 on each side.
JournalEntry openingOf(const BankAccount& account, QDate opened)
{
    JournalEntry entry;
    entry.id = QStringLiteral("je-open-") + account.id;
    entry.companyId = account.companyId;
    entry.date = localMidnight(opened);
    entry.description = QStringLiteral("Gjendja fillestare ") + account.name;
    entry.source = JournalSource::opening;
    entry.lines = {JournalLine {account.ledgerAccount, account.openingBalance, 0, {}, std::nullopt},
                   JournalLine {QStringLiteral("3000"), 0, account.openingBalance, {}, std::nullopt}};
    return entry;
}


// The months of the books before the two the demo shows in full: from the month the books open
// through M-3 (none when M-2 is January).
QList<QDate> earlierMonths(QDate today)
{
    QList<QDate> months;
    // Both ends are the first of a month, so the comparison is exact and M-2 itself stays out.
    // With today in July 2026 this gives January to April.
    for (QDate month = booksOpenOn(today); month < monthDay(today, -2, 1); month = month.addMonths(1))
        months.append(month);
    return months;
}

// The trading company's months before the ones shown, each the same round of business: olive oil
// and transport for Rinora Group, flour for Velora Market, the goods bought from Dromena (paid after
// Rinora's money is in), the electricity and the internet; every document paid as the shown months'
// documents are. The sales
// take the numbers before "F-2026-041", the suppliers' numbers run up to theirs.
QList<Invoice> earlierTrading(QDate today, int& lineNumber)
{
    const QList<QDate> months = earlierMonths(today);
    const qsizetype count = months.size();
    QList<Invoice> documents;
    // sale() is called without an amount because the gross can be asked for once the lines exist;
    // the payment is then added for exactly that sum and the status derived again. The number is
    // padded to three digits, so 39 gives 2026-039.
    const auto paidSale = [&](const QString& id, int number, const QString& partnerId, QDate date, const QList<LineSpec>& lines) {
        Invoice invoice = sale(id, QStringLiteral("2026-%1").arg(number, 3, 10, QLatin1Char('0')), partnerId, date, lines, std::nullopt, lineNumber);
        invoice.payments = {bankPayment(invoice, date.addDays(12), cents(invoice.gross()), QStringLiteral("ba-main"))};
        invoice.status = invoice.derivedStatus();
        return invoice;
    };
    // The same two steps for a purchase, with the payment on the ninth day, as purchase() would
    // date it.
    const auto paidPurchase = [&](const QString& id, const QString& supplierNumber, const QString& partnerId, QDate date,
                                  const QList<LineSpec>& lines) {
        Invoice invoice = purchase(id, supplierNumber, partnerId, date, lines, std::nullopt, lineNumber);
        invoice.payments = {bankPayment(invoice, date.addDays(9), cents(invoice.gross()), QStringLiteral("ba-main"))};
        invoice.status = invoice.derivedStatus();
        return invoice;
    };
    for (qsizetype k = 0; k < count; ++k) {
        const QDate month = months[k];
        // Counts down to 1 for the month right before M-2. With four months, January has back 4
        // and the sales 033 and 034, April has back 1 and 039 and 040, just below s1's 041. The
        // highest value is 11, which still leaves 19 as the first number.
        const qsizetype back = count - k; // months before M-2
        // Year and month keep the ids apart, for example hb-dromena-2026-4.
        const QString key = QStringLiteral("%1-%2").arg(month.year()).arg(month.month());
        const int firstNumber = int(41 - 2 * back);
        // Supplier numbers step back by a fixed amount per month, so the month before b1's DV-7781
        // gets 7781 - 25, DV-7756. The 450 bottles and 180 sacks bought are the quantities sold in
        // the two sales below; change them together. With VAT they cost 2230.20 + 2041.20 =
        // 4271.40.
        documents << paidPurchase(QStringLiteral("hb-dromena-") + key, QStringLiteral("DV-%1").arg(7781 - 25 * back), "p-dromena",
                                  monthDay(month, 0, 8),
                                  {{"i-1", "Vaj ulliri 1 L", 450, "copë", 4.2, VatRate::standard, "5000"},
                                   {"i-2", "Miell 25 kg", 180, "thes", 10.5, VatRate::reduced, "5000"}});
        // 2975.00 net makes 3510.50 with 18 % VAT. It comes in on the 15th, two days before the
        // goods from Dromena are paid on the 17th.
        documents << paidSale(QStringLiteral("hs-rinora-") + key, firstNumber, "p-rinora", monthDay(month, 0, 3),
                              {{"i-1", "Vaj ulliri 1 L", 450, "copë", 6.5, VatRate::standard, "7000"},
                               {"i-3", "Transport", 2, "rrugë", 25, VatRate::standard, "7100"}});
        documents << paidPurchase(QStringLiteral("hb-telnora-") + key, QStringLiteral("INV-%1").arg(55021 - 470 * back), "p-telnora",
                                  monthDay(month, 0, 5), {{std::nullopt, "Internet dhe telefoni", 1, "copë", 59, VatRate::standard, "5500"}});
        // Padded to five digits to match b2's 2026-00912: one month earlier gives 912 - 80 = 832,
        // so 2026-00832. Eleven months back still leaves 32.
        documents << paidPurchase(QStringLiteral("hb-voltera-") + key, QStringLiteral("2026-%1").arg(912 - 80 * back, 5, 10, QLatin1Char('0')),
                                  "p-voltera", monthDay(month, 0, 10),
                                  {{std::nullopt, "Energji elektrike", 1, "copë", 184.3, VatRate::reduced, "5400"}});
        // Takes the second of the month's two sale numbers, which is why firstNumber moves by two
        // per month.
        documents << paidSale(QStringLiteral("hs-velora-") + key, firstNumber + 1, "p-velora", monthDay(month, 0, 19),
                              {{"i-2", "Miell 25 kg", 180, "thes", 14, VatRate::reduced, "7000"}});
    }
    return documents;
}

// The consulting company's studies and hours of the months before the ones shown, numbered before
// the car's sale ("OC-2026-006"), each paid within its 30 days. Up to five, in the latest months.
QList<Invoice> earlierConsulting(QDate today, int& lineNumber)
{
    // One month's work: studies at 1500 and hours at 40. A zero leaves that line off the invoice.
    struct Work {
        const char* partnerId;
        int studies;
        int hours;
    };
    const Work works[] = {{"p-oc1", 1, 30}, {"p-oc2", 0, 60}, {"p-oc1", 2, 0}, {"p-oc2", 0, 55}, {"p-oc1", 1, 40}};
    const QList<QDate> months = earlierMonths(today);
    const qsizetype count = std::min<qsizetype>(months.size(), std::size(works));
    QList<Invoice> documents;
    for (qsizetype k = 0; k < count; ++k) {
        // Both lists are aligned at their ends. With two earlier months, rows 3 and 4 are used and
        // the numbers are 4 and 5; with eleven months, rows 0 to 4 fall on the last five months
        // and the numbers are 1 to 5. The last number is 5 in either case, right before the car
        // sale's 006.
        const Work& work = works[std::size(works) - count + k];
        const QDate date = monthDay(months[months.size() - count + k], 0, 12);
        QList<LineSpec> lines;
        if (work.studies > 0)
            lines.append({"i-5", "Studim fizibiliteti", double(work.studies), "copë", 1500, VatRate::exempt, "7100"});
        if (work.hours > 0)
            lines.append({"i-4", "Konsulencë (orë)", double(work.hours), "orë", 40, VatRate::exempt, "7100"});
        const int number = int(6 - count + k);
        Invoice invoice = invoiceOf(QStringLiteral("hs-oc-%1").arg(number), ornelis, InvoiceKind::sale, work.partnerId, date, lines, lineNumber);
        invoice.number = QStringLiteral("OC-2026-%1").arg(number, 3, 10, QLatin1Char('0'));
        invoice.dueDate = localMidnight(date.addDays(30));
        // Paid 24 days after the 12th, so even the invoice of M-3 is settled early in M-2 and no
        // payment here lies in the future.
        invoice.payments = {bankPayment(invoice, date.addDays(24), cents(invoice.gross()), QStringLiteral("ba-oc"))};
        invoice.status = invoice.derivedStatus();
        documents.append(invoice);
    }
    return documents;
}

// A statement line matched to a chart account, as the bank page matches it: posted as its own entry.
BankTransaction accountLine(const QString& id, const QString& companyId, const QString& bankAccountId, QDate date, double amount,
                            const QString& description, const QString& counterparty, const QString& account)
{
    // The amount keeps the caller's sign, with money out as a minus. Setting matchedAccount is
    // what makes journal() post the line, and the entry id is worked out from the line's own id,
    // so it is known before journal() runs.
    BankTransaction line {id, companyId, bankAccountId, localMidnight(date), cents(amount), description, counterparty};
    line.matchedAccount = account;
    line.journalEntryId = JournalEntryIds::forBankLine(id);
    return line;
}

// What the companies paid through the bank without an invoice, up to today: each month's rent of
// the lease to the landlord (on the 5th of the next month) and its withholding tax to the tax
// administration (on the 15th), and each payroll month's net wages (on the 5th), wage tax and
// pension contributions (on the 15th).
QList<BankTransaction> paymentsMatchedToAccounts(QDate today)
{
    QList<BankTransaction> lines;
    const auto monthText = [](QDate month) { return month.toString(QStringLiteral("MM/yyyy")); };
    for (const RentContract& lease : DemoSeed::rents(today)) {
        // A lease with nothing posted owes nothing yet, and the loop below reads the date.
        if (!lease.postedThrough)
            continue;
        const double rent = cents(lease.monthlyRent);
        const double withheld = lease.withholding();
        // Steps through first days of months, from the lease's start to the last posted month. In
        // January and February postedThrough lies before the start on 1 January, so the loop does
        // not run.
        for (QDate month(lease.startsOn.date().year(), lease.startsOn.date().month(), 1); month <= lease.postedThrough->date();
             month = month.addMonths(1)) {
            // The key holds the month but not the lease, so the ids stay unique while rents()
            // returns a single lease. The bank account is fixed as well and belongs to the trading
            // company.
            const QString key = QStringLiteral("%1-%2").arg(month.year()).arg(month.month());
            const QDate rentDay = month.addMonths(1).addDays(4);
            const QDate taxDay = month.addMonths(1).addDays(14);
            // The landlord gets the rent less the tax withheld, and the withheld part leaves on a
            // line of its own ten days later, so the two together make up the full 450.
            if (rentDay <= today)
                lines << accountLine(QStringLiteral("bt-rent-") + key, lease.companyId, QStringLiteral("ba-main"), rentDay,
                                     -cents(rent - withheld), QStringLiteral("Qiraja e lokalit ") + monthText(month),
                                     QStringLiteral("PRONARI I LOKALIT"), QStringLiteral("2000"));
            if (taxDay <= today && withheld > 0)
                lines << accountLine(QStringLiteral("bt-wht-") + key, lease.companyId, QStringLiteral("ba-main"), taxDay, -withheld,
                                     QStringLiteral("Tatimi në burim për qiranë ") + monthText(month), QStringLiteral("ATK"),
                                     QStringLiteral("2500"));
        }
    }
    struct Month {
        double net = 0;
        double tax = 0;
        double pension = 0;
    };
    // Keyed by company, year and month; the map's sorted order gives the lines the same sequence
    // on each call.
    std::map<std::tuple<QString, int, int>, Month> payroll;
    for (const Payslip& payslip : DemoSeed::payslips(today)) {
        Month& month = payroll[{payslip.companyId, payslip.year, payslip.month}];
        // Rounded after each addition, so that binary fractions do not build up over the payslips.
        month.net = cents(month.net + payslip.net);
        month.tax = cents(month.tax + payslip.incomeTax);
        // The employee's and the employer's share are paid over together, so both go into one sum.
        month.pension = cents(month.pension + payslip.pensionEmployee + payslip.pensionEmployer);
    }
    for (const auto& [key, sums] : payroll) {
        const auto& [companyId, year, monthNumber] = key;
        const QDate month(year, monthNumber, 1);
        // Any company but the trading one falls to ba-oc, so a third company with payslips would
        // need its own case here.
        const QString bank = companyId == selvara ? QStringLiteral("ba-main") : QStringLiteral("ba-oc");
        const QString id = QStringLiteral("%1-%2-%3").arg(companyId).arg(year).arg(monthNumber);
        // month is a first day, so one month and 4 or 14 days more give the 5th and the 15th. With
        // today 10 June 2026, May's net wages of 5 June are listed, while its tax and pension
        // lines of 15 June are still to come.
        const QDate payDay = month.addMonths(1).addDays(4);
        const QDate taxDay = month.addMonths(1).addDays(14);
        if (payDay <= today)
            lines << accountLine(QStringLiteral("bt-net-") + id, companyId, bank, payDay, -sums.net,
                                 QStringLiteral("Pagat neto ") + monthText(month), QStringLiteral("PUNONJËSIT"), QStringLiteral("2200"));
        if (taxDay <= today) {
            lines << accountLine(QStringLiteral("bt-tax-") + id, companyId, bank, taxDay, -sums.tax,
                                 QStringLiteral("Tatimi në paga ") + monthText(month), QStringLiteral("ATK"), QStringLiteral("2210"));
            lines << accountLine(QStringLiteral("bt-pension-") + id, companyId, bank, taxDay, -sums.pension,
                                 QStringLiteral("Kontributet pensionale ") + monthText(month), QStringLiteral("TRUSTI"),
                                 QStringLiteral("2220"));
        }
    }
    return lines;
}

// The statement lines of the bank payments of the documents added to the listed ones (the months
// before the two shown, the car's sale, a rental paid by card), each matched to its invoice as the
// listed lines are, so the bank page's balance is the bank's.
QList<BankTransaction> paymentsMatchedToInvoices(QDate today)
{
    // Invoices typed by hand are left to the typed lines in bankTransactions(); generating lines
    // for them too would show the payments of s1, b1, s3 and s6 twice. A new invoice with a typed
    // bank line of its own must be added here.
    static const QSet<QString> listed {"s1", "s2", "s3", "s4", "s5", "s6", "s7", "b1", "b2", "b3", "b4", "b5"};
    QList<BankTransaction> lines;
    for (const Invoice& invoice : DemoSeed::invoices(today)) {
        if (listed.contains(invoice.id))
            continue;
        const bool isSale = invoice.kind == InvoiceKind::sale;
        for (const Payment& payment : invoice.payments) {
            // Cash does not show on a statement, a payment without an account has no statement to
            // show on, and one dated after today has not reached the bank. The cash rental rent-3
            // drops out here, while rent-4, paid by card, stays.
            if (payment.isCash() || !payment.bankAccountId || payment.date.date() > today)
                continue;
            BankTransaction line {QStringLiteral("bt-") + payment.id, invoice.companyId, *payment.bankAccountId, payment.date,
                                  cents(isSale ? payment.amount : -payment.amount),
                                  isSale ? invoice.number : invoice.supplierNumber, invoice.partnerName.toUpper()};
            // Matched to the invoice and not to an account: journal() already books this payment
            // from the invoice, and a matchedAccount here would book it a second time.
            line.matchedInvoiceId = invoice.id;
            lines.append(line);
        }
    }
    return lines;
}

// Stable ids in place of the new ones the till and the car sale give their documents and lines.
void renumber(Invoice& invoice, const QString& id, int& lineNumber)
{
    // Must run before paidAtTill(), which forms the payment id from invoice.id, and before a
    // return is built from the line ids of its sale. The lines draw on the same counter as
    // invoiceOf(), so they do not clash with the typed invoices.
    invoice.id = id;
    for (InvoiceLine& line : invoice.lines)
        line.id = QStringLiteral("l%1").arg(++lineNumber);
}

// A document of a till, paid whole when it is made: the sale's gross in, a return's gross (negative)
// paid back, through `bankAccountId` (the till's cash account or the bank of a card) when given.
void paidAtTill(Invoice& invoice, const QDateTime& at, const QString& method, std::optional<QString> bankAccountId)
{
    // Replaces the whole list, so one payment is left whatever the invoice held before.
    invoice.payments = {Payment {QStringLiteral("pay-") + invoice.id, at, cents(invoice.gross()), method, std::move(bankAccountId),
                                 QStringLiteral("POS")}};
    // Set outright and not derived, so a return with its negative gross counts as settled too.
    invoice.status = InvoiceStatus::paid;
}

QList<Invoice> salesOf(const QList<Invoice>& invoices, const QString& companyId)
{
    // Narrows the list to one company's sales, so that neither purchases nor the other company's
    // documents influence the next number.
    QList<Invoice> sales;
    for (const Invoice& invoice : invoices)
        if (invoice.companyId == companyId && invoice.kind == InvoiceKind::sale)
            sales.append(invoice);
    return sales;
}

const Company& companyById(const QList<Company>& companies, const QString& id)
{
    // The result refers into the list passed in, so that list must outlive it and a temporary must
    // not be passed. An unknown id asserts as in partnerById(), and an empty list would have no
    // first element to fall back on.
    for (const Company& company : companies)
        if (company.id == id)
            return company;
    Q_ASSERT_X(false, "DemoSeed", "unknown demo company");
    return companies.first();
}

// The café's till of the trading company in the last month: cash sales to walk-in customers, two
// to Rinora Group (whose staff's orders one summary invoice can gather), and one return.
QList<Invoice> tillDocuments(QDate today, const Company& company, QList<Invoice> earlier, int& lineNumber)
{
    QHash<QString, Item> cafe;
    for (const Item& item : DemoSeed::items())
        cafe.insert(item.id, item);
    // Turns pairs of menu position and quantity into till lines. The position is the row in the
    // cafe table of items(), so {{0, 2}, {2, 1}, {4, 1}} is two espressos, one kapuçino and one
    // water, 2.90 at the listed prices. Reordering that table changes these receipts.
    const auto cart = [&](std::initializer_list<std::pair<int, double>> picks) {
        QList<PosLine> lines;
        for (const auto& [index, quantity] : picks) {
            // value() returns a copy, which the reference keeps alive to the end of the loop body.
            // A position outside the table gives a default item and no error.
            const Item& item = cafe.value(QStringLiteral("i-cafe-%1").arg(index));
            PosLine line;
            line.itemId = item.id;
            line.name = item.name;
            // The till line takes a price with VAT while an item keeps the net price, so 18 % is
            // put back and the result rounded: 10.00 net gives 11.80.
            line.unitGross = cents(item.salePrice * 1.18);
            line.quantity = quantity;
            lines.append(line);
        }
        return lines;
    };
    const Partner walkIn = partnerById(QStringLiteral("p-walkin"));
    const Partner rinora = partnerById(QStringLiteral("p-rinora"));
    // customer points at the two local copies above, so these rows must not outlive the function.
    struct Sale {
        const char* id;
        const Partner* customer;
        int day;
        int hour;
        QList<PosLine> lines;
    };
    const Sale sales[] = {
        {"pos1", &walkIn, 8, 9, cart({{0, 2}, {2, 1}, {4, 1}})},
        {"pos2", &rinora, 15, 13, cart({{1, 4}, {8, 2}, {11, 2}})},
        {"pos3", &walkIn, 19, 18, cart({{9, 2}, {5, 2}, {13, 1}})},
        {"pos4", &rinora, 24, 12, cart({{2, 3}, {10, 2}, {12, 1}})},
    };
    QList<Invoice> documents;
    for (const Sale& s : sales) {
        const QDateTime at = timeOn(monthDay(today, -1, s.day), s.hour);
        // earlier + documents takes in the receipts made by this loop, so no two get the same
        // number. The rows run by date, and the numbers follow them.
        const QString number = pos_checkout::nextNumber(salesOf(earlier + documents, company.id), at, pos_checkout::salePrefix);
        Invoice invoice = pos_checkout::invoiceFor(at, company, *s.customer, s.lines, QString(), number);
        renumber(invoice, QString::fromLatin1(s.id), lineNumber);
        paidAtTill(invoice, at, QStringLiteral("cash"), QStringLiteral("ba-cash"));
        documents.append(invoice);
    }
    // One of the two colas of the third sale came back unopened the same evening.
    const Invoice& sold = documents[2];
    // The sale and its line are found by position: row pos3 in the table and the second pair in
    // its cart, two colas. Changing either order changes what is returned. The return comes 90
    // minutes after the sale at 18:00.
    const QDateTime back = timeOn(sold.date.date(), 19, 30);
    const QString number = pos_checkout::nextNumber(salesOf(earlier + documents, company.id), back, pos_checkout::returnPrefix);
    Invoice refund = pos_checkout::returnInvoiceFor(back, number, {{sold.lines[1].id, 1}}, sold);
    renumber(refund, QStringLiteral("kth1"), lineNumber);
    paidAtTill(refund, back, QStringLiteral("cash"), QStringLiteral("ba-cash"));
    // Appended last, because sold refers into documents and adding an element may move the storage
    // behind it.
    documents.append(refund);
    return documents;
}

// The consulting company's other sales: the old car sold through the fleet page (its sale invoice
// numbered before "OC-2026-007", paid into the bank) and the two rentals closed at the till.
QList<Invoice> consultingSales(QDate today, const Company& company, QList<Invoice> earlier, int& lineNumber)
{
    QList<Invoice> documents;
    for (const FixedAsset& car : DemoSeed::fleet(today)) {
        // The sale below dereferences soldOn and soldPrice, so both must be set. The id s8 and the
        // number OC-2026-006 are fixed, which suits one sold car; a second in fleet() would repeat
        // them.
        if (!car.isDisposed || !car.soldOn || !car.soldPrice)
            continue;
        Invoice sale = rental_sale::carSaleInvoice(company, car, QStringLiteral("p-oc3"), car.soldTo, *car.soldOn,
                                                   QStringLiteral("bank"), *car.soldPrice, QStringLiteral("OC-2026-006"));
        renumber(sale, QStringLiteral("s8"), lineNumber);
        // renumber() does not touch payments, so the one that came with the car's invoice gets its
        // stable id here. The account set next is what gives it a statement line in
        // paymentsMatchedToInvoices().
        sale.payments.first().id = QStringLiteral("pay-s8");
        sale.payments.first().bankAccountId = QStringLiteral("ba-oc");
        documents.append(sale);
    }
    QHash<QString, FixedAsset> cars;
    for (const FixedAsset& car : DemoSeed::fleet(today))
        cars.insert(car.id, car);
    QList<VehicleRental> closed;
    for (const VehicleRental& rental : DemoSeed::rentals(today))
        if (rental.status == RentalStatus::closed && rental.returnedAt)
            closed.append(rental);
    // Sorted by return time, so the receipts are numbered in the order the rentals closed: rent-4
    // came back 15 days ago and goes before rent-3 of 9 days ago, though it is listed after it.
    // Rentals without a return time were left out above, so both dereferences hold.
    std::stable_sort(closed.begin(), closed.end(), [](const VehicleRental& a, const VehicleRental& b) { return *a.returnedAt < *b.returnedAt; });
    const Partner walkIn = partnerById(QStringLiteral("p-oc-walkin"));
    for (const VehicleRental& rental : closed) {
        const QDateTime at = *rental.returnedAt;
        const QString number = pos_checkout::nextNumber(salesOf(earlier + documents, company.id), at, pos_checkout::salePrefix);
        Invoice sale = pos_checkout::invoiceFor(at, company, walkIn, rental_sale::cartOf(rental, cars.value(rental.assetId)),
                                                rental_sale::saleNote(rental.number), number);
        // rentals() writes the same rentalSaleId() into the rental's invoiceId, which ties the
        // rental to this document.
        renumber(sale, DemoSeed::rentalSaleId(rental.id), lineNumber);
        const bool cash = rental.paymentMethod == QLatin1String("cash");
        // bankAccounts() has no cash account for the consulting company, so a cash rental carries
        // none; a card payment goes to ba-oc.
        paidAtTill(sale, at, rental.paymentMethod, cash ? std::nullopt : std::optional<QString>(QStringLiteral("ba-oc")));
        documents.append(sale);
    }
    return documents;
}
// The assets a company brought into the year, as the opening operation books them: each account's
// cost, the depreciation charged before the books opened, and retained earnings for the rest.
std::optional<JournalEntry> assetsOpeningOf(const QList<FixedAsset>& register_, const QString& companyId, QDate opened)
{
    QList<OpeningBalance> balances;
    // Adds to the account's balance, or starts one when the account is new. The cars all sit on
    // 0400, so their costs end up in a single balance.
    const auto add = [&](const QString& account, double debit, double credit) {
        for (OpeningBalance& balance : balances) {
            if (balance.account == account) {
                balance.debit = cents(balance.debit + debit);
                balance.credit = cents(balance.credit + credit);
                return;
            }
        }
        balances.append({account, cents(debit), cents(credit)});
    };
    const QDate lastMonthBefore = opened.addMonths(-1);
    for (const FixedAsset& asset : register_) {
        // Three groups stay out: the other company's assets, those bought since the opening, which
        // acquisitionOf() books, and those sold before it, which the company no longer held.
        if (asset.companyId != companyId || asset.purchaseDate >= opened || (asset.soldOn && *asset.soldOn < opened))
            continue;
        add(asset.account, asset.cost, 0);
        // Cut at the month before the opening, because journal() posts the later months one by
        // one. With the books opened on 1 January 2026, a car depreciated through May enters with
        // its charges through December 2025; going further would book those months twice.
        const QDate through = asset.depreciatedThrough ? std::min(*asset.depreciatedThrough, lastMonthBefore) : lastMonthBefore;
        add(QStringLiteral("0900"), 0, asset.accumulatedThrough(through));
    }
    const QList<JournalLine> lines = Operations::opening(balances);
    // With nothing carried over there is no entry at all, not one without lines.
    if (lines.isEmpty())
        return std::nullopt;
    JournalEntry entry;
    entry.id = Operations::openingId(companyId, opened.year());
    entry.companyId = companyId;
    entry.date = localMidnight(opened);
    entry.description = QStringLiteral("Gjendja fillestare e pasurive afatgjata");
    entry.lines = lines;
    entry.source = JournalSource::opening;
    return requireBalanced(entry);
}

// An asset bought since the books opened, financed by a bank loan.
JournalEntry acquisitionOf(const FixedAsset& asset)
{
    JournalEntry entry;
    entry.id = QStringLiteral("je-acq-") + asset.id;
    entry.companyId = asset.companyId;
    entry.date = localMidnight(asset.purchaseDate);
    entry.description = QStringLiteral("Blerja e asetit ") + asset.title();
    // Both sides take the same rounded cost, so the entry balances.
    entry.lines = {JournalLine {asset.account, cents(asset.cost), 0, asset.title(), std::nullopt},
                   JournalLine {QStringLiteral("2400"), 0, cents(asset.cost), QStringLiteral("Kredi bankare"), std::nullopt}};
    entry.source = JournalSource::manual;
    entry.sourceId = asset.id;
    return requireBalanced(entry);
}

} // namespace

QList<Company> DemoSeed::companies(QDate today)
{
    Company trading;
    trading.id = selvara;
    trading.firmId = firmId();
    trading.name = QStringLiteral("Selvara Trade SH.P.K.");
    trading.nui = QStringLiteral("810234567");
    trading.fiscalNumber = QStringLiteral("600234567");
    trading.vatNumber = QStringLiteral("330234567");
    trading.isVatRegistered = true;
    trading.address = QStringLiteral("Rr. e Pishave 12");
    trading.city = QStringLiteral("Prishtinë");
    trading.email = QStringLiteral("info@selvara.example");
    trading.bankName = QStringLiteral("Lumora Bank");
    // The same number as on ba-main in bankAccounts(), typed in both places, so the two must
    // change together.
    trading.iban = QStringLiteral("XK051212012345678906");
    // sale() writes this prefix out again in front of its numbers.
    trading.invoicePrefix = QStringLiteral("F-");
    trading.legalForm = QStringLiteral("SH.P.K.");

    Company consulting;
    consulting.id = ornelis;
    consulting.firmId = firmId();
    consulting.name = QStringLiteral("Ornelis Consulting");
    consulting.nui = QStringLiteral("811765432");
    consulting.fiscalNumber = QStringLiteral("601765432");
    // Not registered for VAT, so no VAT number is set, and the typed and earlier invoices of this
    // company use VatRate::exempt.
    consulting.isVatRegistered = false;
    consulting.address = QStringLiteral("Rr. UÇK 44");
    consulting.city = QStringLiteral("Prizren");
    consulting.invoicePrefix = QStringLiteral("OC-");
    consulting.legalForm = QStringLiteral("B.I.");
    consulting.rentalSettings = consultingRentSettings(today);
    return {trading, consulting};
}

QList<BankAccount> DemoSeed::bankAccounts()
{
    // The last value is the opening balance that openingOf() books, and the one before it the
    // ledger account. Both bank accounts use 1100, which does not mix them, as they belong to
    // different companies.
    return {
        {"ba-main", selvara, "Lumora · llogaria rrjedhëse", "Lumora Bank", "XK051212012345678906", false, "1100", 4200},
        {"ba-cash", selvara, "Arka", "", "", true, "1000", 350},
        {"ba-oc", ornelis, "Vendra · llogaria rrjedhëse", "Vendra", "XK051701000012345621", false, "1100", 1800},
    };
}

QList<BankTransaction> DemoSeed::bankTransactions(QDate today)
{
    const auto line = [&](const char* id, const QString& company, const char* account, QDate date, double amount,
                          const char* description, const char* counterparty, std::optional<QString> invoice) {
        BankTransaction t {id, company, account, localMidnight(date), amount, description, counterparty};
        t.matchedInvoiceId = std::move(invoice);
        return t;
    };
    // A typed line repeats the payment it stands for: bt1 is s1's 979.40 on day 4 + 12 = 16 of
    // M-2, bt2 is b1's 1486.80 on day 2 + 9 = 11. A line given std::nullopt has neither invoice
    // nor account, so journal() books nothing for it. The generated lines are added at the end, so
    // the list is not in date order.
    return QList<BankTransaction> {
        line("bt1", selvara, "ba-main", monthDay(today, -2, 16), 979.40, "Pagesë F-2026-041", "RINORA GROUP", "s1"),
        line("bt2", selvara, "ba-main", monthDay(today, -2, 11), -1486.80, "DV-7781", "DROMENA CORPORATION", "b1"),
        line("bt3", selvara, "ba-main", monthDay(today, -1, 2), -12.00, "Provizion mirëmbajtje llogarie", "LUMORA", std::nullopt),
        line("bt4", selvara, "ba-main", monthDay(today, -1, 18), 800.00, "Pagesë e pjesshme F-2026-043", "RINORA GROUP", "s3"),
        line("bt5", selvara, "ba-main", monthDay(today, 0, 4), -450.00, "Qira depo", "PRONARI I LOKALIT", std::nullopt),
        line("bt6", selvara, "ba-main", monthDay(today, 0, 6), 604.80, "F-2026-042", "VELORA MARKET", std::nullopt),
        line("bt7", ornelis, "ba-oc", monthDay(today, 0, 2), 960.00, "OC-2026-007", "LUNDRA TECH", "s6"),
    } + paymentsMatchedToAccounts(today) + paymentsMatchedToInvoices(today);
}

QList<Partner> DemoSeed::partners()
{
    const auto partner = [](const char* id, const QString& company, const char* name, PartnerKind kind, const char* nui,
                            const char* vat, const char* city) {
        Partner p;
        p.id = id;
        p.companyId = company;
        p.name = name;
        p.kind = kind;
        p.nui = nui;
        p.vatNumber = vat;
        p.city = city;
        return p;
    };
    // Starts from the till's own walk-in customer and puts a fixed id in its place, because
    // partnerById() has to find it by that id.
    const auto walkIn = [](const char* id, const QString& company) {
        Partner p = pos_checkout::walkInCustomer(company);
        p.id = id;
        return p;
    };
    // Built apart from the list to set isIndividual, which the lambda does not take. rents()
    // repeats the id and the name, and invoice b5 refers to the id.
    Partner landlord = partner("p-qira", selvara, "Pronari i lokalit (qiradhënës)", PartnerKind::supplier, "", "", "Prishtinë");
    landlord.isIndividual = true;
    // An id used by invoiceOf() or the till code must be in this list, or partnerById() asserts.
    return {
        partner("p-rinora", selvara, "Rinora Group", PartnerKind::customer, "810345678", "330345678", "Pejë"),
        partner("p-velora", selvara, "Velora Market", PartnerKind::customer, "810456789", "330456789", "Prishtinë"),
        partner("p-dromena", selvara, "Dromena Corporation", PartnerKind::supplier, "810567891", "330567891", "Pejë"),
        partner("p-voltera", selvara, "Voltera Distribution", PartnerKind::supplier, "810678912", "330678912", "Prishtinë"),
        partner("p-telnora", selvara, "Telnora Telecommunications", PartnerKind::supplier, "810789123", "330789123", "Prishtinë"),
        landlord,
        partner("p-oc1", ornelis, "Komuna e Shembullit", PartnerKind::customer, "811891234", "", "Prizren"),
        partner("p-oc2", ornelis, "Lundra Tech", PartnerKind::customer, "811912345", "", "Prishtinë"),
        // The buyer of the sold car and each company's walk-in customer of the till, as selling the
        // car and the first till sale would have created them.
        partner("p-oc3", ornelis, "Auto Provaj SH.P.K.", PartnerKind::customer, "811456123", "", "Prishtinë"),
        walkIn("p-walkin", selvara),
        walkIn("p-oc-walkin", ornelis),
    };
}

QList<Item> DemoSeed::items()
{
    // A row's position becomes part of its id and code, so row 9 is i-cafe-9 with code C09.
    // tillDocuments() picks items by that position, so new rows belong at the end.
    struct Cafe {
        const char* name;
        const char* category;
        const char* station;
        double gross;
    };
    const Cafe cafe[] = {
        {"Espresso", "Kafe", "bar", 0.60},           {"Makiato", "Kafe", "bar", 0.80},
        {"Kapuçino", "Kafe", "bar", 1.20},           {"Çaj", "Kafe", "bar", 0.70},
        {"Ujë 0,5 L", "Pije freskuese", "", 0.50},   {"Kola", "Pije freskuese", "", 1.20},
        {"Lëng portokalli", "Lëngje", "bar", 1.50},  {"Birra e vendit", "Alkool", "", 1.50},
        {"Pica Margarita", "Pica", "kitchen", 4.50}, {"Pica Capricciosa", "Pica", "kitchen", 5.50},
        {"Sanduiç pule", "Burger & sanduiç", "kitchen", 3.00}, {"Sallatë cezar", "Sallata", "kitchen", 4.00},
        {"Tiramisu", "Ëmbëlsira", "kitchen", 2.50},  {"Trileçe", "Ëmbëlsira", "kitchen", 2.00},
    };
    QList<Item> items;
    for (int i = 0; i < static_cast<int>(std::size(cafe)); ++i) {
        Item item;
        item.id = QStringLiteral("i-cafe-%1").arg(i);
        item.companyId = selvara;
        item.name = QString::fromUtf8(cafe[i].name);
        item.code = QStringLiteral("C%1").arg(i, 2, 10, QLatin1Char('0'));
        // The table holds menu prices with VAT, while an item keeps the net price.
        item.salePrice = StarterMenu::netPrice(cafe[i].gross);
        item.category = QString::fromUtf8(cafe[i].category);
        item.station = QString::fromUtf8(cafe[i].station);
        items.append(item);
    }
    // A missing stock value turns stock tracking off and leaves the stock at 0, as for transport;
    // olive oil is tracked and starts at 320.
    const auto good = [](const char* id, const QString& company, const char* name, const char* code, const char* unit,
                         double sale, double purchase, VatRate vat, bool service, std::optional<double> stock,
                         const char* revenue, const char* category) {
        Item item;
        item.id = id;
        item.companyId = company;
        item.name = name;
        item.code = code;
        item.unit = unit;
        item.salePrice = sale;
        item.purchasePrice = purchase;
        item.vatRate = vat;
        item.isService = service;
        item.tracksStock = stock.has_value();
        item.stock = stock.value_or(0);
        item.revenueAccount = revenue;
        item.category = category;
        return item;
    };
    items.append(good("i-1", selvara, "Vaj ulliri 1 L", "VU-1", "copë", 6.5, 4.2, VatRate::standard, false, 320, "7000", "Ushqimore"));
    items.append(good("i-2", selvara, "Miell 25 kg", "MI-25", "thes", 14.0, 10.5, VatRate::reduced, false, 80, "7000", "Ushqimore"));
    items.append(good("i-3", selvara, "Transport", "", "rrugë", 25.0, 0, VatRate::standard, true, std::nullopt, "7100", "Shërbime"));
    items.append(good("i-4", ornelis, "Konsulencë (orë)", "", "orë", 40.0, 0, VatRate::exempt, true, std::nullopt, "7100", ""));
    items.append(good("i-5", ornelis, "Studim fizibiliteti", "", "copë", 1500.0, 0, VatRate::exempt, true, std::nullopt, "7100", ""));
    // The callback turns a menu index into a fixed id, so index 3 is i-menu-3 on each call.
    items.append(StarterMenu::items(selvara, [](int index) { return QStringLiteral("i-menu-%1").arg(index); }));
    return items;
}

QList<Invoice> DemoSeed::invoices(QDate today)
{
    int n = 0;
    const VatRate standard = VatRate::standard;
    const VatRate reduced = VatRate::reduced;
    const VatRate exempt = VatRate::exempt;
    // A template with quantity 0, like the two after it. times() works on a copy and fills in the
    // quantity, so the templates can be used again.
    const LineSpec oil {"i-1", "Vaj ulliri 1 L", 0, "copë", 6.5, standard, "7000"};
    const LineSpec flour {"i-2", "Miell 25 kg", 0, "thes", 14, reduced, "7000"};
    const LineSpec transport {"i-3", "Transport", 0, "rrugë", 25, standard, "7100"};
    const auto times = [](LineSpec line, double quantity) {
        line.quantity = quantity;
        return line;
    };

    QList<Invoice> invoices;
    // 120 * 6.5 + 2 * 25 is 830 net, and 18 % VAT makes 979.40, so the typed payment settles the
    // invoice. Typed payments must be worked out again when a quantity or price changes.
    invoices << sale("s1", "2026-041", "p-rinora", monthDay(today, -2, 4), {times(oil, 120), times(transport, 2)}, 979.40, n);
    invoices << sale("s2", "2026-042", "p-velora", monthDay(today, -2, 18), {times(flour, 40)}, 604.80, n);
    // 1300.00 net is 1534.00 with VAT, so the 800.00 paid leaves 734.00 open.
    invoices << sale("s3", "2026-043", "p-rinora", monthDay(today, -1, 6), {times(oil, 200)}, 800.00, n);
    // Flour is 907.20 with 8 % VAT and transport 29.50 with 18 %, together 936.70. fiscalCoupons()
    // repeats this total, the lines and the tax, so the two must change together.
    invoices << sale("s4", "2026-044", "p-velora", monthDay(today, -1, 22), {times(flour, 60), times(transport, 1)}, std::nullopt, n);
    invoices << sale("s5", "2026-045", "p-rinora", monthDay(today, 0, 3), {times(oil, 150)}, std::nullopt, n, 14);
    invoices << purchase("b1", "DV-7781", "p-dromena", monthDay(today, -2, 2),
                         {{"i-1", "Vaj ulliri 1 L", 300, "copë", 4.2, standard, "5000"}}, 1486.80, n);
    // 184.30 plus 8 % is 199.044, paid as 199.04.
    invoices << purchase("b2", "2026-00912", "p-voltera", monthDay(today, -2, 10),
                         {{std::nullopt, "Energji elektrike", 1, "copë", 184.3, reduced, "5400"}}, 199.04, n);
    invoices << purchase("b3", "INV-55021", "p-telnora", monthDay(today, -1, 5),
                         {{std::nullopt, "Internet dhe telefoni", 1, "copë", 59, standard, "5500"}}, 69.62, n);
    invoices << purchase("b4", "DV-7902", "p-dromena", monthDay(today, -1, 14),
                         {{"i-2", "Miell 25 kg", 100, "thes", 10.5, reduced, "5000"}}, std::nullopt, n);
    invoices << purchase("b5", "QIRA-10", "p-qira", monthDay(today, 0, 1),
                         {{std::nullopt, "Qiraja e depos", 1, "copë", 450, exempt, "5300"}}, std::nullopt, n);

    // s6 and s7 are built from invoiceOf() directly, since sale() is tied to the trading company,
    // its prefix and its bank account.
    const QDate s6Date = monthDay(today, -1, 9);
    Invoice s6 = invoiceOf("s6", ornelis, InvoiceKind::sale, "p-oc2", s6Date,
                           {{"i-4", "Konsulencë (orë)", 24, "orë", 40, exempt, "7100"}}, n);
    s6.number = QStringLiteral("OC-2026-007");
    s6.dueDate = localMidnight(s6Date.addDays(30));
    // 24 hours at 40 make 960, with no VAT added. Amount and date are those of the typed statement
    // line bt7.
    s6.payments = {bankPayment(s6, monthDay(today, 0, 2), 960, QStringLiteral("ba-oc"))};
    s6.status = s6.derivedStatus();
    const QDate s7Date = monthDay(today, 0, 5);
    Invoice s7 = invoiceOf("s7", ornelis, InvoiceKind::sale, "p-oc1", s7Date,
                           {{"i-5", "Studim fizibiliteti", 1, "copë", 1500, exempt, "7100"}}, n);
    s7.number = QStringLiteral("OC-2026-008");
    s7.dueDate = localMidnight(s7Date.addDays(45));
    invoices << s6 << s7;

    // From here on the order matters: the till documents and the rentals look for their next
    // number among the invoices already in the list, so the typed and the earlier ones must be
    // there first. Those two builders receive a copy of the list, taken before their result is
    // appended.
    invoices << earlierTrading(today, n) << earlierConsulting(today, n);
    const QList<Company> companies = DemoSeed::companies(today);
    invoices << tillDocuments(today, companyById(companies, selvara), invoices, n);
    invoices << consultingSales(today, companyById(companies, ornelis), invoices, n);
    return invoices;
}

QList<Employee> DemoSeed::employees()
{
    const auto employee = [](const char* id, const QString& company, const char* name, const char* position, double gross,
                             int personal) {
        Employee e;
        e.id = id;
        e.companyId = company;
        e.name = name;
        e.position = position;
        e.grossSalary = gross;
        e.personalNumber = QStringLiteral("120456789%1").arg(personal);
        return e;
    };
    // leaves() repeats the ids and names of e1 and e2. The salaries flow into payslips(), and from
    // there into the bank lines and the journal.
    return {
        employee("e1", selvara, "Ema Shembulli", "Menaxhere shitjesh", 850, 0),
        // Both at or above the minimum wage in force since July 2026 (500 €).
        employee("e2", selvara, "Dren Shembulli", "Shofer", 560, 1),
        employee("e3", selvara, "Hana Shembulli", "Magazinere", 520, 2),
        employee("e4", ornelis, "Lis Shembulli", "Konsulent", 1200, 3),
    };
}

QList<Payslip> DemoSeed::payslips(QDate today)
{
    QList<Payslip> payslips;
    // The two months before today's, which gives eight payslips for four employees.
    // paymentsMatchedToAccounts() pays them and journal() books them, so another offset here would
    // reach both.
    for (const int offset : {-2, -1}) {
        const QDate month = monthDay(today, offset, 1);
        for (const Employee& employee : employees()) {
            // idFor() takes the year before the month, compute() the month before the year.
            // Swapping them would give wrong periods without any compile error.
            Payslip payslip = Payslip::compute(employee, Payslip::idFor(employee.id, month.year(), month.month()),
                                               month.month(), month.year());
            // Marked as posted because journal() holds the payroll entries of these months.
            payslip.isPosted = true;
            payslips.append(payslip);
        }
    }
    return payslips;
}

QList<LeaveRequest> DemoSeed::leaves(const QDateTime& now)
{
    const QDate today = now.date();
    LeaveRequest summer;
    summer.id = QStringLiteral("lv-1");
    summer.companyId = selvara;
    summer.employeeId = QStringLiteral("e1");
    summer.employeeName = QStringLiteral("Ema Shembulli");
    // Fixed at 4 to 8 August of today's year, whatever the month is now. days counts both ends,
    // which makes 5; it is typed, so it must follow a change of the dates.
    summer.from = localMidnight(QDate(today.year(), 8, 4));
    summer.to = localMidnight(QDate(today.year(), 8, 8));
    summer.days = 5;
    summer.status = LeaveStatus::approved;
    summer.requestedOn = localMidnight(QDate(today.year(), 7, 20));
    summer.decidedOn = localMidnight(QDate(today.year(), 7, 21));

    LeaveRequest next;
    next.id = QStringLiteral("lv-2");
    next.companyId = selvara;
    next.employeeId = QStringLiteral("e2");
    next.employeeName = QStringLiteral("Dren Shembulli");
    // Moves with today: the 3rd to the 7th of next month, again five days with both ends counted.
    next.from = localMidnight(monthDay(today, 1, 3));
    next.to = localMidnight(monthDay(today, 1, 7));
    next.days = 5;
    // The one value that needs the time of day, and the use this method has for a full date and
    // time.
    next.requestedOn = now;
    return {summer, next};
}

QList<FixedAsset> DemoSeed::fleet(QDate today)
{
    struct Vehicle {
        const char* id;
        const char* name;
        const char* plate;
        double cost;
        int odometer;
        int monthsBack;
        const char* vehicleClass;
        double dailyRate;
        const char* fuel;
        const char* gearbox;
        int seats;
        // Rows that leave this last value out get 0; veh-old alone gives 2.
        int soldMonthsBack = 0; // sold on day 3 of that month; 0 when still in the fleet
    };
    const Vehicle vehicles[] = {
        {"veh-1", "Kompakte 1.5 benzinë", "01-456-KS", 24000, 48200, 18, "Kompakte", 35, "Benzinë", "Manual", 5},
        {"veh-2", "Karavan 2.0 naftë", "02-789-KS", 21500, 61400, 18, "Mesatare", 42, "Naftë", "Manual", 5},
        {"veh-3", "Qytetëse hibride", "04-112-KS", 18900, 23100, 8, "Ekonomike", 30, "Hibrid", "Automatik", 5},
        {"veh-4", "SUV 4x4 naftë", "05-331-KS", 31000, 15800, 5, "SUV", 55, "Naftë", "Automatik", 5},
        {"veh-5", "Qytetëse 1.2 benzinë", "06-220-KS", 14500, 32900, 11, "Ekonomike", 28, "Benzinë", "Manual", 5},
        {"veh-6", "Minibus 9 vende", "07-118-KS", 36000, 88000, 26, "Furgon", 75, "Naftë", "Manual", 9},
        {"veh-old", "Kompakte 1.6 benzinë", "01-002-KS", 11000, 198000, 40, "Kompakte", 25, "Benzinë", "Manual", 5, 2},
    };
    QList<FixedAsset> fleet;
    for (const Vehicle& v : vehicles) {
        FixedAsset car;
        car.id = v.id;
        car.companyId = ornelis;
        car.name = QString::fromUtf8(v.name);
        // Counted back from today, so a car's place in the books shifts with the calendar. With
        // today in June 2026, veh-4 was bought on 10 January, after the books opened, and gets an
        // acquisition entry, while veh-3 was bought in October 2025 and is part of the opening
        // balance.
        car.purchaseDate = monthDay(today, -v.monthsBack, 10);
        car.cost = v.cost;
        car.usefulLifeYears = 5;
        car.category = AssetCategory::vehicles;
        car.account = QStringLiteral("0400");
        // Depreciated through last month, or for the car sold two months ago through the month
        // before its sale; accumulated is what the schedule charged through then, in cents, so the
        // register agrees with the demo journal and nothing needs repair on first display.
        car.depreciatedThrough = monthDay(today, v.soldMonthsBack > 0 ? -v.soldMonthsBack - 1 : -1, 1);
        // Must come after the purchase date, cost, useful life and depreciatedThrough are set,
        // since the asset works the sum out from its own fields.
        car.accumulated = car.accumulatedThrough(*car.depreciatedThrough);
        car.plate = v.plate;
        car.vin = QStringLiteral("WF0XXXGCD%1").arg(stableNumberOf(car.id));
        car.odometer = v.odometer;
        car.vehicleClass = QString::fromUtf8(v.vehicleClass);
        car.dailyRate = v.dailyRate;
        car.fuelType = QString::fromUtf8(v.fuel);
        car.gearbox = v.gearbox;
        car.seats = v.seats;
        // Counted from today, so one car is in service on whatever day the demo is opened.
        if (car.id == u"veh-6") {
            car.serviceUntil = today.addDays(3);
            car.serviceNote = QStringLiteral("Servisi i madh, goma dimërore");
        }
        // consultingSales() makes the sale invoice from these fields and journal() the disposal
        // entry. soldTo repeats the name of partner p-oc3, so the two must change together.
        if (v.soldMonthsBack > 0) {
            car.isDisposed = true;
            car.soldOn = monthDay(today, -v.soldMonthsBack, 3);
            car.soldPrice = 9800;
            car.soldTo = QStringLiteral("Auto Provaj SH.P.K.");
        }
        fleet.append(car);
    }
    return fleet;
}

QList<FixedAsset> DemoSeed::assets(QDate today)
{
    const auto asset = [&](const char* id, const QString& company, const char* name, QDate purchased, double cost, int years,
                           const char* account) {
        FixedAsset a;
        a.id = id;
        a.companyId = company;
        a.name = name;
        a.purchaseDate = purchased;
        a.cost = cost;
        a.usefulLifeYears = years;
        a.category = AssetCategory::other;
        a.account = account;
        a.depreciatedThrough = monthDay(today, -1, 1);
        // As in fleet(), the fields come first and the sum after them, through the same month that
        // journal() posts up to. A typed figure here could drift from the journal.
        a.accumulated = a.accumulatedThrough(*a.depreciatedThrough);
        return a;
    };
    QList<FixedAsset> assets = fleet(today);
    assets << asset("a1", selvara, "Furgon mallrash 2.0", QDate(today.year() - 1, 3, 10), 18000, 5, "0400");
    assets << asset("a2", selvara, "Rafte magazine", QDate(today.year() - 2, 6, 1), 4200, 7, "0300");
    assets << asset("a3", ornelis, "Laptop 16 inç", QDate(today.year(), 1, 15), 2400, 3, "0500");
    return assets;
}

QList<VehicleRental> DemoSeed::rentals(QDate today)
{
    // One row per rental. n feeds the rental number and the starting mileage, and whether it is
    // odd picks the payment method.
    struct Booking {
        const char* id;
        int n;
        const char* vehicle;
        const char* customer;
        QDateTime pickedAt;
        QDateTime dueAt;
        std::optional<QDateTime> returnedAt;
        RentalStatus status;
        double dailyRate;
        double extras;
        std::optional<int> kmIn;
    };
    // Times are counted from today, so the states hold on any day: rent-1 was due yesterday and is
    // still out, rent-2 is due today at 18:00, rent-5 and rent-6 have yet to begin. A closed row
    // needs returnedAt, as consultingSales() makes no sale without it.
    const Booking bookings[] = {
        {"rent-1", 1, "veh-1", "Ilir Provaj", timeOn(today.addDays(-4), 10), timeOn(today.addDays(-1), 10), std::nullopt,
         RentalStatus::open, 35, 0, std::nullopt},
        {"rent-2", 2, "veh-2", "Greta Provaj", timeOn(today.addDays(-2), 9), timeOn(today, 18), std::nullopt, RentalStatus::open, 42, 0,
         std::nullopt},
        {"rent-3", 3, "veh-3", "Alba Provaj", timeOn(today.addDays(-12), 11), timeOn(today.addDays(-9), 11), timeOn(today.addDays(-9), 12),
         RentalStatus::closed, 30, 15, 46240},
        {"rent-5", 5, "veh-5", "Era Provaj", timeOn(today.addDays(2), 9), timeOn(today.addDays(9), 9), std::nullopt,
         RentalStatus::reserved, 28, 0, std::nullopt},
        {"rent-6", 6, "veh-4", "Valon Provaj", timeOn(today.addDays(5), 10), timeOn(today.addDays(12), 10), std::nullopt,
         RentalStatus::reserved, 55, 0, std::nullopt},
        {"rent-4", 4, "veh-4", "Luan Provaj", timeOn(today.addDays(-20), 8), timeOn(today.addDays(-15), 8), timeOn(today.addDays(-15), 7, 30),
         RentalStatus::closed, 55, 0, 46900},
    };
    QList<VehicleRental> rentals;
    for (const Booking& b : bookings) {
        VehicleRental r;
        r.id = b.id;
        r.companyId = ornelis;
        // The year of the pick-up and n padded to five digits, for example QV-2026-00003. Around
        // New Year the rows can carry different years.
        r.number = QStringLiteral("QV-%1-%2").arg(b.pickedAt.date().year()).arg(b.n, 5, 10, QLatin1Char('0'));
        r.assetId = b.vehicle;
        r.partnerName = QString::fromUtf8(b.customer);
        r.idNumber = QStringLiteral("12034567%1").arg(b.n);
        r.driverLicense = QStringLiteral("KS0%144512").arg(b.n);
        r.phone = QStringLiteral("+383 44 1%10 200").arg(b.n);
        r.pickedAt = b.pickedAt;
        r.dueAt = b.dueAt;
        r.returnedAt = b.returnedAt;
        r.dailyRate = b.dailyRate;
        r.deposit = 150;
        r.extras = b.extras;
        r.extrasNote = b.extras > 0 ? QStringLiteral("Karburant") : QString();
        // rent-3 leaves at 45000 + 300 * 3 = 45900, so its kmIn of 46240 means 340 km driven. The
        // kmIn of a closed row must stay above this figure.
        r.kmOut = 45000 + 300 * b.n;
        r.kmIn = b.kmIn;
        r.kmLimit = 300;
        r.fuelOut = QStringLiteral("4/4");
        r.fuelIn = b.returnedAt ? QStringLiteral("3/4") : QString();
        r.pickupPlace = r.returnPlace = QStringLiteral("Prishtinë, Aeroporti");
        r.conditionOut = QStringLiteral("Pa gërvishtje, 4 goma verore, triangël dhe kuti ndihme");
        r.status = b.status;
        // Odd n pays in cash, even n by card. Of the two closed rentals this makes rent-3 cash and
        // rent-4 card, and so decides which of them gets a bank line.
        r.paymentMethod = b.n % 2 == 1 ? QStringLiteral("cash") : QStringLiteral("card");
        // consultingSales() gives the sale this very id. Open and reserved rentals have no sale to
        // point to.
        if (b.status == RentalStatus::closed)
            r.invoiceId = rentalSaleId(r.id);
        rentals.append(r);
    }
    return rentals;
}

QList<RentContract> DemoSeed::rents(QDate today)
{
    RentContract lease;
    lease.id = QStringLiteral("rent-1");
    lease.companyId = selvara;
    lease.partnerId = QStringLiteral("p-qira");
    lease.partnerName = QStringLiteral("Pronari i lokalit (qiradhënës)");
    lease.description = QStringLiteral("Lokali, Rr. e Pishave 12");
    lease.monthlyRent = 450;
    lease.withholds = true;
    lease.account = QStringLiteral("5300");
    lease.startsOn = localMidnight(QDate(today.year(), 1, 1));
    // Posted up to M-2, which leaves M-1 still to be posted. journal() books the months from
    // January through this one, and the bank lines pay the same ones; with today in June 2026
    // these are January to April.
    lease.postedThrough = localMidnight(monthDay(today, -2, 1));
    return {lease};
}

QList<TaxAgreement> DemoSeed::taxAgreements(QDate today)
{
    TaxAgreement agreement;
    agreement.id = QStringLiteral("atk-1");
    agreement.companyId = selvara;
    agreement.number = QStringLiteral("MP-2026-0412");
    agreement.taxKind = QStringLiteral("TVSH");
    agreement.signedOn = localMidnight(monthDay(today, -3, 10));
    agreement.total = 6000;
    agreement.downPercent = 20;
    agreement.months = 12;
    agreement.firstDue = localMidnight(monthDay(today, -2, 15));
    // 20 % of 6000 is 1200 down, leaving 4800 for the 12 months. The loop after this walks a copy
    // of the list, because its body assigns the result of markPaid() over the agreement that owns
    // the instalments. Each one it marks is paid on its own due date.
    agreement.instalments =
        TaxAgreement::schedule(agreement.firstDue, agreement.months, agreement.signedOn, agreement.downPercent, agreement.total);
    // The down payment and the first two instalments, and any other that fell due before today:
    // the company keeps to its plan.
    for (const Instalment& instalment : QList<Instalment>(agreement.instalments))
        if (instalment.n <= 2 || instalment.due.date() < today)
            agreement = agreement.markPaid(instalment.n, instalment.due);
    return {agreement};
}

QList<FiscalDevice> DemoSeed::fiscalDevices()
{
    // Filled by position. The id is fd- followed by the company id, and fiscalCoupons() builds the
    // same text to name its device.
    return {FiscalDevice {QStringLiteral("fd-") + selvara, selvara, "test", 810234567, 1, 1, 1234, "Arta", "Prishtinë",
                          "FK-2026-000123", QStringLiteral("demo"), "active", 0}};
}

QList<FiscalCoupon> DemoSeed::fiscalCoupons(QDate today)
{
    FiscalCoupon c;
    c.id = QStringLiteral("fc-demo-1");
    c.companyId = selvara;
    c.deviceId = QStringLiteral("fd-") + selvara;
    c.invoiceId = QStringLiteral("s4");
    c.couponId = 1000;
    c.dailyNo = 1;
    c.verificationNo = QStringLiteral("DEMO4K7Q2M9XR3TB");
    // Issued the day of its sale, s4.
    c.issuedAt = timeOn(monthDay(today, -1, 22), 11, 42);
    // Amounts are whole cents: 93670 is the 936.70 of invoice s4, made up of 86500 net and 7170
    // tax.
    c.total = 93670;
    c.totalTax = 7170;
    c.totalNoTax = 86500;
    // Net and tax per group: flour, 840.00 with 8 %, has 67.20 of tax, and transport, 25.00 with
    // 18 %, has 4.50. They add up to the totals above.
    c.taxGroups = {{"D", 84000, 6720}, {"E", 2500, 450}};
    // Unit prices carry four decimals while line totals are in cents: a sack at 14 * 1.08 = 15.12
    // is 151200, and 60 of them come to 90720.
    c.items = {{"Miell 25 kg", 151200, "thes", 60, 90720, "D", "TT"}, {"Transport", 295000, "rrugë", 1, 2950, "E", "TT"}};
    c.payments = {{2, 93670}};
    // Repeats the verification number and the total, here written as 936.70, so it must change
    // with them.
    c.qrCode = QStringLiteral("https://sef.example/verify?nuikf=DEMO4K7Q2M9XR3TB&total=936.70");
    c.transactionNo = QStringLiteral("100001000");
    c.status = QStringLiteral("fiscalized");
    return {c};
}

// Derived the way the program posts documents, so the demo books agree with the demo documents.
QList<JournalEntry> DemoSeed::journal(QDate today)
{
    const QList<BankAccount> accounts = bankAccounts();
    // Empty both for a payment without an account and for an id that is not in the list.
    const auto accountById = [&](const std::optional<QString>& id) -> std::optional<BankAccount> {
        for (const BankAccount& account : accounts)
            if (id && account.id == *id)
                return account;
        return std::nullopt;
    };
    const QDate opened = booksOpenOn(today);

    QList<JournalEntry> entries;
    for (const Invoice& invoice : invoices(today)) {
        // An invoice that yields no entry is passed over, but its payments are still gone through.
        if (const std::optional<JournalEntry> entry = Posting::forInvoice(invoice))
            entries.append(*entry);
        for (const Payment& payment : invoice.payments) {
            // Two kinds of payment get no entry: return credits, and on a cancelled invoice those
            // that staysBookedWhenCancelled() turns down.
            if (isReturnCredit(payment) || (invoice.status == InvoiceStatus::cancelled && !staysBookedWhenCancelled(payment)))
                continue;
            const std::optional<BankAccount> via = accountById(payment.bankAccountId);
            // Without a bank account the ledger account is passed as an empty string, as for the
            // rental paid in cash.
            entries.append(Posting::forPayment(invoice, payment, AccountMapping::empty(), via ? via->ledgerAccount : QString()));
        }
    }

    const QList<Payslip> slips = payslips(today);
    // Payroll is posted per company and month, not per payslip. A company missing from this list
    // would have its payslips left out of the books, and the asset openings below use the same
    // list.
    for (const QString& company : {selvara, ornelis}) {
        QList<std::pair<int, int>> months;
        std::map<std::pair<int, int>, QList<Payslip>> byMonth;
        for (const Payslip& payslip : slips) {
            if (payslip.companyId != company)
                continue;
            const std::pair<int, int> key {payslip.year, payslip.month};
            // contains() has to come before byMonth[key], which creates the key. That way months
            // holds each month once, in the order of the payslips.
            if (!byMonth.contains(key))
                months.append(key);
            byMonth[key].append(payslip);
        }
        for (const auto& key : months)
            entries.append(Posting::forPayroll(byMonth[key], company));
    }

    for (const BankAccount& account : accounts)
        entries.append(openingOf(account, opened));

    const QList<FixedAsset> register_ = assets(today);
    for (const QString& company : {selvara, ornelis})
        if (const std::optional<JournalEntry> entry = assetsOpeningOf(register_, company, opened))
            entries.append(*entry);
    for (const FixedAsset& asset : register_) {
        // The counterpart of the date test in assetsOpeningOf(): an asset bought on the opening
        // day or later gets an entry of its own, an earlier one belongs to the opening, and none
        // is in both.
        if (asset.purchaseDate >= opened)
            entries.append(acquisitionOf(asset));
        // Each month of depreciation charged since the books opened, as the assets page posts it;
        // the months before are in the opening balance.
        if (asset.depreciatedThrough) {
            // The purchase month or the opening month, whichever is later. A car bought on 10
            // December 2024, with the books opened on 1 January 2026, starts at January 2026,
            // right after the December where assetsOpeningOf() stopped. A month charged half a
            // cent or less gets no entry.
            const QDate first = std::max(QDate(asset.purchaseDate.year(), asset.purchaseDate.month(), 1), opened);
            for (QDate month = first; month <= *asset.depreciatedThrough; month = month.addMonths(1))
                if (asset.amountFor(month) > 0.005)
                    entries.append(Posting::forDepreciation(asset, month));
        }
        // For veh-old this is the 3rd of M-2, after its last depreciation month, M-3.
        if (asset.isDisposed && asset.soldOn && *asset.soldOn >= opened)
            entries.append(Posting::forDisposal(asset, *asset.soldOn));
    }

    // The statement lines matched to an account.
    for (const BankTransaction& line : bankTransactions(today))
        if (line.matchedAccount)
            if (const std::optional<BankAccount> account = accountById(line.bankAccountId))
                entries.append(Posting::forBankLine(line, *account));

    // The months each lease has been posted through.
    for (const RentContract& lease : rents(today)) {
        // The same months that paymentsMatchedToAccounts() pays, so a rent booked here has its
        // payment on the statement.
        if (!lease.postedThrough)
            continue;
        for (QDate month(lease.startsOn.date().year(), lease.startsOn.date().month(), 1); month <= lease.postedThrough->date();
             month = month.addMonths(1))
            entries.append(Posting::forRent(lease, month));
    }

    // Entries were gathered by kind, so they must be put in date order before they are numbered.
    // The stable sort leaves entries with the same date in the order they were added, which gives
    // the same numbers on each call.
    std::stable_sort(entries.begin(), entries.end(), [](const JournalEntry& a, const JournalEntry& b) { return a.date < b.date; });
    // Each company's book counts its own entries.
    QHash<QString, int> numbers;
    // The hash gives 0 for a company it has not met and the increment makes that 1, so both
    // companies count from 1 without gaps.
    for (JournalEntry& entry : entries)
        entry.number = ++numbers[entry.companyId];
    return entries;
}

} // namespace merivane
