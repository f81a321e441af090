/*
 * Drives the company editor as a user would, by typing, clicking and saving, and then looks at the
 * form, the router's location, the snack bar and what the repositories hold. The Editor fixture
 * wires one screen to its own container, router and companies repository, so no state passes from
 * one editor to the next. A save either stays on the page with an error or moves the router on,
 * and the fixture's save() waits for one of the two. The tests cover a new company, an application
 * for one, an edit, an unknown id, failing writes and a hit in the business register.
 */
#include "features/companies/presentation/company_editor_screen.h"

#include "core/async/errors.h"
#include "core/data/local_entity_repository.h"
#include "core/preferences/preferences_providers.h"
#include "core/widgets/controls.h"
#include "core/widgets/empty_state.h"
#include "core/widgets/page_header.h"
#include "core/widgets/snack_bar.h"
#include "core/widgets/text_form_field.h"
#include "features/arbk/data/arbk_repository.h"
#include "features/arbk/presentation/arbk_name_field.h"
#include "features/auth/data/auth_providers.h"
#include "features/auth/actions/auth_controller.h"
#include "features/bank/domain/bank_codecs.h"
#include "features/bank/data/bank_repositories.h"
#include "features/business_units/presentation/units_editor.h"
#include "features/applications/data/company_applications_repository.h"
#include "features/companies/office_fixture.h"
#include "features/companies/actions/companies_controller.h"
#include "features/companies/presentation/invoice_design_panel.h"
#include "features/companies/presentation/letterhead_card.h"
#include "features/companies/presentation/module_picker.h"
#include "features/ledger/page_fixture.h"
#include "features/partners/partners_fixture.h"
#include "routing/app_router.h"
#include "routing/router.h"
#include "support/failing_repository.h"
#include "support/test_support.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTest>
#include <gtest/gtest.h>

using namespace merivane;
using namespace merivane::testing;

namespace {

using merivane::testing::u;

// The page's texts follow the language chosen in the preferences, as in the application.
Override followsTheLanguage()
{
    // The locale is watched, not just read, so setting another language rebuilds the texts and the
    // open page can follow. An override with a fixed value would leave the page in its first
    // language.
    return appL10nProvider.overrideWith([](Ref& ref) { return lookupAppL10n(ref.watch(localeControllerProvider)); });
}

Company stored(const char* id, const char* name)
{
    Company c;
    c.id = QString::fromLatin1(id);
    c.firmId = QStringLiteral("firm-1");
    c.name = u(name);
    return c;
}

// The legal form, sector, tax regime, VAT flag, footer, modules and units all differ from what a
// new form starts with. A form that shows these values must therefore have taken them from the
// company.
Company drini()
{
    Company c = stored("k1", "Drini Market");
    c.nui = QStringLiteral("811111111");
    c.city = QStringLiteral("Prizren");
    c.legalForm = QStringLiteral("B.I.");
    c.sector = QStringLiteral("pharmacy");
    c.taxRegime = TaxRegime::presumptiveTrade;
    c.isVatRegistered = false;
    c.invoiceFooter = QStringLiteral("Paguani brenda 15 ditësh.");
    c.modules = {CompanyModule::accounting, CompanyModule::pos};
    BusinessUnit shop;
    shop.name = QStringLiteral("Dyqani");
    shop.activities = {QStringLiteral("retail")};
    c.units = {shop};
    return c;
}

// The editor in a window of its own container: signed in to firm-1, with the named routes it
// leaves to, a small business register and a companies repository whose writes can fail.
struct Editor {
    // Members are destroyed in reverse order, so the window and its container go before the
    // repository, the router and the preferences they were given. Keep page declared after those
    // three.
    TemporaryPreferences prefs;
    std::shared_ptr<GoRouter> router;
    std::shared_ptr<FlakyCompanies> repository;
    std::unique_ptr<PageWindow> page;
    // Not owned by the fixture, which never deletes it; use it only while page is alive.
    CompanyEditorScreen* screen = nullptr;

