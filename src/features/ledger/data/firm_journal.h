#pragma once
// Every office client's journal at once, for the office's screens and the lists that read across
// clients (see features/companies/data/firm_rows.h).
#include "core/state/providers.h"
#include "features/ledger/domain/journal_entry.h"

namespace merivane {

extern const StreamProvider<QList<JournalEntry>> firmJournalProvider;

} // namespace merivane
