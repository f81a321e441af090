/*
 * Drives the new client wizard through its own widgets in a window whose providers are overridden,
 * then checks what it shows and what it stores or sends. The tests build a WizardWindow, call
 * open() and only then type and click, since the helpers look for widgets inside the wizard found
 * by open(). The steps run from identity to contact to a bank and VAT step to the summary, so
 * three presses of "primary" reach the summary and a fourth submits. With apply mode off that
 * creates the client and opens its route; with it on, it sends an application to the office's
 * repository. Creating, sending and closing finish on the event loop, so their results are awaited
 * with runEventsUntil before they are checked.
 */
#include "features/companies/presentation/new_client_wizard.h"

#include "core/data/row.h"
#include "core/preferences/preferences_providers.h"
#include "core/supabase/supabase_client.h"
#include "core/utils/ui/file_dialogs.h"
#include "core/data/local_entity_repository.h"
#include "features/bank/domain/bank_codecs.h"
#include "support/failing_repository.h"
#include "core/widgets/controls.h"
#include "core/widgets/snack_bar.h"
#include "core/widgets/text_form_field.h"
#include "features/arbk/data/arbk_repository.h"
#include "features/arbk/presentation/arbk_name_field.h"
#include "features/auth/data/auth_providers.h"
#include "features/bank/data/bank_repositories.h"
#include "features/business_units/presentation/certificate_picker.h"
#include "features/applications/data/company_applications_repository.h"
#include "features/companies/office_fixture.h"
#include "features/ledger/page_fixture.h"
#include "features/partners/partners_fixture.h"
#include "features/firm/data/banks_repository.h"
#include "routing/app_router.h"
#include "routing/router.h"
#include "support/fake_supabase.h"
#include "support/test_support.h"

#include <QComboBox>
#include <QCompleter>
#include <QFile>
#include <QTemporaryDir>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

using namespace merivane;
using namespace merivane::testing;

namespace {

using merivane::testing::u;

// A register entry with an empty number. Picking it must clear the number field, and its legal
// form, written out in words, must come out as "SH.A." in the wizard's box.
const ArbkBusiness withoutSeat {QStringLiteral(""), QStringLiteral("Lumi Print SH.A."), QStringLiteral("Shoqëri Aksionare"),
                                QStringLiteral("Aktiv"), QString()};

// A window under a demo container signed in to firm-1, with the client page's route, a small
// register, and the backend mode and application store a test chooses.
struct WizardWindow {
    // Declared before page so that it is destroyed after it: the container inside page is given
    // prefs.store().
    TemporaryPreferences prefs;
    std::shared_ptr<GoRouter> router;
    std::unique_ptr<PageWindow> page;
    // Set by open() and owned by the dialog it was found in, so it is good only while that dialog
    // exists. The helpers below use it without a null check, which is why tests assert on open()
    // first.
    NewClientWizard* wizard = nullptr;

    // Shows the window and drains the events before returning, so open() starts from a settled
    // page. The extra overrides let a test swap in its own banks, stores or file dialogs.
    explicit WizardWindow(bool applyMode, std::vector<Override> extra = {}, int width = 1200)
    {
        GoRouter::Config config;
        config.initialLocation = QStringLiteral("/");
        // Both pages are bare labels, as tests look only at the router's location. "/" means no
        // client was opened; the second route carries the new client's id.
        config.routes = {RouteNode::page(QStringLiteral("/"), QStringLiteral("home"), [](const RouterState&) { return new QLabel; }),
                         RouteNode::page(QStringLiteral("/klientet/:companyId"), QStringLiteral("clientPage"),
                                         [](const RouterState&) { return new QLabel; })};
        router = std::make_shared<GoRouter>(config);
        // The signed-in user belongs to firm-1, so created companies are looked up under that firm
        // and certificate paths begin with it.
        std::vector<Override> overrides {
            sharedPreferencesProvider.overrideWithValue(prefs.store()), currentUserProvider.overrideWithValue(officeUser()),
            applyModeProvider.overrideWithValue(applyMode), goRouterProvider.overrideWithValue(router),
            arbkRepositoryProvider.overrideWithValue(std::shared_ptr<ArbkRepository>(
                std::make_shared<LocalArbkRepository>(QList<ArbkBusiness> {registeredTrader, registeredWithoutSeat, withoutSeat})))};
        // The base list stays first and the test's own entries follow. None of the extras used
        // below repeats a provider from the base list.
        overrides.insert(overrides.end(), extra.begin(), extra.end());
        page = std::make_unique<PageWindow>(std::nullopt, QDateTime(QDate(2026, 3, 14), QTime(9, 0)), width, std::move(overrides));
        page->window.show();
        drainEvents();
    }
    // Runs before the members are destroyed, so a dialog left open by a test is rejected and its
    // pending events are handled while the page and router still exist.
    ~WizardWindow()
    {
        if (QDialog* dialog = openDialog())
            dialog->reject();
        drainEvents();
    }

