/*
 * Supplies the repository for cashier rows, built on PosCashierCodec, and a stream provider that
 * takes the selected company's rows from it and sorts each delivered list by name.
 */
#include "features/pos/data/pos_cashiers_repository.h"

#include "core/data/entity_repository_provider.h"
#include "features/companies/data/selected_company_rows.h"

#include <algorithm>

namespace merivane {

const Provider<std::shared_ptr<EntityRepository<PosCashier>>> posCashiersRepositoryProvider =
    entityRepositoryProvider<PosCashier>(QStringLiteral("posCashiersRepositoryProvider"),
                                         [](Ref&) { return std::make_shared<PosCashierCodec>(); });

const StreamProvider<QList<PosCashier>> posCashiersProvider =
    StreamProvider<QList<PosCashier>>("posCashiersProvider", [](Ref& ref) {
        // Sorting happens on a copy, as the delivered list is const. By code units "Zana" comes
        // before "ana" (90 < 97), and a name starting with "Ë" (203) after both; cashiers with
        // equal names keep the order they arrived in.
        return selectedCompanyRows(ref, posCashiersRepositoryProvider).map([](const QList<PosCashier>& cashiers) {
            QList<PosCashier> sorted = cashiers;
            // Code-unit order, the same on every machine whatever its language.
            std::stable_sort(sorted.begin(), sorted.end(), [](const PosCashier& a, const PosCashier& b) {
                return QString::compare(a.name, b.name, Qt::CaseSensitive) < 0;
            });
            return sorted;
        });
    }).keepAlive();

} // namespace merivane
