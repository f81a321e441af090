#include "features/stock/data/item_repositories.h"

#include "core/data/entity_repository_provider.h"
#include "features/companies/data/companies_repository.h"
#include "features/stock/data/item_codec.h"

namespace merivane {

// TODO(#18): the demo items and the starter menu come from the demo data set.
const Provider<std::shared_ptr<EntityRepository<Item>>> itemsRepositoryProvider =
    entityRepositoryProvider<Item>(QStringLiteral("itemsRepositoryProvider"), [](Ref&) { return std::make_shared<ItemCodec>(); });

const StreamProvider<QList<Item>> itemsStreamProvider = StreamProvider<QList<Item>>("itemsStreamProvider", [](Ref& ref) {
    const std::optional<QString> companyId = ref.watch(selectedCompanyIdProvider);
    if (!companyId)
        return Stream<QList<Item>>::value({});
    return ref.watch(itemsRepositoryProvider)->watch(*companyId);
}).keepAlive();

} // namespace merivane
