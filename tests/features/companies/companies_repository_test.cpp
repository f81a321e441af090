/*
 * Checks both stores of companies and the providers that choose among them. The local store
 * filters by firm and sorts by itself, while the Supabase one is run against a fake service and
 * takes over whatever rows and order that returns. The provider tests use a demo app with a given
 * user and list, and follow the path from user to firm, from firm to companies, and from the
 * stored choice to the selected company. Lists arrive through streams, so the event loop has to
 * run before a result is read.
 */
#include "core/config/backend.h"
#include "core/preferences/preferences_providers.h"
#include "core/supabase/supabase_client.h"
#include "features/auth/data/auth_providers.h"
#include "features/companies/data/companies_repository.h"
#include "features/companies/domain/company_codec.h"
#include "features/companies/companies_fixture.h"
#include "support/fake_supabase.h"
#include "support/test_support.h"

#include <gtest/gtest.h>

using namespace merivane;
using merivane::testing::await;
using merivane::testing::drainEvents;
using merivane::testing::runEventsUntil;
using namespace merivane::companies_fixture;

TEST(LocalCompaniesRepository, ListsOneFirmsCompaniesByNameAndWritesById)
{
    // c2 belongs to another firm and must not show up in the list watched for f1, although it lies
    // in the same store.
    LocalCompaniesRepository repository({company("c1", "f1", "beta"), company("c2", "f2", "Alfa"),
                                         company("c3", "f1", "Zeta"), company("c4", "f1", "Beta")});
    QList<Company> latest;
    auto sub = repository.watch(QStringLiteral("f1")).listen([&](const QList<Company>& list) { latest = list; });
    drainEvents();
    EXPECT_EQ(namesOf(latest), (QStringList {"Beta", "Zeta", "beta"})); // capitals sort first

    // The id decides between replacing and adding. c3 exists, so Zeta turns into Alfa; c5 is new,
    // so Gama is added; deleting c4 removes the capitalised Beta and leaves the small one of c1.
    await(repository.upsert(company("c3", "f1", "Alfa")));
    await(repository.upsert(company("c5", "f1", "Gama")));
    await(repository.delete_(QStringLiteral("c4")));
    drainEvents();
    EXPECT_EQ(namesOf(latest), (QStringList {"Alfa", "Gama", "beta"}));
    repository.dispose();
}

TEST(SupabaseCompaniesRepository, ListsWhatTheServiceReturnsByNameDescendingAndRefreshesAfterWrites)
{
    merivane::testing::FakeSupabase fake;
    fake.defineTable(QStringLiteral("companies"));
    const CompanyCodec codec;
    fake.putRow(QStringLiteral("companies"), codec.toRow(company("c1", "f1", "Alfa")));
    // This row belongs to another firm and is still expected in the list: the store leaves it to
    // the service to decide which rows a user may see.
    fake.putRow(QStringLiteral("companies"), codec.toRow(company("c2", "other-firm", "Beta")));
    // Deleting goes through a function of the service and not through a plain row delete. The fake
    // therefore has to remove the row itself, or the list fetched afterwards would still hold it.
    fake.setRpc(QStringLiteral("delete_company"), [&fake](const Row& params) {
        fake.removeRow(QStringLiteral("companies"), qstringOf(params["p_id"].get<std::string>()));
        return merivane::testing::FakeReply::json(200, Row(nullptr));
    });
    auto client = std::make_shared<SupabaseClient>(fake.settings());
    SupabaseCompaniesRepository repository(client);

    QList<Company> latest;
    int lists = 0;
    auto sub = repository.watch(QStringLiteral("f1")).listen([&](const QList<Company>& list) {
        latest = list;
        ++lists;
    });
    ASSERT_TRUE(runEventsUntil([&]() { return lists == 1; }, 100000));
    EXPECT_EQ(namesOf(latest), (QStringList {"Beta", "Alfa"})) << "the firm id filters nothing";
    // The order is asked of the service, which is why Beta comes before Alfa here, the reverse of
    // the local store.
    const auto fetch = fake.requests().last();
    EXPECT_EQ(fetch.queryValue(QStringLiteral("order")), "name.desc.nullslast");

    // The logo path is set so that the test can show it is left out: an upsert does not write that
    // column, as the stored row proves below.
    Company renamed = company("c1", "f1", "Gama");
    renamed.logoPath = QStringLiteral("logos/c1.png");
    await(repository.upsert(renamed));
    // Nobody watches again or asks for a reload; the write itself makes the existing subscription
    // receive a new list.
    ASSERT_TRUE(runEventsUntil([&]() { return namesOf(latest).contains("Gama"); }, 100000));
    const Row stored = fake.rows(QStringLiteral("companies")).first();
    // The 32 columns written and the service's own version, raised by the write.
    EXPECT_EQ(stored.size(), 33u);
    EXPECT_EQ(stored["version"], 2);
    EXPECT_FALSE(stored.contains("logo_path"));

    await(repository.delete_(QStringLiteral("c2")));
    ASSERT_TRUE(runEventsUntil([&]() { return latest.size() == 1; }, 100000));
    EXPECT_EQ(fake.count("POST", QStringLiteral("/rest/v1/rpc/delete_company")), 1);
    EXPECT_EQ(namesOf(latest), QStringList {"Gama"});
    repository.dispose();
}

