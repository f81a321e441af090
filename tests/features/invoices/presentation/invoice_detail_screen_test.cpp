// The invoice page driven offscreen over an in-memory list of invoices: what it offers by type and
// state, the page of a purchase opened under a sales address, an unknown id, the payment dialog,
// and a deletion that fails.
#include "core/data/local_entity_repository.h"
#include "core/widgets/empty_state.h"
#include "core/widgets/text_form_field.h"
#include "core/widgets/controls.h"
#include "core/widgets/snack_bar.h"
#include "core/widgets/text_style.h"
#include "features/bank/domain/bank_codecs.h"
#include "features/bank/data/bank_repositories.h"
#include "features/fiscal/data/fiscal_repositories.h"
#include "features/fiscal/data/fiscal_service.h"
#include "features/fiscal/domain/cancel_reason.h"
#include "features/invoices/domain/invoice_codec.h"
#include "features/invoices/data/invoice_repositories.h"
#include "features/invoices/presentation/invoice_detail_dialogs.h"
#include "features/invoices/presentation/invoice_detail_screen.h"
#include "features/invoices/presentation/return_dialog.h"
#include "features/ledger/page_fixture.h"
#include "features/partners/data/partner_repositories.h"
#include "features/items/domain/item_codec.h"
#include "features/items/data/item_repositories.h"
#include "routing/app_route.h"
#include "routing/app_router.h"
#include "routing/router.h"
#include "support/failing_repository.h"
#include "support/fake_pdf_service.h"
#include "support/fake_platform.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include <algorithm>

using namespace merivane;
using namespace merivane::testing;

namespace {

// One fixed moment stands in for the current time: it is handed to the window as its clock value,
// dates the documents and stamps payments and coupons, so results do not depend on the day the
// tests run.
const QDateTime detailNow(QDate(2026, 5, 12), QTime(10, 0));

// Builds a document with one line, 2 units at 100, and a number made from its id, so id "d" gives
// "F-d". The expectations further down rest on these values: the payment test on the total, the
// stock test on the quantity, the return tests on the line id "l1". Changing them here means
// recomputing those.
Invoice document(const char* id, InvoiceStatus status, InvoiceKind kind = InvoiceKind::sale, std::optional<DocType> type = std::nullopt)
{
    Invoice invoice;
    invoice.id = QString::fromLatin1(id);
    invoice.companyId = QStringLiteral("c1");
    invoice.kind = kind;
    invoice.number = QStringLiteral("F-") + invoice.id;
    invoice.partnerName = QStringLiteral("Arbi");
    invoice.status = status;
    invoice.docType = type;
    invoice.date = detailNow.date().startOfDay();
    InvoiceLine line;
    line.id = QStringLiteral("l1");
    line.description = QStringLiteral("Shërbim");
    line.quantity = 2;
    line.unitPrice = 100;
    invoice.lines = {line};
    return invoice;
}

// A real router whose pages are blank labels, so that a test can read from location() where the
// page under test navigated without building the screens it went to.
std::shared_ptr<GoRouter> recordingRouter()
{
    GoRouter::Config config;
    // The id "x" belongs to no document in these tests. It serves as the recognisable starting
    // place: a test that expects no navigation compares the location with the one it read before
    // acting.
    config.initialLocation = QStringLiteral("/sales/x");
    const QList<std::pair<QString, AppRoute>> routes {{"/sales", AppRoute::sales}, {"/purchases", AppRoute::purchases},
                                                      {"/sales/:invoiceId", AppRoute::saleDetail},
                                                      {"/purchases/:invoiceId", AppRoute::purchaseDetail}};
    for (const auto& [path, route] : routes)
        config.routes.push_back(RouteNode::page(path, toName(route), [](const RouterState&) { return new QLabel; }));
    config.routes.push_back(RouteNode::page("/sales/:invoiceId/edit", "saleDetailEdit", [](const RouterState&) { return new QLabel; }));
    // The path comes from the route table instead of being written out here; the test without a
    // till expects it to resolve to "/klientet/c1/fiskalizimi" for company c1.
    config.routes.push_back(
        RouteNode::page(pathOf(AppRoute::clientFiscal), toName(AppRoute::clientFiscal), [](const RouterState&) { return new QLabel; }));
    return std::make_shared<GoRouter>(config);
}

// The selected company shares the id "c1" with the documents, items, accounts and coupons built
// here. It is also the company under which the tests read documents back from the store.
std::optional<Company> company()
{
    Company c;
    c.id = QStringLiteral("c1");
    c.name = QStringLiteral("Beta");
    return c;
}

// The authority as the page meets it: cancelling a coupon works, or fails with `failure`.
class FakeFiscalService : public FiscalService {
public:
    // When not empty, cancel() throws this text as a FiscalException. It has no effect on
    // fiscalize(), which has its own failure text, so a test can refuse one operation and let the
    // other succeed.
    QString failure;
    // Counts cancel requests, refused ones included, which lets a test show that retrying the
    // invoice did not go to the authority a second time.
    int cancels = 0;
    // When not empty, fiscalize() throws this text. It is read at each call, so a test can let one
    // receipt succeed and refuse the next on the same page.
    QString issueFailure;
    QStringList paymentTypes; // of each receipt asked for

