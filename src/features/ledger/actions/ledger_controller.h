#pragma once
// LedgerController: writes manual entries and operations into the journal after checking that they
// balance. Its state carries no data: done (idle, or the last write succeeded), loading, or the
// error of the last write.
#include "core/state/providers.h"
#include "features/ledger/domain/journal_entry.h"

namespace merivane {

class LedgerController : public Notifier<AsyncValue<Void>> {
public:
    AsyncValue<Void> build() override;

    // Writes the entry when it balances (an entry with an existing id replaces it) and says whether
    // it was written. An unbalanced entry is refused at once: nothing is written and the state
    // stays as it was. A failed write leaves the error in the state and is not thrown on.
    QCoro::Task<bool> post(JournalEntry entry);
};

// Released when no view watches it, so a new view starts idle.
extern const NotifierProvider<LedgerController> ledgerControllerProvider;

} // namespace merivane
