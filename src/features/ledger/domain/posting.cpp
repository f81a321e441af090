#include "features/ledger/domain/posting.h"

#include "core/utils/formats.h"
#include "features/invoices/domain/import_costing.h"

namespace merivane {

UnbalancedEntryError::UnbalancedEntryError(QString entryId, double totalDebit, double totalCredit)
    : AppException(QStringLiteral("Entry %1 does not balance: debit %2, credit %3")
                       .arg(entryId, QString::number(totalDebit, 'f', 2), QString::number(totalCredit, 'f', 2)))
    , entryId_(std::move(entryId))
    , totalDebit_(totalDebit)
    , totalCredit_(totalCredit)
{
}

QString unbalancedEntryMessage(const UnbalancedEntryError& error, const AppL10n& l10n)
{
    return l10n
        .pick("Regjistrimi në libër nuk u ruajt: debia %1 nuk barazohet me kredinë %2. Kontrolloni shumat e dokumentit.",
              "The journal entry was not saved: the debit %1 does not equal the credit %2. Check the document's amounts.",
              "Knjiženje nije sačuvano: duguje %1 nije jednako potražuje %2. Proverite iznose dokumenta.")
        .arg(formatMoney(error.totalDebit()), formatMoney(error.totalCredit()));
}

JournalEntry requireBalanced(JournalEntry entry)
{
    if (!entry.isBalanced())
        throw UnbalancedEntryError(entry.id, entry.totalDebit(), entry.totalCredit());
    return entry;
}

namespace {

std::optional<QString> partnerOf(const QString& partnerId)
{
    if (partnerId.isEmpty())
        return std::nullopt;
    return partnerId;
}

// A debit of `amount` in cents; a negative amount lands on the credit side as a positive value,
// which is how credit notes and returns (negative quantities) post as the mirror image of their
// originals.
JournalLine debitOf(const QString& account, double amount, const QString& description = {},
                    std::optional<QString> partnerId = std::nullopt)
{
    JournalLine line;
    line.account = account;
    const double rounded = cents(amount);
    if (rounded >= 0)
        line.debit = rounded + 0.0; // never a negative zero
    else
        line.credit = -rounded;
    line.description = description;
    line.partnerId = std::move(partnerId);
    return line;
}

JournalLine creditOf(const QString& account, double amount, const QString& description = {},
                     std::optional<QString> partnerId = std::nullopt)
{
    return debitOf(account, -amount, description, std::move(partnerId));
}

QString lineAccount(const InvoiceLine& line, const DocTypeInfo& type, const QString& fallback)
{
    if (!line.account.isEmpty())
        return line.account;
    if (type.defaultAccount)
        return *type.defaultAccount;
    return fallback;
}

QList<JournalLine> saleLines(const Invoice& invoice, const DocTypeInfo& type, const AccountMapping& map)
{
    const double net = invoice.net();
    const double vat = invoice.vat();
    QList<JournalLine> lines;
    lines.append(debitOf(map.of(AccountPurpose::receivables), cents(net + vat), invoice.partnerName,
                         partnerOf(invoice.partnerId)));
    for (const InvoiceLine& line : invoice.lines)
        lines.append(creditOf(lineAccount(line, type, map.of(AccountPurpose::revenueGoods)), line.net(), line.description));
    if (vat != 0)
        lines.append(creditOf(map.of(AccountPurpose::salesVat), vat));
    return lines;
}

// The lines of an import carry the landed cost, so the goods are debited at that cost; the supplier
// is owed only the goods' value, customs the duty and the import VAT, and the carriers the rest.
QList<JournalLine> importLines(const Invoice& invoice, const AccountMapping& map)
{
    const ImportCosting costing = ImportCosting::fromExtra(invoice.extra);
    const double vat = invoice.vat();
    const double duty = costing.duty(invoice.lines);
    const double otherCosts = cents(costing.transport + costing.surcharge + costing.afterCosts);
    const QString purchases = map.of(AccountPurpose::purchases);

    QList<JournalLine> lines;
    for (const InvoiceLine& line : invoice.lines)
        lines.append(debitOf(line.account.isEmpty() ? purchases : line.account, line.net(), line.description));
    if (vat != 0)
        lines.append(debitOf(map.of(AccountPurpose::customsVat), vat));
    lines.append(creditOf(map.of(AccountPurpose::payables), costing.supplierValue(invoice.lines), invoice.partnerName,
                          partnerOf(invoice.partnerId)));
    if (duty != 0 || vat != 0)
        lines.append(creditOf(map.of(AccountPurpose::customs), cents(duty + vat), QStringLiteral("Dogana dhe TVSH në import")));
    if (costing.excise != 0)
        lines.append(creditOf(map.of(AccountPurpose::excise), costing.excise, QStringLiteral("Akciza")));
    if (otherCosts != 0)
        lines.append(creditOf(map.of(AccountPurpose::payables), otherCosts,
                              QStringLiteral("Transporti dhe shpenzimet e importit")));

    // The re-priced lines are rounded one by one, so their nets can miss the landed cost by cents.
    double difference = 0;
    for (const JournalLine& line : lines)
        difference += line.debit - line.credit;
    difference = cents(difference);
    if (difference != 0)
        lines.append(creditOf(purchases, difference, QStringLiteral("Rrumbullakim")));
    return lines;
}

QList<JournalLine> purchaseLines(const Invoice& invoice, const DocTypeInfo& type, const AccountMapping& map)
{
    const double net = invoice.net();
    const double vat = invoice.vat();
    QList<JournalLine> lines;
    for (const InvoiceLine& line : invoice.lines)
        lines.append(debitOf(lineAccount(line, type, map.of(AccountPurpose::purchases)), line.net(), line.description));
    // Under reverse charge the VAT is reported only in the VAT return, never in the journal.
    if (vat != 0 && !invoice.reverseCharge)
        lines.append(debitOf(map.of(AccountPurpose::purchaseVat), vat));
    const double withholding = cents(net * type.withholding);
    if (withholding != 0)
        lines.append(creditOf(map.of(AccountPurpose::withholding), withholding, QStringLiteral("Tatimi në burim 9 %")));
    const double base = invoice.reverseCharge ? net : cents(net + vat);
    lines.append(creditOf(map.of(AccountPurpose::payables), cents(base - withholding), invoice.partnerName,
                          partnerOf(invoice.partnerId)));
    return lines;
}

QString invoiceWord(DocType type)
{
    if (type == DocType::saleLocal)
        return QStringLiteral("Faturë");
    if (type == DocType::purchaseLocal)
        return QStringLiteral("Blerje");
    return infoOf(type).label;
}

// Entries of a month are dated its last day at local midnight.
QDateTime lastDayOf(QDate month)
{
    return QDateTime(endOfMonth(month), QTime(0, 0));
}

// "03/2025"
QString monthText(QDate month)
{
    return QStringLiteral("%1/%2").arg(month.month(), 2, 10, QLatin1Char('0')).arg(month.year());
}

// The rules of periods, assets, leases and bank lines set each line's side themselves, without the
// sign flip of debitOf and creditOf. Every amount is stored in cents: sums of doubles such as
// 0.10 + 0.20 + 0.30 would otherwise reach the journal as 0.6000000000000001.
JournalLine debitLine(const QString& account, double amount, const QString& description = {})
{
    return {account, cents(amount) + 0.0, 0, description, std::nullopt};
}

JournalLine creditLine(const QString& account, double amount, const QString& description = {},
                       std::optional<QString> partnerId = std::nullopt)
{
    return {account, 0, cents(amount) + 0.0, description, std::move(partnerId)};
}

} // namespace

std::optional<JournalEntry> Posting::forInvoice(const Invoice& invoice, const AccountMapping& map)
{
    const DocType type = invoice.type();
    const DocTypeInfo& info = infoOf(type);
    if (!countsForTax(invoice))
        return std::nullopt;

    JournalEntry entry;
    entry.id = JournalEntryIds::forInvoice(invoice.id);
    entry.companyId = invoice.companyId;
    entry.date = invoice.date;
    entry.description = invoiceWord(type) + u' ' + invoice.number + QStringLiteral(" · ") + invoice.partnerName;
    entry.source = invoice.kind == InvoiceKind::sale ? JournalSource::saleInvoice : JournalSource::purchaseInvoice;
    entry.sourceId = invoice.id;
    if (invoice.kind == InvoiceKind::sale)
        entry.lines = saleLines(invoice, info, map);
    else if (type == DocType::purchaseImport)
        entry.lines = importLines(invoice, map);
    else
        entry.lines = purchaseLines(invoice, info, map);
    return requireBalanced(std::move(entry));
}

JournalEntry Posting::forPayment(const Invoice& invoice, const Payment& payment, const AccountMapping& map,
                                 const std::optional<BankAccount>& via)
{
    const QString money = via && !via->ledgerAccount.isEmpty()
        ? via->ledgerAccount
        : map.of(payment.isCash() ? AccountPurpose::cash : AccountPurpose::bank);
    const bool isSale = invoice.kind == InvoiceKind::sale;
    JournalEntry entry;
    entry.id = JournalEntryIds::forPayment(payment.id);
    entry.companyId = invoice.companyId;
    entry.date = payment.date;
    entry.description = (isSale ? QStringLiteral("Arkëtim ") : QStringLiteral("Pagesë ")) + invoice.number
        + QStringLiteral(" · ") + invoice.partnerName;
    // The amount in cents, its sign as stored: a refund on a credit note is negative and lands on the
    // other sides.
    const double amount = cents(payment.amount);
    if (isSale)
        entry.lines = {debitOf(money, amount),
                       creditOf(map.of(AccountPurpose::receivables), amount, {}, partnerOf(invoice.partnerId))};
    else
        entry.lines = {debitOf(map.of(AccountPurpose::payables), amount, {}, partnerOf(invoice.partnerId)),
                       creditOf(money, amount)};
    entry.source = JournalSource::payment;
    entry.sourceId = payment.id;
    return requireBalanced(std::move(entry));
}

// Each payslip's net is its gross and bonus less the employee's pension, the wage tax and its
// deductions; the deductions (loan repayments, garnishments) are owed on to others, so they are
// credited to the payroll liability on their own line and the entry balances.
JournalEntry Posting::forPayroll(const QList<Payslip>& payslips, const QString& companyId, const AccountMapping& map)
{
    if (payslips.isEmpty())
        fail(QStringLiteral("A payroll entry needs at least one payslip"));
    double grossPay = 0;
    double employerPension = 0;
    double employeePension = 0;
    double incomeTax = 0;
    double netPay = 0;
    double deductions = 0;
    for (const Payslip& payslip : payslips) {
        grossPay += payslip.gross + payslip.bonus;
        employerPension += payslip.pensionEmployer;
        employeePension += payslip.pensionEmployee;
        incomeTax += payslip.incomeTax;
        netPay += payslip.net;
        deductions += payslip.deductions;
    }
    // Each sum is rounded once it is complete; the payslips' own figures are already in cents, so the
    // rounded sums balance exactly when every payslip does.
    grossPay = cents(grossPay);
    employerPension = cents(employerPension);
    employeePension = cents(employeePension);
    incomeTax = cents(incomeTax);
    netPay = cents(netPay);
    deductions = cents(deductions);
    const int year = payslips.first().year;
    const int month = payslips.first().month;

    JournalEntry entry;
    entry.id = JournalEntryIds::forPayroll(year, month, companyId);
    entry.companyId = companyId;
    entry.date = lastDayOf(QDate(year, month, 1));
    entry.description = QStringLiteral("Pagat ") + monthText(QDate(year, month, 1));
    entry.lines = {
        debitLine(map.of(AccountPurpose::salaryExpense), grossPay, QStringLiteral("Pagat bruto")),
        debitLine(map.of(AccountPurpose::contributionExpense), employerPension, QStringLiteral("Kontributi i punëdhënësit")),
        creditLine(map.of(AccountPurpose::payrollLiability), netPay, QStringLiteral("Neto për pagesë")),
        creditLine(map.of(AccountPurpose::payrollTax), incomeTax, QStringLiteral("Tatimi në paga")),
        creditLine(map.of(AccountPurpose::contributions), cents(employeePension + employerPension),
                   QStringLiteral("Trusti 5 % + 5 %")),
    };
    if (deductions != 0)
        entry.lines.append(creditLine(map.of(AccountPurpose::payrollLiability), deductions, QStringLiteral("Ndalesat nga paga")));
    entry.source = JournalSource::payroll;
    entry.sourceId = JournalEntryIds::payrollSourceId(year, month);
    return requireBalanced(std::move(entry));
}

JournalEntry Posting::forDepreciation(const FixedAsset& asset, QDate month)
{
    const double amount = asset.amountFor(month);
    JournalEntry entry;
    entry.id = JournalEntryIds::forDepreciation(asset.id, month.year(), month.month());
    entry.companyId = asset.companyId;
    entry.date = lastDayOf(month);
    entry.description = QStringLiteral("Zhvlerësimi ") + asset.name + u' ' + monthText(month);
    entry.lines = {debitLine(QStringLiteral("5800"), amount), creditLine(QStringLiteral("0900"), amount)};
    entry.source = JournalSource::depreciation;
    entry.sourceId = asset.id;
    return requireBalanced(std::move(entry));
}

// Cost 12000.00 with 4000.00 accumulated: debit "0900" 4000.00 and "5900" 8000.00, credit the
// asset's account 12000.00. Depreciation beyond the cost (a schedule or data error) would leave the
// entry short; the excess is booked as other income so that the entry still balances.
JournalEntry Posting::forDisposal(const FixedAsset& stored, QDate date)
{
    FixedAsset asset = stored;
    asset.cost = cents(stored.cost);
    asset.accumulated = cents(stored.accumulated);
    JournalEntry entry;
    entry.id = JournalEntryIds::forDisposal(asset.id);
    entry.companyId = asset.companyId;
    entry.date = QDateTime(date, QTime(0, 0));
    entry.description = QStringLiteral("Shitja e asetit ") + asset.title();
    if (asset.accumulated > 0)
        entry.lines.append(debitLine(QStringLiteral("0900"), asset.accumulated, QStringLiteral("Zhvlerësimi i akumuluar")));
    const double bookValue = cents(asset.cost - asset.accumulated);
    if (bookValue > 0)
        entry.lines.append(debitLine(QStringLiteral("5900"), bookValue, QStringLiteral("Vlera kontabël e asetit të shitur")));
    entry.lines.append(creditLine(asset.account, asset.cost, asset.title()));
    if (bookValue < 0)
        entry.lines.append(creditLine(QStringLiteral("7900"), -bookValue, QStringLiteral("Zhvlerësimi mbi koston e asetit")));
    entry.source = JournalSource::depreciation;
    entry.sourceId = asset.id;
    return requireBalanced(std::move(entry));
}

// The rent is rounded to cents first and the withholding taken from the rounded rent, so that a
// rent of 450.125 posts 450.13 = 40.51 + 409.62.
JournalEntry Posting::forRent(const RentContract& lease, QDate month)
{
    RentContract contract = lease;
    contract.monthlyRent = cents(lease.monthlyRent);
    const double withholding = contract.withholding();
    JournalEntry entry;
    entry.id = JournalEntryIds::forRent(contract.id, month.year(), month.month());
    entry.companyId = contract.companyId;
    entry.date = lastDayOf(month);
    const QString what = contract.description.isEmpty() ? contract.partnerName : contract.description;
    entry.description = QStringLiteral("Qiraja ") + what + u' ' + monthText(month);
    entry.lines.append(debitLine(contract.account, contract.monthlyRent, contract.partnerName));
    if (withholding > 0)
        entry.lines.append(creditLine(QStringLiteral("2500"), withholding, QStringLiteral("Tatimi në burim 9 %")));
    entry.lines.append(creditLine(QStringLiteral("2000"), cents(contract.monthlyRent - withholding), contract.partnerName,
                                  partnerOf(contract.partnerId)));
    entry.source = JournalSource::rent;
    entry.sourceId = contract.id;
    return requireBalanced(std::move(entry));
}

JournalEntry Posting::forBankLine(const BankTransaction& line, const BankAccount& bankAccount)
{
    if (!line.matchedAccount || line.matchedAccount->isEmpty())
        fail(QStringLiteral("The statement line %1 has no matched account to post against").arg(line.id));
    const QString& matched = *line.matchedAccount;
    // An account stored without its ledger account still posts to the chart's bank or cash account.
    const QString money = !bankAccount.ledgerAccount.isEmpty() ? bankAccount.ledgerAccount
        : bankAccount.isCash                                  ? QStringLiteral("1000")
                                                              : QStringLiteral("1100");
    JournalEntry entry;
    entry.id = JournalEntryIds::forBankLine(line.id);
    entry.companyId = line.companyId;
    entry.date = line.date;
    entry.description = line.description.isEmpty() ? line.counterparty : line.description;
    const double amount = cents(line.amount);
    if (amount >= 0)
        entry.lines = {debitLine(money, amount), creditLine(matched, amount)};
    else
        entry.lines = {debitLine(matched, -amount), creditLine(money, -amount)};
    entry.source = JournalSource::payment;
    entry.sourceId = line.id;
    return requireBalanced(std::move(entry));
}

JournalEntry Posting::forCashMovement(const CashMovement& movement, const AccountMapping& map)
{
    const QString cash = map.of(AccountPurpose::cash);
    const QString bank = map.of(AccountPurpose::bank);
    const double amount = cents(double(movement.amountCents) / 100);
    JournalEntry entry;
    entry.id = JournalEntryIds::forCashMovement(movement.id);
    entry.companyId = movement.companyId;
    entry.date = movement.date;
    entry.description = movement.isIn() ? QStringLiteral("Depozitë në arkë") : QStringLiteral("Tërheqje nga arka");
    if (!movement.description.isEmpty())
        entry.description += QStringLiteral(" · ") + movement.description;
    if (movement.isIn())
        entry.lines = {debitLine(cash, amount), creditLine(bank, amount)};
    else
        entry.lines = {debitLine(bank, amount), creditLine(cash, amount)};
    entry.source = JournalSource::payment;
    entry.sourceId = movement.id;
    return requireBalanced(std::move(entry));
}

} // namespace merivane
