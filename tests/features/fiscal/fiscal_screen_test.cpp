#include "features/fiscal/presentation/fiscal_screen.h"

#include "core/config/app_config.h"
#include "core/config/clock.h"
#include "core/data/local_entity_repository.h"
#include "core/l10n/app_l10n_provider.h"
#include "core/platform/url_launcher.h"
#include "core/preferences/preferences_providers.h"
#include "core/widgets/page_header.h"
#include "core/widgets/text_form_field.h"
#include "features/companies/data/companies_repository.h"
#include "features/companies/data/staff_check.h"
#include "features/fiscal/domain/fiscal_codecs.h"
#include "features/fiscal/data/fiscal_repositories.h"
#include "features/fiscal/presentation/fiscal_guide_card.h"
#include "support/fake_platform.h"
#include "support/selected_company.h"
#include "support/test_support.h"

#include <QAbstractButton>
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

// Records each registration and answers with a failure when one is set.
class RecordingFiscalService : public FiscalService {
public:
    QList<FiscalOnboarding> onboarded;
    QString failure;
    QCoro::Task<QString> fiscalize(CouponDocument, QString, std::optional<QList<FiscalPayment>>) override { co_return QString(); }
    QCoro::Task<QString> cancel(CouponDocument, QString) override { co_return QString(); }
    QCoro::Task<QString> refund(CouponDocument, QString, QString) override { co_return QString(); }
    QCoro::Task<> retry(FiscalCoupon) override { co_return; }
    QCoro::Task<Row> verifyAtAtk(FiscalCoupon) override { co_return Row::object(); }
    QCoro::Task<> onboard(FiscalOnboarding request) override
    {
        onboarded.append(request);
        if (!failure.isEmpty())
            throw FiscalException(failure);
        co_return;
    }
};

// Keeps the companies written; a write fails while `failure` is set.
class RecordingCompanies : public CompaniesRepository {
public:
    QList<Company> written;
    QString failure;
    Stream<QList<Company>> watch(const QString&) override { return Stream<QList<Company>>::value({}); }
    QCoro::Task<> upsert(Company company) override
    {
        if (!failure.isEmpty())
            throw AppException(failure);
        written.append(company);
        co_return;
    }
    QCoro::Task<> delete_(QString) override { co_return; }
    void dispose() override {}
};

Company prizrenCompany(QString id, QString name)
{
    Company c;
    c.id = std::move(id);
    c.name = std::move(name);
    c.city = QStringLiteral("Prizren");
    return c;
}

FiscalDevice companyTill(QString companyId, QString environment)
{
    FiscalDevice d;
    d.id = QStringLiteral("fd-") + companyId;
    d.companyId = std::move(companyId);
    d.environment = std::move(environment);
    d.businessId = 811234567;
    d.branchId = 2;
    d.posId = 3;
    d.status = QStringLiteral("active");
    return d;
}

class FiscalScreenTest : public ::testing::Test {
protected:
    std::shared_ptr<RecordingFiscalService> service = std::make_shared<RecordingFiscalService>();
    std::shared_ptr<RecordingCompanies> companiesRepository = std::make_shared<RecordingCompanies>();
    std::shared_ptr<FakeUrlLauncher> launcher = std::make_shared<FakeUrlLauncher>();
    QList<Company> companies {prizrenCompany("A", "Alfa Trade"), prizrenCompany("B", "Berisha Shpk")};
    QList<FiscalDevice> devices;
    QList<FiscalCoupon> coupons;
    StreamController<QList<Company>> pendingCompanies; // never delivers: the companies still load
    TemporaryPreferences prefs;
    std::unique_ptr<ProviderContainer> container;
    std::unique_ptr<QWidget> host;
    FiscalScreen* screen = nullptr;