    // Without a companyId the editor is for a new company. Pass waitForList as false when the test
    // holds the company list back itself, because neither condition waited for below can then come
    // true.
    Editor(std::optional<QString> companyId, bool fromWelcome, QList<Company> companies, bool applyMode = false,
           std::vector<Override> extra = {}, bool waitForList = true)
        : repository(std::make_shared<FlakyCompanies>(std::move(companies)))
    {
        GoRouter::Config config;
        config.initialLocation = QStringLiteral("/companies/editor");
        const QList<std::pair<QString, QString>> routes {{"/", "home"},
                                                         {"/welcome", "welcome"},
                                                         {"/companies", "companies"},
                                                         {"/companies/editor", "editor"},
                                                         {"/companies/:companyId/fiscal", "companyFiscal"}};
        // Each route builds an empty label, since the tests look at the router's location and not
        // at the page behind it.
        for (const auto& [path, name] : routes)
            config.routes.push_back(RouteNode::page(path, name, [](const RouterState&) { return new QLabel; }));
        router = std::make_shared<GoRouter>(config);
        std::vector<Override> overrides {
            sharedPreferencesProvider.overrideWithValue(prefs.store()),
            currentUserProvider.overrideWithValue(officeUser()),
            companiesRepositoryProvider.overrideWithValue(std::shared_ptr<CompaniesRepository>(repository)),
            applyModeProvider.overrideWithValue(applyMode),
            goRouterProvider.overrideWithValue(router),
            arbkRepositoryProvider.overrideWithValue(std::shared_ptr<ArbkRepository>(
                std::make_shared<LocalArbkRepository>(QList<ArbkBusiness> {registeredTrader, registeredWithoutSeat})))};
        overrides.insert(overrides.end(), extra.begin(), extra.end());
        page = std::make_unique<PageWindow>(std::nullopt, QDateTime(QDate(2026, 3, 14), QTime(9, 0)), 1200, std::move(overrides));
        screen = page->show(new CompanyEditorScreen(std::move(companyId), fromWelcome));
        // Loading can end in two ways: the form is filled, or the list has come without the
        // company asked for. Waiting for the first alone would not end for an unknown id.
        if (waitForList)
            runEventsUntil([this] { return screen->isLoaded() || screen->showsNotInOffice(); });
        drainEvents();
    }

    // The keys are the ones the screen gives its fields, such as "name", "nui", "city" or "iban".
    TextFormField* field(const char* key) const { return screen->field(QString::fromLatin1(key)); }
    void type(const char* key, const QString& text) const { typeInto(field(key)->input(), text); }
    QStringList regimeLabels() const
    {
        QStringList labels;
        for (int i = 0; i < screen->regimeBox()->count(); ++i)
            labels << screen->regimeBox()->itemText(i);
        return labels;
    }
    // Presses the header's Save and waits until the save has ended.
    void save() const
    {
        QTest::mouseClick(screen->headerSave(), Qt::LeftButton);
        // A save that fails, or a form that does not pass its checks, leaves the page open with
        // the button enabled. One that succeeds leaves the editor's location, whatever state the
        // button is in, so both signs are needed.
        runEventsUntil([this] { return screen->headerSave()->isEnabled() || router->location() != "/companies/editor"; });
        // Lets work still queued after the save run, so that the snack bar and the fields can be
        // read right away.
        drainEvents();
    }
    QString snack() const { return currentSnackBarText(&page->window); }
    QList<CompanyApplication> applications() const
    {
        return await(page->container.read(companyApplicationsRepositoryProvider)->all());
    }
};

} // namespace

