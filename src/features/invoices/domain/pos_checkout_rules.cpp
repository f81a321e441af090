/*
 * Builds till sales and their returns as values and keeps the two in step; saving them is left to
 * the caller. For a return, returnable gives the limits, returnInvoiceFor builds the negative
 * invoice, settlementOf splits its worth into credit and refund, and settledReturn records both as
 * payments. withReturnCredits then mirrors the credits onto the sale, matching them by payment id,
 * so a credit must keep the same id on both documents.
 */
#include "features/invoices/domain/pos_checkout_rules.h"

#include "core/utils/formats.h"
#include "features/invoices/domain/return_credit.h"

#include <QHash>
#include <QRegularExpression>
#include <QSet>

#include <algorithm>
#include <cmath>

namespace merivane::pos_checkout {

namespace {

QDateTime midnightOf(const QDateTime& at)
{
    return localMidnight(at.date());
}

// Returns are matched to sold lines by this key, not by line id, because a return line gets an id
// of its own. Free lines with the same description therefore share one key.
QString keyOf(const InvoiceLine& line)
{
    return line.itemId ? *line.itemId : line.description;
}

double toThousandths(double value)
{
    return std::round(value * 1000.0) / 1000.0;
}

} // namespace

QString nextNumber(const QList<Invoice>& invoices, const QDateTime& at, const QString& prefix)
{
    const QString head = prefix + u'-' + QString::number(at.date().year()) + u'-';
    static const QRegularExpression digits(QStringLiteral("^[0-9]+$"));
    qint64 highest = 0;
    for (const Invoice& invoice : invoices) {
        if (!invoice.number.startsWith(head))
            continue;
        const QString rest = invoice.number.mid(head.size());
        // toLongLong alone would also accept a sign, so a rest such as "+12" has to be ruled out
        // first.
        if (!digits.match(rest).hasMatch())
            continue;
        bool ok = false;
        const qint64 sequence = rest.toLongLong(&ok);
        // A run of digits too long for 64 bits fails the conversion and is skipped.
        if (ok && sequence > highest)
            highest = sequence;
    }
    return head + QStringLiteral("%1").arg(highest + 1, 5, 10, QLatin1Char('0'));
}

Invoice invoiceFor(const QDateTime& at, const Company& company, const Partner& customer, const QList<PosLine>& lines,
                   const QString& note, const QString& number)
{
    Invoice invoice;
    invoice.id = newId();
    invoice.companyId = company.id;
    invoice.kind = InvoiceKind::sale;
    invoice.number = number;
    invoice.partnerId = customer.id;
    invoice.partnerName = customer.name;
    invoice.date = midnightOf(at);
    invoice.dueDate = invoice.date;
    invoice.status = InvoiceStatus::issued;
    invoice.note = note;
    for (const PosLine& cart : lines) {
        InvoiceLine line;
        line.id = newId();
        line.itemId = cart.itemId;
        line.description = cart.name;
        line.quantity = cart.quantity;
        line.unit = cart.unit;
        line.account = QStringLiteral("7100");
        if (company.isVatRegistered) {
            // A gross price of 11.80 at 18 % gives 10.00 net. Most prices do not divide so evenly,
            // which is why the gross is kept beside the net.
            line.unitPrice = cart.unitGross / (1 + rateOf(VatRate::standard));
            line.vatRate = VatRate::standard;
            line.unitGross = cart.unitGross;
        } else {
            line.unitPrice = cart.unitGross;
            line.vatRate = VatRate::exempt;
        }
        invoice.lines.append(line);
    }
    return invoice;
}

Partner walkInCustomer(const QString& companyId)
{
    Partner partner;
    partner.id = newId();
    partner.companyId = companyId;
    partner.name = walkInName;
    partner.kind = PartnerKind::customer;
    partner.country = QStringLiteral("Kosovë");
    partner.paymentTermDays = 0;
    partner.isIndividual = true;
    return partner;
}

QMap<QString, double> returnable(const Invoice& sale, const QList<Invoice>& invoices)
{
    QHash<QString, double> returned;
    for (const Invoice& invoice : invoices) {
        if (invoice.returnOf != sale.id || invoice.status == InvoiceStatus::cancelled)
            continue;
        // Return lines carry negative quantities, so the sign is turned to count what came back as
        // a positive number.
        for (const InvoiceLine& line : invoice.lines)
            returned[keyOf(line)] += -line.quantity;
    }
    QMap<QString, double> left;
    for (const InvoiceLine& line : sale.lines) {
        // A reference into the hash, so what this line uses up is gone for later lines of the same
        // key. With 4 returned of an item sold on lines of 2 and 3, the first line takes 2 and has
        // 0 left, and the second takes the other 2 and has 1 left.
        double& remaining = returned[keyOf(line)];
        const double sold = std::max(0.0, line.quantity);
        const double taken = std::clamp(remaining, 0.0, sold);
        remaining -= taken;
        // Rounding removes floating-point residue: 0.3 - 0.1 is slightly under 0.2 and is stored
        // as 0.2.
        left.insert(line.id, toThousandths(sold - taken));
    }
    return left;
}

Invoice returnInvoiceFor(const QDateTime& at, const QString& number, const QMap<QString, double>& quantities, const Invoice& sale)
{
    Invoice back;
    back.id = newId();
    back.companyId = sale.companyId;
    back.kind = InvoiceKind::sale;
    back.number = number;
    back.partnerId = sale.partnerId;
    back.partnerName = sale.partnerName;
    back.date = midnightOf(at);
    back.dueDate = back.date;
    back.status = InvoiceStatus::issued;
    back.note = QStringLiteral("Kthim për ") + sale.number;
    back.returnOf = sale.id;
    for (const InvoiceLine& sold : sale.lines) {
        // A line missing from the map counts as 0 and is left out. The quantity is not compared
        // with returnable here, so the caller has to keep it within that limit.
        const double quantity = quantities.value(sold.id, 0);
        if (quantity <= 0)
            continue;
        InvoiceLine line;
        line.id = newId();
        line.itemId = sold.itemId;
        line.description = sold.description;
        line.unit = sold.unit;
        line.unitPrice = sold.unitPrice;
        line.discountPercent = sold.discountPercent;
        line.vatRate = sold.vatRate;
        line.account = sold.account;
        line.batch = sold.batch;
        line.serial = sold.serial;
        line.category = sold.category;
        line.unitGross = sold.unitGross;
        line.quantity = -quantity;
        back.lines.append(line);
    }
    return back;
}

ReturnSettlement settlementOf(const Invoice& sale, double returned)
{
    ReturnSettlement settled;
    const double worth = cents(std::max(0.0, returned));
    // With 30 still owed and a return worth 50, the credit is 30 and the refund 20. An overpaid
    // sale has a negative outstanding amount, which is raised to 0, so the whole worth is
    // refunded. The max above also keeps the upper bound from falling below the lower one, which
    // std::clamp requires.
    settled.credit = cents(std::clamp(sale.outstanding(), 0.0, worth));
    settled.refund = cents(worth - settled.credit);
    return settled;
}

Invoice settledReturn(Invoice back, const Invoice& sale, const ReturnSettlement& settlement, const QString& method, const QDateTime& at,
                      const QString& creditId, const QString& refundId)
{
    // Starting from no payments means that settling the same return again replaces its payments
    // instead of doubling them.
    back.payments.clear();
    if (settlement.credit > 0) {
        Payment credit;
        credit.id = creditId;
        credit.date = at;
        credit.amount = -settlement.credit;
        credit.method = returnCreditMethod;
        credit.reference = sale.number;
        back.payments.append(credit);
    }
    if (settlement.refund > 0) {
        Payment refund;
        refund.id = refundId;
        refund.date = at;
        refund.amount = -settlement.refund;
        refund.method = method;
        refund.reference = QStringLiteral("POS");
        back.payments.append(refund);
    }
    // Has to come after the payments are in place, since the status is derived from the document
    // as it then stands.
    back.status = back.derivedStatus();
    return back;
}

Invoice withReturnCredits(Invoice sale, const QList<Invoice>& invoices)
{
    QHash<QString, Payment> owed; // by id: the credits the sale's returns in force give it
    QSet<QString> ofCancelled;
    for (const Invoice& invoice : invoices) {
        if (invoice.returnOf != sale.id)
            continue;
        for (const Payment& payment : invoice.payments) {
            if (!isReturnCredit(payment))
                continue;
            if (invoice.status == InvoiceStatus::cancelled) {
                ofCancelled.insert(payment.id);
                continue;
            }
            Payment credit = payment;
            // The return holds the credit as a negative amount and the sale as a positive one: -30
            // there becomes 30 here.
            credit.amount = -payment.amount;
            credit.reference = invoice.number;
            owed.insert(payment.id, credit);
        }
    }
    // Both conditions are needed: a payment goes only if it is a credit and its id belongs to a
    // cancelled return.
    const qsizetype taken = sale.payments.removeIf([&](const Payment& p) { return isReturnCredit(p) && ofCancelled.contains(p.id); });
    bool added = false;
    // Credits the sale already carries are struck out, so running this again on its own result
    // adds nothing.
    for (const Payment& payment : sale.payments)
        owed.remove(payment.id);
    // A QHash has no dependable order, so the invoices are walked again instead of the map. Each
    // credit leaves the map once appended, which keeps it from being added twice.
    for (const Invoice& invoice : invoices) // in the order the returns are listed
        for (const Payment& payment : invoice.payments)
            if (const auto missing = owed.constFind(payment.id); missing != owed.cend() && invoice.returnOf == sale.id) {
                sale.payments.append(*missing);
                owed.remove(payment.id);
                added = true;
            }
    // A sale that already matched keeps the status it came with.
    if (taken > 0 || added)
        sale.status = sale.derivedStatus();
    return sale;
}

} // namespace merivane::pos_checkout
