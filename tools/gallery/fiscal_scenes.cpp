/*
 * Stages the fiscal, audit, coupon and cashier screens with fixed data and shows or photographs
 * them. The scene name steers everything, mostly by its prefix: it picks the sample requests, the
 * provider overrides, the page in the window and the dialog or click that follows. Data is seeded
 * before the widgets are built, and the event loop is run between the stages so that pending work
 * can finish before the next one relies on it. The samples share ids such as "c1", "fd-c1" and
 * "s4", which is what joins company, till, coupon and sale.
 */
#include "tools/gallery/fiscal_scenes.h"

#include "core/config/backend.h"
#include "core/config/clock.h"
#include "core/l10n/app_l10n_provider.h"
#include "core/preferences/preferences_providers.h"
#include "core/theme/app_theme.h"
#include "features/audit/data/audit_repository.h"
#include "features/audit/presentation/audit_screen.h"
#include "features/companies/data/companies_repository.h"
#include "features/fiscal/data/fiscal_repositories.h"
#include "features/fiscal/data/fiscal_requests_repository.h"
#include "features/fiscal/data/fiscal_service.h"
#include "features/fiscal/presentation/fiscal_coupon_card.h"
#include "features/fiscal/presentation/fiscal_request_dialogs.h"
#include "features/fiscal/presentation/fiscal_requests_admin_tab.h"
#include "features/fiscal/presentation/fiscal_status_card.h"
#include "features/fiscal/presentation/sef_log_dialog.h"
#include "features/invoices/presentation/cancel_coupon_dialog.h"
#include "features/invoices/presentation/return_dialog.h"
#include "features/payroll/data/payroll_repositories.h"
#include "features/pos/data/pos_cashiers_repository.h"
#include "features/pos/presentation/cashiers_dialog.h"
#include "tools/gallery/scene_kit.h"

#include <QApplication>
#include <QDialog>
#include <QPushButton>
#include <QScrollArea>
#include <QTemporaryDir>
#include <QVBoxLayout>

using namespace merivane;