TEST(CompanyEditorScreen, ANewCompanyStartsWithTheDefaultsAndTheRegimeLabelFollowsTheLegalForm)
{
    // This test needs texts that change while the page is open, hence the extra override. The
    // company in the list must not leak into the form, whose fields are expected to be empty.
    Editor editor(std::nullopt, false, {drini()}, false, {followsTheLanguage()});
    await(editor.page->container.notifier(localeControllerProvider).set(QStringLiteral("en")));
    drainEvents();
    CompanyEditorScreen* screen = editor.screen;
    EXPECT_EQ(screen->header()->findChild<QLabel*>("pageTitle")->text(), "Add company");
    EXPECT_TRUE(screen->headerSave()->isEnabled());
    EXPECT_TRUE(screen->bottomSave()->isEnabled());
    EXPECT_FALSE(screen->fiscalButton()->isVisible()) << "no fiscal page before the company exists";
    EXPECT_EQ(screen->letterhead(), nullptr);
    EXPECT_FALSE(screen->showsNotInOffice());
    for (const QString& key : CompanyEditorScreen::fieldKeys())
        EXPECT_EQ(screen->field(key)->text(), "") << key.toStdString();
    // Reads the company as the form would save it now, without storing anything, which is how the
    // defaults can be checked before any save.
    const Company start = screen->formCompany();
    EXPECT_TRUE(start.isVatRegistered);
    EXPECT_EQ(start.legalForm, "SH.P.K.");
    EXPECT_EQ(start.sector, "");
    EXPECT_EQ(start.taxRegime, TaxRegime::auto_);
    EXPECT_EQ(start.modules, QList<CompanyModule> {CompanyModule::accounting});
    EXPECT_TRUE(start.units.isEmpty());
    EXPECT_EQ(start.invoiceDesign, InvoiceDesign {});
    EXPECT_EQ(start.invoiceFooter, "");
    EXPECT_EQ(screen->sectorBox()->currentText(), "General");
    EXPECT_EQ(editor.regimeLabels(), (QStringList {"By legal form: real income (company)", "Real income · 10 % on profit (QL/CD)",
                                                   "Presumptive · 3 % of turnover, trade (IL/PD)",
                                                   "Presumptive · 9 % of turnover, services (IL/PD)"}));

    // Only the legal form changes, yet the first regime option must be reworded from real income
    // to presumptive 9 %, because that option describes what the legal form leads to.
    screen->legalFormBox()->setCurrentText("B.I.");
    EXPECT_EQ(editor.regimeLabels().first(), "By legal form: presumptive 9 % (B.I.)");
    EXPECT_EQ(screen->regimeBox()->currentText(), "By legal form: presumptive 9 % (B.I.)") << "the chosen option is relabelled at once";
    EXPECT_EQ(screen->formCompany().taxRegime, TaxRegime::auto_) << "the stored regime stays decided by the form";

    // The switch happens on the open page: labels, title, button and the regime options must all
    // be translated in place, and the regime text must keep the B.I. chosen above.
    await(editor.page->container.notifier(localeControllerProvider).set(QStringLiteral("sq")));
    drainEvents();
    EXPECT_EQ(editor.regimeLabels().first(), u("Sipas formës: i paragjykuar 9 % (B.I.)"));
    EXPECT_EQ(screen->headerSave()->text(), "Ruaj");
    EXPECT_EQ(screen->field("name")->label(), u("Emri i kompanisë"));
    EXPECT_EQ(screen->vatRow()->findChild<QLabel*>()->text(), u("E regjistruar në TVSH"));
    EXPECT_EQ(screen->header()->findChild<QLabel*>("pageTitle")->text(), "Shto kompani");
}

// A NUI or fiscal number may be blank, but otherwise needs the right length and digits only: 7 and
// 11 digits fail, as does "81a23456" with its letter, while the fiscal number "123456789" passes.
// A name of three spaces counts as missing. In the last row two errors show at once, so the check
// does not stop at the first.
TEST(CompanyEditorScreen, NumbersAreCheckedOnlyOnSaveAndABadFormStoresNothing)
{
    struct Case {
        const char* name;
        const char* nui;
        const char* fiscal;
        const char* vat;
        const char* nameError;
        const char* nuiError;
        const char* fiscalError;
    };
    const Case cases[] = {
        {"", "", "", "", "Required", "", ""},
        {"Bora", "1234567", "", "", "", "Not a valid number", ""},
        {"Bora", "81a23456", "123456789", "", "", "Not a valid number", ""},
        {"Bora", "", "12345", "", "", "", "Not a valid number"},
        {"   ", "12345678901", "", "VAT?", "Required", "Not a valid number", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.nui);
        // A new editor for each row, so errors and the count of writes start from nothing.
        Editor editor(std::nullopt, false, {});
        editor.type("name", u(c.name));
        editor.type("nui", u(c.nui));
        editor.type("fiscal", u(c.fiscal));
        editor.type("vat", u(c.vat));
        EXPECT_EQ(editor.field("nui")->errorText(), "") << "nothing is checked while typing";
        editor.save();
        EXPECT_EQ(editor.field("name")->errorText(), c.nameError);
        EXPECT_EQ(editor.field("nui")->errorText(), c.nuiError);
        EXPECT_EQ(editor.field("fiscal")->errorText(), c.fiscalError);
        EXPECT_EQ(editor.field("vat")->errorText(), "") << "the VAT number is never checked";
        // The counter covers attempted writes to the companies repository, so a bad form must be
        // stopped before the repository is reached.
        EXPECT_EQ(editor.repository->writes, 0);
        EXPECT_EQ(editor.router->location(), "/companies/editor");
    }

    // Blank numbers and any VAT text pass.
    Editor editor(std::nullopt, false, {});
    editor.type("name", "Bora");
    editor.type("vat", "VAT?");
    editor.save();
    EXPECT_EQ(editor.router->location(), "/");
    EXPECT_EQ(editor.repository->writes, 1);
}

