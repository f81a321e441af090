/*
 * Wires the ledger's stored records to the views. Journal rows flow from the repository through a
 * date-sorted stream for the selected company into the balances, and mapping rows flow through
 * their own stream into a single mapping. Each derived provider watches the one before it, so a
 * change of company or of a stored row travels down the chain by itself.
 */
#include "features/ledger/data/ledger_repositories.h"

#include "core/config/clock.h"
#include "core/data/entity_repository_provider.h"
#include "core/data/starting_rows.h"
#include "features/companies/data/selected_company_rows.h"
#include "features/ledger/domain/account_mapping_codec.h"
#include "features/ledger/domain/journal_entry_codec.h"
#include "features/ledger/data/journal_starting_rows.h"
#include "features/ledger/data/stored_mapping.h"

#include <algorithm>

namespace merivane {

const Provider<QList<JournalEntry>> journalStartingRowsProvider =
    startingRowsProvider<JournalEntry>(QStringLiteral("journalStartingRowsProvider"));
const Provider<std::shared_ptr<EntityRepository<JournalEntry>>> journalRepositoryProvider =
    entityRepositoryProvider<JournalEntry>(
        QStringLiteral("journalRepositoryProvider"), [](Ref&) { return std::make_shared<JournalEntryCodec>(); },
        [](Ref& ref) { return ref.read(journalStartingRowsProvider); });

const StreamProvider<QList<JournalEntry>> journalStreamProvider =
    StreamProvider<QList<JournalEntry>>("journalStreamProvider", [](Ref& ref) {
        // Watched rather than read, so choosing another company runs this again and replaces the
        // stream.
        const std::optional<QString> companyId = ref.watch(selectedCompanyIdProvider);
        if (!companyId)
            return Stream<QList<JournalEntry>>::value({});
        return ref.watch(journalRepositoryProvider)->watch(*companyId).map([](const QList<JournalEntry>& entries) {
            const auto byDate = [](const JournalEntry& a, const JournalEntry& b) { return a.date < b.date; };
            // A journal already in date order is passed on shared, without a copy of its entries.
            if (std::is_sorted(entries.cbegin(), entries.cend(), byDate))
                return entries;
            // The incoming list is const, so sorting needs a copy; the stable sort leaves entries
            // of the same date in the order the repository gave them.
            QList<JournalEntry> sorted = entries;
            std::stable_sort(sorted.begin(), sorted.end(), byDate);
            return sorted;
        });
    }).keepAlive();

const Provider<Balances> balancesProvider = Provider<Balances>("balancesProvider", [](Ref& ref) {
    // Until a first list arrives the balances are computed over an empty journal, so watchers need
    // no loading case.
    return Balances(ref.watch(journalStreamProvider).valueOr({}));
});

// The codec is given the clock found in the provider, so overriding clockProvider also reaches it.
const Provider<std::shared_ptr<EntityRepository<CompanyAccountMapping>>> accountMappingRepositoryProvider =
    entityRepositoryProvider<CompanyAccountMapping>(QStringLiteral("accountMappingRepositoryProvider"), [](Ref& ref) {
        return std::make_shared<AccountMappingCodec>(ref.read(clockProvider));
    });

const StreamProvider<QList<CompanyAccountMapping>> accountMappingStreamProvider =
    StreamProvider<QList<CompanyAccountMapping>>("accountMappingStreamProvider", [](Ref& ref) {
        return selectedCompanyRows(ref, accountMappingRepositoryProvider);
    }).keepAlive();

const Provider<AccountMapping> accountMappingProvider =
    Provider<AccountMapping>("accountMappingProvider", [](Ref& ref) {
        // The fallback to no rows yields the empty mapping, so callers get a usable value while
        // the stream is still loading.
        return mappingFromRows(ref.watch(accountMappingStreamProvider).valueOr({}));
    }).keepAlive();

} // namespace merivane