namespace {

// Builds a request for company "c1" with the applicant's details filled in. Without a valid date
// createdAt keeps its default, otherwise the time is 09:30 on that day. Callers change the company
// name or add review fields afterwards.
FiscalRequest requestOf(const char* id, const char* kind, const char* status, Row details = Row::object(), QDate created = {})
{
    FiscalRequest r;
    r.id = QString::fromLatin1(id);
    r.companyId = QStringLiteral("c1");
    r.kind = QString::fromLatin1(kind);
    r.status = QString::fromLatin1(status);
    r.details = std::move(details);
    r.companyName = QStringLiteral("Alfa Trade SH.P.K.");
    r.nui = QStringLiteral("811234567");
    r.requestedByEmail = QStringLiteral("owner@alfatrade.com");
    if (created.isValid())
        r.createdAt = QDateTime(created, QTime(9, 30));
    return r;
}

// The same company as in the requests and the selected company provider, by the id "c1". An empty
// code stands for a company whose unit has not been approved yet.
Company company(const QString& code = {})
{
    Company c;
    c.id = QStringLiteral("c1");
    c.name = QStringLiteral("Alfa Trade SH.P.K.");
    c.email = QStringLiteral("info@alfatrade.com");
    c.fiscalizationCode = code;
    return c;
}

// An active till of company "c1". Its id is the deviceId that demoCoupon carries, so the coupon
// card can be matched with the till stored for the scene.
FiscalDevice till(const char* environment)
{
    FiscalDevice d;
    d.id = QStringLiteral("fd-c1");
    d.companyId = QStringLiteral("c1");
    d.environment = QString::fromLatin1(environment);
    d.status = QStringLiteral("active");
    return d;
}

// One state of the status card, with the scene name that selects it. The requests go into the
// repository, while the code, the till and the coupon flag are passed straight to the card.
struct CardMoment {
    const char* name;
    QList<FiscalRequest> requests;
    QString code;
    std::optional<FiscalDevice> device;
    bool hasCoupons = false;
};

// A company's audit log as the backend would give it, with an intact or a broken chain.
class GalleryAudit : public AuditRepository {
public:
    explicit GalleryAudit(bool intact)
        : intact_(intact)
    {
    }
    // Company, start time, table and limit are unnamed and have no effect; only olderThan narrows
    // the result. The entries come newest first, with ids falling from 48 to 44.
    QCoro::Task<QList<AuditEntry>> list(QString, std::optional<QDateTime>, std::optional<QString>, int,
                                        std::optional<qint64> olderThan) override
    {
        const auto at = [](int day, int hour, int minute) { return QDateTime(QDate(2026, 12, day), QTime(hour, minute)); };
        QList<AuditEntry> entries;
        const auto add = [&entries](qint64 id, const char* table, const char* action, const char* label, const char* actor,
                                    QDateTime when, std::optional<Row> before, std::optional<Row> after) {
            AuditEntry e;
            e.id = id;
            e.tableName = QString::fromLatin1(table);
            e.rowId = QStringLiteral("r%1").arg(id);
            e.action = QString::fromLatin1(action);
            e.label = QString::fromUtf8(label);
            e.actorEmail = QString::fromUtf8(actor);
            e.at = when;
            e.before = std::move(before);
            e.after = std::move(after);
            entries.append(e);
        };
        // The entries cover different shapes of a change: an update of three fields, an insert
        // with no earlier row, an update without an actor, a delete with no later row, and one
        // where an array grows from two to three elements.
        add(48, "invoices", "update", "F-2026-0412", "arta@alfatrade.com", at(14, 9, 42),
            Row {{"status", "draft"}, {"total_gross", 100}, {"due_date", "2026-12-20"}},
            Row {{"status", "issued"}, {"total_gross", 120.5}, {"due_date", "2026-12-31"}});
        add(47, "items", "insert", "Kafe espresso 1 kg", "arta@alfatrade.com", at(13, 16, 5), std::nullopt, Row {{"name", "Kafe"}});
        add(46, "payslips", "update", "11/2026 Drin Gashi", "", at(12, 23, 0), Row {{"net", 512.4}}, Row {{"net", 518.9}});
        add(45, "invoices", "delete", "B-2026-0090", "burim@zyra.com", at(11, 11, 30), Row {{"kind", "purchase"}}, std::nullopt);
        add(44, "journal_entries", "update", "je-inv-s4", "burim@zyra.com", at(10, 8, 15),
            Row {{"lines", Row::array({1, 2})}, {"note", ""}}, Row {{"lines", Row::array({1, 2, 3})}, {"note", "Korrigjim"}});
        // The bound is exclusive, so a next page does not repeat the last entry seen: with 46 only
        // 45 and 44 remain, and with 44 the list is empty, which ends the paging.
        if (olderThan)
            entries.removeIf([&olderThan](const AuditEntry& e) { return e.id >= *olderThan; });
        co_return entries;
    }
    QCoro::Task<qint64> count(QString companyId, std::optional<QDateTime> since, std::optional<QString> table) override
    {
        // Counts what list returns, so the result is 5 whatever the filters; the 0 passed as limit
        // is ignored there.
        QCoro::Task<QList<AuditEntry>> listing = list(companyId, since, table, 0, std::nullopt);
        co_return (co_await std::move(listing)).size();
    }
    QCoro::Task<AuditVerification> verify(QString) override
    {
        // The broken result names 44, which is the oldest entry in list, so the break refers to a
        // row the screen can show.
        co_return intact_ ? AuditVerification {true, 48, std::nullopt} : AuditVerification {false, 48, 44};
    }

private:
    bool intact_;
};

// The states in the order a company passes through them, from no request to a live till with
// coupons. Both the scene names and the lookup in runFiscalScene come from this list, so a new row
// is a new scene without further changes. The list is built afresh on each call.
QList<CardMoment> cardMoments()
{
    // Shared by the three till moments. "card-till-approved" and "card-till-test" carry the same
    // approved request and differ only in whether a till exists yet.
    const Row till1 {{"name", "Arka 1"}, {"pos_id", 1}, {"where", "desktop"}, {"email", "owner@alfatrade.com"}};
    FiscalRequest rejected = requestOf("u0", "unit", "rejected", Row::object(), QDate(2026, 11, 20));
    rejected.reviewNote = QStringLiteral("Certifikata e ARBK mungon");
    return {
        {"card-new", {}, {}, std::nullopt, false},
        {"card-unit-sent", {requestOf("u1", "unit", "pending", Row::object(), QDate(2026, 12, 10))}, {}, std::nullopt, false},
        {"card-unit-rejected", {rejected}, {}, std::nullopt, false},
        {"card-unit-approved", {}, QStringLiteral("FK-2026-000123"), std::nullopt, false},
        {"card-till-sent", {requestOf("p1", "pos", "pending", till1, QDate(2026, 12, 12))}, QStringLiteral("FK-2026-000123"), std::nullopt, false},
        {"card-till-approved", {requestOf("p1", "pos", "approved", till1, QDate(2026, 12, 12))}, QStringLiteral("FK-2026-000123"), std::nullopt, false},
        {"card-till-test", {requestOf("p1", "pos", "approved", till1, QDate(2026, 12, 12))}, QStringLiteral("FK-2026-000123"), till("test"), false},
        {"card-live", {}, QStringLiteral("FK-2026-000123"), till("prod"), true},
    };
}

// Two pending requests to act on and two already decided ones. The ids "u1" and "p1" are fixed
// points: the review scenes find the cards as "request-u1" and "request-p1". The decided ones take
// other company names but keep the company id "c1" from requestOf.
QList<FiscalRequest> staffRequests()
{
    FiscalRequest unit = requestOf("u1", "unit", "pending", Row::object(), QDate(2026, 12, 10));
    unit.fiscalizationCode = QStringLiteral("FK-2026-000777");
    unit.note = QStringLiteral("Certifikata është ngarkuar me aplikimin.");
    FiscalRequest phone = requestOf("p1", "pos", "pending",
                                    Row {{"name", "Arka e barit"}, {"pos_id", 2}, {"where", "phone"}, {"email", "bar@alfatrade.com"}},
                                    QDate(2026, 12, 12));
    phone.hasDevice = true;
    FiscalRequest approved = requestOf("p0", "pos", "approved", Row {{"name", "Arka 1"}, {"pos_id", 1}}, QDate(2026, 11, 2));
    approved.companyName = QStringLiteral("Berisha Consulting");
    approved.reviewNote = QStringLiteral("Arka u regjistrua te ATK.");
    approved.reviewedBy = QStringLiteral("staff@merivane.app");
    FiscalRequest rejected = requestOf("u0", "unit", "rejected", Row::object(), QDate(2026, 10, 5));
    rejected.companyName = QStringLiteral("Dardania Pharm");
    rejected.reviewNote = QStringLiteral("Certifikata e ARBK mungon.");
    rejected.reviewedBy = QStringLiteral("staff@merivane.app");
    return {unit, phone, approved, rejected};
}

// Three lines that differ in unit, VAT rate and kind of quantity, one of them fractional: 4 ×
// 25.00 = 100.00, 2.75 × 8.40 = 23.10 and 3 × 0.10 = 0.30. The line ids a, b and c are used again
// by the return scenes, both as keys of the quantities and in the button names.
Invoice sampleSale()
{
    Invoice sale;
    sale.id = QStringLiteral("s1");
    sale.number = QStringLiteral("POS-2026-00417");
    const auto line = [](const char* id, const char* name, double quantity, double price, VatRate rate, const char* unit) {
        InvoiceLine l;
        l.id = QString::fromLatin1(id);
        l.description = QString::fromUtf8(name);
        l.quantity = quantity;
        l.unitPrice = price;
        l.vatRate = rate;
        l.unit = QString::fromUtf8(unit);
        return l;
    };
    sale.lines = {line("a", "Miell 25 kg", 4, 25.00, VatRate::reduced, "thes"), line("b", "Djathë i bardhë", 2.75, 8.40, VatRate::reduced, "kg"),
                  line("c", "Qese letre", 3, 0.10, VatRate::standard, "copë")};
    return sale;
}

// The employee id is set only for a cashier taken from payroll and is derived from the cashier's
// own id, so "k2" gets "e-k2". Otherwise it keeps its default.
PosCashier cashierOf(const char* id, const char* name, bool active, bool fromPayroll)
{
    PosCashier c;
    c.id = QString::fromLatin1(id);
    c.companyId = QStringLiteral("c1");
    c.name = QString::fromUtf8(name);
    c.isActive = active;
    if (fromPayroll)
        c.employeeId = QStringLiteral("e-") + c.id;
    return c;
}

QList<Employee> sampleEmployees()
{
    QList<Employee> employees;
    for (const char* name : {"Lirak Tivari", "Bardha Krasniqi", "Drin Gashi"}) {
        Employee e;
        // The id comes from the first three letters, giving "e-Lir", "e-Bar" and "e-Dri". Names
        // added here must differ in those letters, or two employees would share an id.
        e.id = QStringLiteral("e-") + QString::fromUtf8(name).left(3);
        e.companyId = QStringLiteral("c1");
        e.name = QString::fromUtf8(name);
        employees.append(e);
    }
    return employees;
}

// The authority as the verify scenes need it: it knows the coupon, or it does not answer.
class GalleryAtk : public FiscalService {
public:
    explicit GalleryAtk(bool answers)
        : answers_(answers)
    {
    }
    // The calls that would issue, cancel, refund or onboard finish at once with an empty result,
    // because the scenes only exercise verification.
    QCoro::Task<QString> fiscalize(CouponDocument, QString, std::optional<QList<FiscalPayment>>) override { co_return QString(); }
    QCoro::Task<QString> cancel(CouponDocument, QString) override { co_return QString(); }
    QCoro::Task<QString> refund(CouponDocument, QString, QString) override { co_return QString(); }
    QCoro::Task<> retry(FiscalCoupon) override { co_return; }
    QCoro::Task<Row> verifyAtAtk(FiscalCoupon) override
    {
        // Thrown inside a coroutine, so the exception reaches whoever awaits the task rather than
        // the place that called the method.
        if (!answers_)
            throw FiscalException(QStringLiteral("Serveri i ATK-së nuk u përgjigj brenda 20 sekondave."));
        // Coupon number, total and tax repeat those of demoCoupon (4521, 4720 and 720), so that
        // the answer agrees with the coupon on the card.
        co_return Row {{"BusinessName", "ALFA TRADE SH.P.K."}, {"BusinessID", "811234567"}, {"CouponID", 4521}, {"Total", 4720},
                       {"TotalTax", 720}, {"Time", 1773133447}};
    }
    QCoro::Task<> onboard(FiscalOnboarding) override { co_return; }

private:
    bool answers_;
};

// The demo sale "s4" and its coupon, as the coupon scenes show them.
FiscalCoupon demoCoupon(const char* type, const char* status)
{
    FiscalCoupon c;
    c.id = QStringLiteral("cp-s4");
    c.companyId = QStringLiteral("c1");
    c.deviceId = QStringLiteral("fd-c1");
    c.invoiceId = QStringLiteral("s4");
    c.couponId = 4521;
    c.dailyNo = 17;
    c.type = QString::fromLatin1(type);
    // A sale refers to no earlier coupon and gets 0. A cancel coupon points back to 4520, the
    // number just before its own.
    c.referenceNo = c.type == QLatin1String("sale") ? 0 : 4520;
    c.verificationNo = QStringLiteral("7F3A9C21D04B88E1");
    c.issuedAt = QDateTime(QDate(2026, 12, 14), QTime(9, 4, 7));
    // The sums must stay consistent: 4000 without tax plus 720 tax, which is 18 %, makes 4720. The
    // tax group, the single item and the payment below repeat the same amounts, so a change here
    // has to be carried through to them.
    c.total = 4720;
    c.totalTax = 720;
    c.totalNoTax = 4000;
    c.taxGroups = {{QStringLiteral("E"), 4000, 720}};
    FiscalItem item;
    item.name = QStringLiteral("Kafe espresso 1 kg");
    item.quantity = 2;
    // The item price has two more decimal places than the totals: 236000 / 100 = 2360 for one
    // piece, and two pieces make 4720.
    item.price = 236000;
    item.total = 4720;
    item.taxRate = QStringLiteral("E");
    c.items = {item};
    c.payments = {{1, 4720}};
    c.qrCode = QStringLiteral("https://suf.atk-ks.org/verify?iic=7F3A9C21D04B88E1&tin=811234567&crtd=2026-12-14T09:04:07");
    c.transactionNo = QStringLiteral("TX-2026-000981");
    c.status = QString::fromLatin1(status);
    // Only a failed coupon has an error text, and only a cancel coupon a reason, so the card has
    // nothing to show there in the other scenes.
    if (c.status == QLatin1String("failed"))
        c.error = QStringLiteral("ATK: certifikata e arkës ka skaduar.");
    if (c.type == QLatin1String("cancel"))
        c.reason = QStringLiteral("Çmim i gabuar · çmimi i vjetër në raft");
    return c;
}

// Turns the sample sale into the paid sale behind demoCoupon: the id becomes "s4", which is the
// coupon's invoiceId. The day is left to the caller because it separates the two cancel scenes.
Invoice demoSale(QDate day)
{
    Invoice sale = sampleSale();
    sale.id = QStringLiteral("s4");
    sale.companyId = QStringLiteral("c1");
    sale.number = QStringLiteral("POS-2026-00417");
    sale.date = QDateTime(day, QTime(9, 4));
    sale.cashier = QStringLiteral("Bardha Krasniqi");
    sale.status = InvoiceStatus::paid;
    return sale;
}

// Decides two things in runFiscalScene, the GalleryAtk override and the stored till. The status
// card scenes begin with "card-" and so do not match.
bool isCouponScene(const QString& scene) { return scene.startsWith(QLatin1String("coupon-")) || scene.startsWith(QLatin1String("cancel-")); }

} // namespace

