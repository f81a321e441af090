/*
 * Drives the coupon card, the dialog with ATK's answer and the coupon preview through mouse clicks
 * on a shown page. A test builds a coupon and its tills and opens a page in which the tills, the
 * fiscal service and the PDF service are replaced. It scripts the reply or failure before the
 * click, then runs events until the button, dialog or printed file it expects is there. Page and
 * test share the two fake services, so resends and printed files can be read afterwards. Receipts
 * are judged by the text read back from their PDF bytes.
 */
#include "features/invoices/presentation/cancel_coupon_dialog.h"
#include "features/fiscal/presentation/fiscal_coupon_card.h"

#include "core/async/errors.h"
#include "core/utils/formats.h"
#include "core/utils/ui/pdf_service.h"
#include "core/widgets/app_pill.h"
#include "core/widgets/controls.h"
#include "core/widgets/snack_bar.h"
#include "core/widgets/text_form_field.h"
#include "features/fiscal/data/fiscal_repositories.h"
#include "features/fiscal/data/fiscal_service.h"
#include "features/ledger/page_fixture.h"
#include "support/fake_pdf_service.h"
#include "support/pdf_probe.h"

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>

#include <gtest/gtest.h>

using namespace merivane;
using namespace merivane::testing;
using merivane::test::FakePdfService;
using merivane::test::PdfProbe;

namespace {

// A fixed moment for each page, on the same day as the sample coupon, which is issued at 09:04:07.
const QDateTime couponNow(QDate(2026, 3, 5), QTime(15, 0));

// Answers a check with `reply` or fails with `failure`; a resend waits while `holdRetry` is set.
class ScriptedAtk : public FiscalService {
public:
    Row reply = Row::object();
    QString failure;
    bool holdRetry = false;
    QList<FiscalCoupon> retried;
    QCoro::Task<QString> fiscalize(CouponDocument, QString, std::optional<QList<FiscalPayment>>) override { co_return QString(); }
    QCoro::Task<QString> cancel(CouponDocument, QString) override { co_return QString(); }
    QCoro::Task<QString> refund(CouponDocument, QString, QString) override { co_return QString(); }
    QCoro::Task<> retry(FiscalCoupon coupon) override
    {
        // Recorded before the wait, so a test can count resends while one is still held.
        retried.append(coupon);
        if (holdRetry)
            co_await firstValueOf(gate_.stream());
    }
    QCoro::Task<Row> verifyAtAtk(FiscalCoupon) override
    {
        // A failure wins over a reply, so a test can set one later without clearing the reply it
        // used before.
        if (!failure.isEmpty())
            throw FiscalException(failure);
        co_return reply;
    }
    QCoro::Task<> onboard(FiscalOnboarding) override { co_return; }
    void release() { gate_.add(true); }

private:
    // Belongs to the service and not to one call, so that release() can reach a resend that
    // already waits.
    StreamController<bool> gate_ = StreamController<bool>::broadcast();
};

Company couponCompany()
{
    Company c;
    c.id = QStringLiteral("c1");
    c.name = QStringLiteral("Ornelis SH.P.K.");
    c.nui = QStringLiteral("811234567");
    return c;
}

// Business 123 and point of sale 5 are the same for each till, so the branch alone tells their SEF
// identifiers apart: branch 2 gives 2-123-5 and branch 9 gives 9-123-5.
FiscalDevice till(const char* id, const char* environment, qint64 branch)
{
    FiscalDevice d;
    d.id = QString::fromLatin1(id);
    d.companyId = QStringLiteral("c1");
    d.environment = QString::fromLatin1(environment);
    d.businessId = 123;
    d.branchId = branch;
    d.posId = 5;
    d.status = QStringLiteral("active");
    return d;
}

// By default a reported sale of till t1. The device id ties the coupon to a till, so a test with
// other tills must keep the two in step unless it wants an unknown till.
FiscalCoupon coupon(const char* type = "sale", const char* status = "fiscalized", const char* device = "t1")
{
    FiscalCoupon c;
    c.id = QStringLiteral("cp-1");
    c.companyId = QStringLiteral("c1");
    c.deviceId = QString::fromLatin1(device);
    c.couponId = 4521;
    c.dailyNo = 7;
    c.type = QString::fromLatin1(type);
    c.verificationNo = QStringLiteral("ABC123XYZ");
    c.issuedAt = QDateTime(QDate(2026, 3, 5), QTime(9, 4, 7));
    FiscalItem item;
    item.name = QStringLiteral("Qumësht");
    item.quantity = 1;
    // Unit prices count ten-thousandths and totals count hundredths, so 12000 and 120 are both
    // 1.20.
    item.price = 12000;
    item.total = 120;
    item.taxRate = QStringLiteral("E");
    c.items = {item};
    c.total = 120;
    c.payments = {{1, 120}};
    c.qrCode = QStringLiteral("https://suf.atk-ks.org/verify?iic=ABC123XYZ");
    c.status = QString::fromLatin1(status);
    return c;
}

// One shown card with its fakes. The fakes are declared before the page, so the page is destroyed
// first and they outlast it.
struct CardPage {
    std::shared_ptr<ScriptedAtk> atk = std::make_shared<ScriptedAtk>();
    std::shared_ptr<FakePdfService> pdf = std::make_shared<FakePdfService>();
    std::unique_ptr<PageWindow> page;
    FiscalCouponCard* card = nullptr;

