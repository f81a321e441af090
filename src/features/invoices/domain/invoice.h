#pragma once
// Invoice, InvoiceLine and Payment: the one record behind every commercial document, with the
// figures computed from its lines and payments (never stored in the model).
#include "features/law/domain/vat_rate.h"
#include "features/invoices/domain/doc_type.h"
#include "features/invoices/domain/invoice_kind.h"
#include "core/data/row_version.h"

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QStringList>

#include <nlohmann/json.hpp>

#include <optional>

namespace merivane {

struct InvoiceLine {
    QString id; // stable across edits: import costing keys its supplier prices by it
    std::optional<QString> itemId;
    QString description;
    double quantity = 0; // negative on documents of sign -1
    QString unit = QStringLiteral("copë");
    double unitPrice = 0; // net, in euros
    double discountPercent = 0;
    VatRate vatRate = VatRate::standard;
    QString account; // empty lets the posting rules choose
    std::optional<QDate> expiryDate;
    QString batch;
    QString serial;
    QString category;
    // A line sold at a price with VAT included (a till line of a VAT-registered company): one unit
    // as charged. The line's gross is then what the customer paid, and its VAT what the gross holds
    // beyond its net; none for every other line.
    std::optional<double> unitGross;

    // quantity × unit price × (1 - discount), formed in full and rounded to cents once. With a
    // gross price: the gross taken back to its net at the line's rate.
    double net() const;
    // The VAT of the already rounded net; with a gross price, the gross less the net.
    double vat() const;
    // quantity × gross price × (1 - discount) rounded to cents, for a line with a gross price.
    std::optional<double> gross() const;
    // The printable trace texts (batch, expiry, serial, category), only those that apply.
    QStringList traceLines() const;

    bool operator==(const InvoiceLine&) const = default;
};

struct Payment {
    QString id;
    QDateTime date;
    double amount = 0; // negative for refunds of a document with a negative total
    QString method = QStringLiteral("bank"); // every method but "cash" is a non-cash payment
    std::optional<QString> bankAccountId;
    QString reference;

    bool isCash() const { return method == QLatin1String("cash"); }

    bool operator==(const Payment&) const = default;
};

// The net and VAT of the lines of one VAT rate.
struct RateTotals {
    VatRate rate = VatRate::standard;
    double net = 0;
    double vat = 0;

    bool operator==(const RateTotals&) const = default;
};

struct Invoice {
    QString id;
    QString companyId;
    InvoiceKind kind = InvoiceKind::sale;
    QString number;
    QString supplierNumber; // the supplier's own number of a purchase document
    QString partnerId;      // empty for none
    QString partnerName;    // as it stood when the document was made
    QDateTime date;
    QDateTime dueDate; // the document date when not given (see dueOn())
    InvoiceStatus status = InvoiceStatus::draft;
    QList<InvoiceLine> lines;
    QList<Payment> payments;
    QString note;
    QString intro; // a draft whose intro starts with "POROSI" is a customer order
    QString currency = QStringLiteral("EUR");
    bool reverseCharge = false;
    std::optional<QDateTime> createdAt;
    // Filled by sales that field agents and tills record through other clients; documents made
    // here leave them empty.
    std::optional<QString> agentId;
    QString agentName;
    std::optional<QString> shiftId;
    QString cashier;
    std::optional<QString> returnOf; // on a return, the id of the sale it returns
    std::optional<DocType> docType;  // none: the kind's local type
    // Open set of keyed facts (import costing, delivery-note links, creator, ...). Writers copy it
    // and add their keys to the copy; keys nobody here knows are kept.
    nlohmann::ordered_json extra = nlohmann::ordered_json::object();

    // The document type, the kind's local type when none is set.
    DocType type() const;
    // The due date, or the document date when none was given.
    QDateTime dueOn() const;

    // Every figure is rounded to cents; sums are of already rounded parts, rounded once.
    double net() const;
    double vat() const; // does not depend on reverseCharge
    double gross() const;
    double paid() const;
    double outstanding() const;
    // Net and VAT per rate, in the order in which the rates first appear among the lines.
    QList<RateTotals> byRate() const;

    // The status the document is stored with: drafts and cancelled documents keep theirs, the rest
    // follows from the gross and the payments.
    InvoiceStatus derivedStatus() const;
    // Open, with money outstanding, and due on or before `today` (the due date is a local day, so a
    // document is overdue from the start of its due day).
    bool isOverdue(const QDate& today) const;
    // A draft whose intro begins with "POROSI" (any case): a customer order.
    bool isOrder() const;

    // Readers of `extra`. The text readers fail when the key holds something other than text.
    bool vatDeductible() const;  // false only when "vat_deductible" is exactly false
    bool keepsItemCosts() const; // "keep_item_costs" is exactly true
    QString createdBy() const;
    std::optional<QString> deliveryNoteId() const;
    std::optional<QString> invoicedAs() const; // the invoice made from this delivery note

    RowVersion version; // the stored version it was read at (not part of its value)

    bool operator==(const Invoice&) const = default;
};

// Whether a document is in force: neither a draft nor cancelled.
bool isLive(const Invoice& invoice);

// Whether a document counts in the tax and turnover figures (VAT return, income forms, books,
// sales journal): neither a draft nor cancelled, and of a type that posts. Delivery notes and
// summary invoices are left out, because the invoice made from the note and the till sales that
// a summary gathers are counted themselves; credit notes and returns count with their negative
// amounts.
bool countsForTax(const Invoice& invoice);

} // namespace merivane