// The two flags are independent. applyMode decides whether a company or an application is stored,
// and fromWelcome decides where the page leads afterwards; together they also decide the kind,
// "own" for an application from the welcome page and "client" otherwise.
TEST(CompanyEditorScreen, ANewCompanyIsAddedAppliedForOrAppliedForAsTheUsersOwn)
{
    struct Case {
        bool applyMode;
        bool fromWelcome;
        const char* location;
        const char* snack;
        const char* kind; // of the application; "" when the company is added
    };
    const Case cases[] = {
        {false, false, "/", "Company saved", ""},
        {false, true, "/welcome", "Company saved", ""},
        {true, false, "/", "Application sent. The company is created once approved.", "client"},
        {true, true, "/welcome", "Application sent. The company is created once approved.", "own"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.location) + " " + c.kind);
        Editor editor(std::nullopt, c.fromWelcome, {}, c.applyMode);
        // Set beforehand so that the check after the save means something: when the editor was not
        // opened from the welcome page, the flag must have gone from true to false.
        editor.page->container.notifier(freshSignUpProvider).setValue(true);
        // The spaces around the name must be gone in what is stored, both in the company and in
        // the application.
        editor.type("name", "  Bora Caffe ");
        editor.type("nui", "812345678");
        editor.type("city", u("Pejë"));
        editor.type("prefix", "BC-");
        editor.screen->footerInput()->setPlainText(QStringLiteral("Faleminderit!"));
        // The sector is looked up by the key kept as item data, because the visible text depends
        // on the language.
        editor.screen->sectorBox()->setCurrentIndex(editor.screen->sectorBox()->findData(QStringLiteral("rentacar")));
        // Index 3 is the fourth option, presumptive services at 9 %, in the order the first test
        // lists them: by legal form, real income, trade, services.
        editor.screen->regimeBox()->setCurrentIndex(3);
        // A new company starts as VAT registered, so one click switches it off.
        editor.screen->vatRow()->toggle()->click();
        // The card clicked is the one of CompanyModule::pos. The click adds it to accounting,
        // which a new company already has, and so the stored list is accounting, then pos.
        QWidget* payroll = editor.screen->modulePicker()->cardFor(CompanyModule::pos);
        QTest::mouseClick(payroll, Qt::LeftButton, {}, payroll->rect().center());
        editor.save();

        EXPECT_EQ(editor.router->location(), c.location);
        EXPECT_EQ(editor.snack(), c.snack);
        EXPECT_EQ(editor.page->container.read(freshSignUpProvider), c.fromWelcome) << "true again only for the welcome page";
        const QList<Company> companies = editor.repository->stored();
        const QList<CompanyApplication> applications = editor.applications();
        // An empty kind marks the rows in which the company is added directly; the other rows must
        // leave the company list empty and hold exactly one application.
        if (std::string(c.kind).empty()) {
            ASSERT_EQ(companies.size(), 1);
            const Company& added = companies.first();
            EXPECT_EQ(added.name, "Bora Caffe");
            EXPECT_EQ(added.nui, "812345678");
            EXPECT_EQ(added.city, u("Pejë"));
            EXPECT_EQ(added.invoicePrefix, "BC-");
            EXPECT_EQ(added.invoiceFooter, "Faleminderit!");
            EXPECT_EQ(added.sector, "rentacar");
            EXPECT_EQ(added.taxRegime, TaxRegime::presumptiveServices);
            EXPECT_FALSE(added.isVatRegistered);
            EXPECT_EQ(added.modules, (QList<CompanyModule> {CompanyModule::accounting, CompanyModule::pos}));
            // The company just added also becomes the selected one, under the id it was stored
            // with.
            EXPECT_EQ(editor.page->container.read(selectedCompanyIdProvider), std::optional<QString>(added.id));
            EXPECT_TRUE(applications.isEmpty());
        } else {
            EXPECT_TRUE(companies.isEmpty()) << "an application creates no company";
            ASSERT_EQ(applications.size(), 1);
            EXPECT_EQ(applications.first().kind, c.kind);
            EXPECT_EQ(applications.first().name(), "Bora Caffe");
            EXPECT_EQ(applications.first().city(), u("Pejë"));
        }
    }
}

