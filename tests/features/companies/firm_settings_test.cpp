/*
 * Covers a firm's settings and the choice of the company that stands for the office itself. The
 * first tests watch and change the settings in the local and the Supabase repository; the later
 * ones run the lookup and ensureOfficeCompany over provider containers, from settings, company
 * list and applications to an adopted, newly made or absent company. After each outcome they
 * compare the returned company with what is stored, because the firm's record and the company are
 * separate writes. Streams deliver through the event loop, so a test drains or awaits events
 * before it reads values.
 */
#include "core/async/errors.h"
#include "core/supabase/supabase_client.h"
#include "features/companies/companies_fixture.h"
#include "features/companies/domain/company_codec.h"
#include "features/applications/data/company_applications_repository.h"
#include "features/firm/data/firm_settings_repository.h"
#include "support/fake_supabase.h"
#include "support/stream_values.h"

#include <gtest/gtest.h>

using namespace merivane;
using namespace merivane::companies_fixture;
using merivane::testing::await;
using merivane::testing::StreamValues;

TEST(LocalFirmSettings, ADemoFirmIsAnOfficeNamedZyraDemoAndChangesStayWithTheirFirm)
{
    LocalFirmSettingsRepository repository;
    // StreamValues collects what its stream delivers, so the lists below show the starting value
    // as well as later changes, in order.
    StreamValues<QString> name(repository.watchName(QStringLiteral("f1")));
    StreamValues<bool> f1(repository.watchIsOffice(QStringLiteral("f1")));
    StreamValues<bool> f2(repository.watchIsOffice(QStringLiteral("f2")));
    StreamValues<std::optional<QString>> office(repository.watchOfficeCompany(QStringLiteral("f1")));
    drainEvents();
    EXPECT_EQ(name.values, QStringList {"Zyra demo"});
    EXPECT_EQ(f1.values, QList<bool> {true});
    EXPECT_EQ(office.values, QList<std::optional<QString>> {std::nullopt});

    await(repository.setIsOffice(QStringLiteral("f1"), false));
    await(repository.setOfficeCompany(QStringLiteral("f1"), QStringLiteral("c9")));
    drainEvents();
    // The list keeps the starting true and then the change. The stream of f2 still holds its
    // single first value, so a change is not broadcast across firms.
    EXPECT_EQ(f1.values, (QList<bool> {true, false}));
    EXPECT_EQ(f2.values, QList<bool> {true}) << "another firm's stream stays quiet";
    EXPECT_EQ(office.values.last(), QStringLiteral("c9"));

    StreamValues<bool> later(repository.watchIsOffice(QStringLiteral("f1")));
    drainEvents();
    EXPECT_EQ(later.values, QList<bool> {false}) << "a new watch starts with the stored flag";
}

TEST(SupabaseFirmSettings, ReadsTheFirmsRowAndRefreshesAfterItsOwnUpdates)
{
    merivane::testing::FakeSupabase fake;
    fake.defineTable(QStringLiteral("firms"), {"id", "name", "is_office", "office_company_id", "banks"});
    // Both nullable columns start as null: is_office is read as false, and office_company_id as no
    // company.
    fake.putRow(QStringLiteral("firms"), Row::parse(R"({"id":"f1","name":"Zyra Arta","is_office":null,"office_company_id":null})"));
    SupabaseFirmSettingsRepository repository(std::make_shared<SupabaseClient>(fake.settings()));
    StreamValues<QString> name(repository.watchName(QStringLiteral("f1")));
    StreamValues<QString> noFirm(repository.watchName(QStringLiteral("nobody")));
    StreamValues<bool> isOffice(repository.watchIsOffice(QStringLiteral("f1")));
    StreamValues<std::optional<QString>> office(repository.watchOfficeCompany(QStringLiteral("f1")));
    // The four watches answer independently, so all of them must have delivered before last() may
    // be called on any list.
    ASSERT_TRUE(runEventsUntil([&]() { return !name.values.isEmpty() && !noFirm.values.isEmpty() && !isOffice.values.isEmpty()
                                              && !office.values.isEmpty(); }, 100000));
    EXPECT_EQ(name.values.last(), "Zyra Arta");
    // A firm without a row gives an empty name and not an error or a silent stream.
    EXPECT_EQ(noFirm.values.last(), "");
    EXPECT_FALSE(isOffice.values.last());
    EXPECT_EQ(office.values.last(), std::nullopt);

    await(repository.setIsOffice(QStringLiteral("f1"), true));
    await(repository.setOfficeCompany(QStringLiteral("f1"), QStringLiteral("c1")));
    // The subscriptions opened before the updates must show the new values; no new watch is made
    // here.
    ASSERT_TRUE(runEventsUntil([&]() { return isOffice.values.last() && office.values.last() == QStringLiteral("c1"); }, 100000));
    const Row stored = fake.rows(QStringLiteral("firms")).first();
    EXPECT_EQ(stored["is_office"], true);
    EXPECT_EQ(stored["office_company_id"], "c1");
    // An update of a firm that has no row changes nothing and is no error.
    await(repository.setIsOffice(QStringLiteral("nobody"), true));
    // Still one row: the setting is an update and does not insert a firm that is absent.
    EXPECT_EQ(fake.rows(QStringLiteral("firms")).size(), 1);
}