    // Starts the wizard's coroutine without waiting for its end, because it is still running while
    // the dialog is open and the test has to go on meanwhile.
    NewClientWizard* open()
    {
        QCoro::connect(showNewClientWizard(&page->window), &page->window, [] {});
        // The dialog is tested first because findChild needs an object to search. The assignment
        // inside the condition keeps the wizard as soon as it is there, and a null keeps the loop
        // waiting.
        runEventsUntil([&] { return openDialog() && (wizard = openDialog()->findChild<NewClientWizard*>()); });
        return wizard;
    }
    // Finds a widget below the wizard by object name and type; the type defaults to a text field.
    // A wrong name or a wrong type both give null.
    template <class W = TextFormField>
    W* part(const char* name)
    {
        return wizard->findChild<W*>(QString::fromLatin1(name));
    }
    QLineEdit* input(const char* name) { return part(name)->input(); }
    void type(const char* name, const QString& text) { typeInto(input(name), text); }
    // The name has its own helper because its widget is an ArbkNameField, which wraps the text
    // field that part() would otherwise return.
    void typeName(const QString& text) { typeInto(wizard->findChild<ArbkNameField*>("name")->field()->input(), text); }
    void press(const char* button) { QTest::mouseClick(part<QPushButton>(button), Qt::LeftButton); }
    // Searches anew at each call, so a card added by "addUnit" is included once the events are
    // drained.
    QList<QWidget*> unitCards() { return part<QWidget>("unitsEditor")->findChildren<QWidget*>("unitCard"); }
    // The index must be below the number of cards present. The activity is picked by its key:
    // "catering" clicks the button named "activity_catering".
    void nameUnit(int index, const QString& name, const char* activity)
    {
        typeInto(unitCards().at(index)->findChild<TextFormField*>("unitName")->input(), name);
        unitCards().at(index)->findChild<QPushButton*>(QStringLiteral("activity_") + activity)->click();
        drainEvents();
    }
    // Row 4 reads the label "summary_4". The temporary byte array lives until the whole expression
    // ends, so the pointer passed to part() stays valid during the search.
    QString summary(int row) { return part<QLabel>(QByteArray("summary_" + QByteArray::number(row)).constData())->text(); }
};

} // namespace

