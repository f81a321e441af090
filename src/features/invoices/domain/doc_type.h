#pragma once
// DocType: the sixteen document types, eight per invoice kind, and everything that differs
// between them (number prefix, printed title, default account, sign, posting, stock, VAT).
#include "features/law/domain/vat_rate.h"
#include "features/invoices/domain/invoice_kind.h"

#include <QList>

namespace merivane {

// Purchases first, then sales; the order is the order of the editor's type chips.
enum class DocType {
    purchaseLocal,
    purchaseImport,
    purchaseExpense,
    purchaseAsset,
    debitNote,
    purchaseReturn,
    reverseCharge,
    purchaseRent,
    saleLocal,
    saleCash,
    saleExport,
    saleService,
    creditNote,
    saleReturn,
    deliveryNote,
    summaryInvoice,
};

// The constant facts of one document type. No other table or switch decides these things.
struct DocTypeInfo {
    InvoiceKind kind = InvoiceKind::sale;
    QString label;  // the chip label; also opens the journal-entry text of non-local types
    QString prefix; // number prefix; empty for saleLocal, which takes the company's prefix
    QString title;  // printed document title
    std::optional<QString> defaultAccount;
    int sign = 1;   // -1: quantities are stored negative and purchase prices are never updated
    bool posts = true;
    bool movesStock = true;
    bool forcesReverseCharge = false;
    double withholding = 0; // withholding tax rate taken from the net
    std::optional<VatRate> fixedVat;
    bool paidOnIssue = false; // issuing without payments records one cash payment of the gross
    // The document gathers sales that were paid, each with its own payment in the books: it carries
    // no payment of its own and owes nothing; what a gathered sale still owes stays on that sale.
    bool settledBySources = false;
};

const DocTypeInfo& infoOf(DocType type);

QString toName(DocType type);
// "DocType." followed by the value's name.
QString toText(DocType type);

// The type of `kind` whose name equals `name` exactly; anything else (empty, unknown, a type of the
// other kind, none) gives the kind's local type.
DocType parseDocType(const QString& name, InvoiceKind kind);
DocType parseDocType(const std::optional<QString>& name, InvoiceKind kind);

// The local type of a kind: saleLocal or purchaseLocal.
DocType localDocType(InvoiceKind kind);

// The eight types of `kind` in declaration order.
QList<DocType> docTypesForKind(InvoiceKind kind);

// The text stored in a row: empty for the two local types, else the name.
QString stored(DocType type);

} // namespace merivane
