/*
 * Each take copies the held value out before clearing its slot, so a second take returns none
 * until another put.
 */
#include "features/invoices/actions/pending_slots.h"

namespace merivane {

std::optional<HeldDraft> PendingDraft::take()
{
    std::optional<HeldDraft> held = state();
    if (held)
        setState(std::nullopt);
    return held;
}

std::optional<DocType> PendingDocType::take()
{
    std::optional<DocType> held = state();
    // An already empty slot is not written again.
    if (held)
        setState(std::nullopt);
    return held;
}

const NotifierProvider<PendingDraft> pendingDraftProvider = NotifierProvider<PendingDraft>("pendingDraftProvider").keepAlive();
// Without keepAlive, a put type survives until take only while something watches.
const NotifierProvider<PendingDocType> pendingDocTypeProvider("pendingDocTypeProvider");

} // namespace merivane
