/*
 * Passes the journal repository provider by address, which is valid even before that global is
 * constructed.
 */
#include "features/ledger/data/firm_journal.h"

#include "features/companies/data/firm_rows.h"
#include "features/ledger/data/ledger_repositories.h"

namespace merivane {

const StreamProvider<QList<JournalEntry>> firmJournalProvider = firmRows("firmJournalProvider", &journalRepositoryProvider);

} // namespace merivane
