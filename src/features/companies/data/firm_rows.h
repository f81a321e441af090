#pragma once
// The office's rows of one kind over all its clients at once: the ids of the client companies and
// a live list that follows them. Each kind's list is declared beside the kind's repository.
//
// The lists live for the whole run: switching between office screens never fetches again. They
// follow the ids of firmCompanyIdsProvider and restart only when those really change; a failed
// fetch turns a list into an error that still holds its last rows. Screens read the current value
// and treat a list still loading or failed as empty.
#include "core/data/entity_repository.h"
#include "core/state/providers.h"
#include "features/companies/data/companies_repository.h"

#include <memory>

namespace merivane {

// The ids of firmCompaniesProvider, in its order.
extern const Provider<QList<QString>> firmCompanyIdsProvider;

// Every client's rows of the repository's kind, in the order the backend returns them. The
// repository provider is taken by address: the providers of other files may not be constructed
// yet when the caller's are.
template <class T>
[[gnu::cold]] StreamProvider<QList<T>> firmRows(const char* name, const Provider<std::shared_ptr<EntityRepository<T>>>* repository)
{
    return StreamProvider<QList<T>>(QString::fromLatin1(name), [repository](Ref& ref) {
               const std::shared_ptr<EntityRepository<T>> rows = ref.watch(*repository);
               const QList<QString> ids = ref.watch(firmCompanyIdsProvider);
               return rows->watchMany(ids);
           })
        .keepAlive();
}

} // namespace merivane
