#pragma once
// The company applications of the user's firm.
#include "core/state/providers.h"
#include "features/companies/domain/company_application.h"

namespace merivane {

// The live list of the applications of the user's firm; one empty list while signed out.
// For now it is always empty: the list from the applications repository comes with it.
extern const StreamProvider<QList<CompanyApplication>> myApplicationsProvider;

} // namespace merivane
