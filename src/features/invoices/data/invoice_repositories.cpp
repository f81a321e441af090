#include "features/invoices/data/invoice_repositories.h"

#include "core/data/entity_repository_provider.h"
#include "features/companies/data/companies_repository.h"
#include "features/invoices/data/invoice_codec.h"
#include "features/demo/domain/demo_seed.h"
#include "core/config/clock.h"

namespace merivane {

const Provider<std::shared_ptr<EntityRepository<Invoice>>> invoicesRepositoryProvider = entityRepositoryProvider<Invoice>(
    QStringLiteral("invoicesRepositoryProvider"), [](Ref&) { return std::make_shared<InvoiceCodec>(); },
    [](Ref& ref) { return DemoSeed::invoices(ref.read(clockProvider)->today()); });

const StreamProvider<QList<Invoice>> invoicesStreamProvider("invoicesStreamProvider", [](Ref& ref) {
    const std::optional<QString> companyId = ref.watch(selectedCompanyIdProvider);
    if (!companyId)
        return Stream<QList<Invoice>>::value({});
    return ref.watch(invoicesRepositoryProvider)->watch(*companyId);
});

} // namespace merivane
