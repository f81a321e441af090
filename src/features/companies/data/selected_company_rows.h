#pragma once
// The rows of one company-scoped table that belong to the selected company: one empty list while no
// company is selected, and a new live list whenever the selection or the repository changes.
#include "core/data/entity_repository.h"
#include "core/state/providers.h"
#include "features/companies/data/companies_repository.h"

#include <memory>

namespace merivane {

template <class T>
Stream<QList<T>> selectedCompanyRows(Ref& ref, const Provider<std::shared_ptr<EntityRepository<T>>>& repository)
{
    const std::optional<QString> companyId = ref.watch(selectedCompanyIdProvider);
    if (!companyId)
        return Stream<QList<T>>::value({});
    return ref.watch(repository)->watch(*companyId);
}

// A kept-alive provider of those rows.
template <class T>
[[gnu::cold]] StreamProvider<QList<T>> selectedCompanyRowsProvider(const char* name,
                                                     const Provider<std::shared_ptr<EntityRepository<T>>>& repository)
{
    return StreamProvider<QList<T>>(QString::fromLatin1(name),
                                    [&repository](Ref& ref) { return selectedCompanyRows(ref, repository); })
        .keepAlive();
}

} // namespace merivane
