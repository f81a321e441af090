/*
 * Tests the welcome page that a fresh sign-up lands on, in its two modes: creating the office's
 * own company directly, or sending an application for it. The fixture builds a router, a provider
 * container and a window around the page, with a fake sign-in and firm settings that can be told
 * to fail. A test fills the form, calls pressSave(), and then reads the result from the providers,
 * the repositories and the router. Reaching "/" marks the end of the journey.
 */
#include "core/async/stream.h"
#include "core/l10n/app_l10n_provider.h"
#include "core/preferences/preferences_providers.h"
#include "core/widgets/text_form_field.h"
#include "features/arbk/presentation/arbk_name_field.h"
#include "features/auth/data/auth_providers.h"
#include "features/auth/actions/auth_controller.h"
#include "features/bank/data/bank_repositories.h"
#include "features/business_units/presentation/units_editor.h"
#include "features/companies/data/companies_repository.h"
#include "features/applications/data/company_applications_repository.h"
#include "features/firm/data/firm_settings_repository.h"
#include "features/companies/presentation/welcome_screen.h"
#include "routing/app_router.h"
#include "routing/router_view.h"
#include "support/fake_auth_repository.h"
#include "support/test_support.h"

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

using namespace merivane;
using merivane::testing::await;
using merivane::testing::drainEvents;
using merivane::testing::FakeAuthRepository;
using merivane::testing::runEventsUntil;
using merivane::testing::TemporaryPreferences;

namespace {

// The demo firm record, with a first link of the office company that fails (a lost connection).
class FlakyFirmSettings : public LocalFirmSettingsRepository {
public:
    // How many of the coming calls fail; at 0 they go through.
    int failuresLeft = 0;
    // Ids of the companies whose link got past the planned failures, in the order of the calls.
    QStringList linked;
    // A planned failure counts down and leaves before the id is noted. With failuresLeft at 1, two
    // calls therefore put one id in linked, and only the second reaches the demo record.
    QCoro::Task<> setOfficeCompany(QString firmId, QString companyId) override
    {
        if (failuresLeft > 0) {
            --failuresLeft;
            fail(QStringLiteral("no connection"));
        }
        linked << companyId;
        co_await LocalFirmSettingsRepository::setOfficeCompany(firmId, companyId);
    }
};

class WelcomeScreenTest : public ::testing::Test {
protected:
    // Starts the page as a newly signed-up user of "firm-1". applyMode chooses between creating
    // the company and applying for it. When it returns, the user has arrived and the page is on
    // show.
    void open(bool applyMode, QSize size = QSize(1000, 1000))
    {
        AppUser user {QStringLiteral("u1"), QStringLiteral("Arta Krasniqi"), QStringLiteral("arta@example.com")};
        user.teamId = QStringLiteral("firm-1");
        auth->user = std::make_shared<const AppUser>(user);
        auth->users.add(auth->user);
        GoRouter::Config config;
        config.initialLocation = QStringLiteral("/welcome");
        // Home is a plain label, just enough for the router to have a place to go when the page is
        // done.
        config.routes = {RouteNode::page(QStringLiteral("/"), QStringLiteral("home"), [](const RouterState&) { return new QLabel("home"); }),
                         RouteNode::page(QStringLiteral("/welcome"), QStringLiteral("welcome"),
                                         [](const RouterState&) { return new WelcomeScreen(); })};
        router = std::make_shared<GoRouter>(config);
        container = std::make_unique<ProviderContainer>(std::vector<Override> {
            sharedPreferencesProvider.overrideWithValue(prefs.store()), authRepositoryProvider.overrideWithValue(auth),
            goRouterProvider.overrideWithValue(router), applyModeProvider.overrideWithValue(applyMode),
            firmSettingsRepositoryProvider.overrideWithValue(std::shared_ptr<FirmSettingsRepository>(firms)),
            appL10nProvider.overrideWithValue(lookupAppL10n(QStringLiteral("en")))});
        // The callbacks are empty because only the listening matters: both providers stay in use
        // for the whole test, and the tests read their values from the container.
        keepUser = container->listen(currentUserProvider, [](const AppUserPtr&) {});
        keepCompanies = container->listen(companiesStreamProvider, [](const AsyncValue<QList<Company>>&) {});
        container->notifier(freshSignUpProvider).setValue(true);
        window = std::make_unique<QWidget>();
        // Attached before the router view is added, so the container is in place when the first
        // page is built.
        setProviderContainer(window.get(), container.get());
        auto* layout = new QVBoxLayout(window.get());
        layout->addWidget(new RouterView(*router, window.get()));
        window->resize(size);
        window->show();
        // The company takes its firm id and its email from the user, so nothing may be saved
        // before the user is there.
        runEventsUntil([this] { return container->read(currentUserProvider) != nullptr; });
        drainEvents();
    }
    WelcomeScreen* screen() const { return window->findChild<WelcomeScreen*>(); }
    TextFormField* field(const char* name) const { return screen()->findChild<TextFormField*>(QLatin1String(name)); }
    // Presses save and waits until the page is either gone or idle again. The null check has to
    // come first: a successful save leaves the page, and screen() then finds nothing to ask. The
    // extra drain lets follow-up work settle before the test looks.
    void pressSave()
    {
        screen()->findChild<QAbstractButton*>(QStringLiteral("saveBusiness"))->click();
        runEventsUntil([this] { return !screen() || !screen()->isBusy(); });
        drainEvents(20);
    }
    // The latest list from the stream; empty as well while the stream has no value yet.
    QList<Company> companies() const
    {
        const auto value = container->read(companiesStreamProvider);
        return value.valueOrNull() ? *value.valueOrNull() : QList<Company> {};
    }