TEST(FirmProviders, WithoutATeamThereIsNoFirmAndNoOfficeCompany)
{
    DemoApp app(userWith(std::nullopt), {company("c1", "u1", "Alfa")});
    auto a = app.container.listen(firmNameProvider, [](const auto&) {});
    auto b = app.container.listen(firmIsOfficeProvider, [](const auto&) {});
    auto c = app.container.listen(officeCompanyIdProvider, [](const auto&) {});
    drainEvents();
    // Each fallback differs from the expected value, so a provider that has no value yet fails the
    // check instead of passing by accident.
    EXPECT_EQ(app.container.read(firmNameProvider).valueOr({"?"}), "");
    EXPECT_EQ(app.container.read(firmIsOfficeProvider).valueOr(true), false);
    EXPECT_EQ(app.container.read(officeCompanyIdProvider).valueOr(QStringLiteral("?")), std::nullopt);
    EXPECT_EQ(await(ensureOfficeCompany(Ref(app.container, {}))), std::nullopt);
}

TEST(EnsureOfficeCompany, DemoFirmGetsANewCompanyNamedAfterItOnceAndKeepsIt)
{
    // With two companies there is no single one to ask about, and neither has been named as the
    // office's own, so the demo firm gets a third.
    DemoApp app(userWith(QStringLiteral("team")), {company("c1", "team", "Alfa"), company("c2", "team", "Beta")});
    // Nothing has loaded the lists yet: the call must wait for them rather than count them as empty.
    const auto first = await(ensureOfficeCompany(Ref(app.container, {})));
    ASSERT_TRUE(first);
    EXPECT_EQ(first->name, "Zyra demo");
    EXPECT_EQ(first->firmId, "team");
    EXPECT_EQ(first->email, "arta@example.com");
    EXPECT_FALSE(first->isVatRegistered);
    EXPECT_EQ(first->legalForm, "SH.P.K.");
    EXPECT_EQ(first->modules, QList<CompanyModule> {CompanyModule::accounting});
    EXPECT_EQ(first->rentalSettings, RentSettings {});
    EXPECT_EQ(app.companies().size(), 3);

    auto keep = app.container.listen(officeCompanyIdProvider, [](const auto&) {});
    drainEvents();
    // The fallback is empty while an id is expected, so this passes only when the provider has
    // really picked up the recorded company.
    EXPECT_EQ(app.container.read(officeCompanyIdProvider).valueOr(std::nullopt), first->id);
    const auto again = await(ensureOfficeCompany(Ref(app.container, {})));
    // The whole record is compared, not just the id, and the count stays at three: the second call
    // finds the company and changes nothing in it.
    EXPECT_EQ(again, first);
    EXPECT_EQ(app.companies().size(), 3);
}

