#pragma once
// The companies the in-memory repository starts with: none unless the container is handed some (the
// demo backend's start-up hands it the demo content). Read once, when the repository is built.
#include "core/state/providers.h"
#include "features/companies/domain/company.h"

namespace merivane {

extern const Provider<QList<Company>> companiesStartingRowsProvider;

} // namespace merivane