    // The order of these members matters. They are destroyed from the last to the first, so the
    // window with its widgets goes before the subscriptions, and those go before the container
    // they came from. The window was given only a plain pointer to the container and must not
    // outlive it.
    std::shared_ptr<FakeAuthRepository> auth = std::make_shared<FakeAuthRepository>();
    std::shared_ptr<FlakyFirmSettings> firms = std::make_shared<FlakyFirmSettings>();
    TemporaryPreferences prefs;
    std::shared_ptr<GoRouter> router;
    std::unique_ptr<ProviderContainer> container;
    ProviderSubscription keepUser;
    ProviderSubscription keepCompanies;
    std::unique_ptr<QWidget> window;
};

} // namespace

TEST_F(WelcomeScreenTest, ContinueCreatesTheOfficesOwnCompanyAndEndsTheJourney)
{
    open(false);
    // The blanks around the name must be gone from both the company and the firm name below.
    screen()->findChild<ArbkNameField*>()->field()->setText(QStringLiteral("  Dardan Berisha B.I. "));
    pressSave();
    ASSERT_EQ(companies().size(), 1);
    const Company company = companies().first();
    EXPECT_EQ(company.name, "Dardan Berisha B.I.");
    EXPECT_EQ(company.firmId, "firm-1");
    EXPECT_EQ(company.email, "arta@example.com");
    EXPECT_FALSE(company.isVatRegistered);
    const auto accounts = await(firstValueOf(container->read(bankAccountsRepositoryProvider)->watch(company.id)));
    EXPECT_EQ(accounts.size(), 2) << "a bank and a cash account";
    EXPECT_EQ(container->read(selectedCompanyIdProvider), company.id);
    EXPECT_EQ(firms->linked, QStringList {company.id});
    // The firm takes over the name of its own company.
    EXPECT_TRUE(auth->calls.contains("updateFirmName Dardan Berisha B.I."));
    // A finished journey leaves two marks: the fresh sign-up flag is off and the setup is stored
    // as dismissed.
    EXPECT_FALSE(container->read(freshSignUpProvider));
    EXPECT_EQ(prefs.store()->boolean(PreferenceKeys::setupDismissed), true);
    EXPECT_EQ(router->location(), "/");
}

