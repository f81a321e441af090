#pragma once
// The rows an in-memory table starts with. A repository provider reads its kind's starting rows when
// it builds the in-memory repository (read, not watched: they are only the start). They are empty
// unless the container is handed rows by an override of the provider: start-up hands the demo
// backend its content this way, and a tool or test may hand its own.
//
//   const Provider<QList<Item>> itemsStartingRowsProvider = startingRowsProvider<Item>("itemsStartingRowsProvider");
//   const Provider<std::shared_ptr<EntityRepository<Item>>> itemsRepositoryProvider = entityRepositoryProvider<Item>(
//       "itemsRepositoryProvider", [](Ref&) { return std::make_shared<ItemCodec>(); },
//       [](Ref& ref) { return ref.read(itemsStartingRowsProvider); });
#include "core/state/providers.h"

#include <QList>

namespace merivane {

template <class T>
[[gnu::cold]] Provider<QList<T>> startingRowsProvider(const QString& name)
{
    return Provider<QList<T>>(name, [](Ref&) { return QList<T> {}; });
}

} // namespace merivane