// Card names are taken from cardMoments; the others are written out and must agree with the names
// and prefixes that runFiscalScene tests. A new name with a known prefix also picks up that
// prefix's page, overrides and way of taking the shot.
QStringList fiscalSceneNames()
{
    QStringList names;
    for (const CardMoment& moment : cardMoments())
        names << QString::fromLatin1(moment.name);
    names << QStringLiteral("unit-dialog") << QStringLiteral("pos-dialog") << QStringLiteral("staff-tab")
          << QStringLiteral("review-unit") << QStringLiteral("review-pos") << QStringLiteral("return-cash")
          << QStringLiteral("return-bank") << QStringLiteral("cashiers-empty") << QStringLiteral("cashiers-list")
          << QStringLiteral("cashier-editor") << QStringLiteral("cashier-editor-employees") << QStringLiteral("sef-log-dialog")
          << QStringLiteral("audit-intact") << QStringLiteral("audit-broken") << QStringLiteral("coupon-prod")
          << QStringLiteral("coupon-test") << QStringLiteral("coupon-offline") << QStringLiteral("coupon-rejected")
          << QStringLiteral("coupon-cancel") << QStringLiteral("coupon-verify-ok") << QStringLiteral("coupon-verify-error")
          << QStringLiteral("coupon-preview") << QStringLiteral("cancel-allowed") << QStringLiteral("cancel-refused");
    return names;
}

