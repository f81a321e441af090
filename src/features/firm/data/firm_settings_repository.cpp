/*
 * Keeps a firm's name, its office flag and the id of its own company readable as live values, and
 * settles which company is the firm's own. The repositories supply the values from the hosted row
 * or from memory, and the providers bind them to the signed-in user's team. findOfficeCompany only
 * looks: it tries the recorded id, then an approved application, then a lone company to ask about.
 * ensureOfficeCompany acts on that result by recording a company, creating one or returning none.
 * declineOfficeCompany stores a refusal in the preferences, which later look-ups read to stop
 * offering that company.
 */
#include "features/firm/data/firm_settings_repository.h"

#include "core/config/backend.h"
#include "core/supabase/live_query.h"
#include "core/supabase/supabase_client.h"
#include "core/utils/formats.h"
#include "features/auth/data/auth_providers.h"
#include "core/preferences/preferences_providers.h"
#include "core/preferences/preferences_store.h"
#include "features/companies/data/companies_repository.h"
#include "features/applications/data/company_applications_repository.h"

namespace merivane {

namespace {

const QString firms = QStringLiteral("firms");
const QString demoOfficeName = QStringLiteral("Zyra demo");

// A live value of one column of the firm's row; `fallback` when there is no row or the value is null.
template <class T>
Stream<T> watchColumn(const std::shared_ptr<SupabaseClient>& client, const QString& firmId, const char* column,
                      std::function<T(const Row&)> valueOf, Stream<Void> refresh)
{
    // The pointer in column is captured, not its text, so it must outlive the stream; the callers
    // here pass string literals.
    auto fetch = [client, firmId, column, valueOf]() -> QCoro::Task<T> {
        TableQuery query = client->from(firms);
        query.select(QString::fromLatin1(column)).eq(QStringLiteral("id"), jsonOf(firmId));
        const QList<Row> rows = co_await query.fetch();
        // A missing row and a missing column both reach valueOf as null, so each caller's valueOf
        // decides what an absent value means.
        co_return valueOf(rows.isEmpty() ? Row(nullptr) : rows.first().value(column, Row(nullptr)));
    };
    WatchQueryOptions options;
    options.filterColumn = QStringLiteral("id");
    options.filterValue = jsonOf(firmId);
    options.refresh = std::move(refresh);
    return watchQuery<T>(client, fetch, {firms}, std::move(options));
}

// The stored value of one firm when a listener starts, then each later change of that firm.
template <class V>
Stream<V> currentThenChanges(std::function<V()> current, Stream<std::pair<QString, V>> changes, QString firmId)
{
    // Every listener gets its own controller. It is attached first, then given the current value,
    // then the changes: adding the value before attaching could lose it, and forwarding first
    // could deliver a change ahead of it.
    return Stream<V>([current, changes, firmId](StreamListener<V> listener) {
        StreamController<V> out;
        Subscription subscription = out.stream().listen(std::move(listener));
        out.add(current());
        auto forwarding = std::make_shared<Subscription>(changes.listen(
            [out, firmId](const std::pair<QString, V>& change) mutable {
                // The change stream carries all firms of the repository, so changes of other firms
                // are dropped here.
                if (change.first == firmId)
                    out.add(change.second);
            },
            {}, [out]() mutable { out.close(); }));
        // Ties the inner subscription to the listener: cancelling the outer one also stops the
        // forwarding.
        out.setOnCancel([forwarding]() { forwarding->cancel(); });
        return subscription;
    });
}

} // namespace

SupabaseFirmSettingsRepository::SupabaseFirmSettingsRepository(std::shared_ptr<SupabaseClient> client,
                                                               StreamController<Void> refresh)
    : client_(std::move(client))
    , refresh_(std::move(refresh))
{
}

Stream<QString> SupabaseFirmSettingsRepository::watchName(const QString& firmId)
{
    // The name changes only through the auth repository, whose writes arrive by realtime.
    return watchColumn<QString>(
        client_, firmId, "name", [](const Row& v) { return v.is_string() ? qstringOf(v.get<std::string>()) : QString(); }, {});
}

// Only a stored true counts as an office; null, a missing row or a value of another type reads as
// false.
Stream<bool> SupabaseFirmSettingsRepository::watchIsOffice(const QString& firmId)
{
    return watchColumn<bool>(
        client_, firmId, "is_office", [](const Row& v) { return v.is_boolean() && v.get<bool>(); }, refresh_.stream());
}

Stream<std::optional<QString>> SupabaseFirmSettingsRepository::watchOfficeCompany(const QString& firmId)
{
    return watchColumn<std::optional<QString>>(
        client_, firmId, "office_company_id",
        [](const Row& v) { return v.is_string() ? std::optional<QString>(qstringOf(v.get<std::string>())) : std::nullopt; },
        refresh_.stream());
}

// Shared by the setters that write the firm's row. The refresh handle is copied before the wait so
// that no member is needed afterwards, and the event goes out only once the update has returned,
// so a fetch it causes can read the new value.
QCoro::Task<> SupabaseFirmSettingsRepository::update(QString firmId, Row changes)
{
    auto refresh = refresh_;
    co_await client_->from(firms).eq(QStringLiteral("id"), jsonOf(firmId)).update(changes);
    if (!refresh.isClosed())
        refresh.add(Void {});
}

QCoro::Task<> SupabaseFirmSettingsRepository::setIsOffice(QString firmId, bool isOffice)
{
    Row changes = Row::object();
    changes["is_office"] = isOffice;
    co_await update(std::move(firmId), std::move(changes));
}

QCoro::Task<> SupabaseFirmSettingsRepository::setOfficeCompany(QString firmId, QString companyId)
{
    Row changes = Row::object();
    changes["office_company_id"] = jsonOf(companyId);
    co_await update(std::move(firmId), std::move(changes));
}

Stream<QString> LocalFirmSettingsRepository::watchName(const QString&)
{
    return Stream<QString>::value(demoOfficeName);
}

// A firm whose flag was never set counts as an office here, unlike the hosted class, where an
// unset flag reads as false. The weak pointer keeps an open stream from holding the state alive;
// once the state is gone the answer is true as well.
Stream<bool> LocalFirmSettingsRepository::watchIsOffice(const QString& firmId)
{
    std::weak_ptr<State> weak = state_;
    return currentThenChanges<bool>(
        [weak, firmId]() {
            const auto state = weak.lock();
            return !state || state->isOffice.value(firmId, true);
        },
        state_->isOfficeChanges.stream(), firmId);
}

// A firm without an entry reads as no company, since value() then returns an empty optional.
Stream<std::optional<QString>> LocalFirmSettingsRepository::watchOfficeCompany(const QString& firmId)
{
    std::weak_ptr<State> weak = state_;
    return currentThenChanges<std::optional<QString>>(
        [weak, firmId]() {
            const auto state = weak.lock();
            return state ? state->officeCompany.value(firmId) : std::nullopt;
        },
        state_->officeCompanyChanges.stream(), firmId);
}

QCoro::Task<> LocalFirmSettingsRepository::setIsOffice(QString firmId, bool isOffice)
{
    // The map is updated before the change is announced, so a listener starting in between reads
    // the new flag.
    state_->isOffice.insert(firmId, isOffice);
    state_->isOfficeChanges.add({firmId, isOffice});
    co_return;
}

QCoro::Task<> LocalFirmSettingsRepository::setOfficeCompany(QString firmId, QString companyId)
{
    state_->officeCompany.insert(firmId, companyId);
    state_->officeCompanyChanges.add({firmId, std::optional<QString>(companyId)});
    co_return;
}

const Provider<std::shared_ptr<FirmSettingsRepository>> firmSettingsRepositoryProvider =
    Provider<std::shared_ptr<FirmSettingsRepository>>("firmSettingsRepositoryProvider", [](Ref& ref) {
        std::shared_ptr<FirmSettingsRepository> repository;
        if (isHosted(ref.watch(backendProvider)))
            repository = std::make_shared<SupabaseFirmSettingsRepository>(ref.watch(supabaseClientProvider));
        else
            repository = std::make_shared<LocalFirmSettingsRepository>();
        return repository;
    }).keepAlive();

namespace {
// Watches the user rather than reading it once, so the providers calling this are rebuilt when the
// user changes, for example at sign-in. No user and a user without a team both give an empty
// result.
std::optional<QString> teamIdOf(Ref& ref)
{
    const AppUserPtr user = ref.watch(currentUserProvider);
    return user ? user->teamId : std::nullopt;
}
} // namespace

const StreamProvider<QString> firmNameProvider = StreamProvider<QString>("firmNameProvider", [](Ref& ref) {
    const auto team = teamIdOf(ref);
    if (!team)
        return Stream<QString>::value(QString());
    return ref.watch(firmSettingsRepositoryProvider)->watchName(*team);
}).keepAlive();

// Without a team the answer is false whichever backend is in use; the local default of true
// applies only once there is a team id to ask for.
const StreamProvider<bool> firmIsOfficeProvider = StreamProvider<bool>("firmIsOfficeProvider", [](Ref& ref) {
    const auto team = teamIdOf(ref);
    if (!team)
        return Stream<bool>::value(false);
    return ref.watch(firmSettingsRepositoryProvider)->watchIsOffice(*team);
}).keepAlive();

const StreamProvider<std::optional<QString>> officeCompanyIdProvider =
    StreamProvider<std::optional<QString>>("officeCompanyIdProvider", [](Ref& ref) {
        const auto team = teamIdOf(ref);
        if (!team)
            return Stream<std::optional<QString>>::value(std::nullopt);
        return ref.watch(firmSettingsRepositoryProvider)->watchOfficeCompany(*team);
    }).keepAlive();

namespace {

// The provider's value when it has one; otherwise the first value of the repository's own stream.
// Deciding on a list that has not arrived yet would make a second office company.
template <class T, class P>
QCoro::Task<T> settledValue(Ref ref, const P& provider, std::function<Stream<T>()> fromRepository)
{
    // The test is whether a value has arrived, not what it holds: for an optional type, an arrived
    // "no company" is returned as settled and the repository is not asked. The stream is created
    // only when the provider has nothing yet.
    const AsyncValue<T> current = ref.read(provider);
    if (const T* value = current.valueOrNull())
        co_return *value;
    co_return co_await firstValueOf(fromRepository());
}

} // namespace

namespace {

// The team id is part of the key, so refusals made for one firm do not affect another on the same
// device.
QString declinedKey(const QString& team)
{
    return QStringLiteral("office_company_declined:") + team;
}

QStringList declinedOf(Ref& ref, const QString& team)
{
    const std::shared_ptr<PreferencesStore> store = ref.read(sharedPreferencesProvider);
    return store ? store->textList(declinedKey(team)).value_or(QStringList {}) : QStringList {};
}

} // namespace

// Goes from the surest evidence to the weakest and stops at the first company found. It writes
// nothing: a match from an application is flagged with fromApplication and a lone company is
// returned as candidate, leaving both to the caller.
QCoro::Task<OfficeCompanyLookUp> findOfficeCompany(Ref ref)
{
    OfficeCompanyLookUp found;
    const AppUserPtr user = ref.read(currentUserProvider);
    if (!user || !user->teamId)
        co_return found;
    const QString team = *user->teamId;
    auto companiesRepository = ref.read(companiesRepositoryProvider);
    auto firmRepository = ref.read(firmSettingsRepositoryProvider);
    auto applicationsRepository = ref.read(companyApplicationsRepositoryProvider);

    std::function<Stream<QList<Company>>()> watchCompanies = [companiesRepository, team]() {
        return companiesRepository->watch(team);
    };
    QList<Company> companies = co_await settledValue<QList<Company>>(ref, companiesStreamProvider, watchCompanies);
    // Archived companies are removed before any step looks at the list. An archived one therefore
    // cannot be matched by id, and a firm with one active and one archived company still counts as
    // having a single company.
    companies.removeIf([](const Company& company) { return company.isArchived; });
    std::function<Stream<std::optional<QString>>()> watchOffice = [firmRepository, team]() {
        return firmRepository->watchOfficeCompany(team);
    };
    const std::optional<QString> officeId =
        co_await settledValue<std::optional<QString>>(ref, officeCompanyIdProvider, watchOffice);
    const auto byId = [&companies](const QString& id) -> std::optional<Company> {
        for (const Company& company : companies)
            if (company.id == id)
                return company;
        return std::nullopt;
    };
    // A recorded id that matches no company in the list does not end the search; the steps below
    // still run.
    if (officeId)
        if ((found.company = byId(*officeId)))
            co_return found;

    // The firm applied for this company as its own business.
    std::function<Stream<QList<CompanyApplication>>()> watchApplications = [applicationsRepository, team]() {
        return applicationsRepository->watchMine(team);
    };
    const QList<CompanyApplication> applications =
        co_await settledValue<QList<CompanyApplication>>(ref, myApplicationsProvider, watchApplications);
    for (const CompanyApplication& application : applications) {
        // An application counts only when it is of the "own" kind, approved and already linked to
        // a company; the first one whose company is in the list wins.
        if (application.kind != QLatin1String("own") || !application.isApproved() || !application.companyId)
            continue;
        if ((found.company = byId(*application.companyId))) {
            found.fromApplication = true;
            co_return found;
        }
    }

    // A single company the user sees through an invitation belongs to another firm: never asked about.
    if (companies.size() == 1 && companies.first().firmId == team && !declinedOf(ref, team).contains(companies.first().id))
        found.candidate = companies.first();
    co_return found;
}

// Adds the company to the team's refusals, or does nothing without a user, a team or a store. A
// company already listed returns early, so the list gets no duplicates. After a refusal
// findOfficeCompany no longer offers the company as a candidate, and ensureOfficeCompany can go on
// to create a separate one.
void declineOfficeCompany(Ref ref, const QString& companyId)
{
    const AppUserPtr user = ref.read(currentUserProvider);
    const std::shared_ptr<PreferencesStore> store = ref.read(sharedPreferencesProvider);
    if (!user || !user->teamId || !store)
        return;
    QStringList declined = declinedOf(ref, *user->teamId);
    if (declined.contains(companyId))
        return;
    declined.append(companyId);
    store->setTextList(declinedKey(*user->teamId), declined);
    try {
        store->flush();
    } catch (...) {
        // The answer holds for this run; the question may come once more after a restart.
    }
}

// Returns the firm's own company, recording or creating it when needed. An empty result means
// there is no team, a candidate was left unadopted, or apply mode is on.
QCoro::Task<std::optional<Company>> ensureOfficeCompany(Ref ref, bool adoptCandidate)
{
    const AppUserPtr user = ref.read(currentUserProvider);
    if (!user || !user->teamId)
        co_return std::nullopt;
    const QString team = *user->teamId;
    auto companiesRepository = ref.read(companiesRepositoryProvider);
    auto firmRepository = ref.read(firmSettingsRepositoryProvider);

    QCoro::Task<OfficeCompanyLookUp> finding = findOfficeCompany(ref);
    const OfficeCompanyLookUp found = co_await std::move(finding);
    if (found.company) {
        // A company found through the recorded id needs no write. One found through an application
        // is recorded now, so the next look-up finds it in its first step.
        if (found.fromApplication)
            co_await firmRepository->setOfficeCompany(team, found.company->id);
        co_return found.company;
    }
    // The candidate becomes the office company only with the caller's consent; without it the
    // function returns below and creates nothing.
    if (found.candidate && adoptCandidate) {
        co_await firmRepository->setOfficeCompany(team, found.candidate->id);
        co_return found.candidate;
    }
    // The firm's only company that nobody said is its own stays a client.
    if (found.candidate || ref.read(applyModeProvider))
        co_return std::nullopt;

    std::function<Stream<QString>()> watchName = [firmRepository, team]() { return firmRepository->watchName(team); };
    // The name is awaited rather than taken as empty while still loading. After trimming, a name
    // of only spaces counts as empty, and the user's own name is used instead.
    const QString firmName = (co_await settledValue<QString>(ref, firmNameProvider, watchName)).trimmed();
    Company company;
    // The id is made here, before anything is stored, because the firm's record has to name the
    // company before its row exists.
    company.id = newId();
    company.firmId = team;
    company.name = firmName.isEmpty() ? user->name : firmName;
    company.email = user->email;
    company.isVatRegistered = false;
    // The firm's record names the new company before the company is written: a failure between
    // the two leaves a record naming no company, which the next call replaces with a new one,
    // never an unnamed company that the next call would count among the clients and make another
    // beside.
    co_await firmRepository->setOfficeCompany(team, company.id);
    co_await companiesRepository->upsert(company);
    co_return company;
}

} // namespace merivane
