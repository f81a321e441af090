#include "core/data/local_entity_repository.h"
#include "features/bank/domain/bank_codecs.h"
#include "features/bank/data/bank_repositories.h"
#include "features/companies/companies_fixture.h"
#include "features/applications/data/company_applications_repository.h"
#include "features/companies/data/newest_companies.h"
#include "features/companies/held_companies.h"
#include "features/companies/actions/companies_controller.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

using namespace merivane;
using namespace merivane::companies_fixture;
using merivane::testing::await;
using merivane::testing::HeldCompanies;

namespace {

// Bank accounts in memory; the next `failures` staged writes fail as a lost connection would.
class FlakyAccounts : public LocalEntityRepository<BankAccount> {
public:
    FlakyAccounts()
        : LocalEntityRepository<BankAccount>(std::make_shared<BankAccountCodec>())
    {
    }
    int failures = 0;
    void stageUpsert(ChangeSet& set, const BankAccount& account) override
    {
        if (failures > 0) {
            --failures;
            fail(QStringLiteral("connection lost"));
        }
        LocalEntityRepository<BankAccount>::stageUpsert(set, account);
    }
};

struct ControllerApp : DemoApp {
    std::shared_ptr<FlakyAccounts> accounts;
    ProviderSubscription keepController;

    // With `loadList`, the companies list is loaded first, as under the screens that show it.
    ControllerApp(AppUserPtr user, QList<Company> companies, std::shared_ptr<FlakyAccounts> accounts = std::make_shared<FlakyAccounts>(),
                  bool loadList = true)
        : DemoApp(std::move(user), std::move(companies), {bankAccountsRepositoryProvider.overrideWithValue(accounts)})
        , accounts(accounts)
        , keepController(container.listen(companiesControllerProvider, [](const auto&) {}))
    {
        if (loadList)
            this->companies();
    }

    CompaniesController& controller() { return container.notifier(companiesControllerProvider); }

    QList<BankAccount> accountsOf(const QString& companyId)
    {
        return await(firstValueOf(accounts->watch(companyId)));
    }
};

Company numbered(const char* id, const char* name, const char* nui, const char* vat = "")
{
    Company c = company(id, "team", name);
    c.nui = QString::fromLatin1(nui);
    c.vatNumber = QString::fromLatin1(vat);
    return c;
}

} // namespace

TEST(CompaniesController, AddCreatesTheCompanyWithItsBankAndCashAccountsAndSelectsIt)
{
    ControllerApp app(userWith(QStringLiteral("team")), {company("c1", "team", "Alfa")});
    Company form = company("", "", "  Beta SH.P.K.  ");
    form.iban = QStringLiteral("XK051212012345678906");
    form.declarationDefaults.zero = true; // a new company starts with no presets
    const auto id = await(app.controller().add(form));
    ASSERT_TRUE(id);
    EXPECT_EQ(app.container.read(selectedCompanyIdProvider), *id);

    const QList<Company> companies = app.companies();
    ASSERT_EQ(companies.size(), 2);
    const Company& beta = companies[1];
    EXPECT_EQ(beta.name, "Beta SH.P.K.");
    EXPECT_EQ(beta.firmId, "team");
    EXPECT_EQ(beta.declarationDefaults, DeclarationDefaults {});

    const QList<BankAccount> accounts = app.accountsOf(*id);
    ASSERT_EQ(accounts.size(), 2);
    EXPECT_EQ(accounts[0].name, "Banka");
    EXPECT_EQ(accounts[0].ledgerAccount, "1100");
    EXPECT_EQ(accounts[0].iban, "XK051212012345678906");
    EXPECT_FALSE(accounts[0].isCash);
    EXPECT_EQ(accounts[1].name, "Arka");
    EXPECT_EQ(accounts[1].ledgerAccount, "1000");
    EXPECT_TRUE(accounts[1].isCash);
    EXPECT_TRUE(app.container.read(companiesControllerProvider).hasValue());
}

// A company is stored with its accounts or not at all, and saving the same draft again adds one.
TEST(CompaniesController, SavingTheSameDraftAgainAfterAFailedAccountAddsItOnce)
{
    ControllerApp app(userWith(QStringLiteral("team")), {});
    app.accounts->failures = 1;
    Company draft = company("draft-1", "", "Gama");
    draft.bankName = QStringLiteral("Orvana Bank");
    EXPECT_FALSE(await(app.controller().add(draft)));
    const QString message = app.container.read(companiesControllerProvider).errorMessage();
    EXPECT_TRUE(message.startsWith(QStringLiteral("Asgjë nuk u ruajt")) || message.startsWith(QStringLiteral("Nothing was stored")))
        << message.toStdString();
    EXPECT_TRUE(app.companies().isEmpty()) << "no company without its accounts";
    EXPECT_FALSE(app.container.read(selectedCompanyIdProvider).has_value());

    EXPECT_EQ(await(app.controller().add(draft)), QStringLiteral("draft-1"));
    EXPECT_EQ(app.companies().size(), 1);
    const QList<BankAccount> accounts = app.accountsOf(QStringLiteral("draft-1"));
    ASSERT_EQ(accounts.size(), 2);
    EXPECT_EQ(accounts[0].name, "Orvana Bank");
}

