#pragma once
// InvoiceDetail: what the page of one stored invoice shows and offers, derived from the invoice,
// the company's invoices and the invoice's fiscal receipts: the linked documents, the returnable
// quantities, and which actions apply. Every rule follows the invoice's own kind, never the
// address it was opened under, so a link cannot offer sale actions on a purchase.
#include "core/l10n/app_l10n.h"
#include "features/fiscal/domain/fiscal_records.h"
#include "features/invoices/domain/invoice.h"

#include <QMap>
#include <QUrl>

#include <optional>

namespace merivane {

struct InvoiceDetail {
    Invoice invoice;
    bool isSale = true;
    bool hasCompany = false;
    std::optional<FiscalCoupon> saleCoupon; // the first receipt of type "sale"
    bool hasCancelCoupon = false;
    QMap<QString, double> returnable; // line id → quantity still returnable
    std::optional<Invoice> returnedSale; // the sale this return takes back
    QList<Invoice> returns;              // the returns of this sale in force, in list order
    std::optional<Invoice> linked;       // the invoice made from this note, or the note it was made from
    bool linkedIsInvoice = false;        // true: this is a delivery note invoiced as `linked`

    bool canIssue() const;
    // Open, or cancelled while it holds money that came by bank (the refund is a payment out).
    bool canRecordPayment() const;
    bool canRecordRefund() const;
    bool canMakeInvoice() const;
    // A sale receipt only for a document that is a sale of goods paid to the company: not a return,
    // a credit note, a delivery note or a summary invoice (whose till sales have receipts already).
    bool canFiscalise() const;
    // Not for a return, a delivery note (nothing was paid) or a summary invoice (its till sales
    // would be returned a second time).
    bool canReturn() const;
    bool canPrint() const { return isSale && hasCompany; }
    bool canCancel() const { return invoice.status != InvoiceStatus::cancelled; }
    bool canDelete() const { return invoice.status == InvoiceStatus::draft; }
};

// The detail of `invoice` among the company's `invoices` (the invoice itself included) with its
// receipts, oldest first.
InvoiceDetail invoiceDetailOf(const Invoice& invoice, const QList<Invoice>& invoices, const QList<FiscalCoupon>& coupons,
                              bool hasCompany);

// The net and VAT of the totals card: "Neto", one "TVSH <rate>" per 18 % and 8 % rate present,
// "Gjithsej", "Paguar" when money was paid, "Kthyer" when returns lowered what is owed (their
// credits, which are no money paid), "Mbetur" while open.
struct DetailTotal {
    QString label;
    double amount = 0;
    bool strong = false;

    bool operator==(const DetailTotal&) const = default;
};
QList<DetailTotal> detailTotals(const AppL10n& l10n, const Invoice& invoice);

// The texts an invoice is e-mailed with, before the user changes them.
struct InvoiceMailTexts {
    QString to;
    QString subject;
    QString message;
};
InvoiceMailTexts invoiceMailTexts(const AppL10n& l10n, const Invoice& invoice, const QString& companyName, const QString& bankName,
                                  const QString& iban, const QString& partnerEmail);
// The attachment's name: the invoice number with path separators and control characters replaced
// by "-", then ".pdf" ("invoice.pdf" for an empty number).
QString invoiceAttachmentName(const QString& number);
// A "mailto" address that carries exactly these texts: the recipient (trimmed) and the subject and
// body fully percent-encoded, so nothing typed can add recipients or headers.
QUrl invoiceMailto(const QString& to, const QString& subject, const QString& body);

// The amount a payment dialog starts with, with two decimals ("1.234,50"): the outstanding amount,
// or for a cancelled document what it still holds to be paid back.
QString paymentStartText(const Invoice& invoice);
// "ANULUAR · <reason>" on its own line after the note as stored.
QString cancelledNote(const QString& note, const QString& reason);

} // namespace merivane