// The editor must write back only what its form shows. Were it to save the company as it was when
// the form was filled, the logo, stamp, archived flag and presets stored in between would be lost.
TEST(CompanyEditorScreen, AnEditKeepsWhatOtherPanelsStoredMeanwhile)
{
    Company stored = drini();
    stored.declarationDefaults.zero = true;
    // The local variable hides the helper of the same name, hence the :: in front of the second
    // company. That second company also lets the test see that an edit neither adds nor removes
    // one.
    Editor editor(QStringLiteral("k1"), false, {stored, ::stored("k2", "Vala Caffe")});
    CompanyEditorScreen* screen = editor.screen;
    ASSERT_TRUE(screen->isLoaded());
    EXPECT_EQ(screen->header()->findChild<QLabel*>("pageTitle")->text(), "Drini Market");
    EXPECT_EQ(screen->field("name")->text(), "Drini Market");
    EXPECT_FALSE(screen->nameField()->isBusy()) << "a stored name is not looked up in the register";
    EXPECT_EQ(screen->field("city")->text(), "Prizren");
    EXPECT_EQ(screen->legalFormBox()->currentText(), "B.I.");
    EXPECT_EQ(screen->sectorBox()->currentText(), "Pharmacy");
    // Index 2 is presumptive trade at 3 %, the regime drini() is stored with.
    EXPECT_EQ(screen->regimeBox()->currentIndex(), 2);
    EXPECT_FALSE(screen->vatRow()->toggle()->value());
    EXPECT_EQ(screen->footerInput()->toPlainText(), u("Paguani brenda 15 ditësh."));
    EXPECT_EQ(screen->modulePicker()->selected(), stored.modules);
    EXPECT_EQ(screen->unitsEditor()->shownUnits(), stored.units);
    ASSERT_NE(screen->letterhead(), nullptr);
    EXPECT_TRUE(screen->fiscalButton()->isVisible());

    // Another panel stores a logo, a stamp, the archived flag and the presets after the form loaded,
    // on the company as it is stored (with its version).
    const QList<Company> before = editor.repository->stored();
    const auto known = std::find_if(before.begin(), before.end(), [](const Company& c) { return c.id == "k1"; });
    ASSERT_NE(known, before.end());
    Company meanwhile = *known;
    meanwhile.logoBase64 = QStringLiteral("bG9nbw==");
    meanwhile.stampBase64 = QStringLiteral("c3RhbXA=");
    meanwhile.isArchived = true;
    // The zero preset was set before the form was loaded and wrZero is set after it, so the
    // comparison at the end needs both to have survived the save.
    meanwhile.declarationDefaults.wrZero = true;
    // Goes through the same controller as a real panel would, so the open editor sees the change
    // arrive while it is in use.
    ASSERT_TRUE(await(editor.page->container.notifier(companiesControllerProvider).saveCompany(meanwhile)));
    drainEvents();
    // The new state of the company must not refill the form, or text typed in the meantime would
    // be overwritten.
    EXPECT_EQ(screen->field("name")->text(), "Drini Market") << "the form is filled once";

    editor.type("name", "Drini Market 2");
    // The spaces around the IBAN are trimmed on save; the digits stay as typed.
    editor.type("iban", " XK051212012345678906 ");
    editor.save();
    EXPECT_EQ(editor.router->location(), "/companies");
    EXPECT_EQ(editor.snack(), "Company saved");
    const QList<Company> companies = editor.repository->stored();
    const auto saved = std::find_if(companies.begin(), companies.end(), [](const Company& c) { return c.id == "k1"; });
    ASSERT_NE(saved, companies.end());
    EXPECT_EQ(companies.size(), 2) << "an edit adds nothing";
    EXPECT_EQ(saved->name, "Drini Market 2");
    EXPECT_EQ(saved->iban, "XK051212012345678906");
    EXPECT_EQ(saved->logoBase64, meanwhile.logoBase64);
    EXPECT_EQ(saved->stampBase64, meanwhile.stampBase64);
    EXPECT_TRUE(saved->isArchived);
    EXPECT_EQ(saved->declarationDefaults, meanwhile.declarationDefaults);
    EXPECT_EQ(saved->units, stored.units);
    EXPECT_EQ(saved->taxRegime, TaxRegime::presumptiveTrade);
}

