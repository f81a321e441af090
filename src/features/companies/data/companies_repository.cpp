#include "features/companies/data/companies_repository.h"

#include "core/config/backend.h"
#include "core/preferences/preferences_providers.h"
#include "features/auth/data/auth_providers.h"

namespace merivane {

// TODO(#9): watch the companies repository of the user's firm.
const StreamProvider<QList<Company>> companiesStreamProvider =
    StreamProvider<QList<Company>>("companiesStreamProvider", [](Ref& ref) {
        ref.watch(currentUserProvider);
        return Stream<QList<Company>>::value({});
    }).keepAlive();

std::optional<QString> SelectedCompanyId::build()
{
    const std::optional<QString> stored = ref().watch(preferencesServiceProvider)->readCompanyId();
    const QList<Company> companies = ref().watch(companiesStreamProvider).valueOr({});
    if (companies.isEmpty())
        return std::nullopt;
    for (const Company& company : companies) {
        if (stored && company.id == *stored)
            return stored;
    }
    return companies.first().id;
}

QCoro::Task<> SelectedCompanyId::select(QString id)
{
    setState(id);
    co_await ref().read(preferencesServiceProvider)->writeCompanyId(id);
}

const NotifierProvider<SelectedCompanyId> selectedCompanyIdProvider =
    NotifierProvider<SelectedCompanyId>("selectedCompanyIdProvider").keepAlive();

const Provider<bool> applyModeProvider("applyModeProvider", [](Ref& ref) { return isHosted(ref.watch(backendProvider)); });

} // namespace merivane