    // The default till t1 matches the default coupon's device. The pointers are converted to their
    // interfaces because the providers are overridden with those types. Events are drained at the
    // end so that the page has settled before a test looks at it.
    explicit CardPage(FiscalCoupon shown, QList<FiscalDevice> tills = {till("t1", "test", 2)}, std::optional<FiscalCoupon> referenced = {})
    {
        page = std::make_unique<PageWindow>(
            QStringLiteral("c1"), couponNow, 1000,
            std::vector<Override> {fiscalDevicesStreamProvider.overrideWithValue(tills),
                                   fiscalServiceProvider.overrideWithValue(std::shared_ptr<FiscalService>(atk)),
                                   pdfServiceProvider.overrideWithValue(std::shared_ptr<PdfService>(pdf))});
        card = page->show(new FiscalCouponCard(std::move(shown), couponCompany(), std::move(referenced)));
        drainEvents();
    }
    ~CardPage()
    {
        // A test may end with a dialog open, as the failed ATK check does. Rejecting it and
        // draining events lets the code that waits for the dialog finish while the card still
        // exists.
        if (QDialog* dialog = openDialog())
            dialog->reject();
        drainEvents();
    }
    QString fact(const QString& label) const
    {
        auto* value = card->findChild<QLabel*>(QStringLiteral("fact-") + label);
        return value ? value->text() : QStringLiteral("<none>");
    }
    void click(QWidget* widget)
    {
        // A null widget fails the test but leaves only this helper, so the lines after the click
        // still run.
        ASSERT_NE(widget, nullptr);
        QTest::mouseClick(widget, Qt::LeftButton, {}, widget->rect().center());
        drainEvents();
    }
};

QString receiptText(const QByteArray& pdf)
{
    // Folds blanks and tabs but keeps line breaks, so column gaps in the layout do not matter to a
    // search.
    return PdfProbe(pdf).text().replace(QRegularExpression(QStringLiteral("[ \\t]+")), QStringLiteral(" "));
}

} // namespace

TEST(FiscalCouponCard, TheButtonsFollowTheTillAndTheStatus)
{
    // Printing needs a till. The ATK check is offered only for a reported coupon on a test till,
    // and resending only for an offline or rejected one. The pill follows the status alone, so it
    // reads the same without a till.
    struct Case {
        const char* name;
        FiscalCoupon shown;
        QList<FiscalDevice> tills;
        bool print, verify, resend;
        QString pill;
        PillTone tone;
    } cases[] = {
        {"fiscalized on a production till", coupon(), {till("t1", "prod", 2)}, true, false, false, "Reported to ATK", PillTone::success},
        {"fiscalized on a test till", coupon(), {till("t1", "test", 2)}, true, true, false, "Reported to ATK", PillTone::success},
        {"offline", coupon("sale", "offline"), {till("t1", "test", 2)}, true, false, true, "OFFLINE · not yet reported", PillTone::warning},
        {"rejected", coupon("sale", "failed"), {till("t1", "test", 2)}, true, false, true, "Rejected by ATK", PillTone::danger},
        {"no till", coupon(), {}, false, false, false, "Reported to ATK", PillTone::success},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CardPage page(c.shown, c.tills);
        EXPECT_EQ(page.card->printButton()->isVisible(), c.print);
        EXPECT_EQ(page.card->verifyButton()->isVisible(), c.verify);
        EXPECT_EQ(page.card->resendButton()->isVisible(), c.resend);
        auto* pill = page.card->findChild<AppPill*>("couponStatus");
        EXPECT_EQ(pill->label(), c.pill);
        EXPECT_EQ(pill->tone(), c.tone);
        // Compares two truths: the identifier row is there exactly when the coupon has a till.
        EXPECT_EQ(page.fact("SEF identifier") != "<none>", !c.tills.isEmpty());
        // Numbers are padded with zeros, the coupon number to ten digits and the daily number to
        // four, so 4521 and 7 read 0000004521 and 0007. Neither depends on a till.
        EXPECT_EQ(page.fact("Coupon no."), "0000004521");
        EXPECT_EQ(page.fact("Daily no."), "0007");
    }
}