TEST(SupabaseCompaniesRepository, AnUnreadableRowFailsTheList)
{
    merivane::testing::FakeSupabase fake;
    fake.defineTable(QStringLiteral("companies"));
    // The name is null, which the codec cannot turn into a company. The failure has to reach the
    // error callback instead of passing as a list that lacks the row.
    fake.putRow(QStringLiteral("companies"), Row::parse(R"({"id":"c1","firm_id":"f1","name":null})"));
    SupabaseCompaniesRepository repository(std::make_shared<SupabaseClient>(fake.settings()));
    bool failed = false;
    auto sub = repository.watch(QStringLiteral("f1")).listen([](const QList<Company>&) {},
                                                             [&](std::exception_ptr) { failed = true; });
    EXPECT_TRUE(runEventsUntil([&]() { return failed; }, 100000));
    repository.dispose();
}

TEST(CompaniesProviders, SignedOutThereAreNoCompaniesAndNothingIsSelected)
{
    // The null user stands for being signed out. The store does hold a company, so an empty list
    // comes from the missing user and not from missing data.
    DemoApp app(nullptr, {company("c1", "u1", "Alfa")});
    EXPECT_TRUE(app.companies().isEmpty());
    EXPECT_FALSE(app.container.read(selectedCompanyIdProvider));
    EXPECT_FALSE(app.container.read(selectedCompanyProvider));
}

TEST(CompaniesProviders, TheUsersTeamOrElseHisOwnIdChoosesTheCompanies)
{
    // One company is filed under the team and one under the user's own id, so each user gets
    // exactly one of them, and the name tells which id was used.
    const QList<Company> all {company("c1", "team", "Alfa"), company("c2", "u1", "Beta")};
    EXPECT_EQ(namesOf(DemoApp(userWith(QStringLiteral("team")), all).companies()), QStringList {"Alfa"});
    EXPECT_EQ(namesOf(DemoApp(userWith(std::nullopt), all).companies()), QStringList {"Beta"});
}

TEST(CompaniesProviders, TheStoredCompanyIsSelectedWhileItIsInTheList)
{
    struct Case {
        const char* name;
        std::optional<QString> stored;
        QList<Company> companies;
        std::optional<QString> selected;
    };
    // Ids and names run in opposite orders. By name Alfa comes first, so the fallback must be c2;
    // taking the first entry as written here would give c1.
    const QList<Company> two {company("c1", "team", "Beta"), company("c2", "team", "Alfa")};
    for (const Case& c : {Case {"stored and listed", QStringLiteral("c1"), two, QStringLiteral("c1")},
                          Case {"stored but gone: first of the list", QStringLiteral("gone"), two, QStringLiteral("c2")},
                          Case {"nothing stored", std::nullopt, two, QStringLiteral("c2")},
                          Case {"no companies", QStringLiteral("c1"), {}, std::nullopt}}) {
        SCOPED_TRACE(c.name);
        DemoApp app(userWith(QStringLiteral("team")), c.companies);
        if (c.stored)
            await(app.container.read(preferencesServiceProvider)->writeCompanyId(*c.stored));
        // The list is loaded before the selection is read, since the stored id can be judged only
        // against a list.
        app.companies();
        auto keep = app.container.listen(selectedCompanyProvider, [](const auto&) {});
        EXPECT_EQ(app.container.read(selectedCompanyIdProvider), c.selected);
        const auto selected = app.container.read(selectedCompanyProvider);
        EXPECT_EQ(selected ? std::optional<QString>(selected->id) : std::nullopt, c.selected);
        EXPECT_EQ(app.container.read(preferencesServiceProvider)->readCompanyId(), c.stored) << "the fallback is not stored";
    }
}

TEST(CompaniesProviders, SelectingRemembersTheChoiceAndDeletingItFallsBack)
{
    DemoApp app(userWith(QStringLiteral("team")), {company("c1", "team", "Alfa"), company("c2", "team", "Beta")});
    app.companies();
    // Selecting changes the current selection and the stored preference together, and both are
    // checked.
    await(app.container.notifier(selectedCompanyIdProvider).select(QStringLiteral("c2")));
    EXPECT_EQ(app.container.read(selectedCompanyIdProvider), QStringLiteral("c2"));
    EXPECT_EQ(app.container.read(preferencesServiceProvider)->readCompanyId(), QStringLiteral("c2"));

    auto keep = app.container.listen(selectedCompanyIdProvider, [](const auto&) {});
    await(app.container.read(companiesRepositoryProvider)->delete_(QStringLiteral("c2")));
    // The deletion reaches the selection through the list's stream, so it needs events to run. c1
    // is the company that remains.
    EXPECT_TRUE(runEventsUntil([&]() { return app.container.read(selectedCompanyIdProvider) == QStringLiteral("c1"); }));
}

TEST(CompaniesProviders, AClientSideUserAlwaysSeesHisOwnCompany)
{
    // An office user has no company of his own, so the value comes and goes with acting as a
    // client: c7 after enter(), nothing after leave().
    DemoApp office(userWith(QStringLiteral("team")), {});
    EXPECT_FALSE(office.container.read(ownerCompanyIdProvider));
    office.container.notifier(actingAsCompanyProvider).enter(QStringLiteral("c7"));
    EXPECT_EQ(office.container.read(ownerCompanyIdProvider), QStringLiteral("c7"));
    office.container.notifier(actingAsCompanyProvider).leave();
    EXPECT_FALSE(office.container.read(ownerCompanyIdProvider));

    // This user is tied to c1. Acting as c7 must not replace it, or a client could end up in the
    // data of another one.
    DemoApp owner(userWith(QStringLiteral("team"), QStringLiteral("owner"), QStringLiteral("c1")), {});
    owner.container.notifier(actingAsCompanyProvider).enter(QStringLiteral("c7"));
    EXPECT_EQ(owner.container.read(ownerCompanyIdProvider), QStringLiteral("c1"));
    EXPECT_FALSE(owner.container.read(applyModeProvider));
}