TEST(CompanyEditorScreen, TheHeaderNamesTheLoadedCompanyAndLeadsToItsFiscalPage)
{
    Editor editor(QStringLiteral("k1"), false, {drini()});
    // The button must put the company's own id into the route, so k1 leads to
    // /companies/k1/fiscal.
    QTest::mouseClick(editor.screen->fiscalButton(), Qt::LeftButton);
    drainEvents();
    EXPECT_EQ(editor.router->location(), "/companies/k1/fiscal");
}

TEST(CompanyEditorScreen, AnIdTheOfficeDoesNotHoldNeverSavesAndSaysSoOnceTheListIsIn)
{
    // Stands in for the list of companies so that the test decides when it arrives. The override
    // captures a copy of the controller, and what is added below reaches the screen because copies
    // share one stream.
    StreamController<QList<Company>> list;
    Editor editor(QStringLiteral("k9"), false, {}, false,
                  {companiesStreamProvider.overrideWith([list](Ref&) { return list.stream(); })}, false);
    CompanyEditorScreen* screen = editor.screen;
    EXPECT_FALSE(screen->isLoaded());
    EXPECT_FALSE(screen->showsNotInOffice()) << "not before the list has come";
    EXPECT_FALSE(screen->headerSave()->isEnabled());
    EXPECT_FALSE(screen->bottomSave()->isEnabled());
    editor.type("name", "Bora");
    // Calls save() directly, past the disabled button: the refusal must sit in the save itself and
    // not just in the button's state.
    EXPECT_FALSE(await(screen->save()));

    // The list is in but k9 is not on it, and only now may the page say that the client is
    // missing.
    list.add({drini()});
    drainEvents();
    EXPECT_TRUE(screen->showsNotInOffice());
    auto* absent = screen->findChild<EmptyState*>("notInOffice");
    ASSERT_NE(absent, nullptr);
    EXPECT_TRUE(absent->isVisible());
    EXPECT_EQ(absent->title(), "This client is not in your office.");
    EXPECT_FALSE(await(screen->save()));
    EXPECT_EQ(editor.repository->writes, 0) << "no company is ever added from a foreign link";
    EXPECT_TRUE(editor.applications().isEmpty());

    // The click changes the router's location, but the editor stays in its window, so the test can
    // go on using the same screen.
    QTest::mouseClick(absent->findChild<QPushButton*>("toCompanies"), Qt::LeftButton);
    EXPECT_EQ(editor.router->location(), "/companies");

    // The company arriving later fills the form, once.
    list.add({drini(), stored("k9", "Vona Print")});
    drainEvents();
    EXPECT_FALSE(screen->showsNotInOffice());
    EXPECT_EQ(screen->field("name")->text(), "Vona Print");
    EXPECT_EQ(screen->header()->findChild<QLabel*>("pageTitle")->text(), "Vona Print");
    EXPECT_TRUE(screen->headerSave()->isEnabled());
    // A later list with a changed name leaves the form alone, because it has been filled once
    // already.
    list.add({drini(), stored("k9", "Vona Print SH.P.K.")});
    drainEvents();
    EXPECT_EQ(screen->field("name")->text(), "Vona Print");
}

