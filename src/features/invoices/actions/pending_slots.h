#pragma once
// One-shot hand-overs to the invoice editor: a read draft from the import hub (PendingDraft), and
// the document type picked in the invoice list (PendingDocType). Whoever takes a value empties the
// slot, so a value is used once.
#include "core/state/providers.h"
#include "features/invoices/domain/invoice_draft.h"

#include <optional>

namespace merivane {

// A read draft waiting for the editor of a new document of `kind` in company `companyId`.
struct HeldDraft {
    QString companyId;
    InvoiceKind kind = InvoiceKind::purchase;
    InvoiceDraft draft;

    bool operator==(const HeldDraft&) const = default;
};

class PendingDraft : public Notifier<std::optional<HeldDraft>> {
public:
    std::optional<HeldDraft> build() override { return std::nullopt; }
    void put(HeldDraft held) { setState(std::move(held)); }
    // The held draft, which leaves the slot; none when it was empty.
    std::optional<HeldDraft> take();
};

class PendingDocType : public Notifier<std::optional<DocType>> {
public:
    std::optional<DocType> build() override { return std::nullopt; }
    void put(DocType type) { setState(type); }
    std::optional<DocType> take();
};

// Kept for the run: the import hub fills it before the editor exists.
extern const NotifierProvider<PendingDraft> pendingDraftProvider;
// Discarded when nobody watches it.
extern const NotifierProvider<PendingDocType> pendingDocTypeProvider;

} // namespace merivane
