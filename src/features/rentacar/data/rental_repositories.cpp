/*
 * Ties the stored rentals to their codec and starting rows, and turns them into a sorted live list
 * for the selected company. The starting rows feed the repository, the stream watches that
 * repository by company id, and each list it emits is sorted on the way to the listeners.
 */
#include "features/rentacar/data/rental_repositories.h"

#include "core/data/entity_repository_provider.h"
#include "core/data/starting_rows.h"
#include "features/companies/data/companies_repository.h"
#include "features/rentacar/data/rental_starting_rows.h"
#include "features/rentacar/domain/vehicle_rental_codec.h"

#include <algorithm>

namespace merivane {

const Provider<QList<VehicleRental>> rentalsStartingRowsProvider =
    startingRowsProvider<VehicleRental>(QStringLiteral("rentalsStartingRowsProvider"));
const Provider<std::shared_ptr<EntityRepository<VehicleRental>>> rentalsRepositoryProvider =
    entityRepositoryProvider<VehicleRental>(
        QStringLiteral("rentalsRepositoryProvider"), [](Ref&) { return std::make_shared<VehicleRentalCodec>(); },
        [](Ref& ref) { return ref.read(rentalsStartingRowsProvider); });

const StreamProvider<QList<VehicleRental>> rentalsStreamProvider =
    StreamProvider<QList<VehicleRental>>("rentalsStreamProvider", [](Ref& ref) {
        // Watched rather than read, so that choosing another company rebuilds the stream on that
        // company's rentals.
        const std::optional<QString> companyId = ref.watch(selectedCompanyIdProvider);
        if (!companyId)
            return Stream<QList<VehicleRental>>::value({});
        return ref.watch(rentalsRepositoryProvider)->watch(*companyId).map([](QList<VehicleRental> rentals) {
            // The sort is stable: rentals with the same pickup time keep the order the repository
            // gave them.
            std::stable_sort(rentals.begin(), rentals.end(),
                             [](const VehicleRental& a, const VehicleRental& b) { return a.pickedAt > b.pickedAt; });
            return rentals;
        });
    }).keepAlive();

} // namespace merivane
