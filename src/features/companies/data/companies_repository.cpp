/*
 * Stores companies behind one interface with two implementations, one on Supabase and one in
 * memory, and builds on it the providers that list companies and track the selected one. Writes go
 * either straight to the store or, through the stage methods, into a ChangeSet as a RowChange to
 * be applied later. On the hosted side a finished write signals refresh_, which feeds the live
 * query. On the local side the shared table is both written and watched. The providers form a
 * chain: backend choice, repository, the user's list, then the selected id and the selected
 * company looked up in that list.
 */
#include "features/companies/data/companies_repository.h"

#include "core/config/backend.h"
#include "core/data/change_set.h"
#include "core/data/entity_repository.h"
#include "core/data/local_entity_repository.h"
#include "core/data/starting_rows.h"
#include "core/data/supabase_entity_repository.h"
#include "core/preferences/preferences_providers.h"
#include "core/supabase/live_query.h"
#include "core/supabase/supabase_client.h"
#include "core/supabase/upsert_tolerant.h"
#include "features/auth/data/auth_providers.h"
#include "features/companies/domain/company_codec.h"
#include "features/companies/data/company_starting_rows.h"

#include <algorithm>

namespace merivane {

// Both repositories below override this and stageUpdate, so the refusal concerns other subclasses,
// which can still use the plain upsert and update.
void CompaniesRepository::stageUpsert(ChangeSet&, const Company&)
{
    fail(QStringLiteral("This store cannot take part in a change set"));
}

void CompaniesRepository::stageUpdate(ChangeSet&, const Company&, const Company&)
{
    fail(QStringLiteral("This store cannot take part in a change set"));
}

SupabaseCompaniesRepository::SupabaseCompaniesRepository(std::shared_ptr<SupabaseClient> client,
                                                         StreamController<Void> refresh)
    : client_(std::move(client))
    , refresh_(std::move(refresh))
{
}

Stream<QList<Company>> SupabaseCompaniesRepository::watch(const QString&)
{
    // No filter of our own: the backend's row rules decide which companies the user receives.
    auto client = client_;
    // Captures the client instead of this, so the query does not depend on the repository object
    // staying alive.
    auto fetch = [client]() -> QCoro::Task<QList<Company>> {
        TableQuery query = client->from(QStringLiteral("companies"));
        query.select().order(QStringLiteral("name"), OrderOptions {.ascending = false, .nullsFirst = false});
        const QList<Row> rows = co_await query.fetch();
        const CompanyCodec codec;
        QList<Company> companies;
        companies.reserve(rows.size());
        for (const Row& row : rows)
            companies.append(itemOfRow(codec, row));
        co_return companies;
    };
    WatchQueryOptions options;
    // Writes made through this repository raise this signal, directly or from a change's
    // afterCommit.
    options.refresh = refresh_.stream();
    return watchQuery<QList<Company>>(client_, fetch, {QStringLiteral("companies")}, std::move(options));
}

QCoro::Task<> SupabaseCompaniesRepository::upsert(Company company)
{
    // The copy lives in the coroutine's frame, so the step after the await reads no member of a
    // repository that may be gone by then.
    auto refresh = refresh_;
    co_await upsertTolerant(client_, QStringLiteral("companies"), CompanyCodec().toRow(company));
    // dispose() can close the controller while the write is under way; the signal is then dropped,
    // but the write still counts as done. A write that throws never gets here and signals nothing.
    if (!refresh.isClosed())
        refresh.add(Void {});
}

QCoro::Task<Company> SupabaseCompaniesRepository::update(Company base, Company edited)
{
    auto refresh = refresh_;
    // A company is filed under no other company: its id is its key.
    QList<std::pair<QString, Row>> key {{QStringLiteral("id"), jsonOf(base.id)}};
    // The key has to be built before this call, because base is moved from here and its id could
    // no longer be relied on.
    auto updating = SupabaseEntityRepository<Company>::updateRow(client_, std::make_shared<CompanyCodec>(), std::move(base), std::move(edited), std::move(key));
    Company stored = co_await std::move(updating);
    if (!refresh.isClosed())
        refresh.add(Void {});
    co_return stored;
}

RowChange SupabaseCompaniesRepository::changeOf(ChangeKind kind, const QString& id) const
{
    RowChange change;
    change.kind = kind;
    change.table = QStringLiteral("companies");
    change.id = id;
    change.companyId = id;
    // Staging stores nothing yet, so the signal travels with the change instead of being raised
    // here. The callback holds its own copy of the controller and checks for closing when it runs.
    change.afterCommit = [refresh = refresh_]() mutable {
        if (!refresh.isClosed())
            refresh.add(Void {});
    };
    return change;
}

void SupabaseCompaniesRepository::stageUpsert(ChangeSet& set, const Company& company)
{
    RowChange change = changeOf(ChangeKind::upsert, company.id);
    change.row = CompanyCodec().toRow(company);
    set.add(std::move(change), client_);
}

void SupabaseCompaniesRepository::stageUpdate(ChangeSet& set, const Company& base, const Company& edited)
{
    const CompanyCodec codec;
    Row baseRow = codec.toRow(base);
    // Both sides pass through the same codec, so they are compared as stored columns. If edited
    // differs from base in its name alone, the change carries just that column.
    Row changes = changedColumns(baseRow, codec.toRow(edited));
    // With no differing column nothing is added to the set, so this company brings no version
    // check to it either.
    if (changes.empty())
        return;
    RowChange change = changeOf(ChangeKind::update, base.id);
    change.row = std::move(changes);
    change.base = std::move(baseRow);
    change.baseVersion = base.version.value;
    set.add(std::move(change), client_);
}

QCoro::Task<> SupabaseCompaniesRepository::delete_(QString id)
{
    auto refresh = refresh_;
    Row params = Row::object();
    // The function receives its arguments by name, so this key must match the parameter name of
    // delete_company.
    params["p_id"] = jsonOf(id);
    co_await client_->rpc(QStringLiteral("delete_company"), std::move(params));
    if (!refresh.isClosed())
        refresh.add(Void {});
}

namespace {
// Company ids are unique across firms.
bool anyCompany(const Company&)
{
    // The table helpers take a filter besides the id; accepting every company leaves the id as the
    // sole criterion.
    return true;
}
} // namespace

// The header declares table_ before target_, and members are built in that order, so the table
// exists when the target takes it. Swapping the declarations would hand over a pointer not yet
// constructed.
LocalCompaniesRepository::LocalCompaniesRepository(QList<Company> initial)
    : table_(std::make_shared<InMemoryTable<Company>>(withFirstVersions(std::move(initial)), [](const Company& company) { return company.id; }))
    , target_(std::make_shared<InMemoryTableTarget<Company>>(table_))
{
}

Stream<QList<Company>> LocalCompaniesRepository::watch(const QString& firmId)
{
    // The firm id is captured by value because the stream outlives this call. Companies with equal
    // names keep their table order, as the sort is stable.
    return table_->watch().map([firmId](const QList<Company>& all) {
        QList<Company> companies;
        for (const Company& company : all) {
            if (company.firmId == firmId)
                companies.append(company);
        }
        // Plain character-code order, capitals before small letters.
        std::stable_sort(companies.begin(), companies.end(),
                         [](const Company& a, const Company& b) { return a.name < b.name; });
        return companies;
    });
}

namespace {
void upsertCompany(InMemoryTable<Company>& table, Company company)
{
    // The stored record is read before the write because the next version is worked out from it;
    // it is empty for a new company.
    const std::optional<Company> stored = table.findByKey(company.id, anyCompany);
    table.upsert(withNextVersion(std::move(company), stored));
}
} // namespace

QCoro::Task<> LocalCompaniesRepository::upsert(Company company)
{
    upsertCompany(*table_, std::move(company));
    co_return;
}

QCoro::Task<Company> LocalCompaniesRepository::update(Company base, Company edited)
{
    co_return updateInTable<Company>(*table_, CompanyCodec(), base, edited, anyCompany);
}

QCoro::Task<> LocalCompaniesRepository::delete_(QString id)
{
    // Removes just the company's row from this table; an id that is not there matches nothing.
    table_->delete_([id](const Company& company) { return company.id == id; });
    co_return;
}

RowChange LocalCompaniesRepository::changeOf(ChangeKind kind, const QString& id, std::function<void()> apply) const
{
    RowChange change;
    change.kind = kind;
    change.table = QStringLiteral("companies");
    change.id = id;
    change.companyId = id;
    // The in-memory counterpart of the hosted client: the change names its target and carries the
    // function that applies it.
    change.target = target_;
    change.applyInMemory = std::move(apply);
    return change;
}

void LocalCompaniesRepository::stageUpsert(ChangeSet& set, const Company& company)
{
    // Table and company are captured by value, since the change is applied after this call's
    // references may have ended. The stored version is looked up when it is applied, not when it
    // is staged.
    set.add(changeOf(ChangeKind::upsert, company.id, [table = table_, company]() { upsertCompany(*table, company); }));
}

void LocalCompaniesRepository::stageUpdate(ChangeSet& set, const Company& base, const Company& edited)
{
    // Unlike the hosted repository, this adds a change even when base and edited are equal; the
    // comparison with the stored company waits until the change is applied.
    set.add(changeOf(ChangeKind::update, base.id,
                     [table = table_, base, edited]() { updateInTable<Company>(*table, CompanyCodec(), base, edited, anyCompany); }));
}

namespace {

// Stages the writes of a unit of work on a companies repository; reads are not its part.
class StagingCompanies : public EntityRepository<Company> {
public:
    explicit StagingCompanies(std::shared_ptr<CompaniesRepository> companies)
        : companies_(std::move(companies))
        , codec_(std::make_shared<CompanyCodec>())
    {
    }
    Stream<QList<Company>> watch(const QString&) override { return Stream<QList<Company>>::error(notRead()); }
    Stream<QList<Company>> watchMany(const QList<QString>&) override { return Stream<QList<Company>>::error(notRead()); }
    QCoro::Task<> upsert(Company company) override
    {
        auto writing = companies_->upsert(std::move(company));
        co_await std::move(writing);
    }
    QCoro::Task<std::optional<Company>> getById(QString, QString) override
    {
        std::rethrow_exception(notRead());
        // Never reached, but it makes the function a coroutine, so the exception is kept in the
        // task and surfaces when awaited instead of being thrown at the call.
        co_return std::nullopt;
    }
    QCoro::Task<> delete_(QString id) override
    {
        auto removing = companies_->delete_(std::move(id));
        co_await std::move(removing);
    }
    QCoro::Task<> deleteIn(QString, QString id) override
    {
        // The first argument is ignored because a company's own id is enough to find it.
        auto removing = companies_->delete_(std::move(id));
        co_await std::move(removing);
    }
    // The wrapped repository is shared and disposed by its provider; closing it here would end the
    // live lists that others still watch.
    void dispose() override { }
    std::shared_ptr<const EntityCodec<Company>> codec() const override { return codec_; }
    void stageUpsert(ChangeSet& set, const Company& company) override { companies_->stageUpsert(set, company); }
    void stageUpdate(ChangeSet& set, const Company& base, const Company& edited) override { companies_->stageUpdate(set, base, edited); }

private:
    static std::exception_ptr notRead()
    {
        return std::make_exception_ptr(AppException(QStringLiteral("Companies are read through their own repository")));
    }
    std::shared_ptr<CompaniesRepository> companies_;
    std::shared_ptr<const CompanyCodec> codec_;
};

} // namespace

std::shared_ptr<EntityRepository<Company>> stagingCompaniesOf(std::shared_ptr<CompaniesRepository> repository)
{
    return std::make_shared<StagingCompanies>(std::move(repository));
}

const Provider<QList<Company>> companiesStartingRowsProvider =
    startingRowsProvider<Company>(QStringLiteral("companiesStartingRowsProvider"));
const Provider<std::shared_ptr<CompaniesRepository>> companiesRepositoryProvider =
    Provider<std::shared_ptr<CompaniesRepository>>("companiesRepositoryProvider", [](Ref& ref) {
        // Backend and client are watched, so a change of either builds a new repository, while the
        // starting rows are just read once to fill the in-memory table.
        std::shared_ptr<CompaniesRepository> repository;
        if (isHosted(ref.watch(backendProvider)))
            repository = std::make_shared<SupabaseCompaniesRepository>(ref.watch(supabaseClientProvider));
        else
            repository = std::make_shared<LocalCompaniesRepository>(ref.read(companiesStartingRowsProvider));
        ref.onDispose([repository]() { repository->dispose(); });
        return repository;
    }).keepAlive();

const StreamProvider<QList<Company>> companiesStreamProvider =
    StreamProvider<QList<Company>>("companiesStreamProvider", [](Ref& ref) {
        const AppUserPtr user = ref.watch(currentUserProvider);
        if (!user)
            return Stream<QList<Company>>::value({});
        // A user "u1" in team "t1" watches "t1"; without a team he watches "u1". The hosted
        // repository ignores this argument.
        return ref.watch(companiesRepositoryProvider)->watch(user->teamId.value_or(user->id));
    }).keepAlive();

const Provider<QList<Company>> firmCompaniesProvider = Provider<QList<Company>>("firmCompaniesProvider", [](Ref& ref) {
    QList<Company> companies = ref.watch(companiesStreamProvider).valueOr({});
    // Works on a copy, so archived companies stay in companiesStreamProvider and can still be the
    // selected one.
    companies.removeIf([](const Company& company) { return company.isArchived; });
    return companies;
}).keepAlive();

std::optional<QString> SelectedCompanyId::build()
{
    const std::optional<QString> stored = ref().watch(preferencesServiceProvider)->readCompanyId();
    const QList<Company> companies = ref().watch(companiesStreamProvider).valueOr({});
    if (companies.isEmpty())
        return std::nullopt;
    // With "c2" stored and the list [c1, c3] the result is c1; once c2 joins the list, this runs
    // again and answers c2. The fallback follows the list's order, so for Alpha and Beta it is
    // Beta when hosted and Alpha in memory.
    for (const Company& company : companies) {
        if (stored && company.id == *stored)
            return stored;
    }
    // The fallback is not written back: the stored choice comes back when its company does.
    return companies.first().id;
}

QCoro::Task<> SelectedCompanyId::select(QString id)
{
    // The state changes first, so views follow at once. The write matters as well: build() reads
    // the stored id again whenever the list changes and would otherwise return to the earlier
    // choice.
    setState(id);
    co_await ref().read(preferencesServiceProvider)->writeCompanyId(id);
}

const NotifierProvider<SelectedCompanyId> selectedCompanyIdProvider =
    NotifierProvider<SelectedCompanyId>("selectedCompanyIdProvider").keepAlive();

const Provider<std::optional<Company>> selectedCompanyProvider =
    Provider<std::optional<Company>>("selectedCompanyProvider", [](Ref& ref) -> std::optional<Company> {
        const std::optional<QString> id = ref.watch(selectedCompanyIdProvider);
        if (!id)
            return std::nullopt;
        const QList<Company> companies = ref.watch(companiesStreamProvider).valueOr({});
        for (const Company& company : companies) {
            if (company.id == *id)
                return company;
        }
        // Reached when select() was given an id the list does not hold, or does not hold yet; the
        // company appears once the list brings it.
        return std::nullopt;
    }).keepAlive();

const NotifierProvider<ActingAsCompany> actingAsCompanyProvider =
    NotifierProvider<ActingAsCompany>("actingAsCompanyProvider").keepAlive();

const Provider<std::optional<QString>> ownerCompanyIdProvider("ownerCompanyIdProvider", [](Ref& ref) {
    const AppUserPtr user = ref.watch(currentUserProvider);
    // For an owner this answer is final: the company being acted as is not consulted, even if he
    // has no company id.
    if (user && user->isOwner())
        return user->companyId;
    return ref.watch(actingAsCompanyProvider);
});

// Uses the same test as companiesRepositoryProvider, so the two agree on whether the backend is
// hosted.
const Provider<bool> applyModeProvider("applyModeProvider", [](Ref& ref) { return isHosted(ref.watch(backendProvider)); });

} // namespace merivane