// With a preferences file that cannot be written, remembering the selection once failed the whole
// action after the company was stored: a second press then created a second company.
TEST(CompaniesController, APreferencesFileThatCannotBeWrittenFailsNoStoredCompany)
{
    ControllerApp app(userWith(QStringLiteral("team")), {company("c1", "team", "Alfa")});
    // A folder where the file should be: every save of the preferences fails, even for root.
    QFile::remove(app.prefs.path());
    ASSERT_TRUE(QDir().mkpath(app.prefs.path()));
    ASSERT_THROW(app.prefs.store()->flush(), AppException);

    const auto id = await(app.controller().add(company("", "", "Beta")));
    ASSERT_TRUE(id) << "the company is stored, so the action is reported as done";
    EXPECT_EQ(app.companies().size(), 2);
    EXPECT_EQ(app.container.read(selectedCompanyIdProvider), *id) << "selected for this run";
    EXPECT_TRUE(await(app.controller().deleteCompany(*id)));
    EXPECT_EQ(app.companies().size(), 1);
}

TEST(CompaniesController, WithoutAUserNothingIsWrittenAndTheStateStays)
{
    ControllerApp app(nullptr, {});
    EXPECT_FALSE(await(app.controller().add(company("", "", "Alfa"))));
    EXPECT_FALSE(await(app.controller().importCompanies({company("", "", "Alfa")})));
    EXPECT_FALSE(app.container.read(companiesControllerProvider).isLoading());
    EXPECT_FALSE(app.container.read(companiesControllerProvider).hasError());
}

TEST(CompaniesController, DeletingTheSelectedCompanySelectsTheFirstOther)
{
    ControllerApp app(userWith(QStringLiteral("team")),
                      {company("c1", "team", "Alfa"), company("c2", "team", "Beta"), company("c3", "team", "Gama")});
    await(app.container.notifier(selectedCompanyIdProvider).select(QStringLiteral("c2")));
    EXPECT_TRUE(await(app.controller().deleteCompany(QStringLiteral("c3"))));
    EXPECT_EQ(app.container.read(selectedCompanyIdProvider), QStringLiteral("c2"));
    app.companies();
    EXPECT_TRUE(await(app.controller().deleteCompany(QStringLiteral("c2"))));
    EXPECT_EQ(app.container.read(preferencesServiceProvider)->readCompanyId(), QStringLiteral("c1"));
}

// Actions started before anything showed the companies list (an import from the tools page, a
// deletion from a dialog) wait for it: an import matches the stored companies instead of adding
// each row again, and a deletion selects another company.
TEST(CompaniesController, ActionsStartedBeforeTheListLoadedWaitForIt)
{
    {
        ControllerApp app(userWith(QStringLiteral("team")), {numbered("c1", "Alfa", "811111111")}, std::make_shared<FlakyAccounts>(), false);
        const auto result = await(app.controller().importCompanies({numbered("", "Alfa e Re", "811111111")}));
        ASSERT_TRUE(result);
        EXPECT_EQ(*result, (CompanyImportResult {0, 0, 1, 0}));
        EXPECT_EQ(app.companies().size(), 1);
    }
    {
        ControllerApp app(userWith(QStringLiteral("team")), {company("c1", "team", "Alfa"), company("c2", "team", "Beta")},
                          std::make_shared<FlakyAccounts>(), false);
        await(app.container.notifier(selectedCompanyIdProvider).select(QStringLiteral("c2")));
        EXPECT_TRUE(await(app.controller().deleteCompany(QStringLiteral("c2"))));
        EXPECT_EQ(app.container.read(preferencesServiceProvider)->readCompanyId(), QStringLiteral("c1"));
    }
}

TEST(CompaniesController, ArchivingKeepsTheCompanyInTheList)
{
    ControllerApp app(userWith(QStringLiteral("team")), {company("c1", "team", "Alfa")});
    EXPECT_TRUE(await(app.controller().setArchived(app.companies().first(), true)));
    EXPECT_TRUE(app.companies().first().isArchived);
    EXPECT_TRUE(app.container.read(firmCompaniesProvider).isEmpty());
}

