#pragma once
// Where companies are stored and watched, the companies the signed-in user sees, the one being
// worked on, the company a client-side view shows, and whether new companies go through an
// application.
#include "core/async/stream.h"
#include "core/data/in_memory_table.h"
#include "core/state/async_value.h"
#include "core/state/providers.h"
#include "features/companies/domain/company.h"

#include <QCoro/QCoroTask>

#include <functional>
#include <memory>

namespace merivane {

class ChangeSet;
class InMemoryChangeTarget;
class SupabaseClient;
struct RowChange;
enum class ChangeKind;
template <class T>
class EntityRepository;

class CompaniesRepository {
public:
    virtual ~CompaniesRepository() = default;
    // The companies of a firm, live. The hosted list is what the backend lets the user read, by
    // name descending; the in-memory list is the firm's companies by name ascending.
    virtual Stream<QList<Company>> watch(const QString& firmId) = 0;
    virtual QCoro::Task<> upsert(Company company) = 0;
    // Writes the columns in which `edited` differs from `base` (the company as read, with its
    // version) while the stored company is of base's version, as EntityRepository::update does;
    // answers the stored company with its new version. Throws StaleRecordError, writing nothing,
    // when the stored company changed meanwhile or is gone. Repositories without versions (test
    // doubles) store `edited` whole.
    virtual QCoro::Task<Company> update(Company base, Company edited)
    {
        auto writing = upsert(edited);
        co_await std::move(writing);
        co_return edited;
    }
    // Removes the company; on the hosted backend together with everything filed under it.
    virtual QCoro::Task<> delete_(QString id) = 0;
    virtual void dispose() = 0;

    // The writes of a unit of work (core/data/unit_of_work.h), as EntityRepository's: each adds its
    // change to `set` instead of storing it; the set is stored whole or not at all. A company is
    // filed under its own id. A stand-in of a test cannot take part.
    virtual void stageUpsert(ChangeSet& set, const Company& company);
    virtual void stageUpdate(ChangeSet& set, const Company& base, const Company& edited);
};

// The companies of `repository` as a store a unit of work stages its writes on
// (UnitOfWork::stage). It only stages: companies are read through the repository's own lists.
std::shared_ptr<EntityRepository<Company>> stagingCompaniesOf(std::shared_ptr<CompaniesRepository> repository);

class SupabaseCompaniesRepository : public CompaniesRepository {
public:
    SupabaseCompaniesRepository(std::shared_ptr<SupabaseClient> client,
                                StreamController<Void> refresh = StreamController<Void>::broadcast());
    Stream<QList<Company>> watch(const QString& firmId) override;
    QCoro::Task<> upsert(Company company) override;
    QCoro::Task<Company> update(Company base, Company edited) override;
    QCoro::Task<> delete_(QString id) override;
    void dispose() override { refresh_.close(); }
    void stageUpsert(ChangeSet& set, const Company& company) override;
    void stageUpdate(ChangeSet& set, const Company& base, const Company& edited) override;

private:
    RowChange changeOf(ChangeKind kind, const QString& id) const;

    std::shared_ptr<SupabaseClient> client_;
    StreamController<Void> refresh_;
};

class LocalCompaniesRepository : public CompaniesRepository {
public:
    explicit LocalCompaniesRepository(QList<Company> initial = {});
    Stream<QList<Company>> watch(const QString& firmId) override;
    QCoro::Task<> upsert(Company company) override;
    QCoro::Task<Company> update(Company base, Company edited) override;
    QCoro::Task<> delete_(QString id) override;
    void dispose() override { table_->dispose(); }
    void stageUpsert(ChangeSet& set, const Company& company) override;
    void stageUpdate(ChangeSet& set, const Company& base, const Company& edited) override;

private:
    RowChange changeOf(ChangeKind kind, const QString& id, std::function<void()> apply) const;

    std::shared_ptr<InMemoryTable<Company>> table_;
    std::shared_ptr<InMemoryChangeTarget> target_;
};

// The repository of the build's backend, for the whole run.
extern const Provider<std::shared_ptr<CompaniesRepository>> companiesRepositoryProvider;

// The live list of the companies the signed-in user sees (those of his team, or of his own id when
// he has no team); one empty list while signed out.
extern const StreamProvider<QList<Company>> companiesStreamProvider;

// The office's client companies: the current list without the archived ones (the office's own
// business among them); empty while loading, the last known list after a failure. Lives for the
// whole run; the office-wide lists (features/companies/data/firm_rows.h) follow it.
extern const Provider<QList<Company>> firmCompaniesProvider;

// The id of the company being worked on: the one stored under "company_id" when it is in the
// user's list, else the first of the list; none while the list is empty or loading.
class SelectedCompanyId : public Notifier<std::optional<QString>> {
public:
    std::optional<QString> build() override;
    // Selects the company (not checked against the list) and remembers it on this computer.
    QCoro::Task<> select(QString id);
};
extern const NotifierProvider<SelectedCompanyId> selectedCompanyIdProvider;

// The selected company, or none.
extern const Provider<std::optional<Company>> selectedCompanyProvider;

// The client company an office user is viewing as its owner, or none. Not remembered.
class ActingAsCompany : public Notifier<std::optional<QString>> {
public:
    std::optional<QString> build() override { return std::nullopt; }
    void enter(const QString& companyId) { setState(companyId); }
    void leave() { setState(std::nullopt); }
};
extern const NotifierProvider<ActingAsCompany> actingAsCompanyProvider;

// The company a client-side view shows: a client-side user's own company, else the company an
// office user acts as.
extern const Provider<std::optional<QString>> ownerCompanyIdProvider;

// True when new companies are requested through an application (the hosted backend).
extern const Provider<bool> applyModeProvider;

} // namespace merivane
