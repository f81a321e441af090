#include "features/agreements/data/tax_agreement_repositories.h"

#include "core/data/entity_repository_provider.h"
#include "features/agreements/data/tax_agreement_codec.h"
#include "features/companies/data/companies_repository.h"
#include "features/demo/domain/demo_seed.h"
#include "core/config/clock.h"

#include <algorithm>

namespace merivane {

const Provider<std::shared_ptr<EntityRepository<TaxAgreement>>> taxAgreementsRepositoryProvider =
    entityRepositoryProvider<TaxAgreement>(
        QStringLiteral("taxAgreementsRepositoryProvider"), [](Ref&) { return std::make_shared<TaxAgreementCodec>(); },
        [](Ref& ref) { return DemoSeed::taxAgreements(ref.read(clockProvider)->today()); });

const StreamProvider<QList<TaxAgreement>> taxAgreementsStreamProvider("taxAgreementsStreamProvider", [](Ref& ref) {
    const std::optional<QString> companyId = ref.watch(selectedCompanyIdProvider);
    if (!companyId)
        return Stream<QList<TaxAgreement>>::value({});
    return ref.watch(taxAgreementsRepositoryProvider)->watch(*companyId).map([](QList<TaxAgreement> agreements) {
        // Stable: agreements signed on the same day keep the repository's order.
        std::stable_sort(agreements.begin(), agreements.end(),
                         [](const TaxAgreement& a, const TaxAgreement& b) { return a.signedOn > b.signedOn; });
        return agreements;
    });
});

} // namespace merivane
