#include "features/invoices/data/invoice_repositories.h"

#include "core/data/entity_repository_provider.h"
#include "features/invoices/data/invoice_codec.h"

namespace merivane {

// TODO(#18): the demo invoices come from the demo data set; until it lands the demo table starts empty.
const Provider<std::shared_ptr<EntityRepository<Invoice>>> invoicesRepositoryProvider =
    entityRepositoryProvider<Invoice>(QStringLiteral("invoicesRepositoryProvider"),
                                      [](Ref&) { return std::make_shared<InvoiceCodec>(); });

} // namespace merivane