    void open(bool staff, const QString& companyId = QStringLiteral("B"), bool inClientWorkspace = true,
              std::optional<Override> companiesOverride = std::nullopt)
    {
        host.reset();
        container.reset();
        std::vector<Override> overrides {
            isStaffProvider.overrideWithValue(staff),
            companiesOverride ? *companiesOverride : companiesStreamProvider.overrideWithValue(companies),
            selectedCompanyAt(QStringLiteral("A")),
            sharedPreferencesProvider.overrideWithValue(prefs.store()),
            fiscalServiceProvider.overrideWithValue(std::shared_ptr<FiscalService>(service)),
            companiesRepositoryProvider.overrideWithValue(std::shared_ptr<CompaniesRepository>(companiesRepository)),
            urlLauncherProvider.overrideWithValue(std::shared_ptr<UrlLauncher>(launcher)),
            fiscalDevicesRepositoryProvider.overrideWithValue(std::shared_ptr<EntityRepository<FiscalDevice>>(
                std::make_shared<LocalEntityRepository<FiscalDevice>>(std::make_shared<FiscalDeviceCodec>(), devices))),
            fiscalCouponsRepositoryProvider.overrideWithValue(std::shared_ptr<EntityRepository<FiscalCoupon>>(
                std::make_shared<LocalEntityRepository<FiscalCoupon>>(
                    std::make_shared<FiscalCouponCodec>(std::make_shared<FixedClock>(QDateTime(QDate(2026, 4, 1), QTime(9, 0)))),
                    coupons))),
            appL10nProvider.overrideWithValue(lookupAppL10n(QStringLiteral("en"))),
        };
        container = std::make_unique<ProviderContainer>(std::move(overrides));
        host = std::make_unique<QWidget>();
        host->resize(1100, 900);
        setProviderContainer(host.get(), container.get());
        screen = new FiscalScreen(companyId, inClientWorkspace, {}, host.get());
        screen->resize(1100, 900);
        host->show();
        screen->buildNow();
        drainEvents(10);
    }
    template <class W = QWidget>
    W* find(const QString& name) const
    {
        for (W* w : screen->findChildren<W*>(name))
            if (w->isVisibleTo(screen))
                return w;
        return nullptr;
    }
    TextFormField* field(const char* name) const { return screen->findChild<TextFormField*>(QString::fromLatin1(name)); }
    void type(const char* name, const QString& text) const
    {
        field(name)->input()->clear();
        QTest::keyClicks(field(name)->input(), text);
    }
    void submitAndWait()
    {
        const qsizetype before = service->onboarded.size();
        find<QPushButton>(QStringLiteral("register"))->click();
        runEventsUntil([this, before] { return service->onboarded.size() > before; }, 200);
        drainEvents(5);
    }
};

} // namespace

TEST_F(FiscalScreenTest, ClientsSeeTheStatusAndTheExportOnceATillExists)
{
    open(false);
    EXPECT_NE(find(QStringLiteral("fiscalStatusLayout")), nullptr);
    EXPECT_EQ(find(QStringLiteral("fiscalRegistration")), nullptr);
    EXPECT_EQ(find(QStringLiteral("fiscalHeader")), nullptr);
    EXPECT_EQ(find(QStringLiteral("fiscalExportStatus")), nullptr);

    devices = {companyTill("B", "test")};
    open(false);
    EXPECT_NE(find(QStringLiteral("fiscalExportStatus")), nullptr);
    EXPECT_EQ(find(QStringLiteral("fiscalRegistration")), nullptr);

    // Safety: while the companies load, a client user sees no form at all.
    open(false, QStringLiteral("B"), true,
         companiesStreamProvider.overrideWith([this](Ref&) { return pendingCompanies.stream(); }));
    EXPECT_NE(find(QStringLiteral("fiscalLoading")), nullptr);
    EXPECT_EQ(find(QStringLiteral("fiscalRegistration")), nullptr);
    // And a company that is not theirs is not found.
    open(false, QStringLiteral("Z"));
    EXPECT_NE(find(QStringLiteral("fiscalUnknownCompany")), nullptr);
}

// Opened by a link while another company is selected, the page makes its own company the selected
// one, so the frame around it names the company it shows; a company that is not the user's is
// never selected.
TEST_F(FiscalScreenTest, APageOpenedByLinkSelectsItsCompany)
{
    open(false);
    EXPECT_TRUE(runEventsUntil([this] { return container->read(selectedCompanyIdProvider) == QStringLiteral("B"); }));
    open(false, QStringLiteral("Z"));
    drainEvents(10);
    EXPECT_EQ(container->read(selectedCompanyIdProvider), QStringLiteral("A"));
}