// A failure after the company exists must neither leave the page busy for good nor make a second
// company when the user tries again.
TEST_F(WelcomeScreenTest, RetryAfterAFailedLinkCompletesWithoutASecondCompany)
{
    open(false);
    // Only the first link fails, and by then the company has already been stored.
    firms->failuresLeft = 1;
    screen()->findChild<ArbkNameField*>()->field()->setText(QStringLiteral("Dardan Berisha B.I."));
    pressSave();
    ASSERT_NE(screen(), nullptr) << "the page stays";
    EXPECT_FALSE(screen()->isBusy());
    EXPECT_EQ(companies().size(), 1);
    EXPECT_TRUE(container->read(freshSignUpProvider));
    // The firm is renamed only after the link has succeeded, so this call must not have happened
    // yet.
    EXPECT_FALSE(auth->calls.contains("updateFirmName Dardan Berisha B.I."));

    // The planned failure is used up, so this link goes through. The page must reuse the company
    // from the first try, or the count below would be 2.
    pressSave();
    EXPECT_EQ(companies().size(), 1) << "the retry writes the same company";
    EXPECT_EQ(firms->linked, QStringList {companies().first().id});
    EXPECT_TRUE(auth->calls.contains("updateFirmName Dardan Berisha B.I."));
    EXPECT_EQ(router->location(), "/");
}

TEST_F(WelcomeScreenTest, ApplicationNeedsAUnitAndCarriesTheAccountantInLowerCase)
{
    open(true);
    screen()->findChild<ArbkNameField*>()->field()->setText(QStringLiteral("Vushtrria Trade SH.P.K."));
    // No unit has been filled in, so this press may only show the error in the editor.
    pressSave();
    EXPECT_TRUE(screen()->findChild<UnitsEditor*>()->showsError());
    const auto repository = container->read(companyApplicationsRepositoryProvider);
    EXPECT_TRUE(await(firstValueOf(repository->watchMine(QStringLiteral("firm-1")))).isEmpty()) << "nothing is sent";

    auto* editor = screen()->findChild<UnitsEditor*>();
    QTest::keyClicks(editor->findChild<TextFormField*>(QStringLiteral("unitName"))->input(), QStringLiteral("Dyqani"));
    editor->findChild<QAbstractButton*>(QStringLiteral("activity_retail"))->click();
    // "hasAccountant" names the surrounding widget, so the click goes to the button inside it.
    screen()->findChild<QWidget*>(QStringLiteral("hasAccountant"))->findChild<QAbstractButton*>()->click();
    field("accountantEmail")->setText(QStringLiteral("  Ana@X.com "));
    pressSave();
    const auto applications = await(firstValueOf(repository->watchMine(QStringLiteral("firm-1"))));
    ASSERT_EQ(applications.size(), 1);
    EXPECT_EQ(applications.first().kind, "own");
    EXPECT_EQ(applications.first().company.value("accountant_email", std::string()), "ana@x.com");
    EXPECT_EQ(router->location(), "/");
}

// Wide windows give the form its full width, where the unit's fields wrap onto a second line: the
// label of its activities must stay below them, at every width.
TEST_F(WelcomeScreenTest, TheUnitsActivityLabelStaysBelowItsWrappedFields)
{
    for (const QSize size : {QSize(1280, 800), QSize(1000, 1000), QSize(700, 900)}) {
        open(true, size);
        // The fields wrap only once the layout knows its final width, so positions are read after
        // the events have run.
        drainEvents(20);
        auto* address = screen()->findChild<TextFormField*>(QStringLiteral("unitAddress"));
        auto* number = screen()->findChild<TextFormField*>(QStringLiteral("unitNumber"));
        auto* label = screen()->findChild<QLabel*>(QStringLiteral("activitiesLabel"));
        ASSERT_TRUE(address && number && label);
        // Positions are relative to a widget's own parent, so all three are mapped to the window
        // before they are compared. A field at y 300 with a height of 56, for example, needs the
        // label at 356 or lower.
        const int labelTop = label->mapTo(window.get(), QPoint()).y();
        for (const TextFormField* field : {address, number})
            EXPECT_GE(labelTop, field->mapTo(window.get(), QPoint()).y() + field->height()) << size.width() << "x" << size.height();
        // open() replaces the container before it replaces the window, so the old window has to go
        // first here; its widgets would otherwise be left with a container that no longer exists.
        window.reset();
        container.reset();
    }
}
