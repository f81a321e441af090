#pragma once
// The repositories of the ledger's stored records: journal entries and account mappings.
#include "core/data/entity_repository.h"
#include "features/ledger/domain/account_mapping.h"
#include "features/ledger/domain/journal_entry.h"
#include "core/state/providers.h"

namespace merivane {

// Journal entries of every company ("journal_entries").
extern const Provider<std::shared_ptr<EntityRepository<JournalEntry>>> journalRepositoryProvider;
// One account mapping per company ("account_mappings"); the demo backend starts without any.
extern const Provider<std::shared_ptr<EntityRepository<CompanyAccountMapping>>> accountMappingRepositoryProvider;

} // namespace merivane