    QCoro::Task<QString> fiscalize(CouponDocument, QString paymentType, std::optional<QList<FiscalPayment>>) override
    {
        // Recorded before the failure is considered, so a refused receipt still leaves its payment
        // type in the list. The till test relies on this: after one success and one refusal it
        // expects card, then cash.
        paymentTypes << paymentType;
        // Thrown inside a coroutine, the exception is kept in the task and comes out where the
        // caller awaits it, as a failure of an asynchronous service would.
        if (!issueFailure.isEmpty())
            throw FiscalException(issueFailure);
        co_return QStringLiteral("fc-sale");
    }
    QCoro::Task<QString> cancel(CouponDocument, QString) override
    {
        // Counted ahead of the throw, so the number means attempts and not successes.
        ++cancels;
        if (!failure.isEmpty())
            throw FiscalException(failure);
        co_return QStringLiteral("fc-cancel");
    }
    QCoro::Task<QString> refund(CouponDocument, QString, QString) override { co_return QString(); }
    QCoro::Task<> retry(FiscalCoupon) override { co_return; }
    QCoro::Task<Row> verifyAtAtk(FiscalCoupon) override { co_return Row::object(); }
    QCoro::Task<> onboard(FiscalOnboarding) override { co_return; }
};

// What a page may be given beside its invoices; each list is the only thing the page reads of it.
struct PageExtras {
    QList<Item> items;
    QList<BankAccount> accounts;
    QList<FiscalCoupon> coupons;
    // Each new PageExtras gets its own service, but copies of it share the pointer. A failure set
    // through the extras before the page is built is therefore seen by the page, and the test can
    // go on steering it through DetailPage::fiscal.
    std::shared_ptr<FakeFiscalService> fiscal = std::make_shared<FakeFiscalService>();
    // Left unset, the company has no till, and the fiscal receipt button then explains where to
    // register one instead of asking how the customer paid.
    std::optional<FiscalDevice> device;
};

// One invoice page with its surroundings, loaded by the time the constructor returns. Documents
// exist once, in `store`, but are reached by two ways: the page goes through `invoices`, which can
// be told to fail, while the tests read `store` directly and so see what was really kept even
// while the page's writes are refused.
struct DetailPage {
    std::shared_ptr<test::FakePdfService> pdf = std::make_shared<test::FakePdfService>();
    std::shared_ptr<FakeUrlLauncher> urls = std::make_shared<FakeUrlLauncher>();
    // Must stay declared before `invoices`: members are initialised in declaration order and the
    // failing repository is built around this pointer.
    std::shared_ptr<LocalEntityRepository<Invoice>> store;
    std::shared_ptr<FailingRepository<Invoice>> invoices;
    std::shared_ptr<GoRouter> router = recordingRouter();
    std::shared_ptr<FakeFiscalService> fiscal;
    std::unique_ptr<PageWindow> window;
    // Created in the constructor and handed to the window; nothing here deletes it, and it must
    // not be used once the window is reset.
    InvoiceDetailScreen* screen = nullptr;

    DetailPage(QList<Invoice> stored, InvoiceKind kind, const char* id, PageExtras extras = {})
        : store(std::make_shared<LocalEntityRepository<Invoice>>(std::make_shared<InvoiceCodec>(), std::move(stored)))
        , invoices(std::make_shared<FailingRepository<Invoice>>(store))
        , fiscal(extras.fiscal)
    {
        // Built in the body, after the fakes it takes exist. The pointers to fakes are converted
        // to the shared pointer of their interface, because the providers are declared for the
        // interfaces and not for these classes.
        window = std::make_unique<PageWindow>(
            QStringLiteral("c1"), detailNow, 1200,
            std::vector<Override> {invoicesRepositoryProvider.overrideWithValue(std::shared_ptr<EntityRepository<Invoice>>(invoices)),
                                   selectedCompanyProvider.overrideWithValue(company()), partnersStreamProvider.overrideWithValue({}),
                                   goRouterProvider.overrideWithValue(router),
                                   itemsRepositoryProvider.overrideWithValue(std::shared_ptr<EntityRepository<Item>>(
                                       std::make_shared<LocalEntityRepository<Item>>(std::make_shared<ItemCodec>(), extras.items))),
                                   bankAccountsRepositoryProvider.overrideWithValue(std::shared_ptr<EntityRepository<BankAccount>>(
                                       std::make_shared<LocalEntityRepository<BankAccount>>(std::make_shared<BankAccountCodec>(),
                                                                                            extras.accounts))),
                                   fiscalCouponsStreamProvider.overrideWithValue(extras.coupons),
                                   fiscalServiceProvider.overrideWithValue(std::shared_ptr<FiscalService>(fiscal)),
                                   fiscalDeviceProvider.overrideWithValue(extras.device),
                                   pdfServiceProvider.overrideWithValue(std::shared_ptr<PdfService>(pdf)),
                                   urlLauncherProvider.overrideWithValue(std::shared_ptr<UrlLauncher>(urls))});
        screen = window->show(new InvoiceDetailScreen(kind, QString::fromLatin1(id)));
        // Loading is asynchronous, and it ends in one of two ways: the document is there, or the
        // page shows its not-found state. Waiting for either serves tests of both kinds. The
        // result of the wait is not checked here, so a page that reached neither shows up in the
        // test's own expectations.
        runEventsUntil([this] { return screen->detail().has_value() || screen->findChild<EmptyState*>("invoiceNotFound"); });
    }
    ~DetailPage()
    {
        // A test may end, also through a failed ASSERT, with a dialog still open. Rejecting it and
        // draining the events lets the code that waited for its answer run on while the window and
        // the repositories still exist.
        if (QDialog* dialog = openDialog())
            dialog->reject();
        drainEvents();
        window.reset();
        // Comes after the window is gone, so the page is no longer there to follow the store when
        // it is disposed.
        store->dispose();
    }
    // True when the button exists and nothing between it and the screen hides it. A button that
    // was never created and one that is hidden both count as not offered.
    bool has(const char* button) const
    {
        auto* found = screen->findChild<QPushButton*>(QString::fromLatin1(button));
        // isVisibleTo() asks whether the button would show if the screen did, so the answer does
        // not depend on the window itself being shown.
        return found && found->isVisibleTo(screen);
    }
    // The object names of the menu's actions in menu order, so comparing them with a list checks
    // the order as well as the content. It needs a page with a loaded document, since the menu is
    // used without a check that it was found.
    QStringList menu() const
    {
        QStringList items;
        for (QAction* action : screen->findChild<QMenu*>("invoiceMenuItems")->actions())
            items << action->objectName();
        return items;
    }
};

} // namespace