// In a short window the status layout scrolls: the status card keeps the height its steps need.
TEST_F(FiscalScreenTest, TheStatusLayoutScrollsInAShortWindow)
{
    devices = {companyTill("B", "test")};
    open(false);
    host->resize(1100, 320);
    screen->resize(1100, 320);
    drainEvents(5);
    auto* card = find(QStringLiteral("fiscalStatusCard"));
    ASSERT_NE(card, nullptr);
    EXPECT_GE(card->height(), card->minimumSizeHint().height());
}

TEST_F(FiscalScreenTest, StaffWithoutATillGetTheGuideAndAPrefilledForm)
{
    companies[1].fiscalizationCode = QStringLiteral("FK-77");
    open(true);
    ASSERT_NE(find(QStringLiteral("fiscalRegistration")), nullptr);
    EXPECT_NE(find(QStringLiteral("fiscalTechnical")), nullptr);
    EXPECT_NE(find(QStringLiteral("fiscalGuideCard")), nullptr);
    EXPECT_EQ(find(QStringLiteral("fiscalTillFacts")), nullptr);
    const FiscalRegistrationForm form = screen->form();
    EXPECT_EQ(form.environment, "test");
    EXPECT_EQ(form.unitNumber, "1");
    EXPECT_EQ(form.posNumber, "1");
    EXPECT_EQ(form.location, "Prizren");
    EXPECT_EQ(form.fiscalizationNo, "FK-77");
    EXPECT_EQ(find<QPushButton>(QStringLiteral("fiscalExportHeader")), nullptr);
}

// The page shows its own company's till even when another company is selected (staff come here
// from the review tab without changing the selection).
TEST_F(FiscalScreenTest, StaffSeeThePagesOwnCompanysTill)
{
    devices = {companyTill("B", "test")};
    open(true);
    ASSERT_NE(find(QStringLiteral("fiscalTillFacts")), nullptr);
    EXPECT_NE(find(QStringLiteral("fiscalGuideCard")), nullptr);
    EXPECT_NE(find(QStringLiteral("fiscalExportHeader")), nullptr);
    devices = {companyTill("B", "prod")};
    open(true);
    EXPECT_EQ(find(QStringLiteral("fiscalGuideCard")), nullptr) << "no guide once the till is in production";
}

TEST_F(FiscalScreenTest, TheFormSendsWholeNumbersAndRefusesBadFields)
{
    open(true);
    type("fiscalizationNo", QStringLiteral(" FK-1 "));
    type("unitNumber", QStringLiteral("x"));
    type("posNumber", QString());
    type("applicationId", QStringLiteral("12a"));
    find<QPushButton>(QStringLiteral("register"))->click();
    drainEvents();
    EXPECT_TRUE(service->onboarded.isEmpty());
    EXPECT_TRUE(field("applicationId")->errorText().startsWith(QStringLiteral("The number ATK gives")));

    type("applicationId", QStringLiteral("  "));
    submitAndWait();
    ASSERT_EQ(service->onboarded.size(), 1);
    const FiscalOnboarding sent = service->onboarded.first();
    EXPECT_EQ(sent.companyId, "B");
    EXPECT_EQ(sent.branchId, 1);
    EXPECT_EQ(sent.posId, 1);
    EXPECT_EQ(sent.fiscalizationNo, "FK-1");
    EXPECT_EQ(sent.applicationId, std::nullopt);
    EXPECT_EQ(sent.privateKeyPem, std::nullopt);

    // Upload mode: the key must be a PEM private key; the fiscalisation number is not asked.
    find<QAbstractButton>(QStringLiteral("uploadMode"))->click();
    type("fiscalizationNo", QString());
    auto* key = screen->findChild<QPlainTextEdit*>(QStringLiteral("privateKey"));
    auto* certificate = screen->findChild<QPlainTextEdit*>(QStringLiteral("certificate"));
    key->setPlainText(QStringLiteral("not a key"));
    certificate->setPlainText(QStringLiteral("-----BEGIN CERTIFICATE-----\nMIIB\n-----END CERTIFICATE-----"));
    find<QPushButton>(QStringLiteral("register"))->click();
    drainEvents();
    EXPECT_EQ(service->onboarded.size(), 1);
    EXPECT_NE(find(QStringLiteral("privateKeyError")), nullptr);

    // Safety: the key stays after a failure, so it can be sent again, and goes after a success.
    key->setPlainText(QStringLiteral("-----BEGIN PRIVATE KEY-----\nMIIE\n-----END PRIVATE KEY-----"));
    service->failure = QStringLiteral("ATK refused the certificate");
    submitAndWait();
    ASSERT_EQ(service->onboarded.size(), 2);
    EXPECT_TRUE(service->onboarded.last().privateKeyPem->contains(QStringLiteral("PRIVATE KEY")));
    EXPECT_FALSE(key->toPlainText().isEmpty());
    EXPECT_TRUE(find<QLabel>(QStringLiteral("fiscalMessage"))->text().contains(QStringLiteral("ATK refused")));
    service->failure.clear();
    submitAndWait();
    EXPECT_TRUE(key->toPlainText().isEmpty());
    EXPECT_EQ(find<QLabel>(QStringLiteral("fiscalMessage"))->text(), "Point of sale registered with ATK.");
}

