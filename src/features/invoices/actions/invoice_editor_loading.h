#pragma once
// Opening the invoice editor: what it reads once from the selected company's lists and the two
// pending slots, and the numbering it proposes. No widgets: the editor screen calls these.
#include "core/state/providers.h"
#include "features/invoices/domain/invoice_editor_state.h"
#include "features/invoices/actions/pending_slots.h"

#include <optional>

namespace merivane {

struct EditorOpened {
    EditorLoad load;
    std::optional<HeldDraft> draft; // taken from its slot when `load.takeDraft`
};

// The next number of a document of `kind` and the given type in the selected company, with the
// company's prefix ("" without one).
NumberFor editorNumbering(ProviderContainer& container, InvoiceKind kind);
// Reads once, without watching, and fills `state` (see InvoiceEditorState::load); takes the pending
// draft when it is this editor's. Call it at every build until `state.loaded`.
EditorOpened openEditor(ProviderContainer& container, InvoiceEditorState& state, const std::optional<QString>& invoiceId);
// Empties the document-type slot.
void clearPendingDocType(ProviderContainer& container);

} // namespace merivane
