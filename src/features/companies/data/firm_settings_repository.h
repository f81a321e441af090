#pragma once
// What the office's firm record says: whether it is an accounting office and which company is its own.
#include "core/state/providers.h"

namespace merivane {

// Whether the user's firm keeps the books of client companies; false without a team id.
extern const StreamProvider<bool> firmIsOfficeProvider;
// The id of the office's own company, or none; none without a team id.
extern const StreamProvider<std::optional<QString>> officeCompanyIdProvider;

} // namespace merivane