TEST(CompanyEditorScreen, AFailedSaveKeepsTheFormSaysWhyAndTheRetryAddsOneCompany)
{
    // Its bank account fails: nothing is stored, and the retry adds the company once.
    auto accounts = std::make_shared<FailingRepository<BankAccount>>(
        std::make_shared<LocalEntityRepository<BankAccount>>(std::make_shared<BankAccountCodec>()));
    // The first write to the bank accounts fails. The company and its account belong to one save,
    // so no company may remain when the account cannot be stored.
    accounts->failFromWrite = 1;
    Editor editor(std::nullopt, false, {}, false,
                  {bankAccountsRepositoryProvider.overrideWithValue(std::shared_ptr<EntityRepository<BankAccount>>(accounts))});
    editor.type("name", "Bora Caffe");
    editor.type("iban", "XK051212012345678906");
    editor.save();
    EXPECT_EQ(editor.router->location(), "/companies/editor");
    EXPECT_EQ(editor.snack(), "Save: Nothing was stored. You can do it again: nothing is stored twice.");
    EXPECT_TRUE(editor.repository->stored().isEmpty());
    EXPECT_EQ(editor.field("name")->text(), "Bora Caffe");
    EXPECT_EQ(editor.field("iban")->text(), "XK051212012345678906");
    EXPECT_TRUE(editor.screen->headerSave()->isEnabled());
    EXPECT_TRUE(editor.screen->bottomSave()->isEnabled());

    // Turns the failures off, so the second press of Save goes through with the text still in the
    // form. Exactly one company must result from the two presses.
    accounts->failFromWrite = 0;
    editor.save();
    EXPECT_EQ(editor.router->location(), "/");
    EXPECT_EQ(editor.repository->stored().size(), 1) << "one company however often Save was pressed";

    // An edit whose write fails keeps the typed text, and says so in the user's language.
    Editor edit(QStringLiteral("k1"), false, {drini()}, false,
                {appL10nProvider.overrideWithValue(lookupAppL10n(QStringLiteral("sr")))});
    // Here the companies repository itself fails, not the bank accounts.
    edit.repository->failing = true;
    edit.type("name", "Drini 2");
    edit.save();
    // The label before the colon is the Serbian one for Save, followed by the reason the failed
    // write gave.
    EXPECT_EQ(edit.snack(), u("Sačuvaj: the service is unreachable"));
    EXPECT_EQ(edit.field("name")->text(), "Drini 2");
    EXPECT_EQ(edit.router->location(), "/companies/editor");
}

TEST(CompanyEditorScreen, ARegisterHitFillsTheNumberAndLegalFormAndATownOnlyWhenItHasOne)
{
    Editor editor(std::nullopt, false, {});
    // Typed before the first pick. That register entry has no town, and a blank one must not erase
    // what the user entered.
    editor.type("city", "Gjilan");
    pickFromRegister(editor.screen->nameField(), "Dukagjini Print", 0);
    EXPECT_EQ(editor.field("name")->text(), "Dukagjini Print B.I.");
    EXPECT_EQ(editor.field("nui")->text(), "810555222");
    EXPECT_EQ(editor.field("city")->text(), "Gjilan");
    EXPECT_EQ(editor.screen->legalFormBox()->currentText(), "B.I.");
    EXPECT_EQ(editor.regimeLabels().first(), "By legal form: presumptive 9 % (B.I.)");
    // The second entry has a town, which replaces the typed one, and the legal form goes from B.I.
    // back to SH.P.K., so a new pick overwrites what an earlier one filled in.
    pickFromRegister(editor.screen->nameField(), "Dukagjini Trade", 0);
    EXPECT_EQ(editor.field("city")->text(), u("Pejë"));
    EXPECT_EQ(editor.screen->legalFormBox()->currentText(), "SH.P.K.");
}
