#pragma once
// Whether the signed-in user is staff of the service (who review applications in the staff console).
#include "core/state/providers.h"

namespace merivane {

// False without a user; in the demo backend every user is staff.
extern const FutureProvider<bool> isStaffProvider;

} // namespace merivane