// Runs in stages that depend on each other: seed the requests, collect the overrides, create the
// container, seed cashiers and till through it, build the window, open the dialog or press the
// button, and finally show or save the picture.
int runFiscalScene(const QString& scene, const QString& theme, const QString& lang, const QString& size, const QString& out)
{
    QTemporaryDir dir;
    auto store = scenePreferences(dir, lang);
    auto requests = std::make_shared<LocalFiscalRequestsRepository>();
    // The review scenes count as staff scenes because they press a button inside the staff tab and
    // need its requests.
    const bool staff = scene == QLatin1String("staff-tab") || scene.startsWith(QLatin1String("review-"));
    std::optional<CardMoment> moment;
    for (const CardMoment& m : cardMoments())
        if (scene == QLatin1String(m.name))
            moment = m;
    // One source at most fills the repository: the staff list, the requests of the card moment, or
    // nothing. The conditional yields a list by value, which the loop keeps alive while it runs.
    for (const FiscalRequest& request : staff ? staffRequests() : moment ? moment->requests : QList<FiscalRequest> {})
        QCoro::waitFor(requests->submit(request));
    // "cashier" has no hyphen here on purpose of matching: it covers both "cashiers-list" and
    // "cashier-editor".
    const bool pos = scene.startsWith(QLatin1String("return-")) || scene.startsWith(QLatin1String("cashier"));
    std::vector<Override> extra;
    const bool audit = scene.startsWith(QLatin1String("audit-"));
    if (audit)
        extra.push_back(auditRepositoryProvider.overrideWithValue(
            std::shared_ptr<AuditRepository>(std::make_shared<GalleryAudit>(scene == QLatin1String("audit-intact")))));
    // The authority answers in each coupon and cancel scene except "coupon-verify-error".
    if (isCouponScene(scene))
        extra.push_back(fiscalServiceProvider.overrideWithValue(
            std::shared_ptr<FiscalService>(std::make_shared<GalleryAtk>(scene != QLatin1String("coupon-verify-error")))));
    // The employees stream is overridden in both cases, with an empty list when the scene is not
    // about payroll, so the editor never waits for a real stream.
    if (scene == QLatin1String("cashier-editor-employees"))
        extra.push_back(employeesStreamProvider.overrideWithValue(sampleEmployees()));
    else
        extra.push_back(employeesStreamProvider.overrideWithValue({}));
    // The clock stands at 14 December 2026 10:00, under an hour after demoCoupon was issued. The
    // cancel scenes measure their sale dates against this day.
    std::vector<Override> overrides {sharedPreferencesProvider.overrideWithValue(store),
                                 backendProvider.overrideWithValue(Backend::local),
                                 fiscalRequestsRepositoryProvider.overrideWithValue(std::shared_ptr<FiscalRequestsRepository>(requests)),
                                 selectedCompanyIdProvider.overrideWith([] { return std::make_shared<SceneCompany>(QStringLiteral("c1")); }),
                                 clockProvider.overrideWithValue(std::make_shared<FixedClock>(QDateTime(QDate(2026, 12, 14), QTime(10, 0))))};
    overrides.insert(overrides.end(), extra.begin(), extra.end());
    ProviderContainer container(overrides);
    // These go through the container's own repository, since no override replaces it. The three
    // differ in state: inactive, active and linked to an employee, and active without a link.
    // "cashiers-empty" opens the same dialog without this step.
    if (scene == QLatin1String("cashiers-list"))
        for (const PosCashier& cashier : {cashierOf("k1", "zana Berisha", false, false), cashierOf("k2", "Bardha Krasniqi", true, true),
                                          cashierOf("k3", "Drin Gashi", true, false)})
            QCoro::waitFor(container.read(posCashiersRepositoryProvider)->upsert(cashier));
    // Only "coupon-prod" gets a production till; the other coupon and cancel scenes run on a test
    // till.
    if (isCouponScene(scene))
        QCoro::waitFor(container.read(fiscalDevicesRepositoryProvider)->upsert(till(scene == QLatin1String("coupon-prod") ? "prod" : "test")));
    // The callbacks do nothing. The subscriptions are opened before the widgets exist and their
    // handles are held until the function returns, and the event loop below gives the streams a
    // chance to deliver first values.
    auto keepTills = container.listen(fiscalDevicesStreamProvider, [](const auto&) {});
    auto keepCashiers = container.listen(posCashiersProvider, [](const auto&) {});
    auto keepEmployees = container.listen(employeesStreamProvider, [](const auto&) {});
    applySceneTheme(theme);
    auto keep = container.listen(fiscalRequestsProvider, [](const auto&) {});
    for (int i = 0; i < 20; ++i)
        QApplication::processEvents();

    QWidget window;
    setProviderContainer(&window, &container);
    auto* layout = new QVBoxLayout(&window);
    layout->setContentsMargins(24, 24, 24, 24);
    QWidget* page = nullptr;
    // The card takes company, till and coupon flag as arguments; only its requests come from the
    // seeded repository.
    if (moment)
        page = new FiscalStatusCard(company(moment->code), moment->device, moment->hasCoupons,
                                    [](QWidget* context, const Company& owner) { showCashiersDialog(context, owner); });
    else if (scene.startsWith(QLatin1String("coupon-"))) {
        // "coupon-prod" and "coupon-test" end up with identical coupons here, a fiscalized sale,
        // and differ only in the till stored above. The same holds for the verify and preview
        // scenes, which add a click or a dialog later.
        const char* status = scene == QLatin1String("coupon-offline") ? "offline" : scene == QLatin1String("coupon-rejected") ? "failed" : "fiscalized";
        const char* type = scene == QLatin1String("coupon-cancel") ? "cancel" : "sale";
        page = new FiscalCouponCard(demoCoupon(type, status), company(), demoCoupon("sale", "fiscalized"));
    } else if (audit)
        page = new AuditScreen;
    else if (staff)
        page = new FiscalRequestsAdminTab;
    else
        page = new QWidget;
    auto* scroll = new QScrollArea(&window);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    auto* holder = new QWidget;
    auto* holderColumn = new QVBoxLayout(holder);
    holderColumn->setContentsMargins(0, 0, 0, 0);
    // The staff tab and the audit screen take the full height. Other pages keep their natural
    // height and are pushed to the top by the stretch below.
    holderColumn->addWidget(page, staff || audit ? 1 : 0);
    if (!staff && !audit)
        holderColumn->addStretch(1);
    scroll->setWidget(holder);
    layout->addWidget(scroll);
    resizeTo(window, size);
    window.show();
    // Lets the page build its content, because the buttons are looked up by object name right
    // after this.
    for (int i = 0; i < 30; ++i)
        QApplication::processEvents();
    if (audit)
        if (auto* verify = page->findChild<QPushButton*>(QStringLiteral("auditVerify")))
            verify->click();
    // Both verify scenes press the same button; the success or the error comes from how GalleryAtk
    // was created.
    if (scene.startsWith(QLatin1String("coupon-verify-")))
        if (auto* verify = page->findChild<QPushButton*>(QStringLiteral("verifyCoupon")))
            verify->click();
    // Connecting to the task instead of waiting for it lets the function go on while the preview
    // is open. Waiting would block until somebody closed it.
    if (scene == QLatin1String("coupon-preview"))
        QCoro::connect(showCouponPreview(&window, demoCoupon("sale", "fiscalized"), company()), &window, [] {});
    if (scene.startsWith(QLatin1String("cancel-"))) {
        // The allowed sale is from the day the clock shows, the refused one from three days
        // earlier. The coupon is the same in both.
        const QDate day = scene == QLatin1String("cancel-allowed") ? QDate(2026, 12, 14) : QDate(2026, 12, 11);
        QCoro::connect(showCancelCouponDialog(&window, QStringLiteral("Arta Krasniqi"), demoCoupon("sale", "fiscalized"), demoSale(day)),
                       &window, [](std::optional<CancelDecision>) {});
    }
    if (scene == QLatin1String("sef-log-dialog"))
        showSefLogExportDialog(&window, QStringLiteral("c1"), company().name, till("prod"));
    if (scene == QLatin1String("unit-dialog"))
        showFiscalUnitRequestDialog(&window, company());
    if (scene == QLatin1String("pos-dialog"))
        showFiscalPosRequestDialog(&window, company(QStringLiteral("FK-2026-000123")));
    if (pos) {
        if (scene.startsWith(QLatin1String("return-"))) {
            // The quantities repeat those of sampleSale line by line, so the whole sale is offered
            // for return.
            showReturnDialog(&window, sampleSale(), {{"a", 4}, {"b", 2.75}, {"c", 3}});
            for (int i = 0; i < 20; ++i)
                QApplication::processEvents();
            if (QWidget* dialog = QApplication::activeModalWidget() ? QApplication::activeModalWidget() : nullptr) {
                // Three presses on line a, one on b and none on c give a partial return.
                // "return-cash" leaves the payment method as the dialog opens it, while
                // "return-bank" presses one more button.
                for (const char* name : {"plus-a", "plus-a", "plus-a", "plus-b"})
                    if (auto* b = dialog->findChild<QPushButton*>(QString::fromLatin1(name)))
                        b->click();
                if (scene == QLatin1String("return-bank"))
                    if (auto* b = dialog->findChild<QPushButton*>(QStringLiteral("method-bank")))
                        b->click();
            }
        } else if (scene.startsWith(QLatin1String("cashiers-"))) {
            showCashiersDialog(&window, company());
        } else {
            // No value opens the editor for a new cashier. The employees scene edits "k2", who has
            // the name of a sample employee but no employee id, so the two are not linked yet.
            std::optional<PosCashier> editing;
            if (scene == QLatin1String("cashier-editor-employees"))
                editing = cashierOf("k2", "Bardha Krasniqi", true, false);
            showCashierEditor(&window, company(), editing);
        }
    }
    if (scene.startsWith(QLatin1String("review-"))) {
        // The card's object name is the prefix "request-" plus the request id. The button is
        // searched inside that card, since other pending cards may have one with the same name.
        const QString card = scene == QLatin1String("review-unit") ? QStringLiteral("request-u1") : QStringLiteral("request-p1");
        if (QWidget* target = page->findChild<QWidget*>(card))
            if (auto* approve = target->findChild<QPushButton*>(QStringLiteral("approve")))
                approve->click();
    }
    // Without an output path the window stays open and the result is the exit code of the event
    // loop.
    if (out.isEmpty())
        return QApplication::exec();
    for (int i = 0; i < 50; ++i)
        QApplication::processEvents();
    // A dialog is a window of its own, and grab() draws only the given widget and its children.
    // Scenes with something on top therefore use screenShotOf. A new dialog scene has to match one
    // of these tests, or its picture will show only the page behind.
    const bool withDialog = scene.endsWith(QLatin1String("-dialog")) || scene.startsWith(QLatin1String("review-")) || pos
                            || scene.startsWith(QLatin1String("coupon-verify-")) || scene == QLatin1String("coupon-preview")
                            || scene.startsWith(QLatin1String("cancel-"));
    return writeShot(withDialog ? screenShotOf(window) : window.grab(), out);
}
