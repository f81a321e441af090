#include "features/invoices/data/invoice_repositories.h"

#include "core/data/entity_repository_provider.h"
#include "features/companies/data/companies_repository.h"
#include "features/invoices/data/invoice_codec.h"

namespace merivane {

// TODO(#18): the demo invoices come from the demo data set; until it lands the demo table starts empty.
const Provider<std::shared_ptr<EntityRepository<Invoice>>> invoicesRepositoryProvider =
    entityRepositoryProvider<Invoice>(QStringLiteral("invoicesRepositoryProvider"),
                                      [](Ref&) { return std::make_shared<InvoiceCodec>(); });

const StreamProvider<QList<Invoice>> invoicesStreamProvider("invoicesStreamProvider", [](Ref& ref) {
    const std::optional<QString> companyId = ref.watch(selectedCompanyIdProvider);
    if (!companyId)
        return Stream<QList<Invoice>>::value({});
    return ref.watch(invoicesRepositoryProvider)->watch(*companyId);
});

} // namespace merivane
