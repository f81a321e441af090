#include "features/companies/data/newest_companies.h"

#include "features/companies/data/companies_repository.h"

namespace merivane {

namespace {
// Whether `listed` is at least as new as `written`. A record written without a version (a
// repository that keeps none) is caught up by the next delivery of its id.
bool catchesUp(const Company& listed, const Company& written, bool delivery)
{
    if (written.version.value == 0)
        return delivery;
    return listed.version.value >= written.version.value;
}
} // namespace

void NewestCompanies::wrote(const Company& company)
{
    const auto known = written_.constFind(company.id);
    if (known == written_.constEnd() || known->version.value <= company.version.value)
        written_.insert(company.id, company);
}

void NewestCompanies::delivered(const QList<Company>& companies)
{
    for (const Company& company : companies)
        if (const auto written = written_.constFind(company.id); written != written_.constEnd() && catchesUp(company, *written, true))
            written_.remove(company.id);
}

std::optional<Company> NewestCompanies::newest(const QString& id, const QList<Company>& listed) const
{
    const auto written = written_.constFind(id);
    for (const Company& company : listed)
        if (company.id == id)
            return written == written_.constEnd() || catchesUp(company, *written, false) ? company : *written;
    if (written != written_.constEnd())
        return *written;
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