// Each state gets a page of its own in its own block, so the previous window is torn down before
// the next opens. The same document differs only in its status, which shows that the status alone
// changes the offer.
TEST(InvoiceDetailScreen, OffersWhatTheStatusAllows)
{
    {
        DetailPage draft({document("d", InvoiceStatus::draft)}, InvoiceKind::sale, "d");
        EXPECT_TRUE(draft.has("issue"));
        EXPECT_FALSE(draft.has("recordPayment"));
        EXPECT_FALSE(draft.has("fiscalize"));
        EXPECT_FALSE(draft.has("returnGoods"));
        EXPECT_EQ(draft.menu(), (QStringList {"edit", "cancel", "delete"}));
    }
    {
        DetailPage cancelled({document("c", InvoiceStatus::cancelled)}, InvoiceKind::sale, "c");
        EXPECT_EQ(cancelled.menu(), (QStringList {"edit"}));
        EXPECT_TRUE(cancelled.has("printPdf"));
        EXPECT_TRUE(cancelled.has("sendEmail"));
        EXPECT_FALSE(cancelled.has("issue"));
    }
    {
        DetailPage issued({document("s", InvoiceStatus::issued)}, InvoiceKind::sale, "s");
        EXPECT_TRUE(issued.has("recordPayment"));
        EXPECT_TRUE(issued.has("fiscalize"));
        EXPECT_TRUE(issued.has("returnGoods"));
    }
}

// A sales address cannot make a purchase offer the sale actions.
TEST(InvoiceDetailScreen, APurchaseUnderASalesAddressIsShownAsAPurchase)
{
    // The stored document is a purchase while the page is opened with the kind sale. The
    // expectations show that the buttons follow the document's own kind; recording a payment stays
    // because a purchase is paid too.
    DetailPage page({document("b", InvoiceStatus::issued, InvoiceKind::purchase)}, InvoiceKind::sale, "b");
    ASSERT_TRUE(page.screen->detail());
    EXPECT_FALSE(page.has("printPdf"));
    EXPECT_FALSE(page.has("sendEmail"));
    EXPECT_FALSE(page.has("fiscalize"));
    EXPECT_FALSE(page.has("returnGoods"));
    EXPECT_TRUE(page.has("recordPayment"));
}

// The store does hold a document, only under another id, so the page must tell "no such document"
// from "nothing loaded yet".
TEST(InvoiceDetailScreen, AnUnknownIdSaysTheAddressMayHaveChanged)
{
    DetailPage page({document("s", InvoiceStatus::issued)}, InvoiceKind::sale, "nope");
    auto* missing = page.screen->findChild<EmptyState*>("invoiceNotFound");
    ASSERT_NE(missing, nullptr);
    EXPECT_EQ(missing->message(), "The address may have changed.");
}

// The document's 2 units at 100 must come to 236 with what the line adds by default: 36 is already
// paid and the field is expected to start at 200,00. Amounts that are no payment keep the dialog
// open; a proper one closes it and adds a second payment.
TEST(InvoiceDetailScreen, ThePaymentDialogStartsWithWhatIsOutstandingAndRecordsWhatIsTyped)
{
    Invoice sale = document("s", InvoiceStatus::partiallyPaid);
    Payment paid;
    paid.id = QStringLiteral("p0");
    paid.amount = 36;
    paid.date = detailNow;
    sale.payments = {paid};
    DetailPage page({sale}, InvoiceKind::sale, "s");
    page.screen->recordPayment();
    PaymentForm* form = nullptr;
    // The form is looked up again at each turn of the wait, because the dialog opens
    // asynchronously. The pointer is set only once both the dialog and the form inside it are
    // found.
    ASSERT_TRUE(runEventsUntil([&] { return openDialog() && (form = openDialog()->findChild<PaymentForm*>()); }));
    QLineEdit* amount = form->findChild<TextFormField*>("paymentAmount")->input();
    EXPECT_EQ(amount->text(), "200,00");
    // A zero, an empty field and text that is no number are all refused. Draining the events after
    // each save gives a dialog that wrongly accepted the value the time to close before it is
    // looked for.
    for (const char* nothing : {"0", "", "abc"}) {
        amount->setText(QString::fromLatin1(nothing));
        form->save();
        drainEvents();
        EXPECT_NE(openDialog(), nullptr) << nothing;
    }
    // Typed with a point although the field displays a comma: the form has to read both as the
    // decimal sign, and 37.25 must not turn into 3725.
    amount->setText(QStringLiteral("37.25"));
    // Fixed as the form opened, so that saving again after a failure records this one payment.
    const QString paymentId = form->paymentId();
    EXPECT_FALSE(paymentId.isEmpty());
    form->save();
    ASSERT_TRUE(runEventsUntil([&] { return openDialog() == nullptr; }));
    // Read from the store beneath the page, so this checks what was written and not what the page
    // displays.
    const std::optional<Invoice> stored = await(page.store->getById(QStringLiteral("c1"), QStringLiteral("s")));
    ASSERT_TRUE(stored);
    ASSERT_EQ(stored->payments.size(), 2);
    EXPECT_NEAR(stored->payments.last().amount, 37.25, 0.001);
    EXPECT_EQ(stored->payments.last().id, paymentId);
    EXPECT_EQ(stored->payments.last().method, "bank") << "no account: bank";
}

