#include "features/invoices/data/invoice_repositories.h"

#include "core/data/entity_repository_provider.h"
#include "features/companies/data/selected_company_rows.h"
#include "features/invoices/data/invoice_codec.h"
#include "features/demo/domain/demo_seed.h"
#include "core/config/clock.h"

namespace merivane {

const Provider<std::shared_ptr<EntityRepository<Invoice>>> invoicesRepositoryProvider = entityRepositoryProvider<Invoice>(
    QStringLiteral("invoicesRepositoryProvider"), [](Ref&) { return std::make_shared<InvoiceCodec>(); },
    [](Ref& ref) { return DemoSeed::invoices(ref.read(clockProvider)->today()); });

const StreamProvider<QList<Invoice>> invoicesStreamProvider("invoicesStreamProvider", [](Ref& ref) {
    return selectedCompanyRows(ref, invoicesRepositoryProvider);
});

} // namespace merivane
