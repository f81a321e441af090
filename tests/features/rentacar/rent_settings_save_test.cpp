// Saving the rent-a-car settings writes the settings column only, on the company version the save
// starts from: a name changed meanwhile by another user is never written back, on either backend.
#include "core/config/backend.h"
#include "core/supabase/supabase_client.h"
#include "features/companies/data/companies_repository.h"
#include "features/companies/domain/company_codec.h"
#include "features/rentacar/actions/rentacar_controller.h"
#include "support/fake_supabase.h"
#include "support/selected_company.h"
#include "support/test_support.h"

#include <gtest/gtest.h>

using namespace merivane;
using namespace merivane::testing;

namespace {

enum class Store { inMemory, hosted };

class RentSettingsSave : public ::testing::TestWithParam<Store> {
protected:
    void SetUp() override
    {
        Company company;
        company.id = QStringLiteral("c1");
        company.firmId = QStringLiteral("team");
        company.name = QStringLiteral("Qira Auto");
        company.nui = QStringLiteral("810000001");
        if (GetParam() == Store::hosted) {
            fake = std::make_unique<FakeSupabase>();
            fake->defineTable(QStringLiteral("companies"));
            fake->putRow(QStringLiteral("companies"), CompanyCodec().toRow(company));
            client = std::make_shared<SupabaseClient>(fake->settings());
            companies = std::make_shared<SupabaseCompaniesRepository>(client);
        } else {
            companies = std::make_shared<LocalCompaniesRepository>(QList<Company> {company});
        }
        container = std::make_unique<ProviderContainer>(std::vector<Override> {
            backendProvider.overrideWithValue(Backend::local), fixedClockAt(QDateTime(QDate(2026, 3, 10), QTime(12, 0))),
            selectedCompanyAt(QStringLiteral("c1")), selectedCompanyProvider.overrideWith([this](Ref&) { return selected; }),
            companiesRepositoryProvider.overrideWithValue(companies)});
        keep = container->listen(rentACarControllerProvider, [](const AsyncValue<Void>&) {});
    }
    void TearDown() override
    {
        keep = {};
        container.reset();
        companies->dispose();
    }

    // The company the page shows (the selected company as the list delivered it).
    void pageShows(const Company& company)
    {
        selected = company;
        container->invalidate(selectedCompanyProvider);
    }
    Company stored() { return await(firstValueOf(companies->watch(QStringLiteral("team")))).value(0); }
    // Another user renames the company.
    void renamedElsewhere()
    {
        const Company before = stored();
        Company renamed = before;
        renamed.name = QStringLiteral("Qira Auto Prishtina");
        await(companies->update(before, renamed));
    }

    std::unique_ptr<FakeSupabase> fake;
    std::shared_ptr<SupabaseClient> client;
    std::shared_ptr<CompaniesRepository> companies;
    std::optional<Company> selected;
    std::unique_ptr<ProviderContainer> container;
    ProviderSubscription keep;
};

TEST_P(RentSettingsSave, ACompanyRenamedMeanwhileKeepsItsNameWhetherTheSaveKnewOfItOrNot)
{
    RentSettings settings;
    settings.locations = {QStringLiteral("Aeroporti")};
    settings.kmPerDay = 250;
    RentACarController& controller = container->notifier(rentACarControllerProvider);

    // The page still shows the company as it was before the rename: the save is refused.
    pageShows(stored());
    renamedElsewhere();
    EXPECT_FALSE(await(controller.saveSettings(settings)));
    EXPECT_EQ(container->read(rentACarControllerProvider).errorMessage(),
              QStringLiteral("Kjo kompani është ndryshuar që kur e hapët. Ringarkoni për të parë ndryshimet."));
    EXPECT_EQ(stored().name, QStringLiteral("Qira Auto Prishtina"));
    EXPECT_NE(stored().rentalSettings, settings);

    // Once the page has the renamed company, the settings are stored and the name stays.
    pageShows(stored());
    ASSERT_TRUE(await(controller.saveSettings(settings)));
    EXPECT_EQ(stored().name, QStringLiteral("Qira Auto Prishtina"));
    EXPECT_EQ(stored().rentalSettings, settings);
    if (fake) {
        const auto writes = fake->requests();
        const auto last = std::find_if(writes.rbegin(), writes.rend(), [](const RecordedRequest& r) { return r.method == "PATCH"; });
        ASSERT_NE(last, writes.rend());
        EXPECT_EQ(last->json().size(), 1u) << last->json().dump();
        EXPECT_TRUE(last->json().contains("rental_settings"));
    }

    // A second save before the list caught up starts from the first one's record, not the listed one.
    RentSettings more = settings;
    more.kmPerDay = 300;
    ASSERT_TRUE(await(controller.saveSettings(more)));
    EXPECT_EQ(stored().rentalSettings, more);
}

INSTANTIATE_TEST_SUITE_P(RentACarController, RentSettingsSave, ::testing::Values(Store::inMemory, Store::hosted),
                         [](const ::testing::TestParamInfo<Store>& info) {
                             return std::string(info.param == Store::hosted ? "hosted" : "inMemory");
                         });

} // namespace
