#pragma once
// HeldCompanies: a companies repository whose list arrives only when the test says so, and whose
// writes can be held open, so a test sees what a screen does while a save runs and before the
// list has caught up with it.
#include "core/async/stream.h"
#include "features/companies/data/companies_repository.h"

namespace merivane::testing {

class HeldCompanies : public CompaniesRepository {
public:
    explicit HeldCompanies(QList<Company> initial)
        : stored(std::move(initial))
    {
    }
    Stream<QList<Company>> watch(const QString&) override
    {
        lists.append(StreamController<QList<Company>>()); // buffers until the list is listened to
        lists.last().add(stored);
        return lists.last().stream();
    }
    QCoro::Task<> upsert(Company company) override
    {
        ++writes;
        if (holdWrites)
            co_await firstValueOf(gate.stream());
        stored.removeIf([&company](const Company& c) { return c.id == company.id; });
        stored.append(company);
    }
    QCoro::Task<> delete_(QString) override { co_return; }
    void dispose() override {}

    // Lets the held writes finish.
    void release() { gate.add(true); }
    // The list delivers what is stored now.
    void deliver()
    {
        for (StreamController<QList<Company>>& list : lists)
            list.add(stored);
    }
    Company storedCompany(const QString& id) const
    {
        for (const Company& company : stored)
            if (company.id == id)
                return company;
        return {};
    }

    QList<Company> stored;
    QList<StreamController<QList<Company>>> lists;
    bool holdWrites = false;
    int writes = 0;
    // Held writes wait for its next value (a broadcast reaches every waiting write).
    StreamController<bool> gate = StreamController<bool>::broadcast();
};

} // namespace merivane::testing