// With apply mode off the wizard creates the client itself. The test takes the id from the opened
// route and follows it into the stores: the company, its modules derived from its two units, and
// its two accounts.
TEST(NewClientWizard, CreatesTheClientWithItsUnitsModulesAndAccountsAndOpensIt)
{
    WizardWindow window(false);
    ASSERT_TRUE(window.open());
    window.typeName("Bora Caffe");
    window.nameUnit(0, "Lokali", "catering");
    window.part<QPushButton>("addUnit")->click();
    drainEvents();
    window.nameUnit(1, "Servisi", "services");
    window.press("primary");
    window.press("primary");
    window.press("primary");
    ASSERT_EQ(window.wizard->step(), NewClientWizard::summary);
    EXPECT_EQ(window.part<QPushButton>("primary")->text(), "Create client");
    // No legal form was chosen in this test, so "SH.P.K." is the one the wizard starts with.
    EXPECT_EQ(window.summary(0), "Bora Caffe (SH.P.K.)");
    const auto en = lookupAppL10n("en");
    EXPECT_EQ(window.summary(1), u("Lokali (%1) · Servisi (%2)").arg(activityLabel(*en, "catering"), activityLabel(*en, "services")));
    // Nothing was typed for this row, and it shows a dash instead of staying blank.
    EXPECT_EQ(window.summary(2), u("—"));
    window.press("primary");
    // The fourth press submits. The route changes only when the creation has finished, so the
    // checks on the stores must come after this wait.
    ASSERT_TRUE(runEventsUntil([&] { return window.router->location().startsWith("/klientet/"); }));
    // Cuts off the ten characters of "/klientet/", so that "/klientet/abc" leaves "abc".
    const QString id = window.router->location().mid(QStringLiteral("/klientet/").size());
    EXPECT_FALSE(openDialog());
    EXPECT_EQ(currentSnackBarText(&window.page->window), "Client created");
    EXPECT_EQ(window.page->container.read(selectedCompanyIdProvider), std::optional<QString>(id));

    const QList<Company> companies = await(firstValueOf(window.page->container.read(companiesRepositoryProvider)->watch("firm-1")));
    // Searched by id, so other companies in the list and their order make no difference.
    const auto created = std::find_if(companies.begin(), companies.end(), [&](const Company& c) { return c.id == id; });
    ASSERT_NE(created, companies.end());
    EXPECT_EQ(created->name, "Bora Caffe");
    ASSERT_EQ(created->units.size(), 2);
    EXPECT_EQ(created->modules, modulesFor(created->units));
    EXPECT_TRUE(created->modules.contains(CompanyModule::rest));
    EXPECT_TRUE(created->modules.contains(CompanyModule::sef));
    const QList<BankAccount> accounts = await(firstValueOf(window.page->container.read(bankAccountsRepositoryProvider)->watch(id)));
    ASSERT_EQ(accounts.size(), 2);
    // Each account is judged by its own isCash flag, not by its place in the list: the cash one is
    // "Arka" on 1000, the bank one "Banka" on 1100.
    for (const BankAccount& account : accounts) {
        EXPECT_EQ(account.name, account.isCash ? "Arka" : "Banka");
        EXPECT_EQ(account.ledgerAccount, account.isCash ? "1000" : "1100");
    }
}

// A step is checked when "primary" is pressed, and an error keeps the wizard where it is. The
// missing unit stops it here because apply mode is on; tests with apply mode off pass the same
// step with a name alone.
TEST(NewClientWizard, ChecksEachStepOnlyOnContinueAndKeepsEverythingOnTheWayBack)
{
    WizardWindow window(true);
    ASSERT_TRUE(window.open());
    window.typeName("Drini");
    window.press("primary");
    EXPECT_EQ(window.wizard->step(), NewClientWizard::identity) << "apply mode needs a complete unit";
    EXPECT_TRUE(window.part<QLabel>("unitsError")->isVisible());
    EXPECT_EQ(window.part<QLabel>("unitsError")->text(), "Add at least one unit with a name and an activity.");

    window.nameUnit(0, "Dyqani", "retail");
    struct NuiCase {
        const char* typed;
        bool passes;
    };
    // Six and seven digits are refused, eight and nine pass. A passing number moves on to contact,
    // so the loop must press "back" before the next round can use the number field again.
    for (const NuiCase& c : {NuiCase {"123456", false}, NuiCase {"1234567", false}, NuiCase {"12345678", true}, NuiCase {"123456789", true}}) {
        SCOPED_TRACE(c.typed);
        window.type("nui", c.typed);
        window.press("primary");
        EXPECT_EQ(window.wizard->step(), c.passes ? NewClientWizard::contact : NewClientWizard::identity);
        if (!c.passes)
            EXPECT_EQ(window.part("nui")->errorText(), "Not a valid number");
        else
            window.press("back");
    }
    window.type("nui", "1234567890");
    EXPECT_EQ(window.input("nui")->text(), "123456789") << "at most nine digits";
    // Differs from the form the wizard starts with, so finding it again after the way back shows
    // that the choice was kept and not reset.
    window.part<QComboBox>("legalForm")->setCurrentText("SH.A.");
    window.press("primary");
    window.type("email", "not an address");
    window.press("primary");
    EXPECT_EQ(window.wizard->step(), NewClientWizard::contact);
    EXPECT_EQ(window.part("email")->errorText(), "Enter a valid email");
    window.type("email", "info@drini.com");
    window.type("city", u("Pejë"));
    window.press("primary");
    // The switch has to be on before the number is typed, because the number field is disabled
    // while it is off.
    window.part<AppToggleRow>("vatRegistered")->toggle()->click();
    window.type("vatNumber", "330123456");
    window.press("primary");
    ASSERT_EQ(window.wizard->step(), NewClientWizard::summary);
    EXPECT_EQ(window.part<QPushButton>("primary")->text(), "Send application");
    EXPECT_EQ(window.summary(4), "VAT number 330123456");

    // Three steps back undo the three steps forward: summary, bank and VAT, contact, identity.
    window.press("back");
    window.press("back");
    window.press("back");
    ASSERT_EQ(window.wizard->step(), NewClientWizard::identity);
    EXPECT_EQ(window.wizard->findChild<ArbkNameField*>("name")->text(), "Drini");
    EXPECT_EQ(window.input("nui")->text(), "123456789");
    EXPECT_EQ(window.part<QComboBox>("legalForm")->currentText(), "SH.A.");
    EXPECT_EQ(window.unitCards().first()->findChild<TextFormField*>("unitName")->text(), "Dyqani");
    // company() gathers the input of all steps, so the email, town and VAT switch can be read
    // while the identity step is showing.
    const Company company = window.wizard->company();
    EXPECT_EQ(company.email, "info@drini.com");
    EXPECT_EQ(company.city, u("Pejë"));
    EXPECT_TRUE(company.isVatRegistered);
}

