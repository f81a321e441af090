/*
 * Turns an invoice or a payment into one balanced journal entry. forInvoice picks one of three
 * line builders, by the invoice's kind and then its type: a sale debits the receivable and credits
 * revenue and VAT, while an import or another purchase debits goods or costs and credits what is
 * owed. The builders only return lines and share no state; forInvoice and forPayment fill in the
 * entry's other fields and pass it through requireBalanced. Sums are rounded with cents because
 * the two sides have to meet to the cent.
 */
#include "features/invoices/domain/invoice_posting.h"

#include "core/utils/formats.h"
#include "features/invoices/domain/import_costing.h"

namespace merivane {

using namespace posting_lines;

namespace {

QString lineAccount(const InvoiceLine& line, const DocTypeInfo& type, const QString& fallback)
{
    if (!line.account.isEmpty())
        return line.account;
    if (type.defaultAccount)
        return *type.defaultAccount;
    return fallback;
}

// One debit of the gross amount is set against one credit per line plus one for the VAT. With net
// 100.00 and VAT 18.00 the receivable is debited 118.00, and the credits are 100.00 of revenue and
// 18.00 of VAT.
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
    // Read once because the goods lines and the closing rounding line both use it. A line's own
    // account comes before it, but unlike in lineAccount the document type's default account plays
    // no part.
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
    // Debits less credits over the lines so far, so this has to run after all the others are
    // added. Debits of 1000.01 against credits of 1000.00 leave 0.01, which is credited to
    // purchases and closes the entry. Rounding comes before the test against zero because adding
    // doubles can leave a tiny remainder.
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
    // Withholding is taken on the net, not on the VAT, and lowers what the supplier is owed. With
    // net 100.00, no VAT and a rate of 0.09, 9.00 is credited to withholding and 91.00 to
    // payables.
    const double withholding = cents(net * type.withholding);
    if (withholding != 0)
        lines.append(creditOf(map.of(AccountPurpose::withholding), withholding, QStringLiteral("Tatimi në burim 9 %")));
    // Leaves the VAT out under the same condition that skipped its debit above; the two tests must
    // agree, or the sides differ by the VAT.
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

} // namespace

namespace Posting {

std::optional<JournalEntry> forInvoice(const Invoice& invoice, const AccountMapping& map)
{
    const DocType type = invoice.type();
    const DocTypeInfo& info = infoOf(type);
    if (!countsForTax(invoice))
        return std::nullopt;

    JournalEntry entry;
    // The id is derived from the invoice id, so posting the same invoice again gives the same
    // entry id.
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

JournalEntry forPayment(const Invoice& invoice, const Payment& payment, const AccountMapping& map,
                        const QString& moneyAccount)
{
    const QString money = !moneyAccount.isEmpty()
        ? moneyAccount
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
    // Both lines take the same rounded amount, which is what balances the entry. A payment of
    // 50.00 on a sale debits money and credits the receivable; on a purchase it debits the payable
    // and credits money. The partner goes on the receivable or payable line only.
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

} // namespace Posting

} // namespace merivane