TEST(CompaniesController, ImportMatchesByNuiElseByNameAndCompletesWhatIsMissing)
{
    const QList<Company> onFile {numbered("c1", "Alfa SH.P.K.", "811111111"), numbered("c2", "Beta  Market", ""),
                                 numbered("c3", "Gama", "8111111"), numbered("c4", "Delta", "822222222", "3300"),
                                 numbered("c5", "Epsilon", "833333333", "330000005")};
    ControllerApp app(userWith(QStringLiteral("team")), onFile);
    Company alfaRow = numbered("", "Alfa e Re", "811111111");
    Company betaRow = numbered("", "  beta market ", "");
    betaRow.city = QStringLiteral("Pejë");
    Company gamaRow = numbered("", "Gama", "899999999");
    Company deltaRow = numbered("", "Delta", "");
    deltaRow.isVatRegistered = false;
    Company epsilonRow = numbered("", "Epsilon", "844444444", "330000009");
    const auto result = await(app.controller().importCompanies({alfaRow, betaRow, gamaRow, deltaRow, epsilonRow}));
    ASSERT_TRUE(result);
    EXPECT_EQ(*result, (CompanyImportResult {0, 0, 2, 3}));

    QHash<QString, Company> byId;
    for (const Company& c : app.companies())
        byId.insert(c.id, c);
    EXPECT_EQ(byId.size(), 5);
    EXPECT_EQ(byId["c1"].name, "Alfa SH.P.K.") << "a NUI match keeps the name on file";
    EXPECT_EQ(byId["c2"].city, "Pejë");
    EXPECT_EQ(byId["c3"].nui, "899999999") << "a stored NUI of 7 digits takes the imported one";
    EXPECT_EQ(byId["c4"].vatNumber, "") << "an invalid VAT number gives way even to none";
    EXPECT_FALSE(byId["c4"].isVatRegistered);
    EXPECT_EQ(byId["c5"].nui, "833333333") << "a valid NUI stays";
    EXPECT_EQ(byId["c5"].vatNumber, "330000005");
}

// A later row of the same business must match what an earlier row completed, or it writes the
// company as it was before over the completed one and the city of the second row is lost.
TEST(CompaniesController, ImportCreatesNewCompaniesOnceEvenWhenAFileNamesThemTwice)
{
    ControllerApp app(userWith(QStringLiteral("team")), {});
    Company first = numbered("", "Zeta", "");
    Company again = numbered("", "ZETA", "855555555");
    again.city = QStringLiteral("Gjakovë");
    Company same = numbered("", "zeta", "855555555");
    const auto result = await(app.controller().importCompanies({first, again, same}));
    ASSERT_TRUE(result);
    EXPECT_EQ(*result, (CompanyImportResult {1, 0, 1, 1}));
    const QList<Company> companies = app.companies();
    ASSERT_EQ(companies.size(), 1);
    EXPECT_EQ(companies[0].nui, "855555555");
    EXPECT_EQ(companies[0].city, "Gjakovë");
    EXPECT_EQ(companies[0].modules, QList<CompanyModule> {CompanyModule::accounting});
    EXPECT_EQ(app.accountsOf(companies[0].id).size(), 2);
}

// An import that fails at any account stores no row; run again, it creates each company once,
// with its accounts.
TEST(CompaniesController, ImportRunAgainAfterAFailedAccountCreatesEachCompanyOnce)
{
    ControllerApp app(userWith(QStringLiteral("team")), {});
    app.accounts->failures = 1;
    const QList<Company> rows {numbered("", "Eta", "866666666"), numbered("", "Theta", "877777777")};
    EXPECT_FALSE(await(app.controller().importCompanies(rows)));
    EXPECT_TRUE(app.companies().isEmpty());

    const auto again = await(app.controller().importCompanies(rows));
    ASSERT_TRUE(again);
    EXPECT_EQ(*again, (CompanyImportResult {2, 0, 0, 0}));
    const QList<Company> companies = app.companies();
    ASSERT_EQ(companies.size(), 2);
    for (const Company& c : companies) {
        SCOPED_TRACE(c.name.toStdString());
        EXPECT_EQ(app.accountsOf(c.id).size(), 2);
    }
}

