/*
 * Reduces a company's stored mapping rows to one mapping; the one-off read uses the same first-row
 * rule as the live provider, so both agree on the same rows.
 */
#include "features/ledger/data/stored_mapping.h"

#include "core/data/stored_items.h"

namespace merivane {

AccountMapping mappingFromRows(const QList<CompanyAccountMapping>& rows)
{
    return rows.isEmpty() ? AccountMapping::empty() : rows.first().mapping;
}

QCoro::Task<AccountMapping> storedMappingOf(std::shared_ptr<EntityRepository<CompanyAccountMapping>> mappings, QString companyId)
{
    auto reading = storedItemsOf(std::move(mappings), std::move(companyId));
    const QList<CompanyAccountMapping> rows = co_await std::move(reading);
    co_return mappingFromRows(rows);
}

} // namespace merivane
