/*
 * Gathers the selected company, its lists and, for a new document, the pending slots into one
 * EditorOpening, and lets the editor state fill itself from that.
 */
#include "features/invoices/actions/invoice_editor_loading.h"

#include "core/utils/formats.h"
#include "features/companies/data/companies_repository.h"
#include "features/invoices/data/invoice_repositories.h"
#include "features/invoices/actions/invoices_controller.h"
#include "features/partners/data/partner_repositories.h"

namespace merivane {

// The prefix is fixed now, but the number is worked out at each call. The function refers to
// `container` and must not outlive it.
NumberFor editorNumbering(ProviderContainer& container, InvoiceKind kind)
{
    const std::optional<Company> company = container.read(selectedCompanyProvider);
    const QString prefix = company ? company->invoicePrefix : QString();
    return [&container, kind, prefix](DocType type) { return container.notifier(invoicesControllerProvider).nextNumber(kind, prefix, type); };
}

EditorOpened openEditor(ProviderContainer& container, InvoiceEditorState& state, const std::optional<QString>& invoiceId)
{
    EditorOpened opened;
    // Later builds stop here, so they neither overwrite the user's edits nor take a draft.
    if (state.loaded)
        return opened;
    EditorOpening opening;
    opening.invoiceId = invoiceId;
    if (!invoiceId) {
        // Only looks at the slot: a draft meant for another editor has to stay in it.
        if (const std::optional<HeldDraft> held = container.read(pendingDraftProvider))
            opening.pendingDraft = PendingDraftHead {held->companyId, held->kind};
        opening.pendingType = container.read(pendingDocTypeProvider);
    }
    opening.invoices = container.read(invoicesStreamProvider).valueOr({});
    opening.partners = container.read(partnersStreamProvider).valueOr({});
    opening.company = container.read(selectedCompanyProvider);
    opened.load = state.load(opening, editorNumbering(container, state.kind), [] { return newId(); });
    // Taking empties the slot, so it waits for load() to accept the draft.
    if (opened.load.takeDraft)
        opened.draft = container.notifier(pendingDraftProvider).take();
    return opened;
}

void clearPendingDocType(ProviderContainer& container) { container.notifier(pendingDocTypeProvider).take(); }

} // namespace merivane