TEST(CompaniesController, ApplyingStoresTheAccountantEmailTrimmedAndInLowerCase)
{
    for (const auto& [given, stored] : {std::pair {"  Drita@Zyra.Example ", "drita@zyra.example"}, std::pair {"   ", ""}}) {
        SCOPED_TRACE(given);
        ControllerApp app(userWith(QStringLiteral("team")), {});
        EXPECT_TRUE(await(app.controller().apply(company("", "", "Alfa"), QStringLiteral("client"), QString::fromLatin1(given))));
        const auto applications = await(app.container.read(companyApplicationsRepositoryProvider)->all());
        ASSERT_EQ(applications.size(), 1);
        const CompanyApplication& application = applications.first();
        EXPECT_EQ(application.firmId, "team");
        EXPECT_EQ(application.applicantEmail, "arta@example.com");
        EXPECT_EQ(application.kind, "client");
        EXPECT_TRUE(application.isPending());
        EXPECT_EQ(application.name(), "Alfa");
        if (QString::fromLatin1(stored).isEmpty())
            EXPECT_FALSE(application.company.contains("accountant_email"));
        else
            EXPECT_EQ(application.company["accountant_email"], stored);
    }
}

// Two changes of different fields saved one after the other, before the list has fetched again:
// the second must start from the first one's record, or it silently undoes it.
TEST(CompaniesController, TheNewestRecordIsTheOneWrittenUntilTheListFetchesAgain)
{
    Company stored = company("c1", "team", "Drini");
    // Like the hosted list, it shows a write only when it fetches again.
    auto lagging = std::make_shared<HeldCompanies>(QList<Company> {stored});
    DemoApp app(userWith(QStringLiteral("team")), {}, {companiesRepositoryProvider.overrideWithValue(std::shared_ptr<CompaniesRepository>(lagging))});
    auto keepController = app.container.listen(companiesControllerProvider, [](const auto&) {});
    auto keepNewest = app.container.listen(newestCompaniesProvider, [](const auto&) {});
    ASSERT_EQ(app.companies().size(), 1);
    CompaniesController& controller = app.container.notifier(companiesControllerProvider);

    Company first = *controller.newestCompany("c1");
    first.declarationDefaults.zero = true;
    ASSERT_TRUE(await(controller.saveCompany(first)));
    drainEvents();
    EXPECT_FALSE(app.container.read(companiesStreamProvider).valueOr({}).first().declarationDefaults.zero); // not fetched yet

    Company second = *controller.newestCompany("c1");
    EXPECT_TRUE(second.declarationDefaults.zero);
    second.name = "Drini Market";
    ASSERT_TRUE(await(controller.saveCompany(second)));
    EXPECT_TRUE(lagging->stored.first().declarationDefaults.zero);
    EXPECT_EQ(lagging->stored.first().name, "Drini Market");

    // Once the list delivers the company again, the list's record is the newest.
    Company elsewhere = lagging->stored.first();
    elsewhere.city = "Prizren";
    lagging->stored = {elsewhere};
    lagging->deliver();
    drainEvents();
    EXPECT_EQ(controller.newestCompany("c1")->city, "Prizren");
    EXPECT_FALSE(controller.newestCompany("missing").has_value());
}

// The newest record of a company is the one of the highest version: a delivery of the list that read
// the table before this program's last write (a refetch that raced the write) does not make the list's
// older record the newest, nor forget the written one.
TEST(NewestCompanies, KeepsTheWrittenRecordUntilTheListDeliversItsVersionOrALaterOne)
{
    const auto at = [](const char* name, qint64 version) {
        Company c = company("c1", "team", name);
        c.version.value = version;
        return c;
    };
    struct Case {
        const char* name;
        qint64 listed;     // the version the list delivers
        const char* newest; // the name newest() gives afterwards
        bool forgotten;    // the written record is no longer kept
    };
    const QList<Case> cases {
        {"a refetch older than the write", 2, "Written", false},
        {"the write itself", 3, "Listed", true},
        {"a later change by someone else", 4, "Listed", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        NewestCompanies newest;
        newest.wrote(at("Written", 3));
        const QList<Company> listed {at("Listed", c.listed)};
        newest.delivered(listed);
        EXPECT_EQ(newest.newest("c1", listed)->name, QString::fromLatin1(c.newest));
        // Once forgotten, an older list again does not bring the written record back.
        EXPECT_EQ(newest.newest("c1", {at("Old", 1)})->name, c.forgotten ? QStringLiteral("Old") : QStringLiteral("Written"));
    }
    // A record written at an older version than one written before does not replace it.
    NewestCompanies newest;
    newest.wrote(at("Later", 5));
    newest.wrote(at("Earlier", 4));
    EXPECT_EQ(newest.newest("c1", {})->name, "Later");
    EXPECT_FALSE(newest.newest("c2", {}).has_value());
}