// The draft's "Delete" in the menu deleted at once. It asks first, naming the document; only
// "Delete" there deletes it, and a failed deletion must not look like a done one.
TEST(InvoiceDetailScreen, DeletingADraftAsksFirstNamingIt)
{
    // One row for each way the question can end. Only the confirmed deletion that is also stored
    // may remove the draft and leave the page.
    struct Case {
        const char* name;
        const char* answer; // the button pressed in the question
        bool failing;
        bool deleted;
    };
    for (const Case& c : {Case {"cancelled", "cancel", false, false}, Case {"confirmed", "confirmDelete", false, true},
                          Case {"confirmed, but the write fails", "confirmDelete", true, false}}) {
        SCOPED_TRACE(c.name);
        DetailPage page({document("d", InvoiceStatus::draft)}, InvoiceKind::sale, "d");
        // Counted from the first write, so the deletion itself is refused. It is set after the
        // page has loaded and before the menu is used.
        if (c.failing)
            page.invoices->failFromWrite = 1;
        // The router's starting place, "/sales/x". Both the cancelled and the failed deletion must
        // leave it as it is, while a done one goes to the list, "/sales".
        const QString before = page.router->location();
        QAction* remove = page.screen->findChild<QMenu*>("invoiceMenuItems")->findChild<QAction*>("delete");
        ASSERT_TRUE(remove);
        remove->trigger();
        QDialog* question = nullptr;
        ASSERT_TRUE(runEventsUntil([&] { return (question = openDialog()) && question->objectName() == "confirmDeletion"; }));
        EXPECT_EQ(question->findChild<QLabel*>("questionTitle")->text(), QStringLiteral("Delete “F-d”?"));
        EXPECT_TRUE(await(page.store->getById(QStringLiteral("c1"), QStringLiteral("d"))).has_value()) << "nothing goes before the answer";
        QTest::mouseClick(question->findChild<QPushButton*>(QString::fromLatin1(c.answer)), Qt::LeftButton);
        // Two of the three cases end with nothing happening, which leaves no event to wait for. A
        // fixed time is given instead, long enough for a wrong deletion or navigation to show.
        drainEvents(50);
        EXPECT_EQ(!await(page.store->getById(QStringLiteral("c1"), QStringLiteral("d"))).has_value(), c.deleted);
        EXPECT_EQ(page.router->location(), c.deleted ? QStringLiteral("/sales") : before);
    }
}

// "PDF" opened a print preview, whose only way to a file printed an image of each page. It saves
// the program's own PDF (the file the e-mail attaches) where the user chooses and opens it if
// asked; printing has its own button and stays in the print dialog.
TEST(InvoiceDetailScreen, PdfSavesTheProgramsOwnPdfAndOpensItIfAsked)
{
    for (const bool open : {false, true}) {
        SCOPED_TRACE(open ? "opened" : "only saved");
        DetailPage page({document("s", InvoiceStatus::issued)}, InvoiceKind::sale, "s");
        ASSERT_TRUE(page.has("savePdf"));
        ASSERT_TRUE(page.has("printPdf"));
        // The fake answers with this path as the place where the file was saved. The same path
        // must come back as a local file address when the user asks to open it.
        page.pdf->shareAnswer = QStringLiteral("/home/arta/F-s.pdf");
        QTest::mouseClick(page.screen->findChild<QPushButton*>("savePdf"), Qt::LeftButton);
        QDialog* saved = nullptr;
        ASSERT_TRUE(runEventsUntil([&] { return (saved = openDialog()) && saved->objectName() == "pdfSaved"; }));
        ASSERT_EQ(page.pdf->shared.size(), 1);
        // The suggested file name is the document's number with the extension, here "F-s" from the
        // id "s".
        EXPECT_EQ(page.pdf->shared[0].name, QStringLiteral("F-s.pdf"));
        EXPECT_TRUE(page.pdf->shared[0].bytes.startsWith("%PDF")) << "the program's own PDF";
        EXPECT_TRUE(page.pdf->printed.isEmpty()) << "no print dialog";
        EXPECT_TRUE(page.pdf->previewed.isEmpty());
        // Both answers close the question, but only "proceed" may reach the launcher. The fake
        // launcher lists what it was asked to open, so the refusal is checked as an empty list.
        QTest::mouseClick(saved->findChild<QPushButton*>(open ? "proceed" : "cancel"), Qt::LeftButton);
        drainEvents();
        EXPECT_EQ(page.urls->opened, open ? QList<QUrl> {QUrl::fromLocalFile("/home/arta/F-s.pdf")} : QList<QUrl> {});

        // Pressed on the same page after the saving is over, to show that the two buttons go
        // separate ways: saving left the printed list empty, and this press alone fills it.
        QTest::mouseClick(page.screen->findChild<QPushButton*>("printPdf"), Qt::LeftButton);
        ASSERT_TRUE(runEventsUntil([&] { return page.pdf->printed.size() == 1; })) << "printing goes to the print dialog";
    }
}

// The method follows from the account: cash for a till, bank for another account, and bank also
// when no account was chosen, which is the case the first payment test goes through.
TEST(PaymentMethod, IsCashOnlyForATill)
{
    BankAccount till;
    till.isCash = true;
    BankAccount bank;
    EXPECT_EQ(paymentMethodFor(till), "cash");
    EXPECT_EQ(paymentMethodFor(bank), "bank");
    EXPECT_EQ(paymentMethodFor(std::nullopt), "bank");
}

