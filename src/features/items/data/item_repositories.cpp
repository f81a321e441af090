/*
 * Sets up how items are stored and watched: a repository built from the item codec and the
 * starting rows, and on top of it a stream of the selected company's items.
 */
#include "features/items/data/item_repositories.h"

#include "core/data/entity_repository_provider.h"
#include "core/data/starting_rows.h"
#include "features/companies/data/selected_company_rows.h"
#include "features/items/domain/item_codec.h"
#include "features/items/data/item_starting_rows.h"

namespace merivane {

const Provider<QList<Item>> itemsStartingRowsProvider =
    startingRowsProvider<Item>(QStringLiteral("itemsStartingRowsProvider"));
const Provider<std::shared_ptr<EntityRepository<Item>>> itemsRepositoryProvider = entityRepositoryProvider<Item>(
    QStringLiteral("itemsRepositoryProvider"), [](Ref&) { return std::make_shared<ItemCodec>(); },
    [](Ref& ref) { return ref.read(itemsStartingRowsProvider); });

// selectedCompanyRows is handed the provider rather than a repository, and looks the repository up
// through `ref`.
const StreamProvider<QList<Item>> itemsStreamProvider = StreamProvider<QList<Item>>("itemsStreamProvider", [](Ref& ref) {
    return selectedCompanyRows(ref, itemsRepositoryProvider);
}).keepAlive();

} // namespace merivane