TEST(FiscalCouponCard, ResendWaitsWhileAFiscalActionRuns)
{
    CardPage page(coupon("sale", "offline"));
    // Set before the click; otherwise the resend could end before the disabled button was ever
    // seen.
    page.atk->holdRetry = true;
    page.click(page.card->resendButton());
    ASSERT_TRUE(runEventsUntil([&] { return !page.card->resendButton()->isEnabled(); }));
    EXPECT_EQ(page.atk->retried.size(), 1);
    // Ends the held call. The button must come back by itself, without the page being rebuilt by
    // the test.
    page.atk->release();
    ASSERT_TRUE(runEventsUntil([&] { return page.card->resendButton()->isEnabled(); }));
}

TEST(FiscalCouponCard, ACancellationShowsItsDocumentAndItsReasonWhenRecorded)
{
    FiscalCoupon cancel = coupon("cancel");
    cancel.referenceNo = 4500;
    CardPage withoutReason(cancel);
    EXPECT_EQ(withoutReason.card->findChild<QLabel*>("couponHeading")->text(), "Cancellation coupon");
    EXPECT_EQ(withoutReason.fact("Document"), "0000004500");
    // Without a recorded reason the row is left out altogether, not shown empty.
    EXPECT_EQ(withoutReason.fact("Reason (recorded)"), "<none>");
    cancel.reason = QStringLiteral("Wrong price · x");
    CardPage withReason(cancel);
    EXPECT_EQ(withReason.fact("Reason (recorded)"), "Wrong price · x");
    // A return keeps the plain heading; only the cancellation gets its own.
    FiscalCoupon back = coupon("return");
    CardPage aReturn(back);
    EXPECT_EQ(aReturn.card->findChild<QLabel*>("couponHeading")->text(), "Fiscal coupon");
}

