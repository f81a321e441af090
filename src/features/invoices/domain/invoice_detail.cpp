/*
 * Works out what the page of one invoice can show and offer, and forms the texts that go with it.
 * invoiceDetailOf() first gathers the linked documents, receipts and returnable quantities; the
 * can...() questions then read only that gathered copy. A detail must therefore be built there
 * before it is asked, and built again once the invoice, the list or the receipts change. The
 * totals, mail and payment texts need no detail and work from their arguments alone.
 */
#include "features/invoices/domain/invoice_detail.h"

#include "core/utils/formats.h"
#include "features/invoices/domain/cancelled_money.h"
#include "features/invoices/domain/pos_checkout_rules.h"
#include "features/invoices/domain/return_credit.h"

#include <QUrlQuery>

namespace merivane {

namespace {

// Gives a copy of the first match. A missing id and an id that is not in the list both give
// nothing, so a link to a document outside the list simply does not show.
std::optional<Invoice> findIn(const QList<Invoice>& invoices, const std::optional<QString>& id)
{
    if (!id)
        return std::nullopt;
    for (const Invoice& invoice : invoices)
        if (invoice.id == *id)
            return invoice;
    return std::nullopt;
}

bool isOpenStatus(InvoiceStatus status) { return status == InvoiceStatus::issued || status == InvoiceStatus::partiallyPaid; }

// A reader of `extra` that fails on a value of the wrong kind reads as no value here.
template <class Read>
auto tolerant(Read read) -> decltype(read())
{
    try {
        return read();
    } catch (...) {
        // An empty value of whatever type `read` returns; for the optional texts read here that
        // means no link.
        return {};
    }
}

} // namespace

bool InvoiceDetail::canIssue() const { return invoice.status == InvoiceStatus::draft; }

bool InvoiceDetail::canRecordPayment() const { return isOpenStatus(invoice.status) || canRecordRefund(); }

// Amounts are whole cents, so half a cent separates real money from rounding residue: 0.01 can be
// refunded, 0.004 cannot.
bool InvoiceDetail::canRecordRefund() const { return heldAfterCancel(invoice) >= 0.005; }

bool InvoiceDetail::canMakeInvoice() const
{
    // The link to the invoice already made is what keeps a note from being invoiced twice.
    const bool invoiced = tolerant([this] { return invoice.invoicedAs(); }).has_value();
    return invoice.type() == DocType::deliveryNote && !invoiced && isLive(invoice) && hasCompany;
}

bool InvoiceDetail::canFiscalise() const
{
    // A sale receipt already present rules out a second one, and the sign of 1 rules out credit
    // notes, whose type counts negatively.
    const DocType type = invoice.type();
    return isSale && hasCompany && !saleCoupon && isLive(invoice) && !invoice.returnOf && infoOf(type).sign == 1
           && type != DocType::deliveryNote && type != DocType::summaryInvoice;
}

bool InvoiceDetail::canReturn() const
{
    if (!hasCompany || !isSale || invoice.returnOf)
        return false;
    const DocType type = invoice.type();
    if (type == DocType::deliveryNote || type == DocType::summaryInvoice)
        return false;
    // No status is tested here because invoiceDetailOf() fills the map only for sales in force: a
    // draft or cancelled sale has an empty map and ends at false. One line with something left is
    // enough.
    for (double quantity : returnable)
        if (quantity > 0)
            return true;
    return false;
}

InvoiceDetail invoiceDetailOf(const Invoice& invoice, const QList<Invoice>& invoices, const QList<FiscalCoupon>& coupons, bool hasCompany)
{
    InvoiceDetail detail;
    detail.invoice = invoice;
    detail.isSale = invoice.kind == InvoiceKind::sale;
    detail.hasCompany = hasCompany;
    for (const FiscalCoupon& coupon : coupons) {
        // The first match is kept, so the order of the receipts decides which one is shown; the
        // caller passes them oldest first.
        if (coupon.type == QLatin1String("sale") && !detail.saleCoupon)
            detail.saleCoupon = coupon;
        if (coupon.isCancel())
            detail.hasCancelCoupon = true;
    }
    if (detail.isSale && !invoice.returnOf && isLive(invoice))
        detail.returnable = pos_checkout::returnable(invoice, invoices);
    detail.returnedSale = findIn(invoices, invoice.returnOf);
    // A sale does not list its returns, so they are found by their link back to it. Only cancelled
    // ones are skipped; a return that is still a draft is listed too.
    if (detail.isSale && !invoice.returnOf)
        for (const Invoice& other : invoices)
            if (other.returnOf == invoice.id && other.status != InvoiceStatus::cancelled)
                detail.returns.append(other);
    const std::optional<QString> invoicedAs = tolerant([&invoice] { return invoice.invoicedAs(); });
    const std::optional<QString> fromNote = tolerant([&invoice] { return invoice.deliveryNoteId(); });
    // A note's own invoice goes before the note it came from. If that invoice is not in the list,
    // `linked` stays empty although linkedIsInvoice is true, so check `linked` before using it.
    detail.linked = findIn(invoices, invoicedAs ? invoicedAs : fromNote);
    detail.linkedIsInvoice = invoicedAs.has_value();
    return detail;
}

QList<DetailTotal> detailTotals(const AppL10n& l10n, const Invoice& invoice)
{
    QList<DetailTotal> lines {{l10n.translate("InvoiceDetail", "Net"), invoice.net(), false}};
    // Lines of any other rate get no VAT row, but their net is still part of the first row.
    for (const RateTotals& rate : invoice.byRate())
        if (rate.rate == VatRate::standard || rate.rate == VatRate::reduced)
            lines.append({l10n.translate("InvoiceDetail", "VAT") + QLatin1Char(' ') + labelOf(rate.rate), rate.vat, false});
    lines.append({l10n.translate("InvoiceDetail", "Total"), invoice.gross(), true});
    const double credited = returnCreditOf(invoice);
    // A return's credit is held among the payments, so it is taken out to leave the money really
    // paid: 100 paid with 30 credited shows 70 as paid and 30 as returned. Rounding to cents keeps
    // residue from passing the test for more than zero.
    const double paidMoney = cents(invoice.paid() - credited);
    if (paidMoney > 0)
        lines.append({l10n.translate("InvoiceDetail", "Paid"), paidMoney, false});
    if (credited > 0)
        lines.append({l10n.translate("InvoiceDetail", "Returned"), credited, false});
    if (isOpenStatus(invoice.status))
        lines.append({l10n.translate("InvoiceDetail", "Outstanding"), invoice.outstanding(), true});
    return lines;
}

InvoiceMailTexts invoiceMailTexts(const AppL10n& l10n, const Invoice& invoice, const QString& companyName, const QString& bankName,
                                  const QString& iban, const QString& partnerEmail)
{
    InvoiceMailTexts texts;
    texts.to = partnerEmail;
    texts.subject = l10n.translate("InvoiceDetail", "Invoice ") + invoice.number + l10n.translate("InvoiceDetail", " from ") + companyName;
    // Without an IBAN this is empty, and its place in the message remains as a blank line.
    const QString paymentLine = iban.isEmpty() ? QString()
                                               : l10n.translate("InvoiceDetail", "Payment to ") + bankName + QStringLiteral(", IBAN ")
                                                     + iban + QLatin1Char('.');
    const QString date = formatDate(invoice.date);
    const QString due = formatDate(invoice.dueOn());
    const QString amount = formatMoney(invoice.gross());
    // Numbered places let a translation change their order. All four texts go in with one arg()
    // call, so a "%1" inside an invoice number is not taken for a place.
    const QString sentence = l10n.translate("InvoiceDetail", "Please find attached invoice %1 of %2 for %3, due on %4.");
    texts.message = QStringList {l10n.translate("InvoiceDetail", "Hello,"),
                                 QString(),
                                 sentence.arg(invoice.number, date, amount, due),
                                 QString(),
                                 paymentLine,
                                 QString(),
                                 l10n.translate("InvoiceDetail", "Thank you,"),
                                 companyName}
                        .join(QLatin1Char('\n'));
    return texts;
}

QString invoiceAttachmentName(const QString& number)
{
    QString name;
    // Replaces one character by one, so "12/2024" becomes "12-2024.pdf" and the number cannot
    // point into another folder.
    for (const QChar c : number)
        name.append(c == u'/' || c == u'\\' || c.category() == QChar::Other_Control ? QChar(u'-') : c);
    // Names of blanks only, "." and ".." hold no separator to replace but are no use as file
    // names.
    if (name.trimmed().isEmpty() || name == QLatin1String(".") || name == QLatin1String(".."))
        name = QStringLiteral("invoice");
    return name + QStringLiteral(".pdf");
}

QUrl invoiceMailto(const QString& to, const QString& subject, const QString& body)
{
    QUrl url;
    url.setScheme(QStringLiteral("mailto"));
    // The recipient is one address: a "?" or "&" in it stays part of the path, encoded.
    url.setPath(QString::fromLatin1(QUrl::toPercentEncoding(to.trimmed(), "@")), QUrl::StrictMode);
    QUrlQuery query;
    // Encoded before the query is put together: a "&" in the subject becomes %26 and a line break
    // in the body %0A, so each stays inside its own value.
    const auto encoded = [](const QString& text) { return QString::fromLatin1(QUrl::toPercentEncoding(text)); };
    query.setQueryItems({{QStringLiteral("subject"), encoded(subject)}, {QStringLiteral("body"), encoded(body)}});
    url.setQuery(query.query(QUrl::FullyEncoded), QUrl::StrictMode);
    return url;
}

QString paymentStartText(const Invoice& invoice)
{
    const double held = heldAfterCancel(invoice);
    // Held money goes first and uses the same half cent limit as canRecordRefund(), so the dialog
    // starts with the refund exactly when one is offered.
    return formatNumber(held >= 0.005 ? held : invoice.outstanding(), 2);
}

QString cancelledNote(const QString& note, const QString& reason)
{
    const QString line = QStringLiteral("ANULUAR · ") + reason;
    // An empty note gives the line alone, without a leading line break.
    return note.isEmpty() ? line : note + QLatin1Char('\n') + line;
}

} // namespace merivane
