#pragma once
// The invoices repository of the whole program: hosted or in memory, following the backend choice.
#include "core/data/entity_repository.h"
#include "core/state/providers.h"
#include "features/invoices/domain/invoice.h"

namespace merivane {

extern const Provider<std::shared_ptr<EntityRepository<Invoice>>> invoicesRepositoryProvider;
// The live list of the selected company's invoices; one empty list while no company is selected.
extern const StreamProvider<QList<Invoice>> invoicesStreamProvider;

} // namespace merivane
