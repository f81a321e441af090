#pragma once
// The accounting office firm-1 as the companies screens' tests see it: its signed-in user, its
// companies in memory whose writes can fail, and its company applications counting withdrawals.
#include "core/async/errors.h"
#include "core/async/stream.h"
#include "features/auth/domain/app_user.h"
#include "features/companies/data/companies_repository.h"
#include "features/applications/data/company_applications_repository.h"
#include "support/test_support.h"

namespace merivane::testing {

// Arta (u1) of the office firm-1.
inline AppUserPtr officeUser()
{
    AppUser user;
    user.id = QStringLiteral("u1");
    user.email = QStringLiteral("arta@example.com");
    user.teamId = QStringLiteral("firm-1");
    return std::make_shared<const AppUser>(user);
}

// The in-memory companies, whose writes fail while `failing` is set.
class FlakyCompanies : public CompaniesRepository {
public:
    explicit FlakyCompanies(QList<Company> companies)
        : local_(std::make_shared<LocalCompaniesRepository>(std::move(companies)))
    {
    }
    Stream<QList<Company>> watch(const QString& firmId) override { return local_->watch(firmId); }
    QCoro::Task<> upsert(Company company) override
    {
        if (failing)
            throw AppException(QStringLiteral("the service is unreachable"));
        ++writes;
        QCoro::Task<> writing = local_->upsert(std::move(company));
        co_await std::move(writing);
    }
    QCoro::Task<> delete_(QString id) override
    {
        if (failing)
            throw AppException(QStringLiteral("the service is unreachable"));
        deleted.append(id);
        QCoro::Task<> removing = local_->delete_(std::move(id));
        co_await std::move(removing);
    }
    void dispose() override { local_->dispose(); }
    // A staged write counts as a write; a failing one fails the action before its set is stored.
    void stageUpsert(ChangeSet& set, const Company& company) override
    {
        if (failing)
            throw AppException(QStringLiteral("the service is unreachable"));
        ++writes;
        local_->stageUpsert(set, company);
    }
    void stageUpdate(ChangeSet& set, const Company& base, const Company& edited) override
    {
        if (failing)
            throw AppException(QStringLiteral("the service is unreachable"));
        ++writes;
        local_->stageUpdate(set, base, edited);
    }
    QList<Company> stored() { return await(firstValueOf(local_->watch(QStringLiteral("firm-1")))); }

    bool failing = false;
    int writes = 0; // the writes that went through
    QStringList deleted;

private:
    std::shared_ptr<LocalCompaniesRepository> local_;
};

// The demo store of applications, counting the withdrawals asked of it.
class CountingApplications : public LocalCompanyApplicationsRepository {
public:
    CountingApplications()
        : LocalCompanyApplicationsRepository([] { return QDateTime(QDate(2026, 3, 10), QTime(9, 0)); })
    {
    }
    QStringList withdrawn;
    QCoro::Task<> withdraw(QString id) override
    {
        withdrawn.append(id);
        auto removing = LocalCompanyApplicationsRepository::withdraw(id);
        co_await std::move(removing);
    }
};

} // namespace merivane::testing
