#include "features/companies/data/company_applications_repository.h"

#include "features/auth/data/auth_providers.h"

namespace merivane {

// TODO(#17): watch the applications repository for the user's team id (or his own id).
const StreamProvider<QList<CompanyApplication>> myApplicationsProvider =
    StreamProvider<QList<CompanyApplication>>("myApplicationsProvider", [](Ref& ref) {
        ref.watch(currentUserProvider);
        return Stream<QList<CompanyApplication>>::value({});
    }).keepAlive();

} // namespace merivane
