/*
 * Works out the same amounts along two independent routes and records the pairs that differ.
 * disagreementsOf runs the checks one after another, and they append to one shared Findings; they
 * don't change the books, so their order decides nothing but the order of the report. Statements,
 * till, bank accounts and partners are judged at the given day, VAT books and declarations for the
 * month before. checkReconciliation turns the list into a test result, and demoBooks supplies one
 * company's seed data to run it on.
 */
#include "support/reconciliation.h"

#include "core/utils/formats.h"
#include "features/bank/domain/bank_reconciliation.h"
#include "features/bank/domain/cash_book.h"
#include "features/books/domain/atk_books.h"
#include "features/declarations/domain/declaration_builder.h"
#include "features/demo/domain/demo_seed.h"
#include "features/invoices/domain/vat_return.h"
#include "features/ledger/domain/balances.h"
#include "features/ledger/domain/financial_statements.h"
#include "features/reports/domain/cards.h"
#include "features/reports/domain/reports_figures.h"

#include <QSet>

#include <algorithm>
#include <cmath>

namespace merivane::testing {

namespace {

// The builders below sum whatever list they are given, so rows of another company have to be
// removed first. The order of the rows is kept.
template <class T>
QList<T> ofCompany(const QList<T>& rows, const QString& companyId)
{
    QList<T> own;
    for (const T& row : rows)
        if (row.companyId == companyId)
            own.append(row);
    return own;
}

class Findings {
public:
    void compare(const QString& check, const QString& first, double firstAmount, const QString& second, double secondAmount)
    {
        // Both amounts are rounded to whole cents first, so floating-point noise is no
        // disagreement: 0.1 + 0.2 and 0.3 both become 30. A difference of one cent, 10.00 against
        // 10.01, is 1000 against 1001 and is recorded.
        if (std::llround(firstAmount * 100) != std::llround(secondAmount * 100))
            list.append({check, first, firstAmount, second, secondAmount});
    }
    QList<Disagreement> list;
};

double lineOf(const QList<StatementLine>& lines, const char* key, bool previous = false)
{
    for (const StatementLine& line : lines)
        if (line.key == QLatin1String(key))
            return previous ? line.previous : line.current;
    // Not a number rather than 0, so that a missing line can't pass for a line whose amount is
    // zero.
    return std::nan("");
}

QString periodText(const Period& period)
{
    return period.from.toString(Qt::ISODate) + QStringLiteral("..") + period.to.toString(Qt::ISODate);
}

// Debit less credit on the codes that begin with one of the prefixes, every entry up to the day.
double ledgerOf(const QList<JournalEntry>& journal, QDate day, const QStringList& prefixes,
                const std::optional<QString>& partnerId = std::nullopt)
{
    // Summed in whole cents so that long journals gather no rounding error: a debit of 150.00 and
    // a credit of 50.25 give 15000 - 5025 = 9975, returned as 99.75.
    qint64 sum = 0;
    for (const JournalEntry& entry : journal) {
        // Year-close entries are left out whatever their date. There is no lower bound, so the
        // result is a balance since the first entry and not the movement of a period.
        if (entry.source == JournalSource::yearClose || bookingDay(entry) > day)
            continue;
        // A partner's card holds its documents and their payments; a lease's rent is not on it.
        if (partnerId && entry.source != JournalSource::saleInvoice && entry.source != JournalSource::purchaseInvoice
            && entry.source != JournalSource::payment)
            continue;
        for (const JournalLine& line : entry.lines) {
            // The partner is matched on the line, not the entry, so the other lines of the same
            // document don't count.
            if (partnerId && line.partnerId != partnerId)
                continue;
            // Codes match by prefix, so "12" takes 1200 and 1210 alike. A line that matches
            // several prefixes is still added once.
            if (std::any_of(prefixes.cbegin(), prefixes.cend(), [&line](const QString& p) { return line.account.startsWith(p); }))
                sum += std::llround(line.debit * 100) - std::llround(line.credit * 100);
        }
    }
    return double(sum) / 100;
}

// Compares the four statements with each other where they show the same figure, and then with the
// journal itself. Statements built from the same balances could share a mistake, which is why the
// last comparison sums the entries directly.
void checkStatements(Findings& findings, const Balances& balances, const Period& period)
{
    const QString when = periodText(period);
    const TrialBalance trial = trialBalanceOf(balances, period.to);
    findings.compare(QStringLiteral("trial balance at ") + period.to.toString(Qt::ISODate), QStringLiteral("total debit"),
                     trial.totalDebit, QStringLiteral("total credit"), trial.totalCredit);
    const QList<StatementLine> income = FinancialStatements::incomeStatement(balances, period);
    const QList<StatementLine> sheet = FinancialStatements::balanceSheet(balances, period);
    const QList<StatementLine> cash = FinancialStatements::cashFlow(balances, period);
    const QList<StatementLine> equity = FinancialStatements::equityStatement(balances, period);
    // Both columns go through the same comparisons, so an error confined to the comparative
    // figures is found too.
    for (const bool previous : {false, true}) {
        const QString column = when + (previous ? QStringLiteral(", comparative column") : QString());
        findings.compare(QStringLiteral("balance sheet ") + column, QStringLiteral("total assets"),
                         lineOf(sheet, "bsAssetsTotal", previous), QStringLiteral("total equity and liabilities"),
                         lineOf(sheet, "bsEquityLiabTotal", previous));
        findings.compare(QStringLiteral("equity ") + column, QStringLiteral("balance sheet's total equity"),
                         lineOf(sheet, "bsEquityTotal", previous), QStringLiteral("equity statement's closing equity"),
                         lineOf(equity, "eqClosing", previous));
        findings.compare(QStringLiteral("result ") + column, QStringLiteral("income statement's profit for the period"),
                         lineOf(income, "isProfitForPeriod", previous), QStringLiteral("balance sheet's result for the period"),
                         lineOf(sheet, "bsResult", previous));
        findings.compare(QStringLiteral("cash ") + column, QStringLiteral("cash flow's closing cash"),
                         lineOf(cash, "cfClosingCash", previous), QStringLiteral("balance sheet's cash"),
                         lineOf(sheet, "bsCash", previous));
        // Tests the cash flow statement within itself: the opening cash and the net change must
        // lead to the closing cash that was compared with the balance sheet above.
        findings.compare(QStringLiteral("cash flow ") + column, QStringLiteral("opening cash plus net change"),
                         cents(lineOf(cash, "cfOpeningCash", previous) + lineOf(cash, "cfNetChange", previous)),
                         QStringLiteral("closing cash"), lineOf(cash, "cfClosingCash", previous));
    }
    // Opening equity of the current column is held against the balance sheet's comparative column.
    // Together with the loop's check of eqClosing in that column, this chains one period's closing
    // equity to the next one's opening.
    findings.compare(QStringLiteral("equity at the start of ") + when, QStringLiteral("equity statement's opening equity"),
                     lineOf(equity, "eqOpening"), QStringLiteral("balance sheet's equity of the day before"),
                     lineOf(sheet, "bsEquityTotal", true));
    findings.compare(QStringLiteral("cash at ") + period.to.toString(Qt::ISODate), QStringLiteral("cash flow's closing cash"),
                     lineOf(cash, "cfClosingCash"), QStringLiteral("ledger's cash and bank (10, 11)"),
                     ledgerOf(balances.entries(), period.to, {QStringLiteral("10"), QStringLiteral("11")}));
}

void checkCashBook(Findings& findings, const Books& books, QDate day)
{
    const auto till = std::find_if(books.bankAccounts.cbegin(), books.bankAccounts.cend(), [&books](const BankAccount& a) {
        return a.isCash && a.companyId == books.company.id;
    });
    // A company without a till has no cash book to compare.
    if (till == books.bankAccounts.cend())
        return;
    QList<Invoice> invoices;
    for (const Invoice& invoice : books.invoices)
        if (invoice.companyId == books.company.id)
            invoices.append(invoice);
    // Starts from the opening balance, so a till without a row up to the day still has a figure.
    // The ledger side adds no opening balance, so the journal must contain it.
    double balance = till->openingBalance;
    // Each row carries a running balance, so the last row up to the day wins: with an opening 100
    // and rows of 120 and 90 up to the day and 150 after it, the result is 90. This relies on the
    // rows coming in date order.
    for (const CashBookRow& row : CashBook::rows(invoices, ofCompany(books.cashMovements, books.company.id), till->openingBalance))
        if (row.date.toLocalTime().date() <= day)
            balance = row.balance;
    findings.compare(QStringLiteral("till at ") + day.toString(Qt::ISODate), QStringLiteral("cash book's balance"), balance,
                     QStringLiteral("ledger's till account ") + till->ledgerAccount,
                     ledgerOf(books.journal, day, {till->ledgerAccount}));
}

// The bank page's balance of each account and its ledger account differ by the items listed.
void checkBankAccounts(Findings& findings, const Books& books, QDate day)
{
    // The reconciliation is given no day, so entries and bank lines are cut to the day before they
    // are passed in.
    QList<JournalEntry> journal;
    for (const JournalEntry& entry : books.journal)
        if (bookingDay(entry) <= day)
            journal.append(entry);
    QList<BankTransaction> lines;
    for (const BankTransaction& line : books.bankLines)
        if (line.date.toLocalTime().date() <= day)
            lines.append(line);
    for (const BankAccount& account : books.bankAccounts) {
        // The till has no bank lines to meet; checkCashBook handles it.
        if (account.isCash || account.companyId != books.company.id)
            continue;
        const BankReconciliation meeting = bankReconciliationOf(account, lines, books.invoices, journal);
        // Rebuilds the difference from its causes. An entry without a bank line raises the ledger
        // alone and is added; a line not yet booked raises the bank page alone and is subtracted.
        // With the ledger at 500 and the bank page at 430, an entry of 100 without a line and an
        // unbooked line of 30 explain the gap: 100 - 30 = 70.
        double listed = meeting.openingDifference;
        for (const BookedWithoutLine& entry : meeting.bookedWithoutLine)
            listed += entry.amount;
        for (const BankTransaction& line : meeting.linesNotBooked)
            listed -= line.amount;
        findings.compare(QStringLiteral("bank account ") + account.name + QStringLiteral(" at ") + day.toString(Qt::ISODate),
                         QStringLiteral("ledger less bank page"), meeting.difference(),
                         QStringLiteral("items the bank page lists"), cents(listed));
    }
}

void checkPartners(Findings& findings, const Books& books, QDate day)
{
    const QList<Invoice> invoices = ofCompany(books.invoices, books.company.id);
    QStringList partners;
    // The set drops repeats while the list keeps the order of first appearance, so the report
    // comes out in the same order on each run.
    QSet<QString> seen;
    for (const Invoice& invoice : invoices)
        if (!invoice.partnerId.isEmpty() && !seen.contains(invoice.partnerId)) {
            seen.insert(invoice.partnerId);
            partners.append(invoice.partnerId);
        }
    for (const QString& partnerId : partners) {
        // The card begins on the first of January, but ledgerOf counts from the first entry. The
        // closing balance agrees when the card brings forward what was open before the year.
        const CardStatement card = Cards::partner(invoices, partnerId, QDate(day.year(), 1, 1), day);
        findings.compare(QStringLiteral("partner ") + partnerId + QStringLiteral(" at ") + day.toString(Qt::ISODate),
                         QStringLiteral("partner card's closing balance"), card.closing,
                         QStringLiteral("ledger's receivables and payables (12, 20) of the partner's documents"),
                         ledgerOf(books.journal, day, {QStringLiteral("12"), QStringLiteral("20")}, partnerId));
    }
}

// The total of the column under the header cell `code` over the book's invoice rows.
double columnTotal(const XlsxSheet& sheet, const QString& code)
{
    // Searches the header rows for a text cell equal to the code. If none has it the result is not
    // a number, so a renamed or dropped column is not mistaken for a total of zero.
    int column = -1;
    for (int r = 0; r < sheet.headerRows && r < sheet.rows.size() && column < 0; ++r)
        for (int c = 0; c < sheet.rows[r].size(); ++c)
            if (const QString* text = std::get_if<QString>(&sheet.rows[r][c]); text && *text == code)
                column = c;
    if (column < 0)
        return std::nan("");
    qint64 sum = 0;
    for (qsizetype r = sheet.headerRows; r < sheet.rows.size(); ++r) {
        const XlsxRow& row = sheet.rows[r];
        // Rows may be shorter than the header; one that ends before the column adds nothing.
        if (row.size() <= column)
            continue;
        // Amounts may be stored as decimals or as whole numbers, and both are brought to cents:
        // 12.50 adds 1250 and a whole 3 adds 300, together 15.50. Cells of another type, such as
        // text, are passed over.
        if (const double* amount = std::get_if<double>(&row[column]))
            sum += std::llround(*amount * 100);
        else if (const qint64* whole = std::get_if<qint64>(&row[column]))
            sum += *whole * 100;
    }
    return double(sum) / 100;
}

void checkVatBooks(Findings& findings, const Books& books, QDate month)
{
    if (!books.company.isVatRegistered)
        return;
    QList<Invoice> sales;
    QList<Invoice> purchases;
    for (const Invoice& invoice : books.invoices) {
        // The month is decided by the local calendar day, so an invoice close to midnight at the
        // end of a month may fall on either side depending on the time zone.
        const QDate day = invoice.date.toLocalTime().date();
        if (invoice.companyId != books.company.id || day.year() != month.year() || day.month() != month.month()
            || !countsForTax(invoice))
            continue;
        (invoice.kind == InvoiceKind::sale ? sales : purchases).append(invoice);
    }
    // The return gets all the company's invoices and picks the month by itself, while the books
    // get the lists chosen above. A difference in what the two count therefore shows up as well.
    const VatReturn vat = VatReturn::forMonth(ofCompany(books.invoices, books.company.id), month);
    const QString when = vat.periodLabel();
    // Reverse-charge VAT is owed and deducted at once, so it is expected in both books, and the
    // sales book is given the purchases too. With output VAT 180, input VAT 90 and reverse charge
    // 18, column [30] must total 198 and column [67] 108.
    findings.compare(QStringLiteral("output VAT of ") + when, QStringLiteral("sales book's column [30]"),
                     columnTotal(AtkBooks::salesBook({}, {}, purchases, sales), QStringLiteral("[30]")),
                     QStringLiteral("VAT return's output and reverse-charge VAT"), cents(vat.outputVat + vat.reverseChargeVat));
    findings.compare(QStringLiteral("input VAT of ") + when, QStringLiteral("purchase book's column [67]"),
                     columnTotal(AtkBooks::purchaseBook({}, purchases), QStringLiteral("[67]")),
                     QStringLiteral("VAT return's input and reverse-charge VAT"), cents(vat.inputVat + vat.reverseChargeVat));
}

double boxOf(const Declaration& declaration, const QString& label)
{
    for (const auto& [name, amount] : declaration.boxes)
        if (name == label)
            return amount;
    // A box that is absent counts as nothing declared, which agrees with a month without credits.
    // This differs from lineOf, where a missing line must stand out.
    return 0;
}

// What the month's entries of the given sources credited (less debited) to the accounts.
double creditedIn(const QList<JournalEntry>& journal, QDate month, JournalSource source, const QStringList& accounts)
{
    // Credit less debit, the reverse of ledgerOf, so a tax that is owed comes out positive and a
    // correcting debit lowers it. Accounts must match in full here, not by prefix.
    qint64 sum = 0;
    for (const JournalEntry& entry : journal) {
        const QDate day = bookingDay(entry);
        if (entry.source != source || day.year() != month.year() || day.month() != month.month())
            continue;
        for (const JournalLine& line : entry.lines)
            if (accounts.contains(line.account))
                sum += std::llround(line.credit * 100) - std::llround(line.debit * 100);
    }
    return double(sum) / 100;
}

void checkDeclarations(Findings& findings, const Books& books, QDate month)
{
    // One set of inputs serves both declarations; between the two builds just the type changes.
    DeclarationInputs in;
    in.balances = Balances(ofCompany(books.journal, books.company.id));
    in.company = books.company;
    in.employees = ofCompany(books.employees, books.company.id);
    in.invoices = ofCompany(books.invoices, books.company.id);
    in.payslips = ofCompany(books.payslips, books.company.id);
    in.rents = ofCompany(books.rents, books.company.id);
    in.year = month.year();
    in.month = month.month();
    const QString when = month.toString(QStringLiteral("MM/yyyy"));

    // A lease in force whose month is not booked yet is declared from its contract, with nothing in
    // the books to compare: the compliance checks report the missing posting.
    QSet<QString> booked;
    for (const JournalEntry& entry : in.balances.entries())
        booked.insert(entry.id);
    // True when no lease that is active, withholds tax and covers the first of the month lacks its
    // entry, which includes having no leases at all. One unbooked lease among several is enough to
    // skip the comparison, because the declaration's box holds a single total.
    const bool rentBooked = std::none_of(in.rents.cbegin(), in.rents.cend(), [&](const RentContract& lease) {
        return lease.isActive && lease.withholds && lease.covers(month.startOfDay())
            && !booked.contains(JournalEntryIds::forRent(lease.id, month.year(), month.month()));
    });
    in.type = DeclarationType::wr;
    const Declaration rent = DeclarationBuilder::build(in);
    if (rentBooked)
        findings.compare(QStringLiteral("rent withholding of ") + when, QStringLiteral("WR's tax withheld"),
                         boxOf(rent, QStringLiteral("Tatimi në burim (9 %)")), QStringLiteral("rent entries' credits on 2500"),
                         creditedIn(in.balances.entries(), month, JournalSource::rent, {QStringLiteral("2500")}));

    in.type = DeclarationType::wm;
    const Declaration wages = DeclarationBuilder::build(in);
    // The payroll entries' credits on both accounts are added up before they are compared with the
    // one total.
    findings.compare(QStringLiteral("wage taxes of ") + when, QStringLiteral("WM's total to pay"), wages.total,
                     QStringLiteral("payroll entries' credits on 2210 and 2220"),
                     creditedIn(in.balances.entries(), month, JournalSource::payroll, {QStringLiteral("2210"), QStringLiteral("2220")}));
}

} // namespace

QList<Disagreement> disagreementsOf(const Books& books, QDate day)
{
    Findings findings;
    const Balances balances(ofCompany(books.journal, books.company.id));
    const QDate monthStart(day.year(), day.month(), 1);
    // The integer division finds the quarter: for month 8, (7 / 3) * 3 + 1 = 7, so the period
    // starts in July. In January the year, month and quarter begin on the same day, and a
    // disagreement in the statements is then listed three times.
    const QDate quarterStart(day.year(), ((day.month() - 1) / 3) * 3 + 1, 1);
    checkStatements(findings, balances, Period {QDate(day.year(), 1, 1), day});
    checkStatements(findings, balances, Period {monthStart, day});
    checkStatements(findings, balances, Period {quarterStart, day});
    checkCashBook(findings, books, day);
    checkBankAccounts(findings, books, day);
    checkPartners(findings, books, day);
    // VAT books and declarations cover whole months, so they are checked for the last one that is
    // complete. Counting back from the first of the month also works in January, which gives
    // December of the year before.
    const QDate lastMonth = monthStart.addMonths(-1);
    checkVatBooks(findings, books, lastMonth);
    checkDeclarations(findings, books, lastMonth);
    return findings.list;
}

::testing::AssertionResult checkReconciliation(const Books& books, QDate day)
{
    const QList<Disagreement> found = disagreementsOf(books, day);
    if (found.isEmpty())
        return ::testing::AssertionSuccess();
    ::testing::AssertionResult failure = ::testing::AssertionFailure();
    failure << found.size() << " figure(s) of " << books.company.name.toStdString() << " on "
            << day.toString(Qt::ISODate).toStdString() << " disagree:";
    // All disagreements go into one message, so a failing test shows the whole picture and not
    // just the first pair.
    for (const Disagreement& d : found)
        failure << "\n  " << d.check.toStdString() << ": " << d.first.toStdString() << " "
                << formatNumber(d.firstAmount, 2).toStdString() << " against " << d.second.toStdString() << " "
                << formatNumber(d.secondAmount, 2).toStdString();
    return failure;
}

// The same day must be passed to all the seed calls, since journal, invoices and bank lines have
// to describe the same moment to agree. An unknown company id leaves the company at its defaults
// and the lists filled here empty.
Books demoBooks(const QString& companyId, QDate today)
{
    Books books;
    for (const Company& company : DemoSeed::companies(today))
        if (company.id == companyId)
            books.company = company;
    books.journal = ofCompany(DemoSeed::journal(today), companyId);
    books.invoices = ofCompany(DemoSeed::invoices(today), companyId);
    books.bankAccounts = ofCompany(DemoSeed::bankAccounts(), companyId);
    books.bankLines = ofCompany(DemoSeed::bankTransactions(today), companyId);
    books.employees = ofCompany(DemoSeed::employees(), companyId);
    books.payslips = ofCompany(DemoSeed::payslips(today), companyId);
    books.rents = ofCompany(DemoSeed::rents(today), companyId);
    return books;
}

} // namespace merivane::testing