// The switch decides isVatRegistered and the summary text, but does not clear the number. Switched
// on, filled and switched off again, the company still carries 330123456 while the summary reads
// "Exempt / 0 %".
TEST(NewClientWizard, AVatNumberStaysStoredWhenTheSwitchIsTurnedOff)
{
    WizardWindow window(false);
    ASSERT_TRUE(window.open());
    window.typeName("Drini");
    window.press("primary");
    window.press("primary");
    window.part<AppToggleRow>("vatRegistered")->toggle()->click();
    window.type("vatNumber", "330123456");
    window.part<AppToggleRow>("vatRegistered")->toggle()->click();
    EXPECT_FALSE(window.input("vatNumber")->isEnabled());
    window.press("primary");
    EXPECT_EQ(window.summary(4), "Exempt / 0 %");
    const Company company = window.wizard->company();
    EXPECT_FALSE(company.isVatRegistered);
    EXPECT_EQ(company.vatNumber, "330123456");
}

TEST(NewClientWizard, ARegisterHitFillsTheNumberTownAndLegalForm)
{
    WizardWindow window(false);
    ASSERT_TRUE(window.open());
    auto* name = window.wizard->findChild<ArbkNameField*>("name");
    // The form, town and number are filled with values that differ from the register's, so it can
    // be seen which ones a hit replaces and which it leaves alone.
    window.part<QComboBox>("legalForm")->setCurrentText("OJQ");
    window.type("city", "Gjilan");
    window.type("nui", "11111111");
    pickFromRegister(name, "Dukagjini Print", 0);
    EXPECT_EQ(window.input("nui")->text(), "810555222");
    EXPECT_EQ(window.input("city")->text(), "Gjilan") << "a hit without municipality leaves the town";
    EXPECT_EQ(window.part<QComboBox>("legalForm")->currentText(), "B.I.");
    pickFromRegister(name, "Dukagjini Trade", 0);
    EXPECT_EQ(window.input("city")->text(), u("Pejë"));
    EXPECT_EQ(window.part<QComboBox>("legalForm")->currentText(), "SH.P.K.");
    // Unlike a missing town, a missing number is not skipped: leaving the earlier one would pair
    // this name with another business's number.
    pickFromRegister(name, "Lumi Print", 0);
    EXPECT_EQ(window.input("nui")->text(), "") << "a hit without a number empties the field";
    EXPECT_EQ(window.part<QComboBox>("legalForm")->currentText(), "SH.A.");
}

