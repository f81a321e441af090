#pragma once
// A company's account mapping as its stored rows give it.
#include "core/data/entity_repository.h"
#include "features/ledger/domain/account_mapping.h"

#include <memory>

namespace merivane {

// The first stored row's mapping, else the empty mapping.
AccountMapping mappingFromRows(const QList<CompanyAccountMapping>& rows);

// One company's mapping as stored now, for an action that posts.
QCoro::Task<AccountMapping> storedMappingOf(std::shared_ptr<EntityRepository<CompanyAccountMapping>> mappings, QString companyId);

} // namespace merivane
