#pragma once
// The partners repository and the live list of the selected company's partners.
#include "core/data/entity_repository.h"
#include "core/state/providers.h"
#include "features/partners/domain/partner.h"

namespace merivane {

extern const Provider<std::shared_ptr<EntityRepository<Partner>>> partnersRepositoryProvider;
// In the repository's order; one empty list while no company is selected.
extern const StreamProvider<QList<Partner>> partnersStreamProvider;

} // namespace merivane
