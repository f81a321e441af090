/*
 * Shows one office scene at a time, filled with sample data. runOfficeScene collects provider
 * overrides, adds those the scene needs and moves them into a ProviderContainer, which is attached
 * to the window before the scene's widgets are made. The content is then a column of widgets, a
 * whole screen or, for the closing sheet, a dialog opened once the window is visible. The clock is
 * fixed at 3 April 2026, 10:00, and the sample dates are chosen around it, so change them
 * together.
 */
#include "tools/gallery/office_scenes.h"

#include "core/config/backend.h"
#include "core/config/clock.h"
#include "core/preferences/preferences_providers.h"
#include "core/preferences/preferences_store.h"
#include "core/state/consumer_widget.h"
#include "core/theme/app_theme.h"
#include "core/widgets/text_style.h"
#include "features/auth/data/auth_providers.h"
#include "features/applications/data/company_applications_repository.h"
#include "features/companies/presentation/applications_card.h"
#include "core/async/errors.h"
#include "features/companies/data/companies_repository.h"
#include "features/firm/data/firm_settings_repository.h"
#include "features/companies/presentation/client_trait_pills.h"
#include "features/companies/presentation/companies_home_screen.h"
#include "features/companies/presentation/module_picker.h"
#include "features/firm/presentation/closing_sheet.h"
#include "features/agreements/data/tax_agreement_repositories.h"
#include "features/assets/data/assets_repositories.h"
#include "features/compliance/presentation/compliance_card.h"
#include "features/invoices/data/invoice_repositories.h"
#include "features/ledger/data/ledger_repositories.h"
#include "features/partners/data/partner_repositories.h"
#include "features/payroll/data/payroll_repositories.h"
#include "features/rent/data/rent_repositories.h"
#include "features/rentacar/data/rental_repositories.h"
#include "tools/gallery/scene_kit.h"

#include <QApplication>
#include <QTemporaryDir>
#include <QVBoxLayout>