// The match ignores case, may lie anywhere in the name and keeps the list's order: "bank" finds
// "Banka Ekonomike", "ProCredit Bank" and "NLB Banka" but not "TEB". An empty text matches
// everything.
TEST(NewClientWizard, BankSuggestionsContainTheTypedText)
{
    EXPECT_EQ(bankSuggestions({"Banka Ekonomike", "ProCredit Bank", "TEB", "NLB Banka"}, "bank"),
              QStringList({"Banka Ekonomike", "ProCredit Bank", "NLB Banka"}));
    EXPECT_EQ(bankSuggestions({"TEB", "NLB Banka"}, ""), QStringList({"TEB", "NLB Banka"}));

    WizardWindow window(false, {firmBanksProvider.overrideWithValue(QStringList {"Banka Ekonomike", "ProCredit Bank", "TEB"})});
    ASSERT_TRUE(window.open());
    QCompleter* completer = window.wizard->bankCompleter();
    // Lists what the completer would offer for a text. setCurrentRow returns false past the last
    // match, which ends the loop.
    const auto offeredFor = [completer](const QString& typed) {
        completer->setCompletionPrefix(typed);
        QStringList offered;
        for (int i = 0; completer->setCurrentRow(i); ++i)
            offered.append(completer->currentCompletion());
        return offered;
    };
    // The office's banks reach the wizard through a provider, possibly after it has opened, so the
    // check is repeated until an empty text offers all three.
    ASSERT_TRUE(runEventsUntil([&] { return offeredFor("").size() == 3; })) << "the office's list replaces the built-in one";
    EXPECT_EQ(offeredFor("bank"), QStringList({"Banka Ekonomike", "ProCredit Bank"}));
}

TEST(NewClientWizard, AFailedCreationKeepsTheSummaryAndAllInput)
{
    // Only the store of bank accounts is made to fail; the companies' store is left as it is. The
    // creation thus breaks in one of its parts, and the user must still be told that nothing was
    // stored.
    auto failing = std::make_shared<FailingRepository<BankAccount>>(
        std::make_shared<LocalEntityRepository<BankAccount>>(std::make_shared<BankAccountCodec>()));
    failing->failFromWrite = 1;
    WizardWindow window(false, {bankAccountsRepositoryProvider.overrideWithValue(std::shared_ptr<EntityRepository<BankAccount>>(failing))});
    ASSERT_TRUE(window.open());
    window.typeName("Drini");
    window.press("primary");
    window.press("primary");
    window.type("iban", "XK051212012345678906");
    window.press("primary");
    window.press("primary");
    // The button starts work that goes on after the click. Once isBusy() is false again the
    // message is there and "primary" can be pressed for another try.
    ASSERT_TRUE(runEventsUntil([&] { return !window.wizard->isBusy(); }));
    EXPECT_EQ(currentSnackBarText(&window.page->window), "Something went wrong Nothing was stored. You can do it again: nothing is stored twice.");
    EXPECT_EQ(window.wizard->step(), NewClientWizard::summary);
    EXPECT_TRUE(window.part<QPushButton>("primary")->isEnabled());
    EXPECT_EQ(window.summary(8), "XK051212012345678906");
    EXPECT_EQ(window.router->location(), "/");
}

TEST(NewClientWizard, CancelAndAClickOutsideDropTheInputAndStoreNothing)
{
    WizardWindow window(false);
    ASSERT_TRUE(window.open());
    window.typeName("Drini");
    window.press("cancel");
    ASSERT_TRUE(runEventsUntil([] { return !openDialog(); }));
    // A second open() points window.wizard at the new dialog's wizard, so the empty name below is
    // read from that one.
    ASSERT_TRUE(window.open());
    EXPECT_EQ(window.wizard->findChild<ArbkNameField*>("name")->text(), "") << "a new wizard starts empty";
    QDialog* dialog = openDialog();
    // The click goes to the dialog itself, close to its top left corner, where the wizard inside
    // it does not reach.
    QTest::mouseClick(dialog, Qt::LeftButton, {}, QPoint(5, 5));
    ASSERT_TRUE(runEventsUntil([] { return !openDialog(); }));
    EXPECT_EQ(window.router->location(), "/");
}

namespace {

// The hosted service's applications over the in-process fake, counting the notices it is sent.
// Answers every file-open dialog with one certificate file.
class CertificateDialogs : public FileDialogs {
public:
    // Writes a real file, so there is something to read and upload. The local QFile closes when
    // the constructor ends, which puts the content on disk before the path is used. The name has a
    // non-ASCII letter and a space on purpose for the path check in the test below.
    CertificateDialogs()
    {
        QFile file(dir.filePath(QString::fromUtf8("Çertifikata ARBK.pdf")));
        if (file.open(QIODevice::WriteOnly))
            file.write("%PDF-1.4 certificate");
        path = file.fileName();
    }
    QCoro::Task<QString> chooseSaveLocation(QWidget*, QString, QString) override { co_return QString(); }
    QCoro::Task<QString> chooseFileToOpen(QWidget*, QString) override { co_return path; }
    // Deletes its folder when destroyed, so this object must live until the upload is done; the
    // container's override holds it that long.
    QTemporaryDir dir;
    QString path;
};

// The in-process service behind the hosted repository. The function's handler captures this, so
// the object must stay where it was built and not be copied or moved.
struct HostedApplications {
    FakeSupabase service;
    QList<Row> notices;
    std::shared_ptr<CompanyApplicationsRepository> repository;
    HostedApplications()
    {
        service.defineTable(QStringLiteral("company_applications"));
        // Stores the body of each notice and answers with success, so a test can count the notices
        // and read their event.
        service.setFunction(QStringLiteral("notify-application"), [this](const RecordedRequest& request) {
            notices << request.json();
            return FakeReply::json(200, Row {{"ok", true}});
        });
        repository = std::make_shared<SupabaseCompanyApplicationsRepository>(std::make_shared<SupabaseClient>(service.settings()));
    }
};

} // namespace

