#pragma once
// The repositories of the ledger's stored records: journal entries and account mappings.
#include "core/data/entity_repository.h"
#include "features/ledger/domain/account_mapping.h"
#include "features/ledger/domain/balances.h"
#include "features/ledger/domain/journal_entry.h"
#include "core/state/providers.h"

namespace merivane {

// Journal entries of every company ("journal_entries").
extern const Provider<std::shared_ptr<EntityRepository<JournalEntry>>> journalRepositoryProvider;
// The selected company's journal, live, sorted by booking date; one empty list while no company is
// selected. Follows the selection.
extern const StreamProvider<QList<JournalEntry>> journalStreamProvider;
// Balances over the latest journal (an empty one until the first list arrives; the last good list
// after a read failure). Rebuilt on every change of the journal; released when nobody watches it.
extern const Provider<Balances> balancesProvider;
// One account mapping per company ("account_mappings"); the demo backend starts without any.
extern const Provider<std::shared_ptr<EntityRepository<CompanyAccountMapping>>> accountMappingRepositoryProvider;
// The selected company's stored mapping rows; one empty list while no company is selected.
extern const StreamProvider<QList<CompanyAccountMapping>> accountMappingStreamProvider;
// The selected company's mapping: its first stored row's, else the empty mapping (also while loading).
extern const Provider<AccountMapping> accountMappingProvider;

} // namespace merivane