namespace merivane {

namespace {

// The traits and the head count aren't checked against each other. The callers keep them in line:
// profiles with the employees trait pass 2 and 14, the one without it passes 0.
ClientProfile profileWith(QList<ClientTrait> traits, int employees)
{
    ClientProfile profile;
    profile.traits = std::move(traits);
    profile.employeeCount = employees;
    return profile;
}

// Shows the same three profiles twice, dense and then roomy, so the six rows can be compared pair
// by pair.
QWidget* pillsScene()
{
    auto* page = new QWidget;
    auto* column = new QVBoxLayout(page);
    column->setSpacing(14);
    using T = ClientTrait;
    const QList<ClientProfile> profiles {profileWith({T::pharmacy, T::sefOnly, T::vat, T::employees}, 2),
                                         profileWith({T::weapons, T::noVat, T::rent, T::empty}, 0),
                                         profileWith({T::rentACar, T::sefTill, T::vat, T::employees, T::rent}, 14)};
    for (const bool dense : {true, false}) {
        column->addWidget(styledLabel(dense ? QStringLiteral("dense") : QStringLiteral("roomy"), "labelLarge", "muted"));
        for (const ClientProfile& profile : profiles)
            column->addWidget(new ClientTraitPills(profile, dense));
    }
    column->addStretch(1);
    return page;
}

// Repeats one picker at three fixed widths to show how it arranges itself in each. The widest
// takes 760, and with the 24 on either side from runOfficeScene the window needs a width of at
// least 808.
QWidget* pickerScene()
{
    auto* page = new QWidget;
    auto* column = new QVBoxLayout(page);
    column->setSpacing(18);
    for (const int width : {760, 560, 380}) {
        column->addWidget(styledLabel(QStringLiteral("%1 px").arg(width), "labelLarge", "muted"));
        auto* picker = new ModulePicker({CompanyModule::accounting, CompanyModule::sef, CompanyModule::rent}, {});
        picker->setFixedWidth(width);
        column->addWidget(picker);
    }
    column->addStretch(1);
    return page;
}

// The card is given no data here. It depends on the container, so runOfficeScene has to submit the
// sample applications before this is called.
QWidget* applicationsScene()
{
    auto* page = new QWidget;
    auto* column = new QVBoxLayout(page);
    column->addWidget(new ApplicationsCard);
    column->addStretch(1);
    return page;
}

// The firm id is the same for each application and equals the signed-in user's teamId in
// runOfficeScene; change both together. The note is read as UTF-8 and may hold letters such as ë,
// while the id and status are read as Latin-1 and should stay plain ASCII.
CompanyApplication sample(const char* id, const char* status, Row company, const char* reviewNote, QDate created)
{
    CompanyApplication a;
    a.id = QString::fromLatin1(id);
    a.firmId = QStringLiteral("gallery-firm");
    a.status = QString::fromLatin1(status);
    a.company = std::move(company);
    a.reviewNote = QString::fromUtf8(reviewNote);
    a.createdAt = QDateTime(created, QTime(9, 0));
    return a;
}

// The month is the one before the fixed clock's date. The stage is set by hand and not derived
// from the flags, so keep them consistent: books and VAT are done, payroll isn't needed, and the
// month stands at review.
CompanyClosing sampleEntry()
{
    CompanyClosing entry;
    entry.company.id = QStringLiteral("gallery-client");
    entry.company.name = QStringLiteral("Drini Market SH.P.K.");
    entry.month = QStringLiteral("2026-03");
    entry.vatNeeded = true;
    entry.payrollNeeded = false;
    entry.booksDone = true;
    entry.vatDone = true;
    entry.stage = ClosingStage::review;
    PeriodClosing stored;
    stored.note = QStringLiteral("Bank statement for March still missing.");
    entry.stored = stored;
    return entry;
}

// A company store that refuses every write, so the office company cannot be made.
class RefusingCompanies : public CompaniesRepository {
public:
    // Gives one empty list, so a screen that watches the store sees an office without companies.
    Stream<QList<Company>> watch(const QString&) override { return Stream<QList<Company>>::value({}); }
    QCoro::Task<> upsert(Company) override
    {
        // The text has the form PostgreSQL uses when a row-level security policy rejects a new
        // row, so the screen has a realistic raw server error to deal with.
        fail(QStringLiteral("new row violates row-level security policy for table \"companies\""));
        // Makes the function a coroutine. An exception thrown in the body is then kept in the task
        // and comes out where the task is awaited, not at the call.
        co_return;
    }
    QCoro::Task<> delete_(QString) override { co_return; }
    void dispose() override {}
};

// A company whose books break one rule of each severity and a few more: an unbalanced entry and a
// cash purchase above the limit, a gap in the sales numbering, an asset behind on depreciation.
std::vector<Override> complianceOverrides(bool withFindings)
{
    Company company;
    company.id = QStringLiteral("gallery-client");
    company.name = QStringLiteral("Drini Market SH.P.K.");
    company.nui = QStringLiteral("811223344");
    company.fiscalNumber = QStringLiteral("600112233");
    company.vatNumber = QStringLiteral("330112233");
    company.taxRegime = TaxRegime::real;
    QList<JournalEntry> journal;
    QList<Invoice> invoices;
    QList<FixedAsset> assets;
    // Without findings the same company is used with all three lists left empty.
    if (withFindings) {
        JournalEntry entry;
        entry.description = QStringLiteral("Qira korrik");
        // One line carries 350.00 and the other 347.50 on the opposite side, so the entry is 2.50
        // out of balance.
        entry.lines = {JournalLine {"5300", 350.00, 0, {}, {}}, JournalLine {"2000", 0, 347.50, {}, {}}};
        journal = {entry};
        Invoice purchase;
        purchase.kind = InvoiceKind::purchase;
        purchase.status = InvoiceStatus::paid;
        purchase.number = QStringLiteral("B-014");
        purchase.supplierNumber = QStringLiteral("FT-2291");
        purchase.partnerName = QStringLiteral("Agro Pejë");
        purchase.date = QDateTime(QDate(2026, 3, 20), QTime(9, 0));
        // A single cash payment of 640.00, dated the same as the purchase, covers the whole
        // sample.
        purchase.payments = {Payment {QString(), purchase.date, 640.00, QStringLiteral("cash"), std::nullopt, QString()}};
        invoices.append(purchase);
        // The numbers jump from S-102 to S-106, so S-103, S-104 and S-105 are the gap.
        for (const char* number : {"S-101", "S-102", "S-106"}) {
            Invoice sale;
            sale.number = QString::fromLatin1(number);
            sale.status = InvoiceStatus::issued;
            sale.date = QDateTime(QDate(2026, 3, 25), QTime(9, 0));
            invoices.append(sale);
        }
        FixedAsset asset;
        asset.name = QStringLiteral("Frigorifer");
        asset.cost = 2400;
        // Bought ten months before the fixed clock's date, and no depreciation is entered for it.
        // Moving the clock changes how far behind the asset is.
        asset.purchaseDate = QDate(2025, 6, 1);
        assets = {asset};
    }
    // The remaining lists are overridden with empty values too, so the card works on this sample
    // alone and none of these providers goes to its own source.
    return {selectedCompanyProvider.overrideWithValue(company), journalStreamProvider.overrideWithValue(journal),
            invoicesStreamProvider.overrideWithValue(invoices), assetsStreamProvider.overrideWithValue(assets),
            partnersStreamProvider.overrideWithValue({}), rentsStreamProvider.overrideWithValue({}),
            taxAgreementsStreamProvider.overrideWithValue({}), employeesStreamProvider.overrideWithValue({}),
            payslipsStreamProvider.overrideWithValue({}), rentalsStreamProvider.overrideWithValue({})};
}

} // namespace

// main() sends a name here only if it is in this list, and only if no family asked earlier has it.
// A new scene needs its name here and a branch in runOfficeScene; a name without a branch would
// show the bare backdrop.
QStringList officeSceneNames()
{
    return {QStringLiteral("trait-pills"), QStringLiteral("module-picker"), QStringLiteral("applications-card"),
            QStringLiteral("closing-sheet"), QStringLiteral("first-company"), QStringLiteral("my-business-error"),
            QStringLiteral("compliance-card"), QStringLiteral("compliance-clean")};
}

int runOfficeScene(const QString& scene, const QString& theme, const QString& lang, const QString& size, const QString& out)
{
    // Declared first and so destroyed last, after the window, the container and the preferences
    // store made in it.
    QTemporaryDir dir;
    auto store = scenePreferences(dir, lang);
    AppUser user;
    user.id = QStringLiteral("gallery-user");
    user.email = QStringLiteral("arta@example.com");
    user.teamId = QStringLiteral("gallery-firm");
    std::vector<Override> overrides {sharedPreferencesProvider.overrideWithValue(store), backendProvider.overrideWithValue(Backend::local),
                                     currentUserProvider.overrideWithValue(std::make_shared<const AppUser>(user)),
                                     clockProvider.overrideWithValue(std::make_shared<FixedClock>(QDateTime(QDate(2026, 4, 3), QTime(10, 0))))};
    // Both scenes start from an office firm with no company of its own yet. The refusing store
    // makes any attempt to save one fail, which is what the error scene needs.
    if (scene == QLatin1String("first-company") || scene == QLatin1String("my-business-error"))
        overrides.insert(overrides.end(), {companiesStreamProvider.overrideWithValue({}), firmIsOfficeProvider.overrideWithValue(true),
                                           officeCompanyIdProvider.overrideWithValue(std::nullopt), applyModeProvider.overrideWithValue(false),
                                           companiesRepositoryProvider.overrideWithValue(std::shared_ptr<CompaniesRepository>(
                                               std::make_shared<RefusingCompanies>()))});
    if (scene.startsWith(QLatin1String("compliance-"))) {
        // Only the exact name "compliance-card" gets the findings; "compliance-clean" shares the
        // prefix and gets the same company with empty books.
        const auto compliance = complianceOverrides(scene == QLatin1String("compliance-card"));
        overrides.insert(overrides.end(), compliance.begin(), compliance.end());
    }
    // The list is moved into the container, so overrides have to be added above this line; later
    // additions would have no effect.
    ProviderContainer container(std::move(overrides));
    applySceneTheme(theme);
    if (scene == QLatin1String("applications-card")) {
        // The samples go in through the repository's own submit(). waitFor() runs an event loop
        // until each one is finished, so both are stored before the card is made.
        const auto applications = container.read(companyApplicationsRepositoryProvider);
        QCoro::waitFor(applications->submit(sample("a1", "pending", {{"name", "Bora Caffe"}, {"nui", "811223344"}, {"city", "Prizren"},
                                                                      {"modules", {"accounting", "rest", "sef"}}},
                                                   "", QDate(2026, 4, 2)),
                                            std::nullopt, std::nullopt));
        // The second application covers the other case: rejected, with a note from the reviewer,
        // where the first is pending and has none.
        QCoro::waitFor(applications->submit(sample("a2", "rejected", {{"name", "Vala Rent"}, {"city", "Pejë"}, {"modules", {"rent"}}},
                                                   "Upload the registration certificate again: the file could not be read.",
                                                   QDate(2026, 3, 28)),
                                            std::nullopt, std::nullopt));
    }

    // Declared after the container, so the window and its widgets are destroyed while the
    // container they use still exists.
    QWidget window;
    setProviderContainer(&window, &container);
    makeBackdrop(window);
    auto* layout = new QVBoxLayout(&window);
    layout->setContentsMargins(24, 24, 24, 24);
    if (scene == QLatin1String("trait-pills"))
        layout->addWidget(pillsScene());
    else if (scene == QLatin1String("module-picker"))
        layout->addWidget(pickerScene());
    else if (scene == QLatin1String("applications-card"))
        layout->addWidget(applicationsScene());
    else if (scene == QLatin1String("first-company"))
        layout->addWidget(new CompaniesHomeScreen);
    else if (scene == QLatin1String("my-business-error"))
        layout->addWidget(new MyBusinessScreen);
    else if (scene.startsWith(QLatin1String("compliance-"))) {
        layout->addWidget(new ComplianceCard(6));
        // Takes the spare height, so the card stays at the top at its own height.
        layout->addStretch(1);
    }
    resizeTo(window, size);
    window.show();
    // Lets the window come up first, because the closing sheet is opened over it.
    settle(50);
    // The sheet's task ends only when the sheet is closed, so it is connected and not waited for;
    // otherwise the shot below would come too late. The window itself has no content in this
    // scene, just the backdrop.
    if (scene == QLatin1String("closing-sheet"))
        QCoro::connect(showClosingSheet(&window, sampleEntry()), &window, [] {});
    // A second, longer pause, so that the sheet has opened and painted before the picture is
    // taken.
    settle(200);
    // The shot is taken of the screen because a grab of the window alone would leave out a sheet
    // lying over it.
    return showOrWrite(window, out, SceneShot::screen);
}

} // namespace merivane