TEST_F(FiscalScreenTest, TheGuideFollowsTheStepsAndSavesTheCode)
{
    open(true);
    FiscalGuideCard* guide = screen->guideCard();
    QStringList texts;
    for (const QLabel* label : guide->findChildren<QLabel*>())
        texts << label->text();
    EXPECT_TRUE(texts.contains("How to get fiscalised") && texts.contains("Request for fiscalisation in EDI"))
        << "the card made before the page is under its window still speaks the user's language: "
        << texts.join(" | ").toStdString();
    for (int step = 1; step <= 4; ++step)
        EXPECT_EQ(guide->stepState(step), "Pending") << step;
    EXPECT_TRUE(guide->goToFormButton()->isVisibleTo(guide));
    EXPECT_FALSE(guide->issueSaleButton()->isVisibleTo(guide));

    // Saving the code the company already has writes nothing.
    QCoro::waitFor(guide->saveCode());
    EXPECT_TRUE(companiesRepository->written.isEmpty());
    QTest::keyClicks(guide->codeField(), QStringLiteral("FK-9"));
    QTest::keyClick(guide->codeField(), Qt::Key_Return);
    ASSERT_TRUE(runEventsUntil([this] { return companiesRepository->written.size() == 1; }));
    EXPECT_EQ(companiesRepository->written.first().fiscalizationCode, "FK-9");

    // The unit field is the form's: clearing it leaves step 2 pending.
    guide->setCompany(companiesRepository->written.first(), std::nullopt, false);
    EXPECT_EQ(guide->stepState(1), "Accepted");
    EXPECT_EQ(guide->stepState(2), "Accepted");
    guide->unitField()->setText(QStringLiteral("0"));
    EXPECT_EQ(screen->form().unitNumber, "0");
    EXPECT_EQ(guide->stepState(2), "Pending");

    // A failed save keeps the text and says why.
    companiesRepository->failure = QStringLiteral("no permission");
    guide->codeField()->setText(QStringLiteral("FK-10"));
    QCoro::waitFor(guide->saveCode());
    EXPECT_EQ(guide->codeField()->text(), "FK-10");
    EXPECT_FALSE(guide->isSaving());
    EXPECT_EQ(guide->errorLabel()->text(), "no permission");

    screen->findChild<QPushButton*>(QStringLiteral("guideOpenEdi"))->click();
    ASSERT_EQ(launcher->opened.size(), 1);
    EXPECT_EQ(launcher->opened.first(), AppConfig::ediPortalUrl());
}

TEST_F(FiscalScreenTest, GoingToTheFormFillsOnlyABlankNumber)
{
    open(true);
    type("fiscalizationNo", QStringLiteral("   "));
    screen->goToForm(QStringLiteral("FK-5"));
    EXPECT_EQ(screen->form().fiscalizationNo, "FK-5");
    screen->goToForm(QStringLiteral("FK-6"));
    EXPECT_EQ(screen->form().fiscalizationNo, "FK-5");

    devices = {companyTill("B", "test")};
    open(true);
    FiscalGuideCard* guide = screen->guideCard();
    EXPECT_FALSE(guide->goToFormButton()->isVisibleTo(guide));
    EXPECT_FALSE(guide->unitField()->isEnabled());
    EXPECT_TRUE(guide->issueSaleButton()->isVisibleTo(guide));
    EXPECT_EQ(guide->stepState(3), "Accepted");
}