// Issuing on the invoice page checks the stock although nothing on the page watches the items.
TEST(InvoiceDetailScreen, IssuingASaleChecksTheStockItHasNotLoaded)
{
    Invoice sale = document("d", InvoiceStatus::draft);
    // Ties the line to the item below by its id. Without an item on the line there would be no
    // stock to compare with.
    sale.lines[0].itemId = QStringLiteral("k");
    sale.lines[0].description = QStringLiteral("Kafe");
    Item coffee;
    coffee.id = QStringLiteral("k");
    coffee.companyId = QStringLiteral("c1");
    coffee.name = QStringLiteral("Kafe");
    coffee.tracksStock = true;
    // One in stock against the 2 units of the document's line, so issuing must be refused. With a
    // stock of 2 the test would no longer show anything.
    coffee.stock = 1;
    PageExtras extras;
    extras.items = {coffee};
    DetailPage page({sale}, InvoiceKind::sale, "d", extras);
    page.screen->issue();
    ASSERT_TRUE(runEventsUntil([&] { return currentSnackBarText(page.screen).startsWith("Not in stock"); }))
        << currentSnackBarText(page.screen).toStdString();
    // The message can appear before a wrongly continued issue has written anything. The extra time
    // lets such a write arrive before the status is read.
    drainEvents(20);
    EXPECT_EQ(await(page.store->getById(QStringLiteral("c1"), QStringLiteral("d")))->status, InvoiceStatus::draft);
}

// The payment dialog offers the company's money accounts on its first opening, with nothing else
// on the page having loaded them.
TEST(InvoiceDetailScreen, ThePaymentDialogOffersTheAccountsOnItsFirstOpening)
{
    BankAccount till;
    till.id = QStringLiteral("till");
    till.companyId = QStringLiteral("c1");
    till.name = QStringLiteral("Arka");
    till.isCash = true;
    // Copied from the till to keep the company id; the id, the name and the cash mark are then
    // replaced. Leaving out the last would make both accounts tills, and the expected method would
    // no longer tell them apart.
    BankAccount bank = till;
    bank.id = QStringLiteral("bank");
    bank.name = QStringLiteral("Banka");
    bank.isCash = false;
    PageExtras extras;
    extras.accounts = {till, bank};
    DetailPage page({document("s", InvoiceStatus::issued)}, InvoiceKind::sale, "s", extras);
    page.screen->recordPayment();
    PaymentForm* form = nullptr;
    ASSERT_TRUE(runEventsUntil([&] { return openDialog() && (form = openDialog()->findChild<PaymentForm*>()); }));
    auto* via = form->findChild<QComboBox*>("paymentAccount");
    // Exactly the two accounts, with no entry for "none". The till comes first and is what saving
    // uses when the user touches nothing.
    ASSERT_EQ(via->count(), 2);
    EXPECT_EQ(via->itemText(0), "Arka");
    // Saved as it opened: the amount is the outstanding one and the account is the first in the
    // list. The stored payment must therefore carry the till's id and the method cash.
    form->save();
    ASSERT_TRUE(runEventsUntil([&] { return openDialog() == nullptr; }));
    const std::optional<Invoice> stored = await(page.store->getById(QStringLiteral("c1"), QStringLiteral("s")));
    ASSERT_EQ(stored->payments.size(), 1);
    EXPECT_EQ(stored->payments[0].method, "cash") << "paid into the till";
    EXPECT_EQ(stored->payments[0].bankAccountId, std::optional<QString>("till"));
}

// A failed issue or cancel on the page tells why.
TEST(InvoiceDetailScreen, AFailedIssueOrCancelTellsWhy)
{
    // Each row starts from the status in which its action is allowed, and the same status must
    // still be stored after the failure.
    struct Case {
        const char* name;
        InvoiceStatus status;
        bool cancel;
        const char* told;
    };
    const std::vector<Case> cases = {{"issue", InvoiceStatus::draft, false, "The invoice was not issued: "},
                                     {"cancel", InvoiceStatus::issued, true, "The invoice was not cancelled: "}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DetailPage page({document("b", c.status, InvoiceKind::purchase)}, InvoiceKind::purchase, "b");
        // Set only after the constructor has loaded the page, so it is the action that fails and
        // not the loading.
        page.invoices->failing = true;
        if (c.cancel)
            page.screen->cancel();
        else
            page.screen->issue();
        // The reason follows: the controller's account of what was kept.
        EXPECT_TRUE(runEventsUntil([&] {
            const QString told = currentSnackBarText(page.screen);
            // The message has to be longer than its fixed opening, which proves that some reason
            // was added without tying the test to its wording. The openings are plain ASCII, so
            // their byte length equals their length in characters.
            return told.startsWith(QString::fromLatin1(c.told)) && told.size() > int(qstrlen(c.told));
        })) << currentSnackBarText(page.screen).toStdString();
        EXPECT_EQ(await(page.store->getById(QStringLiteral("c1"), QStringLiteral("b")))->status, c.status);
    }
}

namespace {

// A fiscalised sale whose cancel is asked for on its page and confirmed in the coupon dialog.
struct FiscalisedSale {
    // Holds the whole page, so the window and the repositories live as long as this object. Tests
    // reach through it to make writes fail or to read the count of cancels.
    DetailPage page;

