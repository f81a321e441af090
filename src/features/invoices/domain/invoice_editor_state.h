#pragma once
// InvoiceEditorState: everything the invoice editor holds about the document being written, as plain
// values, with the rules that fill it, re-derive it when the document type changes and turn it into
// the Invoice that is previewed and saved. No widget, provider or clock inside: the screen passes in
// what it read, so every rule is tested on chosen values.
#include "features/companies/domain/company.h"
#include "features/invoices/domain/export_shipment.h"
#include "features/invoices/domain/import_costing.h"
#include "features/invoices/domain/invoice.h"
#include "features/partners/domain/partner.h"

#include <functional>
#include <optional>

namespace merivane {

// Work that opening the editor leaves for after its first frame, run in this order; each step is
// dropped when the editor has gone by then.
enum class AfterFirstFrame {
    applyDraft,       // fill the form from the supplier's file read before the editor opened
    clearPendingType, // empty the document-type slot the list filled
    askPurchaseKind,  // a new plain purchase: ask which kind of purchase it is
};

// The fields saving requires.
enum class EditorField { number, partner };

// The read draft waiting in its slot, as far as opening needs to know it.
struct PendingDraftHead {
    QString companyId;
    InvoiceKind kind = InvoiceKind::purchase;
};

// What the editor reads once, without watching, when it opens.
struct EditorOpening {
    std::optional<QString> invoiceId; // none for a new document
    std::optional<PendingDraftHead> pendingDraft;
    std::optional<DocType> pendingType;
    QList<Invoice> invoices; // the selected company's; empty while loading
    QList<Partner> partners;
    std::optional<Company> company;
};

// What loading decided beside filling the state.
struct EditorLoad {
    bool takeDraft = false; // the pending draft is this editor's: take it from the slot
    QList<AfterFirstFrame> afterFirstFrame;
};

// The proposed number of a new document of a type (the numbering rule lives with the controller).
using NumberFor = std::function<QString(DocType)>;

inline constexpr const char* proformaIntro = "PRO-FATURË / OFERTË";

struct InvoiceEditorState {
    InvoiceKind kind = InvoiceKind::sale; // fixed for the life of the editor
    bool proforma = false;
    // The four texts of the form. The editor's fields show and change these.
    QString number;
    QString supplierNumber; // the supplier's own number of a purchase
    QString note;
    QString intro; // the sentence above the lines of a sale
    bool showDesign = false;
    std::optional<Partner> partner;
    QDateTime date;
    int dueDays = 30; // payment term in calendar days
    bool reverseCharge = false;
    bool updateItemCosts = true;
    bool vatDeductible = true;
    DocType docType = DocType::saleLocal; // always of `kind`
    ImportCosting costing;
    ExportShipment shipment;
    // The lines as typed: quantities positive on every type, prices of an import in the supplier's
    // currency. Signs and landed costs are applied only when the document is built.
    QList<InvoiceLine> lines;
    std::optional<Invoice> existing;
    bool loaded = false;
    bool reading = false; // a supplier's file is being read
    // Raised at every document-type change and every fill from a file: the controls that keep
    // their own text (payment term, import and export cards) start again from the state.
    int formGeneration = 0;

    // A new editor of `kind` opened at `now`.
    static InvoiceEditorState initial(InvoiceKind kind, bool proforma, const QDateTime& now);

    // Fills the state once: from the stored document, or as a new one (a pending type, the
    // number, one empty line). A stored document not yet among `opening.invoices` leaves the
    // state unloaded, so a later call tries again; a loaded state is never filled twice.
    EditorLoad load(const EditorOpening& opening, const NumberFor& numberFor, const std::function<QString()>& makeId);

    // The account new lines start on: the type's own, else 7000 for a sale and 5900 for a purchase.
    QString defaultAccount() const;
    // The company charges VAT: it is registered and has a VAT number.
    static bool chargesVat(const std::optional<Company>& company);
    // The rate new lines start at: the type's forced rate, else standard when the company charges
    // VAT, else exempt.
    VatRate startVat(const std::optional<Company>& company) const;
    // The purchase moves stock inward, so it may update the items' purchase prices.
    bool costsApply() const;

    InvoiceLine newLine(const std::optional<Company>& company, const QString& id) const;
    // A new type: a new number (replacing a typed one), its reverse charge, lines still on the old
    // default account moved to the new one, and its forced rate on every line.
    void setDocType(DocType type, const QString& newNumber);

    // A partner was chosen: it and its payment term.
    void choosePartner(const Partner& chosen);
    // The payment-term text as typed: a whole number of days, else 30.
    void setTermText(const QString& text);

    // The lines as they are stored: blank descriptions left out, the type's sign and forced rate
    // applied, and an import re-priced at its landed cost.
    QList<InvoiceLine> storedLines() const;
    double net() const;
    double vat() const;
    double total() const;
    // The date plus the term in calendar days, at the same time of day.
    QDateTime dueDate() const;

    // The required fields left empty, in form order; the form shows "E detyrueshme" under each.
    QList<EditorField> missingFields() const;
    // Save keeps a stored document's status (a new one is a draft); Issue issues.
    InvoiceStatus statusFor(bool issue) const;

    // The document the form describes. `now` stamps a new document's creation; `userName` is the
    // creator when the stored document names none.
    Invoice build(const QString& companyId, InvoiceStatus status, const QDateTime& now, const QString& userName,
                  const std::function<QString()>& makeId) const;

private:
    void loadStored(const Invoice& stored, const QList<Partner>& partners);
};

} // namespace merivane
