/*
 * Supplies the selected company's items: one provider pairs the item codec with the demo goods in
 * a repository, and a stream provider watches that repository for the current company.
 */
#include "features/stock/data/item_repositories.h"

#include "core/data/entity_repository_provider.h"
#include "features/companies/data/companies_repository.h"
#include "features/stock/data/item_codec.h"
#include "features/demo/domain/demo_seed.h"

namespace merivane {

const Provider<std::shared_ptr<EntityRepository<Item>>> itemsRepositoryProvider = entityRepositoryProvider<Item>(
    QStringLiteral("itemsRepositoryProvider"), [](Ref&) { return std::make_shared<ItemCodec>(); },
    [](Ref&) { return DemoSeed::items() + DemoSeed::tillGoods(); });

const StreamProvider<QList<Item>> itemsStreamProvider = StreamProvider<QList<Item>>("itemsStreamProvider", [](Ref& ref) {
    const std::optional<QString> companyId = ref.watch(selectedCompanyIdProvider);
    // With no company selected there is nothing to watch, so the stream carries an empty list.
    if (!companyId)
        return Stream<QList<Item>>::value({});
    return ref.watch(itemsRepositoryProvider)->watch(*companyId);
}).keepAlive();

} // namespace merivane
