#include "features/companies/data/staff_check.h"

#include "core/config/backend.h"
#include "features/auth/data/auth_providers.h"

namespace merivane {

const FutureProvider<bool> isStaffProvider = FutureProvider<bool>("isStaffProvider", [](Ref ref) -> QCoro::Task<bool> {
    const AppUserPtr user = ref.watch(currentUserProvider);
    if (!user)
        co_return false;
    if (!isHosted(ref.watch(backendProvider)))
        co_return true;
    // The backend's staff check comes with the staff console; until then nobody on the hosted
    // backend is staff.
    co_return false;
}).keepAlive();

} // namespace merivane
