// The invoice page driven offscreen over an in-memory list of invoices: what it offers by type and
// state, the page of a purchase opened under a sales address, an unknown id, the payment dialog,
// and a deletion that fails.
#include "core/data/local_entity_repository.h"
#include "core/widgets/empty_state.h"
#include "core/widgets/text_form_field.h"
#include "features/invoices/data/invoice_codec.h"
#include "features/invoices/data/invoice_repositories.h"
#include "features/invoices/presentation/invoice_detail_dialogs.h"
#include "features/invoices/presentation/invoice_detail_screen.h"
#include "features/ledger/page_fixture.h"
#include "features/partners/data/partner_repositories.h"
#include "routing/app_route.h"
#include "routing/app_router.h"
#include "routing/router.h"
#include "support/failing_repository.h"

#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

using namespace merivane;
using namespace merivane::testing;

namespace {

const QDateTime now(QDate(2026, 5, 12), QTime(10, 0));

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
    invoice.date = now.date().startOfDay();
    InvoiceLine line;
    line.id = QStringLiteral("l1");
    line.description = QStringLiteral("Shërbim");
    line.quantity = 2;
    line.unitPrice = 100;
    invoice.lines = {line};
    return invoice;
}

std::shared_ptr<GoRouter> recordingRouter()
{
    GoRouter::Config config;
    config.initialLocation = QStringLiteral("/sales/x");
    const QList<std::pair<QString, AppRoute>> routes {{"/sales", AppRoute::sales}, {"/purchases", AppRoute::purchases},
                                                      {"/sales/:invoiceId", AppRoute::saleDetail},
                                                      {"/purchases/:invoiceId", AppRoute::purchaseDetail}};
    for (const auto& [path, route] : routes)
        config.routes.push_back(RouteNode::page(path, toName(route), [](const RouterState&) { return new QLabel; }));
    config.routes.push_back(RouteNode::page("/sales/:invoiceId/edit", "saleDetailEdit", [](const RouterState&) { return new QLabel; }));
    return std::make_shared<GoRouter>(config);
}

std::optional<Company> company()
{
    Company c;
    c.id = QStringLiteral("c1");
    c.name = QStringLiteral("Beta");
    return c;
}

struct DetailPage {
    std::shared_ptr<LocalEntityRepository<Invoice>> store;
    std::shared_ptr<FailingRepository<Invoice>> invoices;
    std::shared_ptr<GoRouter> router = recordingRouter();
    std::unique_ptr<PageWindow> window;
    InvoiceDetailScreen* screen = nullptr;

    DetailPage(QList<Invoice> stored, InvoiceKind kind, const char* id)
        : store(std::make_shared<LocalEntityRepository<Invoice>>(std::make_shared<InvoiceCodec>(), std::move(stored)))
        , invoices(std::make_shared<FailingRepository<Invoice>>(store))
    {
        window = std::make_unique<PageWindow>(
            QStringLiteral("c1"), now, 1200,
            std::vector<Override> {invoicesRepositoryProvider.overrideWithValue(std::shared_ptr<EntityRepository<Invoice>>(invoices)),
                                   selectedCompanyProvider.overrideWithValue(company()), partnersStreamProvider.overrideWithValue({}),
                                   goRouterProvider.overrideWithValue(router)});
        screen = window->show(new InvoiceDetailScreen(kind, QString::fromLatin1(id)));
        runEventsUntil([this] { return screen->detail().has_value() || screen->findChild<EmptyState*>("invoiceNotFound"); });
    }
    ~DetailPage()
    {
        if (QDialog* dialog = openDialog())
            dialog->reject();
        drainEvents();
        window.reset();
        store->dispose();
    }
    bool has(const char* button) const
    {
        auto* found = screen->findChild<QPushButton*>(QString::fromLatin1(button));
        return found && found->isVisibleTo(screen);
    }
    QStringList menu() const
    {
        QStringList items;
        for (QAction* action : screen->findChild<QMenu*>("invoiceMenuItems")->actions())
            items << action->objectName();
        return items;
    }
};

} // namespace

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
    DetailPage page({document("b", InvoiceStatus::issued, InvoiceKind::purchase)}, InvoiceKind::sale, "b");
    ASSERT_TRUE(page.screen->detail());
    EXPECT_FALSE(page.has("printPdf"));
    EXPECT_FALSE(page.has("sendEmail"));
    EXPECT_FALSE(page.has("fiscalize"));
    EXPECT_FALSE(page.has("returnGoods"));
    EXPECT_TRUE(page.has("recordPayment"));
}

TEST(InvoiceDetailScreen, AnUnknownIdSaysTheAddressMayHaveChanged)
{
    DetailPage page({document("s", InvoiceStatus::issued)}, InvoiceKind::sale, "nope");
    auto* missing = page.screen->findChild<EmptyState*>("invoiceNotFound");
    ASSERT_NE(missing, nullptr);
    EXPECT_EQ(missing->message(), "The address may have changed.");
}

TEST(InvoiceDetailScreen, ThePaymentDialogStartsWithWhatIsOutstandingAndRecordsWhatIsTyped)
{
    Invoice sale = document("s", InvoiceStatus::partiallyPaid);
    Payment paid;
    paid.id = QStringLiteral("p0");
    paid.amount = 36;
    paid.date = now;
    sale.payments = {paid};
    DetailPage page({sale}, InvoiceKind::sale, "s");
    page.screen->recordPayment();
    PaymentForm* form = nullptr;
    ASSERT_TRUE(runEventsUntil([&] { return openDialog() && (form = openDialog()->findChild<PaymentForm*>()); }));
    QLineEdit* amount = form->findChild<TextFormField*>("paymentAmount")->input();
    EXPECT_EQ(amount->text(), "200,00");
    for (const char* nothing : {"0", "", "abc"}) {
        amount->setText(QString::fromLatin1(nothing));
        form->save();
        drainEvents();
        EXPECT_NE(openDialog(), nullptr) << nothing;
    }
    amount->setText(QStringLiteral("37.25"));
    // Fixed as the form opened, so that saving again after a failure records this one payment.
    const QString paymentId = form->paymentId();
    EXPECT_FALSE(paymentId.isEmpty());
    form->save();
    ASSERT_TRUE(runEventsUntil([&] { return openDialog() == nullptr; }));
    const std::optional<Invoice> stored = await(page.store->getById(QStringLiteral("c1"), QStringLiteral("s")));
    ASSERT_TRUE(stored);
    ASSERT_EQ(stored->payments.size(), 2);
    EXPECT_NEAR(stored->payments.last().amount, 37.25, 0.001);
    EXPECT_EQ(stored->payments.last().id, paymentId);
    EXPECT_EQ(stored->payments.last().method, "bank") << "no account: bank";
}

// A failed deletion must not look like a done one.
TEST(InvoiceDetailScreen, AFailedDeletionStaysOnThePage)
{
    DetailPage page({document("d", InvoiceStatus::draft)}, InvoiceKind::sale, "d");
    page.invoices->failFromWrite = 1;
    const QString before = page.router->location();
    page.screen->delete_();
    drainEvents(50);
    EXPECT_EQ(page.router->location(), before);
    EXPECT_TRUE(page.screen->detail().has_value());
}

TEST(PaymentMethod, IsCashOnlyForATill)
{
    BankAccount till;
    till.isCash = true;
    BankAccount bank;
    EXPECT_EQ(paymentMethodFor(till), "cash");
    EXPECT_EQ(paymentMethodFor(bank), "bank");
    EXPECT_EQ(paymentMethodFor(std::nullopt), "bank");
}
