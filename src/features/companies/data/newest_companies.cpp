#include "features/companies/data/newest_companies.h"

#include "features/companies/data/companies_repository.h"

namespace merivane {

void NewestCompanies::delivered(const QList<Company>& companies)
{
    for (const Company& company : companies)
        written_.remove(company.id);
}

std::optional<Company> NewestCompanies::newest(const QString& id, const QList<Company>& listed) const
{
    if (const auto written = written_.constFind(id); written != written_.constEnd())
        return *written;
    for (const Company& company : listed)
        if (company.id == id)
            return company;
    return std::nullopt;
}

const Provider<std::shared_ptr<NewestCompanies>> newestCompaniesProvider =
    Provider<std::shared_ptr<NewestCompanies>>("newestCompaniesProvider", [](Ref& ref) {
        auto store = std::make_shared<NewestCompanies>();
        std::weak_ptr<NewestCompanies> weak = store;
        // Only a delivered list counts: a reload still shows the list from before the write.
        ref.listen(companiesStreamProvider, [weak](const AsyncValue<QList<Company>>& value) {
            const auto alive = weak.lock();
            if (alive && !value.isLoading() && !value.hasError() && value.hasValue())
                alive->delivered(*value.valueOrNull());
        });
        return store;
    }).keepAlive();

} // namespace merivane