    // Static because it runs while `page` is still being initialised. The coupon names the invoice
    // "s", which is what makes the page treat that sale as fiscalised and ask for a reason before
    // cancelling.
    static PageExtras extrasWith(const QString& failure)
    {
        FiscalCoupon coupon;
        coupon.id = QStringLiteral("cp-1");
        coupon.companyId = QStringLiteral("c1");
        coupon.invoiceId = QStringLiteral("s");
        coupon.couponId = 4521;
        coupon.issuedAt = detailNow;
        coupon.status = QStringLiteral("fiscalized");
        PageExtras extras;
        extras.coupons = {coupon};
        // Goes into the shared service object, so it still holds after the extras are copied into
        // the page. An empty text lets the authority accept the cancel.
        extras.fiscal->failure = failure;
        return extras;
    }
    explicit FiscalisedSale(const QString& authorityFailure = {})
        : page({document("s", InvoiceStatus::issued)}, InvoiceKind::sale, "s", extrasWith(authorityFailure))
    {
    }
    // Walks through the dialog up to the confirming press and returns without waiting for the
    // outcome, since that differs by test. A failed ASSERT in here leaves only this function; the
    // calling test goes on and fails at its own wait.
    void cancelAndConfirm()
    {
        page.screen->cancel();
        QDialog* asking = nullptr;
        ASSERT_TRUE(runEventsUntil([&] { return (asking = openDialog()) && asking->objectName() == "cancelCouponDialog"; }));
        auto* chips = asking->findChild<FilterChips*>("reasonChips");
        QWidget* chip = chips->chipFor(toName(CancelReason::wrongPrice));
        QTest::mouseClick(chip, Qt::LeftButton, {}, chip->rect().center());
        drainEvents();
        auto* confirm = asking->findChild<QPushButton*>("confirmCancel");
        // The button must have become usable through the chosen reason. Without this check a click
        // on a disabled button would do nothing, and the failure would appear later as a wait that
        // ran out.
        ASSERT_TRUE(confirm->isEnabled());
        QTest::mouseClick(confirm, Qt::LeftButton, {}, confirm->rect().center());
    }
    InvoiceStatus stored() { return await(page.store->getById(QStringLiteral("c1"), QStringLiteral("s")))->status; }
};

} // namespace

TEST(InvoiceDetailScreen, ACouponTheAuthorityRefusesToCancelIsToldAndTheInvoiceStays)
{
    // The authority refuses first, so the invoice must not be touched: the message says that
    // neither was cancelled, and the stored status stays issued.
    FiscalisedSale sale(QStringLiteral("ATK is not answering"));
    sale.cancelAndConfirm();
    EXPECT_TRUE(runEventsUntil([&] { return currentSnackBarText(sale.page.screen).contains("ATK is not answering"); }))
        << currentSnackBarText(sale.page.screen).toStdString();
    EXPECT_TRUE(currentSnackBarText(sale.page.screen).startsWith("The coupon was not cancelled at ATK, nor the invoice"));
    EXPECT_EQ(sale.stored(), InvoiceStatus::issued);
}

// The coupon is cancelled at the authority but the invoice cannot be stored: the page says so
// plainly and its button cancels the invoice again, without a second cancel at the authority.
TEST(InvoiceDetailScreen, ACouponCancelledWhoseInvoiceWasNotStoredOffersToCancelTheInvoiceAgain)
{
    FiscalisedSale sale;
    // Only the invoice's repository fails; the fiscal service was given no failure. The coupon's
    // cancel therefore succeeds and the store of the invoice after it does not.
    sale.page.invoices->failing = true;
    sale.cancelAndConfirm();
    QDialog* told = nullptr;
    ASSERT_TRUE(runEventsUntil([&] { return (told = openDialog()) && told->objectName() == "invoiceCancelFailed"; }));
    EXPECT_EQ(told->windowTitle(), "The coupon was cancelled, the invoice was not");
    EXPECT_FALSE(told->findChild<QLabel*>("invoiceCancelReason")->text().isEmpty());
    // The reason is text from a failure, so the label must show it as it is and not read
    // characters such as "<" as markup.
    EXPECT_EQ(told->findChild<QLabel*>("invoiceCancelReason")->textFormat(), Qt::PlainText);
    EXPECT_EQ(sale.stored(), InvoiceStatus::issued);

    // Still failing: asked again.
    auto* again = told->findChild<QPushButton*>("retryInvoiceCancel");
    QTest::mouseClick(again, Qt::LeftButton, {}, again->rect().center());
    // The next dialog has the same object name as the one just answered. The time in between lets
    // the old one close, so that the wait below finds the new question and not the old.
    drainEvents(20);
    ASSERT_TRUE(runEventsUntil([&] { return (told = openDialog()) && told->objectName() == "invoiceCancelFailed"; }));
    sale.page.invoices->failing = false;
    // The button has to be looked up again, as the earlier one belonged to the dialog that was
    // already answered.
    again = told->findChild<QPushButton*>("retryInvoiceCancel");
    QTest::mouseClick(again, Qt::LeftButton, {}, again->rect().center());
    ASSERT_TRUE(runEventsUntil([&] { return openDialog() == nullptr; }));
    drainEvents(20);
    EXPECT_EQ(sale.stored(), InvoiceStatus::cancelled);
    // One confirmed cancel and two presses of the retry button, yet the authority was asked once:
    // the retry repeats only the storing of the invoice.
    EXPECT_EQ(sale.page.fiscal->cancels, 1);
}