TEST(FiscalCouponCard, PrintsWithTheCouponsOwnTillAndTheCopyMarkOnlyOnASale)
{
    struct Case {
        const char* name;
        FiscalCoupon printed;
        bool copy;
    } cases[] = {{"sale", coupon("sale"), true}, {"cancellation", coupon("cancel"), false}, {"return", coupon("return"), false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CardPage page(c.printed);
        page.click(page.card->printButton());
        // Printing ends some events after the click, so the test waits for the file to reach the
        // PDF service. The file name comes from the coupon number, whatever the type.
        ASSERT_TRUE(runEventsUntil([&] { return !page.pdf->printed.isEmpty(); }));
        EXPECT_EQ(page.pdf->printed.first().name, "kupon-4521.pdf");
        EXPECT_EQ(receiptText(page.pdf->printed.first().bytes).contains("KOPJE E KUPONIT"), c.copy);
    }

    // Two tills: the coupon of the second prints and shows the second till's identity, not the first's.
    FiscalCoupon second = coupon("sale", "fiscalized", "t2");
    CardPage page(second, {till("t1", "test", 2), till("t2", "test", 9)});
    // The expected identifier is computed from an equal till, 9-123-5. Taking the first till of
    // the list would give 2-123-5 and fail.
    EXPECT_EQ(page.fact("SEF identifier"), till("t2", "test", 9).sefIdentifier());
    page.click(page.card->printButton());
    ASSERT_TRUE(runEventsUntil([&] { return !page.pdf->printed.isEmpty(); }));
    const QString text = receiptText(page.pdf->printed.first().bytes);
    EXPECT_TRUE(text.contains(till("t2", "test", 9).sefIdentifier())) << text.toStdString();
    EXPECT_FALSE(text.contains(till("t1", "test", 2).sefIdentifier()));
}

TEST(FiscalCouponCard, AReceiptThatCannotBeMadeShowsWhy)
{
    FiscalCoupon broken = coupon();
    // Far more than the 2953 bytes the largest QR code can hold, so building the receipt must
    // fail.
    broken.qrCode = QString(5000, QLatin1Char('x'));
    CardPage page(broken);
    EXPECT_FALSE(page.card->receiptError()->isVisible());
    page.click(page.card->printButton());
    ASSERT_TRUE(runEventsUntil([&] { return page.card->receiptError()->isVisible(); }));
    EXPECT_TRUE(page.card->receiptError()->text().startsWith("The receipt could not be made: "));
    // The failure comes before printing, so nothing reached the PDF service.
    EXPECT_TRUE(page.pdf->printed.isEmpty());
}

TEST(FiscalCouponCard, TheAuthoritysAnswerReadsAsFacts)
{
    // Has no business name and no time, and its tax is text instead of a number. The name and the
    // tax stay as facts with an empty value, while the time's fact is left out, which makes five.
    // The total 4720 is in cents and reads 47,20 €.
    const Row reply = Row::parse(R"({"BusinessID": "811234567", "CouponID": 4521, "Total": 4720, "TotalTax": "n/a"})");
    QStringList shown;
    for (const Fact& fact : atkVerifyFacts(reply, *lookupAppL10n("en")))
        shown << fact.label + "=" + fact.value;
    EXPECT_EQ(shown, QStringList({"Business=", "NUI=811234567", "Fiscal coupon=4521", "Total=47,20 €", "TVSH="}));
    Row timed = reply;
    timed["Time"] = 1772701447; // 2026-03-05 09:04:07 UTC
    const QList<Fact> withTime = atkVerifyFacts(timed, *lookupAppL10n("sq"));
    ASSERT_EQ(withTime.size(), 6);
    EXPECT_EQ(withTime.last().label, "Koha");
    // The expected text is converted to local time as well, so the test holds in whatever time
    // zone it runs.
    EXPECT_EQ(withTime.last().value, formatDateTime(QDateTime::fromSecsSinceEpoch(1772701447).toLocalTime()));

    CardPage page(coupon());
    page.atk->reply = reply;
    page.click(page.card->verifyButton());
    QDialog* dialog = nullptr;
    // The condition also stores the dialog it finds, for the checks that follow.
    ASSERT_TRUE(runEventsUntil([&] { return (dialog = openDialog()) != nullptr; }));
    EXPECT_EQ(dialog->findChild<QLabel*>("questionTitle")->text(), "ATK knows this coupon");
    // The fact itself is empty, as seen above; the dialog shows a dash in its place.
    EXPECT_EQ(dialog->findChild<QLabel*>("fact-Business")->text(), "–");
    EXPECT_EQ(dialog->findChild<QLabel*>("fact-Total")->text(), "47,20 €");
    EXPECT_NE(dialog->findChild<QLabel*>("verifyNote"), nullptr);
    page.click(dialog->findChild<QPushButton*>("close"));
    // The first dialog must be gone before the next check, or the wait below would find the old
    // one.
    ASSERT_TRUE(runEventsUntil([&] { return openDialog() == nullptr; }));

    // The reply is still set, but the failure wins. Its text must reach the dialog unchanged.
    page.atk->failure = QStringLiteral("Serveri i ATK-së nuk u përgjigj");
    page.click(page.card->verifyButton());
    ASSERT_TRUE(runEventsUntil([&] { return (dialog = openDialog()) != nullptr; }));
    EXPECT_EQ(dialog->findChild<QLabel*>("questionTitle")->text(), "ATK did not confirm the coupon");
    EXPECT_EQ(dialog->findChild<QLabel*>("verifyError")->text(), "Serveri i ATK-së nuk u përgjigj");
}

TEST(CouponPreview, ShowsTheReceiptWithTheCopyMarkAndPrintsIt)
{
    // A cancellation printed from the card carries no copy mark, so the mark found below can only
    // come from the preview.
    CardPage page(coupon("cancel"));
    const auto tills = page.page->container.read(fiscalDevicesRepositoryProvider);
    // The page overrides only the stream of tills, so the same till is stored in the repository as
    // well, before a preview is asked for.
    await(tills->upsert(till("t1", "test", 2)));

    // Connected and not awaited, so that the test can go on and drive the dialog. The empty
    // callback is enough, as the result is not used.
    QCoro::connect(showCouponPreview(page.card, coupon("cancel", "fiscalized", "nowhere"), couponCompany()), page.card, [] {});
    // There is no event to wait for when nothing should open, so some events are run before
    // looking.
    drainEvents(20);
    EXPECT_EQ(openDialog(), nullptr) << "a coupon of an unknown till shows nothing";

    QCoro::connect(showCouponPreview(page.card, coupon("cancel"), couponCompany()), page.card, [] {});
    QDialog* dialog = nullptr;
    ASSERT_TRUE(runEventsUntil([&] { return (dialog = openDialog()) != nullptr; }));
    EXPECT_EQ(dialog->objectName(), "couponPreview");
    EXPECT_NE(dialog->findChild<QLabel*>("couponPage"), nullptr);
    page.click(dialog->findChild<QPushButton*>("printCoupon"));
    ASSERT_TRUE(runEventsUntil([&] { return !page.pdf->printed.isEmpty(); }));
    EXPECT_EQ(page.pdf->printed.first().name, "kupon-4521.pdf");
    EXPECT_TRUE(receiptText(page.pdf->printed.first().bytes).contains("KOPJE E KUPONIT")) << "the preview is always a copy";
    EXPECT_TRUE(dialog->isVisible()) << "printing leaves the preview open";
    page.click(dialog->findChild<QPushButton*>("close"));
    EXPECT_TRUE(runEventsUntil([&] { return openDialog() == nullptr; }));
}
