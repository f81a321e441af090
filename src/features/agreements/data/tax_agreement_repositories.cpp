/*
 * Joins the codec and the starting rows into the agreements repository and turns that repository's
 * watch into the list the screens show. Control runs from the selected company to the repository's
 * stream and then through a sort applied to each list that arrives.
 */
#include "features/agreements/data/tax_agreement_repositories.h"

#include "core/data/entity_repository_provider.h"
#include "core/data/starting_rows.h"
#include "features/agreements/domain/tax_agreement_codec.h"
#include "features/agreements/data/tax_agreement_starting_rows.h"
#include "features/companies/data/companies_repository.h"

#include <algorithm>

namespace merivane {

const Provider<QList<TaxAgreement>> taxAgreementsStartingRowsProvider =
    startingRowsProvider<TaxAgreement>(QStringLiteral("taxAgreementsStartingRowsProvider"));
const Provider<std::shared_ptr<EntityRepository<TaxAgreement>>> taxAgreementsRepositoryProvider =
    entityRepositoryProvider<TaxAgreement>(
        QStringLiteral("taxAgreementsRepositoryProvider"), [](Ref&) { return std::make_shared<TaxAgreementCodec>(); },
        [](Ref& ref) { return ref.read(taxAgreementsStartingRowsProvider); });

const StreamProvider<QList<TaxAgreement>> taxAgreementsStreamProvider("taxAgreementsStreamProvider", [](Ref& ref) {
    // Watched rather than read, so that the list follows the company selection.
    const std::optional<QString> companyId = ref.watch(selectedCompanyIdProvider);
    if (!companyId)
        return Stream<QList<TaxAgreement>>::value({});
    // The lambda takes the list by value and sorts its own copy; the order is made here, not by
    // the repository.
    return ref.watch(taxAgreementsRepositoryProvider)->watch(*companyId).map([](QList<TaxAgreement> agreements) {
        // Stable: agreements signed on the same day keep the repository's order.
        std::stable_sort(agreements.begin(), agreements.end(),
                         [](const TaxAgreement& a, const TaxAgreement& b) { return a.signedOn > b.signedOn; });
        return agreements;
    });
});

} // namespace merivane
