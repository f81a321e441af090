#pragma once
// The one way every entity repository provider is built: the hosted repository on the hosted
// backend, the in-memory one (starting with the kind's starting rows, core/data/starting_rows.h) on
// the demo backend, disposed with its provider.
//
//   const Provider<std::shared_ptr<EntityRepository<Item>>> itemsRepositoryProvider =
//       entityRepositoryProvider<Item>("itemsRepositoryProvider",
//                                      [](Ref&) { return std::make_shared<ItemCodec>(); },
//                                      [](Ref& ref) { return ref.read(itemsStartingRowsProvider); });
#include "core/config/backend.h"
#include "core/data/local_entity_repository.h"
#include "core/data/supabase_entity_repository.h"
#include "core/state/providers.h"
#include "core/supabase/supabase_client.h"

#include <functional>
#include <memory>

namespace merivane {

template <class T>
using RepositoryPtr = std::shared_ptr<EntityRepository<T>>;
// Makes the codec; it may read other providers (a clock, say).
template <class T>
using CodecFactory = std::function<std::shared_ptr<const EntityCodec<T>>(Ref&)>;
// The rows a new in-memory table starts with. Read, not watched: they are only the start.
template <class T>
using DemoRows = std::function<QList<T>(Ref&)>;

template <class T>
RepositoryPtr<T> buildEntityRepository(Ref& ref, std::shared_ptr<const EntityCodec<T>> codec,
                                       const DemoRows<T>& demoRows = {})
{
    RepositoryPtr<T> repository;
    if (isHosted(ref.watch(backendProvider))) {
        repository = std::make_shared<SupabaseEntityRepository<T>>(ref.watch(supabaseClientProvider), std::move(codec));
    } else
        repository = std::make_shared<LocalEntityRepository<T>>(std::move(codec), demoRows ? demoRows(ref) : QList<T> {});
    ref.onDispose([repository]() { repository->dispose(); });
    return repository;
}

// A repository provider that lives for the whole run.
template <class T>
[[gnu::cold]] Provider<RepositoryPtr<T>> entityRepositoryProvider(const QString& name, CodecFactory<T> codec,
                                                    DemoRows<T> demoRows = {})
{
    return Provider<RepositoryPtr<T>>(name, [codec, demoRows](Ref& ref) {
               return buildEntityRepository<T>(ref, codec(ref), demoRows);
           })
        .keepAlive();
}

} // namespace merivane
