#pragma once
// The tax agreements repository and the live list of the selected company's agreements.
#include "core/data/entity_repository.h"
#include "core/state/providers.h"
#include "features/agreements/domain/tax_agreement.h"

namespace merivane {

extern const Provider<std::shared_ptr<EntityRepository<TaxAgreement>>> taxAgreementsRepositoryProvider;
// Latest signed first; one empty list while no company is selected.
extern const StreamProvider<QList<TaxAgreement>> taxAgreementsStreamProvider;

} // namespace merivane