// A return that failed stores nothing of it; the next press of "Return" does it as it was asked
// for: no second question, one return, and the sale's credit written once.
TEST(InvoiceDetailScreen, AReturnThatFailedIsDoneByTheNextPressAsItWasAsked)
{
    DetailPage page({document("s", InvoiceStatus::issued)}, InvoiceKind::sale, "s");
    // Takes the first list the store sends and keeps the documents that point back to the sale. It
    // reads beneath the failing repository, so a return that was half done would be found here.
    const auto returnsOfTheSale = [&] {
        QList<Invoice> returns;
        for (const Invoice& invoice : await(firstValueOf(page.store->watch(QStringLiteral("c1")))))
            if (invoice.returnOf == std::optional<QString>("s"))
                returns << invoice;
        return returns;
    };
    // The sale's credit is refused: the return is not stored either.
    page.invoices->failFromWrite = 2;
    page.screen->returnGoods();
    ReturnDialog* dialog = nullptr;
    ASSERT_TRUE(runEventsUntil([&] { return openDialog() && (dialog = openDialog()->findChild<ReturnDialog*>()); }));
    // Raises the returned quantity of line "l1" from 0 to 1 out of the 2 sold. This choice must
    // survive the failure, as the second press does not ask for it again.
    dialog->findChild<QPushButton*>("plus-l1")->click();
    dialog->findChild<QPushButton*>("return-confirm")->click();
    ASSERT_TRUE(runEventsUntil([&] { return currentSnackBarText(page.screen).endsWith("Press “Return” again to finish it."); }))
        << currentSnackBarText(page.screen).toStdString();
    // The text of the underlying failure stays out of the message; the user is told what to do
    // next instead.
    EXPECT_FALSE(currentSnackBarText(page.screen).contains("service unavailable")) << currentSnackBarText(page.screen).toStdString();
    EXPECT_TRUE(returnsOfTheSale().isEmpty());
    // The action must still be offered after the failure, because pressing it again is how the
    // return gets finished.
    EXPECT_TRUE(page.has("returnGoods"));

    // Zero turns the failing off, so both writes of the kept return can go through this time.
    page.invoices->failFromWrite = 0;
    page.screen->returnGoods();
    ASSERT_TRUE(runEventsUntil([&] { return currentSnackBarText(page.screen).startsWith("Return KTH-"); }))
        << currentSnackBarText(page.screen).toStdString();
    EXPECT_EQ(openDialog(), nullptr) << "the kept return is not asked for again";
    const QList<Invoice> returns = returnsOfTheSale();
    ASSERT_EQ(returns.size(), 1);
    // A return is stored with negative quantities: the one unit chosen in the first dialog, as -1.
    EXPECT_EQ(returns[0].lines[0].quantity, -1);
    const std::optional<Invoice> sale = await(page.store->getById(QStringLiteral("c1"), QStringLiteral("s")));
    ASSERT_EQ(sale->payments.size(), 1) << "the return's credit, once";
    // The return's total is negative and the sale's credit is the same amount as a positive
    // payment. One of the two units, which together come to 236, gives -118 on the return and 118
    // on the sale.
    EXPECT_DOUBLE_EQ(sale->payments[0].amount, returns[0].gross() * -1);
}

// The return dialog grew when the line of what is taken off the buyer's debt appeared, moving
// the whole dialog and pressing the refund band; switching the refund between cash and bank, or
// pressing the chosen one again, must not move or cut anything either.
TEST(InvoiceDetailScreen, TheReturnDialogKeepsItsPlaceAsTheCreditLineComesAndTheRefundMethodChanges)
{
    DetailPage page({document("s", InvoiceStatus::issued)}, InvoiceKind::sale, "s");
    page.screen->returnGoods();
    ReturnDialog* form = nullptr;
    ASSERT_TRUE(runEventsUntil([&] { return openDialog() && (form = openDialog()->findChild<ReturnDialog*>()); }));
    QDialog* dialog = openDialog();
    drainEvents();
    auto* band = form->findChild<QWidget*>("refundBand");
    auto* credit = form->findChild<QWidget*>("creditLine");
    ASSERT_NE(band, nullptr);
    ASSERT_NE(credit, nullptr);
    EXPECT_FALSE(credit->isVisible()) << "nothing chosen, nothing taken off";
    // Measured after the events are drained, so the first layout has settled, and before anything
    // is chosen. Each later step is compared with these two values and not with the step before,
    // so small shifts cannot add up unnoticed.
    const QRect place = dialog->geometry();
    const int bandHeight = band->height();
    const auto press = [&](const char* name) {
        auto* button = form->findChild<QPushButton*>(QString::fromLatin1(name));
        ASSERT_NE(button, nullptr) << name;
        QTest::mouseClick(button, Qt::LeftButton);
        drainEvents();
    };
    // The steps build on each other in one dialog, so their order matters: choosing a unit brings
    // the credit line, the methods are switched while it shows, and taking the unit back to 0
    // hides it again. Cash is expected as the checked method before any method is pressed.
    const struct {
        const char* press;
        bool creditShown;
        const char* checked;
    } steps[] = {
        {"plus-l1", true, "method-cash"},
        {"method-bank", true, "method-bank"},
        {"method-cash", true, "method-cash"},
        {"method-cash", true, "method-cash"}, // the chosen one pressed again stays chosen
        {"minus-l1", false, "method-cash"},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.press);
        press(step.press);
        EXPECT_EQ(credit->isVisible(), step.creditShown);
        EXPECT_TRUE(form->findChild<QPushButton*>(QString::fromLatin1(step.checked))->isChecked());
        EXPECT_EQ(dialog->geometry(), place) << "the dialog stays where it is";
        EXPECT_EQ(band->height(), bandHeight) << "the refund band keeps its height";
        for (QLabel* label : form->findChildren<QLabel*>()) {
            if (!label->isVisible() || label->text().isEmpty() || qobject_cast<ElidedLabel*>(label))
                continue; // a line's name is cut with an ellipsis on purpose
            // A wrapping label needs more height the narrower it gets, so its need is worked out
            // for the width it really has. A label on one line needs the height it asks for
            // itself.
            const int needs = label->wordWrap() ? label->heightForWidth(label->width()) : label->sizeHint().height();
            EXPECT_GE(label->height(), needs) << "cut: " << label->text().toStdString();
            // Width is checked for labels on one line only: a wrapping one may be narrower than it
            // would like, as it then continues on the next line.
            if (!label->wordWrap()) {
                EXPECT_GE(label->width(), label->sizeHint().width()) << "cut: " << label->text().toStdString();
            }
        }
    }
}

