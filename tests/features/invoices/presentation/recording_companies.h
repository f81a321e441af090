#pragma once
// RecordingCompanies: a companies repository that lists the companies it is given and records every
// company stored through it; a store can be held until the test lets it go.
#include "core/async/stream.h"
#include "features/companies/data/companies_repository.h"

#include <optional>

namespace merivane::testing {

class RecordingCompanies : public CompaniesRepository {
public:
    QList<Company> listed; // the companies the list shows
    QList<Company> written;
    std::optional<StreamController<int>> gate; // when set, a store waits for its first value
    Stream<QList<Company>> watch(const QString&) override { return Stream<QList<Company>>::value(listed); }
    QCoro::Task<> upsert(Company company) override
    {
        if (gate) {
            QCoro::Task<int> opening = firstValueOf(gate->stream());
            co_await opening;
        }
        written.append(company);
        co_return;
    }
    QCoro::Task<> delete_(QString) override { co_return; }
    void dispose() override {}
};

// A recording repository listing `company` as stored.
inline std::shared_ptr<RecordingCompanies> listing(const Company& company)
{
    auto companies = std::make_shared<RecordingCompanies>();
    companies->listed = {company};
    return companies;
}

} // namespace merivane::testing
