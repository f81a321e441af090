#include "features/companies/data/firm_settings_repository.h"

#include "features/auth/data/auth_providers.h"

namespace merivane {

namespace {
bool hasTeam(Ref& ref)
{
    const AppUserPtr user = ref.watch(currentUserProvider);
    return user && user->teamId;
}
} // namespace

// TODO(#9): read both from the firm settings repository. Until then a firm with a team is an
// office without an own company, as a firm with nothing stored reads in the demo backend.
const StreamProvider<bool> firmIsOfficeProvider = StreamProvider<bool>("firmIsOfficeProvider", [](Ref& ref) {
    return Stream<bool>::value(hasTeam(ref));
}).keepAlive();

const StreamProvider<std::optional<QString>> officeCompanyIdProvider =
    StreamProvider<std::optional<QString>>("officeCompanyIdProvider", [](Ref& ref) {
        hasTeam(ref);
        return Stream<std::optional<QString>>::value(std::nullopt);
    }).keepAlive();

} // namespace merivane