// A company becomes the office's own only on the user's word: the firm's record, an approved
// application of kind "own", or a yes to the question about the firm's only company.
TEST(EnsureOfficeCompany, AdoptsACompanyOnlyOnTheUsersWord)
{
    Company archived = company("old", "team", "Vjetër");
    archived.isArchived = true;
    // Fills in just the fields these cases depend on. The id is built from the company id, so two
    // applications in one case stay distinct as long as they name different companies.
    const auto application = [](const char* kind, const char* status, const char* companyId) {
        CompanyApplication a;
        a.id = QStringLiteral("app-") + QString::fromLatin1(companyId);
        a.firmId = QStringLiteral("team");
        a.kind = QString::fromLatin1(kind);
        a.status = QString::fromLatin1(status);
        a.companyId = QString::fromLatin1(companyId);
        return a;
    };
    struct Case {
        const char* name;
        QList<Company> seen; // what the backend lets the user read, invited companies included
        QList<CompanyApplication> applications;
        std::optional<QString> storedOffice;
        // When set, companies come through applications and the call makes none of its own.
        bool applyMode;
        bool declined;  // the user answered that the only company is a client
        bool adopt;     // the user answered yes to the question
        std::optional<QString> candidate;  // the company the user is to be asked about
        std::optional<QString> officeName; // none: no office company
        int ownCompaniesAfter;
    };
    // Each row changes one circumstance. The first three share the single company Alfa: unanswered
    // it stays a candidate with no office company, a yes adopts it, and a no leads to a new demo
    // company, so the count goes from 1 to 2.
    const QList<Case> cases {
        {"the only company of the firm is asked about, never taken silently", {company("c1", "team", "Alfa")}, {},
         std::nullopt, false, false, false, QStringLiteral("Alfa"), std::nullopt, 1},
        {"a yes makes it the office's own", {company("c1", "team", "Alfa")}, {}, std::nullopt, false, false, true,
         QStringLiteral("Alfa"), QStringLiteral("Alfa"), 1},
        {"a no keeps it a client: the demo office gets a company of its own", {company("c1", "team", "Alfa")}, {},
         std::nullopt, false, true, false, std::nullopt, QStringLiteral("Zyra demo"), 2},
        {"an approved own application names the company",
         {company("c1", "team", "Alfa"), company("c2", "team", "Beta")}, {application("own", "approved", "c2")},
         std::nullopt, true, false, false, std::nullopt, QStringLiteral("Beta"), 2},
        {"a client application, or one still pending, names none",
         {company("c1", "team", "Alfa"), company("c2", "team", "Beta")},
         {application("client", "approved", "c1"), application("own", "pending", "c2")}, std::nullopt, true, false, false,
         std::nullopt, std::nullopt, 2},
        {"a recorded office company that is archived leaves the only other one to ask about",
         {archived, company("c1", "team", "Alfa")}, {}, QStringLiteral("old"), true, false, false, QStringLiteral("Alfa"),
         std::nullopt, 2},
        {"an invited company of another firm is never asked about", {company("x", "other", "E huaj")}, {}, std::nullopt,
         false, false, false, std::nullopt, QStringLiteral("Zyra demo"), 1},
        {"with applications nothing is created", {company("x", "other", "E huaj")}, {}, std::nullopt, true, false, false,
         std::nullopt, std::nullopt, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The provider lambdas capture these copies by value, so the streams they make do not
        // depend on the loop's case.
        const QList<Company> seen = c.seen;
        const QList<CompanyApplication> applications = c.applications;
        // The overridden company stream delivers the full list, companies of other firms included,
        // as an invited user would see them. The count further down asks the repository for "team"
        // alone, so "E huaj" is not in it.
        DemoApp app(userWith(QStringLiteral("team")), seen,
                    {applyModeProvider.overrideWithValue(c.applyMode),
                     companiesStreamProvider.overrideWith([seen](Ref&) { return Stream<QList<Company>>::value(seen); }),
                     myApplicationsProvider.overrideWith(
                         [applications](Ref&) { return Stream<QList<CompanyApplication>>::value(applications); })});
        // Taken from the app's own container, so what is stored here is what the lookup reads.
        auto firm = app.container.read(firmSettingsRepositoryProvider);
        if (c.storedOffice)
            await(firm->setOfficeCompany(QStringLiteral("team"), *c.storedOffice));
        // The no is kept against a company id and has to be in place before the lookup. The
        // declined case has one company, so first() is the one the question was about.
        if (c.declined)
            declineOfficeCompany(Ref(app.container, {}), seen.first().id);

        // Looking writes nothing.
        const OfficeCompanyLookUp found = await(findOfficeCompany(Ref(app.container, {})));
        EXPECT_EQ(found.candidate ? std::optional<QString>(found.candidate->name) : std::nullopt, c.candidate);
        // Still the value the case began with, even when a candidate was found.
        EXPECT_EQ(await(firstValueOf(firm->watchOfficeCompany(QStringLiteral("team")))), c.storedOffice);

        // The last argument is the user's yes. Without it a candidate is not adopted, and no new
        // company is made in its place either: the first case ends with one company and no office.
        const auto office = await(ensureOfficeCompany(Ref(app.container, {}), c.adopt));
        EXPECT_EQ(office ? std::optional<QString>(office->name) : std::nullopt, c.officeName);
        const auto own = await(firstValueOf(app.container.read(companiesRepositoryProvider)->watch(QStringLiteral("team"))));
        EXPECT_EQ(own.size(), c.ownCompaniesAfter);
        const auto storedOffice = await(firstValueOf(firm->watchOfficeCompany(QStringLiteral("team"))));
        // When there is no office company the record must be left as it was. In the archived case
        // it still says "old", although that company is no longer accepted.
        EXPECT_EQ(storedOffice, office ? std::optional<QString>(office->id) : c.storedOffice);
    }
}

namespace {

// The demo stores, failing once at a chosen step: before the firm's record is written, before the
// company is written, or after the company was written (the answer lost on its way back).
enum class OfficeFault { none, record, company, afterCompany };

// Fails before the stored setting is touched, so the firm's record stays as it was.
class FaultyFirm : public LocalFirmSettingsRepository {
public:
    // Points at the test's variable, which the company store shares, so one injected fault is used
    // up once across both stores. The variable must outlive them.
    OfficeFault* fault;
    explicit FaultyFirm(OfficeFault* f)
        : fault(f)
    {
    }
    QCoro::Task<> setOfficeCompany(QString firmId, QString companyId) override
    {
        // The fault is cleared before throwing, so the next attempt goes through.
        if (*fault == OfficeFault::record) {
            *fault = OfficeFault::none;
            throw AppException(QStringLiteral("the firm's record was not written"));
        }
        co_await LocalFirmSettingsRepository::setOfficeCompany(firmId, companyId);
    }
};

// Can fail on either side of the write, which leaves two different states behind the same
// exception: no company stored, or one stored that the caller does not know about.
class FaultyCompanies : public LocalCompaniesRepository {
public:
    OfficeFault* fault;
    FaultyCompanies(QList<Company> companies, OfficeFault* f)
        : LocalCompaniesRepository(std::move(companies))
        , fault(f)
    {
    }
    QCoro::Task<> upsert(Company company) override
    {
        if (*fault == OfficeFault::company) {
            *fault = OfficeFault::none;
            throw AppException(QStringLiteral("the company was not written"));
        }
        co_await LocalCompaniesRepository::upsert(company);
        // The company is already in the store here. A retry that did not recognise it would make a
        // second one.
        if (*fault == OfficeFault::afterCompany) {
            *fault = OfficeFault::none;
            throw AppException(QStringLiteral("no answer"));
        }
    }
};

} // namespace

// Making the office's own company fails at each of its steps, then is tried again: the firm ends
// with one company made and recorded as its own, as after one clean run, and its clients stay.
TEST(EnsureOfficeCompany, AFailureAtAnyStepThenATryAgainMakesOneCompany)
{
    // No clients and two clients both lead to making a company, since neither offers a single
    // existing one to ask about. Without clients, a lost answer leaves the new company as the
    // firm's only one; the retry must return it without asking for a yes.
    for (const bool withClients : {false, true}) {
        for (const OfficeFault injected : {OfficeFault::none, OfficeFault::record, OfficeFault::company, OfficeFault::afterCompany}) {
            SCOPED_TRACE(QStringLiteral("clients %1, fault %2").arg(withClients).arg(int(injected)).toStdString());
            const QList<Company> clients = withClients ? QList<Company> {company("c1", "team", "Alfa"), company("c2", "team", "Beta")}
                                                       : QList<Company> {};
            OfficeFault fault = injected;
            // Fresh preferences and stores for each combination, so nothing remembered in one pass
            // helps the next.
            merivane::testing::TemporaryPreferences prefs;
            auto firm = std::make_shared<FaultyFirm>(&fault);
            auto companies = std::make_shared<FaultyCompanies>(clients, &fault);
            // Both attempts run in this one container, so the retry also has to cope with whatever
            // the failed call left in the providers.
            ProviderContainer container {{backendProvider.overrideWithValue(Backend::local),
                                          sharedPreferencesProvider.overrideWithValue(prefs.store()),
                                          currentUserProvider.overrideWithValue(userWith(QStringLiteral("team"))),
                                          companiesRepositoryProvider.overrideWithValue(std::shared_ptr<CompaniesRepository>(companies)),
                                          firmSettingsRepositoryProvider.overrideWithValue(std::shared_ptr<FirmSettingsRepository>(firm))}};
            // The pass without a fault skips this call and serves as the clean run that the others
            // must match.
            if (injected != OfficeFault::none) {
                EXPECT_THROW(await(ensureOfficeCompany(Ref(container, {}))), AppException);
            }
            drainEvents();
            // The fault was cleared when it fired, so this attempt can finish from whatever state
            // the first one left.
            const auto office = await(ensureOfficeCompany(Ref(container, {})));
            ASSERT_TRUE(office.has_value());
            EXPECT_EQ(office->name, "Zyra demo");
            const auto stored = await(firstValueOf(companies->watch(QStringLiteral("team"))));
            // Two clients give three companies and none gives one, whichever step failed.
            EXPECT_EQ(stored.size(), clients.size() + 1) << "one company made, the clients kept";
            EXPECT_EQ(await(firstValueOf(firm->watchOfficeCompany(QStringLiteral("team")))), office->id);
            companies->dispose();
        }
    }
}

TEST(EnsureOfficeCompany, TheNewCompanyTakesTheTrimmedFirmNameElseTheUsersName)
{
    // The blanks around "Zyra Arta" are trimmed off; three blanks trim to nothing, and the name of
    // the user is taken instead.
    for (const auto& [firmName, expected] : {std::pair {"  Zyra Arta  ", "Zyra Arta"}, std::pair {"   ", "Arta"}}) {
        SCOPED_TRACE(firmName);
        const QString stored = QString::fromLatin1(firmName);
        DemoApp app(userWith(QStringLiteral("team")), {},
                    {firmNameProvider.overrideWith([stored](Ref&) { return Stream<QString>::value(stored); })});
        // Listening and draining first lets the overridden name arrive before the call needs it.
        auto keep = app.container.listen(firmNameProvider, [](const auto&) {});
        drainEvents();
        const auto office = await(ensureOfficeCompany(Ref(app.container, {})));
        ASSERT_TRUE(office);
        EXPECT_EQ(office->name, QString::fromLatin1(expected));
    }
}

TEST(EnsureOfficeCompany, HostedFirmAdoptsItsOnlyCompanyOnAYesAndNeverCreatesOne)
{
    merivane::testing::FakeSupabase fake;
    fake.defineTable(QStringLiteral("companies"));
    // Left empty, so no approved application can name the office company and the answer rests on
    // the firm's row and the company list.
    fake.defineTable(QString::fromLatin1(CompanyApplication::table));
    fake.defineTable(QStringLiteral("firms"), {"id", "name", "is_office", "office_company_id", "banks"});
    fake.putRow(QStringLiteral("firms"), Row::parse(R"({"id":"team","name":"Zyra Arta","is_office":true,"office_company_id":null})"));
    const CompanyCodec codec;
    fake.putRow(QStringLiteral("companies"), codec.toRow(company("c1", "team", "Alfa")));
    auto client = std::make_shared<SupabaseClient>(fake.settings());
    merivane::testing::TemporaryPreferences prefs;
    ProviderContainer container({backendProvider.overrideWithValue(Backend::supabase),
                                 supabaseClientProvider.overrideWithValue(client),
                                 sharedPreferencesProvider.overrideWithValue(prefs.store()),
                                 currentUserProvider.overrideWithValue(userWith(QStringLiteral("team")))});

    // The only company is not the office's own until the user says so.
    EXPECT_EQ(await(ensureOfficeCompany(Ref(container, {}))), std::nullopt);
    // The first call found Alfa but must not have written it to the firm's row.
    EXPECT_TRUE(fake.rows(QStringLiteral("firms")).first()["office_company_id"].is_null());
    // The same call with the user's yes: it adopts the existing company, so the id is c1 and not a
    // new one.
    const auto office = await(ensureOfficeCompany(Ref(container, {}), true));
    ASSERT_TRUE(office);
    EXPECT_EQ(office->id, "c1");
    EXPECT_EQ(fake.rows(QStringLiteral("firms")).first()["office_company_id"], "c1");

    // A second company and no office company stored: a new session finds two and creates none.
    fake.putRow(QStringLiteral("firms"), Row::parse(R"({"id":"team","name":"Zyra Arta","is_office":true,"office_company_id":null})"));
    // The firm's row has just been put back to no office company, and with Beta there are two to
    // choose from, so there is no single candidate any more.
    fake.putRow(QStringLiteral("companies"), codec.toRow(company("c2", "team", "Beta")));
    // A second container stands for a new session: it shares the client and the preferences but
    // none of the first container's provider state, so it has to read the changed rows.
    ProviderContainer later({backendProvider.overrideWithValue(Backend::supabase),
                             supabaseClientProvider.overrideWithValue(client),
                             sharedPreferencesProvider.overrideWithValue(prefs.store()),
                             currentUserProvider.overrideWithValue(userWith(QStringLiteral("team")))});
    EXPECT_EQ(await(ensureOfficeCompany(Ref(later, {}))), std::nullopt) << "companies come through applications";
    EXPECT_EQ(fake.rows(QStringLiteral("companies")).size(), 2);
    // Both repositories are disposed while the containers that hand them out still exist.
    later.read(companiesRepositoryProvider)->dispose();
    container.read(companiesRepositoryProvider)->dispose();
}