TEST(NewClientWizard, SendsAnApplicationWithTheCertificateAndTheNote)
{
    // Declared before the window so that it outlives it, as the window's container uses the
    // repository that talks to this service.
    HostedApplications hosted;
    WizardWindow window(true, {companyApplicationsRepositoryProvider.overrideWithValue(hosted.repository),
                               fileDialogsProvider.overrideWithValue(std::shared_ptr<FileDialogs>(std::make_shared<CertificateDialogs>()))});
    ASSERT_TRUE(window.open());
    // The spaces around the name and, further down, the note must be gone in the stored row.
    window.typeName("  Bora Caffe ");
    window.nameUnit(0, "Lokali", "catering");
    // The second unit stays blank. One complete unit is enough to go on, and the blank one must
    // not be sent.
    window.part<QPushButton>("addUnit")->click();
    drainEvents();
    window.press("primary");
    window.press("primary");
    window.press("primary");
    ASSERT_EQ(window.wizard->step(), NewClientWizard::summary);
    QTest::mouseClick(window.part<QPushButton>("chooseCertificate"), Qt::LeftButton);
    // The file is chosen in a coroutine, so submitting has to wait until its detail line shows
    // that the certificate is attached.
    ASSERT_TRUE(runEventsUntil([&] { return window.part<QLabel>("certificateDetail")->isVisible(); }));
    window.part<QPlainTextEdit>("note")->setPlainText("  Two units soon. ");
    window.press("primary");
    ASSERT_TRUE(runEventsUntil([] { return !openDialog(); }));
    EXPECT_EQ(currentSnackBarText(&window.page->window), "Application sent. The company is created once approved.");
    EXPECT_EQ(window.router->location(), "/");

    const QList<Row> rows = hosted.service.rows(QStringLiteral("company_applications"));
    ASSERT_EQ(rows.size(), 1);
    const Row& row = rows.first();
    EXPECT_EQ(row["kind"], "client");
    EXPECT_EQ(row["status"], "pending");
    EXPECT_EQ(row["note"], "Two units soon.");
    // Compared as an ordered list, which fixes the order of the keys as well as their names; a new
    // field in the application's company has to be added here too.
    QStringList keys;
    for (const auto& [key, value] : row["company"].items())
        keys.append(QString::fromStdString(key));
    EXPECT_EQ(keys, QStringList({"name", "nui", "fiscal_number", "vat_number", "is_vat_registered", "address", "city", "email", "phone",
                                 "bank_name", "iban", "legal_form", "sector", "trade_name", "tax_regime", "modules", "units"}));
    EXPECT_EQ(row["company"]["name"], "Bora Caffe");
    EXPECT_EQ(row["company"]["units"].size(), 1u) << "the blank unit is left out";
    const QString id = QString::fromStdString(row["id"].get<std::string>());
    // The path is the firm, the application's id and the cleaned file name. "Ç" and the space each
    // become an underscore, so "Çertifikata ARBK.pdf" ends as "_ertifikata_ARBK.pdf".
    EXPECT_EQ(QString::fromStdString(row["certificate_path"].get<std::string>()), QStringLiteral("firm-1/") + id + "/_ertifikata_ARBK.pdf");
    EXPECT_TRUE(hosted.service.hasFile("applications", QStringLiteral("firm-1/") + id + "/_ertifikata_ARBK.pdf"));
    ASSERT_EQ(hosted.notices.size(), 1);
    EXPECT_EQ(hosted.notices.first()["event"], "submitted");
}