namespace {

// The form sheet open now whose form is named `form`, once it opens.
QDialog* sheetHolding(const char* form)
{
    // Keeps the dialog seen at the last turn of the wait, which may be another one than the form
    // asked for.
    QDialog* dialog = nullptr;
    runEventsUntil([&] { return (dialog = openDialog()) && dialog->findChild<QWidget*>(QString::fromLatin1(form)); });
    // Checked again because the wait can run out with some other dialog open. The caller then gets
    // null, as it does when no dialog opened at all.
    return dialog && dialog->findChild<QWidget*>(QString::fromLatin1(form)) ? dialog : nullptr;
}

} // namespace

// A company without a till: the fiscal receipt button explains where a till is registered and its
// action opens the company's fiscal page; closing it does nothing. No receipt is asked for.
TEST(InvoiceDetailScreen, WithoutATillTheFiscalReceiptSaysWhereToRegisterOne)
{
    DetailPage page({document("s", InvoiceStatus::issued)}, InvoiceKind::sale, "s");
    ASSERT_TRUE(page.has("fiscalize"));
    // Read before the first press so that "close" can be shown to lead nowhere. The closing answer
    // has to come first in the loop, since "registerTill" leaves this location.
    const QString start = page.router->location();
    for (const char* answer : {"close", "registerTill"}) {
        SCOPED_TRACE(answer);
        page.screen->findChild<QPushButton*>("fiscalize")->click();
        QDialog* sheet = sheetHolding("noTill");
        ASSERT_NE(sheet, nullptr);
        EXPECT_EQ(sheet->findChild<QLabel*>("noTillText")->text(),
                  "A fiscal coupon is issued by a till registered with ATK. This company has no registered till (point of sale) yet: "
                  "open Velmorin and register one, then come back to the invoice.");
        auto* button = sheet->findChild<QPushButton*>(QString::fromLatin1(answer));
        ASSERT_NE(button, nullptr);
        QTest::mouseClick(button, Qt::LeftButton, {}, button->rect().center());
        ASSERT_TRUE(runEventsUntil([] { return openDialog() == nullptr; }));
        drainEvents();
        if (qstrcmp(answer, "close") == 0) {
            EXPECT_EQ(page.router->location(), start);
        }
    }
    EXPECT_EQ(page.router->location(), "/klientet/c1/fiskalizimi");
    // Covers both rounds: neither closing the sheet nor going to register a till asked the service
    // for a receipt.
    EXPECT_TRUE(page.fiscal->paymentTypes.isEmpty());
}

// A company with a till, even one not yet active: the customer's way of paying is asked, in the
// order cash, card, other; the answer goes to the receipt, a dismissed question issues nothing and
// a receipt the authority refuses is told.
TEST(InvoiceDetailScreen, WithATillTheFiscalReceiptAsksHowTheCustomerPaid)
{
    PageExtras extras;
    FiscalDevice till;
    till.id = QStringLiteral("d1");
    till.companyId = QStringLiteral("c1");
    // Not yet active on purpose: having a till at all is enough for the payment question to be
    // asked.
    till.status = QStringLiteral("pending");
    extras.device = till;
    DetailPage page({document("s", InvoiceStatus::issued)}, InvoiceKind::sale, "s", extras);

    page.screen->findChild<QPushButton*>("fiscalize")->click();
    QDialog* sheet = sheetHolding("fiscalPaymentType");
    ASSERT_NE(sheet, nullptr);
    QStringList offered;
    // Children are listed in the order they were added, so this compares the order of the choices
    // as well as their names and texts.
    for (QPushButton* button : sheet->findChild<QWidget*>("fiscalPaymentType")->findChildren<QPushButton*>())
        offered << button->objectName() + QLatin1Char('=') + button->text();
    EXPECT_EQ(offered, (QStringList {"pay-cash=Cash", "pay-card=Card", "pay-other=Other"}));
    QList<QLabel*> labels = sheet->findChildren<QLabel*>();
    EXPECT_TRUE(std::any_of(labels.begin(), labels.end(), [](QLabel* l) { return l->text() == "How did the customer pay?"; }));
    // Closes the question without an answer. Pressing the receipt button again below must then ask
    // anew.
    sheet->reject();
    ASSERT_TRUE(runEventsUntil([] { return openDialog() == nullptr; }));
    drainEvents();
    EXPECT_TRUE(page.fiscal->paymentTypes.isEmpty()) << "a dismissed question issues nothing";

    page.screen->findChild<QPushButton*>("fiscalize")->click();
    sheet = sheetHolding("fiscalPaymentType");
    ASSERT_NE(sheet, nullptr);
    QTest::mouseClick(sheet->findChild<QPushButton*>("pay-card"), Qt::LeftButton);
    ASSERT_TRUE(runEventsUntil([&] { return page.fiscal->paymentTypes.size() == 1; }));
    EXPECT_EQ(page.fiscal->paymentTypes, QStringList {"card"});
    drainEvents();
    // The empty message also prepares the last part: once a text appears there, it can only come
    // from the refused receipt.
    EXPECT_TRUE(currentSnackBarText(page.screen).isEmpty()) << "an issued receipt reaches the page through its coupons";

    // Set on the service the page already uses, so the next receipt is refused without building a
    // new page.
    page.fiscal->issueFailure = QStringLiteral("The tax authority did not answer. Try again in a few minutes.");
    page.screen->findChild<QPushButton*>("fiscalize")->click();
    sheet = sheetHolding("fiscalPaymentType");
    ASSERT_NE(sheet, nullptr);
    QTest::mouseClick(sheet->findChild<QPushButton*>("pay-cash"), Qt::LeftButton);
    EXPECT_TRUE(runEventsUntil([&] { return !currentSnackBarText(page.screen).isEmpty(); }));
    // The refused receipt is listed too, since the fake notes the payment type before it throws.
    // The answer "cash" thus reached the service, and the earlier "card" was not sent again.
    EXPECT_EQ(page.fiscal->paymentTypes, (QStringList {"card", "cash"}));
}
