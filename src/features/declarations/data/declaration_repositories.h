#pragma once
// The office's declarations: their repository and every client's declarations at once. The demo
// backend starts them empty.
#include "core/data/entity_repository.h"
#include "core/state/providers.h"
#include "features/declarations/domain/declaration.h"

#include <memory>

namespace merivane {

extern const Provider<std::shared_ptr<EntityRepository<Declaration>>> declarationsRepositoryProvider;

// Every office client's declarations (see features/companies/data/firm_rows.h).
extern const StreamProvider<QList<Declaration>> firmDeclarationsProvider;

} // namespace merivane
