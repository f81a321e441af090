/*
 * Exercises the till from payment to books: a checkout stores a paid invoice, posts its journal
 * entries, lowers stock and asks the fiscal service for a receipt; a refund runs the same path
 * backwards. PosCheckoutTest runs this on local repositories with a recording fiscal service, so
 * tests can read both the stored rows and the requests made. FailingTill puts the invoice, journal
 * and item repositories behind one write counter and breaks the work at a chosen write. Repeating
 * the attempt under the same id must then give the same books as an undisturbed run, with one
 * receipt. Receipts are requested after the writes, so a broken attempt must leave the fiscal
 * service uncalled.
 */
#include "core/config/backend.h"
#include "core/data/local_entity_repository.h"
#include "core/data/supabase_entity_repository.h"
#include "core/utils/formats.h"
#include "features/fiscal/data/fiscal_repositories.h"
#include "features/fiscal/data/fiscal_service.h"
#include "features/invoices/domain/invoice_codec.h"
#include "features/invoices/data/invoice_repositories.h"
#include "features/ledger/domain/journal_entry_codec.h"
#include "features/invoices/actions/invoices_controller.h"
#include "features/ledger/data/ledger_repositories.h"
#include "features/partners/data/partner_repositories.h"
#include "features/invoices/data/pos_checkout.h"
#include "features/invoices/domain/pos_checkout_rules.h"
#include "features/items/domain/item_codec.h"
#include "features/items/data/item_repositories.h"
#include "support/failing_repository.h"
#include "support/fake_supabase.h"
#include "support/selected_company.h"
#include "support/test_support.h"
#include "features/invoices/domain/return_credit.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace merivane;
using namespace merivane::testing;

namespace {

// One fixed moment for the clock and the sales. Its year is the one expected in the POS-2027 and
// KTH-2027 numbers.
const QDateTime saleMoment(QDate(2027, 3, 2), QTime(15, 42, 10));

// Records what the till asks of the fiscal service; fails with `failure` when it is set.
class RecordingFiscalService : public FiscalService {
public:
    // One request as it arrived. referenceId is filled for returns and names the sale; payments is
    // filled for sales, since refund has no such argument.
    struct Call {
        QString kind;
        CouponDocument document;
        QString paymentType;
        std::optional<QList<FiscalPayment>> payments;
        QString referenceId;
    };
    QList<Call> calls;
    QString failure;

    QCoro::Task<QString> fiscalize(CouponDocument sale, QString paymentType, std::optional<QList<FiscalPayment>> payments) override
    {
        // Recorded before the failure is raised, so a refused request still counts in `calls`.
        calls.append({QStringLiteral("sale"), sale, paymentType, payments, {}});
        if (!failure.isEmpty())
            throw FiscalException(failure);
        // The coupon id comes from the number of requests so far, returns included: the first sale
        // on a fresh service gets fc-1.
        co_return QStringLiteral("fc-") + QString::number(calls.size());
    }
    QCoro::Task<QString> cancel(CouponDocument, QString) override { co_return QString(); }
    // Gives a fixed coupon id, fc-r, so a test can tell a return's coupon from a sale's.
    QCoro::Task<QString> refund(CouponDocument returned, QString saleInvoiceId, QString paymentType) override
    {
        calls.append({QStringLiteral("return"), returned, paymentType, std::nullopt, saleInvoiceId});
        if (!failure.isEmpty())
            throw FiscalException(failure);
        co_return QStringLiteral("fc-r");
    }
    QCoro::Task<> retry(FiscalCoupon) override { co_return; }
    QCoro::Task<Row> verifyAtAtk(FiscalCoupon) override { co_return Row::object(); }
    QCoro::Task<> onboard(FiscalOnboarding) override { co_return; }
};

PosLine cartLine(double quantity, double unitGross, std::optional<QString> itemId = std::nullopt)
{
    PosLine line;
    // Each line gets its own id, because a refund picks the lines to take back by id.
    line.id = newId();
    line.itemId = std::move(itemId);
    line.name = QStringLiteral("Kafe");
    line.quantity = quantity;
    line.unitGross = unitGross;
    return line;
}

Company companyOf(bool vatRegistered = true, const QString& id = QStringLiteral("c1"))
{
    Company company;
    company.id = id;
    company.name = QStringLiteral("Alfa");
    company.isVatRegistered = vatRegistered;
    return company;
}

// The id serves as the name too. `tracked` decides whether a sale moves the stock at all.
Item itemOf(const char* id, bool tracked, double stock)
{
    Item item;
    item.id = QString::fromLatin1(id);
    item.companyId = QStringLiteral("c1");
    item.name = QString::fromLatin1(id);
    item.tracksStock = tracked;
    item.stock = stock;
    return item;
}

// One till of company c1 on local storage, with the clock stopped at saleMoment. `fiscal` is
// declared before `container` because the container's initializer hands it over; swapping the two
// would pass on a pointer not yet constructed. GoogleTest builds a new fixture for each test, so
// numbers and stock start afresh.
class PosCheckoutTest : public ::testing::Test {
protected:
    std::shared_ptr<RecordingFiscalService> fiscal = std::make_shared<RecordingFiscalService>();
    ProviderContainer container {{backendProvider.overrideWithValue(Backend::local), fixedClockAt(saleMoment),
                                  selectedCompanyAt(QStringLiteral("c1")),
                                  fiscalServiceProvider.overrideWithValue(std::shared_ptr<FiscalService>(fiscal))}};

    template <class T>
    QList<T> rowsOf(const Provider<std::shared_ptr<EntityRepository<T>>>& repository, const QString& companyId = QStringLiteral("c1"))
    {
        // Takes the first list the watch delivers as a snapshot; later changes need another call.
        return await(firstValueOf(container.read(repository)->watch(companyId)));
    }
    void addTill(const char* status)
    {
        FiscalDevice device;
        // The status is part of the id, so adding an active till after a pending one makes a
        // second device instead of replacing the first.
        device.id = QStringLiteral("fd-c1-") + QString::fromLatin1(status);
        device.companyId = QStringLiteral("c1");
        device.status = QString::fromLatin1(status);
        await(container.read(fiscalDevicesRepositoryProvider)->upsert(device));
    }
    PosSale pay(QList<PosLine> lines, const char* method = "cash", const Company& company = companyOf(),
                std::optional<Partner> customer = std::nullopt)
    {
        // The customer always hands over 50.00 here, more than the sales cost, so a payment stored
        // with the tendered amount would stand out.
        return await(PosCheckout::pay(container, saleMoment, company, std::move(customer), std::move(lines),
                                      QString::fromLatin1(method), 50.0, QString()));
    }
    JournalEntry entry(const QString& id)
    {
        for (const JournalEntry& e : rowsOf(journalRepositoryProvider))
            if (e.id == id)
                return e;
        // A missing entry fails the test without stopping it, since GoogleTest's fatal assertions
        // can't be used in a function that returns a value. The empty entry returned next lets the
        // caller carry on.
        ADD_FAILURE() << "no entry " << id.toStdString();
        return {};
    }
    // Sums debit minus credit over the lines on one account: positive when money came in, negative
    // when it left, 0 when the entry doesn't touch the account.
    static double debitOn(const JournalEntry& e, const char* account)
    {
        double sum = 0;
        for (const JournalLine& line : e.lines)
            if (line.account == QLatin1String(account))
                sum += line.debit - line.credit;
        return sum;
    }
};

} // namespace

TEST_F(PosCheckoutTest, ACashSaleIsStoredPaidPostedAndCountedToTheCent)
{
    addTill("active");
    const PosSale sale = pay({cartLine(2, 5.00)});
    const Invoice& invoice = sale.invoice;
    EXPECT_EQ(invoice.number, "POS-2027-00001");
    EXPECT_EQ(invoice.status, InvoiceStatus::paid);
    // The invoice is dated at midnight of the sale's day, while its payment keeps the exact time.
    EXPECT_EQ(invoice.date, QDateTime(saleMoment.date(), QTime(0, 0)));
    EXPECT_FALSE(invoice.docType);
    EXPECT_EQ(invoice.lines[0].account, "7100");
    EXPECT_NEAR(invoice.gross(), 10.00, 0.005) << "what the customer was charged";
    ASSERT_EQ(invoice.payments.size(), 1);
    EXPECT_EQ(invoice.payments[0].amount, 10.00) << "the gross, not the 50.00 tendered";
    EXPECT_EQ(invoice.payments[0].date, saleMoment);
    EXPECT_EQ(invoice.payments[0].method, "cash");
    EXPECT_EQ(invoice.payments[0].reference, "POS");
    EXPECT_EQ(sale.couponId, std::optional<QString>("fc-1"));
    EXPECT_FALSE(sale.error);

    const QList<Invoice> stored = rowsOf(invoicesRepositoryProvider);
    ASSERT_EQ(stored.size(), 1);
    EXPECT_EQ(stored.first(), invoice);
    // Entry ids are built from what they book: je-inv- with the invoice id, je-pay- with the
    // payment id. The tests find entries this way, and a repeated posting lands on the same id.
    const JournalEntry posted = entry(QStringLiteral("je-inv-") + invoice.id);
    EXPECT_TRUE(posted.isBalanced());
    EXPECT_NEAR(posted.totalDebit(), 10.00, 0.005);
    const JournalEntry paid = entry(QStringLiteral("je-pay-") + invoice.payments[0].id);
    EXPECT_NEAR(debitOn(paid, "1000"), 10.00, 0.005) << "cash goes to the till's account";

    ASSERT_EQ(fiscal->calls.size(), 1);
    EXPECT_EQ(fiscal->calls[0].paymentType, "cash");
    // The fiscal side counts in cents, so 10.00 is sent as 1000, with 1 as the type for cash.
    EXPECT_EQ(fiscal->calls[0].payments, (QList<FiscalPayment> {{1, 1000}}));
}

TEST_F(PosCheckoutTest, MethodsDecideThePaymentTheReceiptAndTheAccount)
{
    addTill("active");
    struct Case {
        const char* method;
        const char* stored;
        int fiscalType;
        const char* account;
    };
    // A gift card is the case to watch: its payment is stored as "bank", yet the receipt carries
    // type 6. The fiscal type therefore has to come from the method chosen at the till, since the
    // stored one no longer tells.
    for (const Case& c : {Case {"card", "card", 2, "1100"}, Case {"giftcard", "bank", 6, "1100"}, Case {"voucher", "voucher", 3, "1100"}}) {
        SCOPED_TRACE(c.method);
        // The fixture's service lives through the whole loop, so it is emptied to let each method
        // expect exactly one request.
        fiscal->calls.clear();
        const PosSale sale = pay({cartLine(2, 5.00)}, c.method);
        EXPECT_EQ(sale.invoice.payments[0].method, c.stored);
        ASSERT_EQ(fiscal->calls.size(), 1);
        EXPECT_EQ(fiscal->calls[0].paymentType, c.stored);
        EXPECT_EQ(fiscal->calls[0].payments, (QList<FiscalPayment> {{c.fiscalType, 1000}}));
        const JournalEntry paid = entry(QStringLiteral("je-pay-") + sale.invoice.payments[0].id);
        EXPECT_TRUE(paid.isBalanced());
        EXPECT_NEAR(debitOn(paid, c.account), 10.00, 0.005);
    }
}

TEST_F(PosCheckoutTest, TillEntriesFollowTheCompanysAccountMapping)
{
    // Moves just the cash purpose to 1010. The sale must then debit 1010 and leave the usual 1000
    // untouched.
    await(container.read(accountMappingRepositoryProvider)
              ->upsert({QStringLiteral("c1"), AccountMapping().set(AccountPurpose::cash, QStringLiteral("1010"))}));
    const PosSale sale = pay({cartLine(1, 29.50)});
    const JournalEntry paid = entry(QStringLiteral("je-pay-") + sale.invoice.payments[0].id);
    EXPECT_NEAR(debitOn(paid, "1010"), 29.50, 0.005);
    EXPECT_NEAR(debitOn(paid, "1000"), 0, 0.005);
}

TEST_F(PosCheckoutTest, WalkInCustomerIsMadeOnceAndStockFollowsTrackedItems)
{
    await(container.read(itemsRepositoryProvider)->upsert(itemOf("flour", true, 10)));
    await(container.read(itemsRepositoryProvider)->upsert(itemOf("service", false, 0)));
    // Flour is on two lines of one cart, and both must count: 10 - 2 - 3 = 5. If each line started
    // from the stock before the sale, the second would overwrite the first and leave 7.
    pay({cartLine(2, 1.00, QStringLiteral("flour")), cartLine(3, 1.00, QStringLiteral("flour")), cartLine(1, 9.00, QStringLiteral("service"))});
    // No item has this id. The sale must go through all the same, and as the second walk-in sale
    // it must find the customer the first one made.
    pay({cartLine(1, 1.00, QStringLiteral("gone"))});

    const QList<Partner> partners = rowsOf(partnersRepositoryProvider);
    ASSERT_EQ(partners.size(), 1);
    EXPECT_EQ(partners[0].name, "Konsumatori i fundit");
    EXPECT_EQ(partners[0].kind, PartnerKind::customer);
    QHash<QString, double> stock;
    for (const Item& item : rowsOf(itemsRepositoryProvider))
        stock.insert(item.id, item.stock);
    EXPECT_EQ(stock.value("flour"), 5);
    EXPECT_EQ(stock.value("service"), 0);
    EXPECT_TRUE(fiscal->calls.isEmpty()) << "no till";
}

TEST_F(PosCheckoutTest, EmptyCartAndForeignCustomer)
{
    // An empty cart is not refused: it gives an invoice without lines and one payment of 0.
    const PosSale empty = pay({});
    EXPECT_TRUE(empty.invoice.lines.isEmpty());
    EXPECT_EQ(empty.invoice.gross(), 0.0);
    ASSERT_EQ(empty.invoice.payments.size(), 1);
    EXPECT_EQ(empty.invoice.payments[0].amount, 0.0);

    Partner stranger;
    stranger.id = QStringLiteral("p-x");
    stranger.companyId = QStringLiteral("c2");
    // The customer belongs to c2 and the sale to c1. This must be refused before anything is
    // stored, so the one invoice counted below is the empty sale above.
    EXPECT_ANY_THROW(pay({cartLine(1, 1.00)}, "cash", companyOf(), stranger));
    EXPECT_EQ(rowsOf(invoicesRepositoryProvider).size(), 1) << "nothing written";
}

TEST_F(PosCheckoutTest, AFailedReceiptLeavesTheSaleAndTellsWhy)
{
    addTill("pending");
    const PosSale pending = pay({cartLine(1, 2.00)});
    EXPECT_TRUE(fiscal->calls.isEmpty()) << "a pending till issues nothing";
    EXPECT_FALSE(pending.couponId);
    EXPECT_FALSE(pending.error);

    addTill("active");
    // From here on each receipt request throws with this text, which must come back in the sale's
    // error instead of ending the checkout.
    fiscal->failure = QStringLiteral("SEF down");
    await(container.read(itemsRepositoryProvider)->upsert(itemOf("flour", true, 10)));
    const PosSale sale = pay({cartLine(2, 1.00, QStringLiteral("flour"))});
    EXPECT_FALSE(sale.couponId);
    EXPECT_EQ(sale.error, std::optional<QString>("SEF down"));
    // The sale made under the pending till and this one: neither is undone for want of a receipt.
    EXPECT_EQ(rowsOf(invoicesRepositoryProvider).size(), 2);
    // The lookup is the check itself, as entry() fails the test when the id isn't there.
    entry(QStringLiteral("je-inv-") + sale.invoice.id);
    EXPECT_EQ(rowsOf(itemsRepositoryProvider).first().stock, 8);
}

// Two checkouts started together take their turns: distinct numbers, and the second lowers the
// stock from the first one's result.
TEST_F(PosCheckoutTest, CheckoutsOfOneCompanyTakeTurns)
{
    await(container.read(itemsRepositoryProvider)->upsert(itemOf("flour", true, 10)));
    // A QCoro task starts running when it is called, so both checkouts are under way before either
    // is awaited.
    QCoro::Task<PosSale> first = PosCheckout::pay(container, saleMoment, companyOf(), std::nullopt,
                                                  {cartLine(2, 1.00, QStringLiteral("flour"))}, QStringLiteral("cash"), 0, {});
    QCoro::Task<PosSale> second = PosCheckout::pay(container, saleMoment, companyOf(), std::nullopt,
                                                   {cartLine(3, 1.00, QStringLiteral("flour"))}, QStringLiteral("cash"), 0, {});
    const PosSale a = await(std::move(first));
    const PosSale b = await(std::move(second));
    EXPECT_EQ(a.invoice.number, "POS-2027-00001");
    EXPECT_EQ(b.invoice.number, "POS-2027-00002");
    // 10 - 2 - 3. Had both read the stock at the start, one reduction would be lost and 7 or 8
    // would remain.
    EXPECT_EQ(rowsOf(itemsRepositoryProvider).first().stock, 5);
    // Neither checkout found a walk-in customer at the start, yet just one may be made.
    EXPECT_EQ(rowsOf(partnersRepositoryProvider).size(), 1);
}

TEST_F(PosCheckoutTest, RefundsReturnWhatIsLeftAtTheSalesPrices)
{
    addTill("active");
    await(container.read(itemsRepositoryProvider)->upsert(itemOf("flour", true, 0)));
    // An older return takes number 4, so the next one must be 5. It also shows later whether a
    // refused refund used up a number.
    Invoice earlier;
    earlier.id = QStringLiteral("k4");
    earlier.companyId = QStringLiteral("c1");
    earlier.number = QStringLiteral("KTH-2027-00004");
    earlier.status = InvoiceStatus::paid;
    await(container.read(invoicesRepositoryProvider)->upsert(earlier));
    Invoice sale;
    sale.id = QStringLiteral("s1");
    sale.companyId = QStringLiteral("c1");
    sale.number = QStringLiteral("F-2027-0009");
    sale.status = InvoiceStatus::paid;
    InvoiceLine line;
    line.id = QStringLiteral("l1");
    line.itemId = QStringLiteral("flour");
    line.description = QStringLiteral("Miell");
    line.quantity = 4;
    // 4 x 25.00 is 100.00 net; the reduced rate of 8 % adds 8.00, so the payment of 108.00 below
    // covers the sale in full.
    line.unitPrice = 25;
    line.vatRate = VatRate::reduced;
    sale.lines = {line};
    Payment paid;
    paid.id = QStringLiteral("p1");
    paid.amount = 108.00;
    sale.payments = {paid};
    await(container.read(invoicesRepositoryProvider)->upsert(sale));

    // Three refusals: 4.5 of the 4 sold, a quantity of zero, and a company other than the sale's.
    EXPECT_THROW(await(PosCheckout::refund(container, companyOf(false), "cash", {{"l1", 4.5}}, sale)), AppException);
    EXPECT_THROW(await(PosCheckout::refund(container, companyOf(false), "cash", {{"l1", 0}}, sale)), AppException);
    EXPECT_THROW(await(PosCheckout::refund(container, companyOf(false, "c2"), "cash", {{"l1", 1}}, sale)), AppException);
    // EXPECT_THROW sees the type but not the text, so the call is repeated to read its message. A
    // call that didn't throw would skip the catch, which is why the check above is needed too.
    try {
        await(PosCheckout::refund(container, companyOf(false), "cash", {{"l1", 0}}, sale));
    } catch (const AppException& e) {
        EXPECT_EQ(e.message(), "nothing to return");
    }
    try {
        await(PosCheckout::refund(container, companyOf(false), "cash", {{"l1", 5}}, sale));
    } catch (const AppException& e) {
        EXPECT_EQ(e.message(), "more than was sold");
    }
    EXPECT_EQ(rowsOf(invoicesRepositoryProvider).size(), 2) << "refused refunds write nothing";

    // The company passed here is not VAT registered, yet the return keeps the sale's own price and
    // rate: 3 x 25.00 is 75.00, plus 8 % is 6.00, so 81.00 goes back.
    const PosSale back = await(PosCheckout::refund(container, companyOf(false), "bank", {{"l1", 3}}, sale));
    const Invoice& returned = back.invoice;
    EXPECT_EQ(returned.number, "KTH-2027-00005") << "no number was used by the refusals";
    EXPECT_EQ(returned.returnOf, std::optional<QString>("s1"));
    EXPECT_EQ(returned.note, "Kthim për F-2027-0009");
    EXPECT_EQ(returned.status, InvoiceStatus::paid);
    ASSERT_EQ(returned.lines.size(), 1);
    EXPECT_EQ(returned.lines[0].quantity, -3);
    EXPECT_DOUBLE_EQ(returned.net(), -75.00);
    EXPECT_DOUBLE_EQ(returned.vat(), -6.00);
    ASSERT_EQ(returned.payments.size(), 1);
    EXPECT_DOUBLE_EQ(returned.payments[0].amount, -81.00);
    EXPECT_EQ(returned.payments[0].reference, "POS");
    EXPECT_EQ(returned.payments[0].method, "bank");
    EXPECT_EQ(returned.payments[0].date, saleMoment);
    // The stock started at 0, since the sale was stored directly and took nothing out; the three
    // sacks returned make it 3.
    EXPECT_EQ(rowsOf(itemsRepositoryProvider).first().stock, 3);
    const JournalEntry refunded = entry(QStringLiteral("je-pay-") + returned.payments[0].id);
    EXPECT_TRUE(refunded.isBalanced());
    EXPECT_NEAR(debitOn(refunded, "1100"), -81.00, 0.005) << "the money leaves the bank";
    // One request in total: the sale was written straight to the repository, and the refused
    // refunds didn't reach the fiscal service.
    ASSERT_EQ(fiscal->calls.size(), 1);
    EXPECT_EQ(fiscal->calls[0].kind, "return");
    EXPECT_EQ(fiscal->calls[0].referenceId, "s1");
    EXPECT_EQ(fiscal->calls[0].paymentType, "bank");
    const CouponDocument& receipt = fiscal->calls[0].document;
    EXPECT_EQ(receipt.invoiceId, returned.id);
    // The invoice holds -3 and -81.00, but the coupon counts upwards: quantity 3 and 8100 cents.
    EXPECT_EQ(receipt.total, 8100) << "a return's coupon counts the goods that come back, not a negative sale";
    ASSERT_EQ(receipt.items.size(), 1);
    EXPECT_EQ(receipt.items[0].quantity, 3);
    EXPECT_EQ(back.couponId, std::optional<QString>("fc-r"));

    // One more than is left fails; the one left passes.
    EXPECT_THROW(await(PosCheckout::refund(container, companyOf(false), "cash", {{"l1", 2}}, sale)), AppException);
    // 3 of the 4 are already back, so 2 is too many and 1 fits. `sale` is the same object as
    // before the first return, so what is left has to come from the stored returns. The number
    // follows 00005 directly, as the refusal used none.
    EXPECT_EQ(await(PosCheckout::refund(container, companyOf(false), "cash", {{"l1", 1}}, sale)).invoice.number, "KTH-2027-00006");
}

// A return of a sale not paid in full lowers what the buyer owes first and pays back only the
// rest; cancelling the return makes the sale owe that part again.
TEST_F(PosCheckoutTest, AReturnOfASaleNotPaidInFullIsACreditBeforeItIsMoney)
{
    struct Case {
        const char* name;
        double paid;   // of the sale's 118.00
        double credit; // of the return's 59.00
        double refund;
    };
    // The return is worth 59.00 each time, and what is still owed takes it up first. With 80.00
    // paid, 38.00 is owed: 38.00 becomes credit and 59.00 - 38.00 = 21.00 is paid back. Unpaid, it
    // is credit in full; fully paid, it is money in full.
    const std::vector<Case> cases = {{"unpaid", 0, 59.00, 0}, {"partly paid", 80.00, 38.00, 21.00}, {"paid", 118.00, 0, 59.00}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one container, so each needs a sale id of its own; "partly paid" becomes
        // s-partly-paid.
        const QString id = QStringLiteral("s-") + QString::fromLatin1(c.name).replace(u' ', u'-');
        Invoice sale;
        sale.id = id;
        sale.companyId = QStringLiteral("c1");
        sale.number = QStringLiteral("F-") + id;
        InvoiceLine line;
        line.id = QStringLiteral("l1");
        line.description = QStringLiteral("Karrige");
        line.quantity = 2;
        // 2 x 50.00 is 100.00 net, 118.00 with 18 % VAT, so returning one of the two is worth
        // 59.00.
        line.unitPrice = 50;
        sale.lines = {line};
        if (c.paid > 0) {
            Payment payment;
            payment.id = id + QStringLiteral("-paid");
            payment.amount = c.paid;
            payment.method = QStringLiteral("cash");
            sale.payments = {payment};
        }
        // The status follows from the payment just set. It is the state the sale must be back in
        // once the return is cancelled.
        sale.status = sale.derivedStatus();
        await(container.read(invoicesRepositoryProvider)->upsert(sale));
        // Entries of earlier cases are still in the journal, so the test compares the growth, not
        // the total.
        const int entriesBefore = int(rowsOf(journalRepositoryProvider).size());

        const PosSale back = await(PosCheckout::refund(container, companyOf(), "cash", {{"l1", 1}}, sale));
        // Read back from storage, so the checks below cover what was kept and not just what the
        // call returned.
        const Invoice returned = *await(container.read(invoicesRepositoryProvider)->getById("c1", back.invoice.id));
        EXPECT_EQ(returned.status, InvoiceStatus::paid);
        EXPECT_NEAR(returned.gross(), -59.00, 0.005);
        double credit = 0;
        double refund = 0;
        // Payments on a return are negative, so subtracting them gives positive sums. The
        // conditional picks which of the two sums is changed.
        for (const Payment& payment : returned.payments)
            (isReturnCredit(payment) ? credit : refund) -= payment.amount;
        EXPECT_NEAR(credit, c.credit, 0.005);
        EXPECT_NEAR(refund, c.refund, 0.005);

        const Invoice original = *await(container.read(invoicesRepositoryProvider)->getById("c1", id));
        // Unpaid, 118.00 - 59.00 leaves 59.00 owed. Partly paid, 118.00 - 80.00 - 59.00 would be
        // -21.00, which is the money paid back, so the debt stops at 0.
        EXPECT_NEAR(original.outstanding(), std::max(0.0, 118.00 - c.paid - 59.00), 0.005) << "the original shows the return";
        EXPECT_NEAR(returnCreditOf(original), c.credit, 0.005);

        // The books: the return's entry and a money entry only for money that moved.
        const QList<JournalEntry> entries = rowsOf(journalRepositoryProvider);
        // The return itself makes one entry. The second exists just when money was paid back, so
        // the unpaid case grows the journal by one.
        EXPECT_EQ(int(entries.size()) - entriesBefore, c.refund > 0 ? 2 : 1);
        double cashMoved = 0;
        for (const Payment& payment : returned.payments)
            if (!isReturnCredit(payment))
                cashMoved += debitOn(entry(QStringLiteral("je-pay-") + payment.id), "1000");
        // The credit part must not touch the cash account: in the partly paid case 1000 falls by
        // 21.00, not by 59.00.
        EXPECT_NEAR(cashMoved, -c.refund, 0.005);

        // Cancelling the return: the sale owes its part again.
        ASSERT_TRUE(await(container.notifier(invoicesControllerProvider).cancel(returned)));
        const Invoice owing = *await(container.read(invoicesRepositoryProvider)->getById("c1", id));
        // With the return gone the debt is what it was before: 118.00, 38.00 or 0.
        EXPECT_NEAR(owing.outstanding(), 118.00 - c.paid, 0.005);
        EXPECT_EQ(owing.status, sale.status);
    }
}

TEST_F(PosCheckoutTest, ReturningPartOfAGrossPricedSalePaysBackWhatWasCharged)
{
    const PosSale sale = pay({cartLine(2, 5.00)});
    const PosSale back = await(PosCheckout::refund(container, companyOf(), "cash", {{sale.invoice.lines[0].id, 1}}, sale.invoice));
    // One of two at 5.00 has to give back 5.00 to the cent, although the price was charged with
    // VAT inside and has to be split again for half the quantity.
    EXPECT_DOUBLE_EQ(back.invoice.payments[0].amount, -5.00);
    EXPECT_TRUE(entry(QStringLiteral("je-inv-") + back.invoice.id).isBalanced());
}

TEST(PosCheckoutDemo, TheDemoReceiptOfAGrossPricedSaleTotalsWhatWasCharged)
{
    // The fiscal service is not overridden here, so the container's own service for the local
    // backend issues the coupon, and the coupon can be read from the repository.
    ProviderContainer container({backendProvider.overrideWithValue(Backend::local), fixedClockAt(saleMoment),
                                 selectedCompanyAt(QStringLiteral("c1"))});
    FiscalDevice till;
    till.id = QStringLiteral("fd-c1");
    till.companyId = QStringLiteral("c1");
    till.status = QStringLiteral("active");
    await(container.read(fiscalDevicesRepositoryProvider)->upsert(till));
    const PosSale sale = await(PosCheckout::pay(container, saleMoment, companyOf(), std::nullopt, {cartLine(2, 5.00)},
                                                QStringLiteral("card"), 10, {}));
    ASSERT_TRUE(sale.couponId);
    const QList<FiscalCoupon> coupons = await(firstValueOf(container.read(fiscalCouponsRepositoryProvider)->watch("c1")));
    const auto coupon = std::find_if(coupons.begin(), coupons.end(), [&](const FiscalCoupon& c) { return c.id == *sale.couponId; });
    // Checked with ASSERT because the lines below read through the iterator, which must not be the
    // end of the list.
    ASSERT_NE(coupon, coupons.end());
    EXPECT_EQ(coupon->total, 1000);
    EXPECT_EQ(coupon->payments, (QList<FiscalPayment> {{2, 1000}}));
}

namespace {

// Picks the storage behind the three failing repositories, so that the same tests run on both
// kinds.
enum class TillStorage { inMemory, hosted };

// The till's documents, journal and items behind FailingRepository, on one backend, with their
// writes counted as one sequence.
class FailingTill {
public:
    explicit FailingTill(TillStorage storage)
    {
        if (storage == TillStorage::hosted) {
            fake_ = std::make_unique<FakeSupabase>();
            // The tables of the three wrapped repositories; the rest of the till stays on the
            // local backend in either mode.
            for (const char* table : {"invoices", "journal_entries", "items"})
                fake_->defineTable(QString::fromLatin1(table));
            auto client = std::make_shared<SupabaseClient>(fake_->settings());
            invoices = wrap<Invoice>(std::make_shared<SupabaseEntityRepository<Invoice>>(client, std::make_shared<InvoiceCodec>()));
            journal = wrap<JournalEntry>(std::make_shared<SupabaseEntityRepository<JournalEntry>>(client, std::make_shared<JournalEntryCodec>()));
            items = wrap<Item>(std::make_shared<SupabaseEntityRepository<Item>>(client, std::make_shared<ItemCodec>()));
        } else {
            invoices = wrap<Invoice>(std::make_shared<LocalEntityRepository<Invoice>>(std::make_shared<InvoiceCodec>()));
            journal = wrap<JournalEntry>(std::make_shared<LocalEntityRepository<JournalEntry>>(std::make_shared<JournalEntryCodec>()));
            items = wrap<Item>(std::make_shared<LocalEntityRepository<Item>>(std::make_shared<ItemCodec>()));
        }
        // The opening stock, 10 and 4, is written before the counter is attached, so these writes
        // are not among those counted.
        await(items->upsert(itemOf("flour", true, 10)));
        await(items->upsert(itemOf("salt", true, 4)));
        // The checkout reaches storage through these overrides. The tests hold the same repository
        // objects, so books() reads what the checkout wrote.
        container = std::make_unique<ProviderContainer>(std::vector<Override> {
            backendProvider.overrideWithValue(Backend::local), fixedClockAt(saleMoment), selectedCompanyAt(QStringLiteral("c1")),
            fiscalServiceProvider.overrideWithValue(std::shared_ptr<FiscalService>(fiscal)),
            invoicesRepositoryProvider.overrideWithValue(std::shared_ptr<EntityRepository<Invoice>>(invoices)),
            journalRepositoryProvider.overrideWithValue(std::shared_ptr<EntityRepository<JournalEntry>>(journal)),
            itemsRepositoryProvider.overrideWithValue(std::shared_ptr<EntityRepository<Item>>(items))});
        FiscalDevice device;
        device.id = QStringLiteral("fd-c1");
        device.companyId = QStringLiteral("c1");
        device.status = QStringLiteral("active");
        await(container->read(fiscalDevicesRepositoryProvider)->upsert(device));
        // The walk-in customer is there before the writes are counted.
        await(container->read(partnersRepositoryProvider)->upsert(pos_checkout::walkInCustomer(QStringLiteral("c1"))));
        // One counter is shared by the three repositories, so write number 3 means the third write
        // of the whole checkout, whichever repository it falls on.
        steps = std::make_shared<WriteSteps>();
        invoices->steps = steps;
        journal->steps = steps;
        items->steps = steps;
    }
    // The order matters: the container goes first, as it uses the repositories, and then they are
    // disposed of. `fake_` is declared last and is therefore the first member destroyed, so by
    // then nothing should still be talking to it.
    ~FailingTill()
    {
        container.reset();
        invoices->dispose();
        journal->dispose();
        items->dispose();
    }

    // The id at the end is fixed, which makes a second call the same checkout tried again and not
    // a new sale. The cart comes to 2 x 1.50 + 0.80 = 3.80.
    QCoro::Task<PosSale> pay()
    {
        return PosCheckout::pay(*container, saleMoment, companyOf(), std::nullopt,
                                {cartLine(2, 1.50, QStringLiteral("flour")), cartLine(1, 0.80, QStringLiteral("salt"))},
                                QStringLiteral("cash"), 5.0, QString(), QStringLiteral("9d1b7c3e-0000-4000-8000-00000000a001"));
    }

    // Takes back one sack of flour of `sale` under a return id fixed before the first attempt.
    QCoro::Task<PosSale> refundFlour(const Invoice& sale)
    {
        return PosCheckout::refund(*container, companyOf(), QStringLiteral("cash"), {{sale.lines[0].id, 1}}, sale,
                                   QStringLiteral("9d1b7c3e-0000-4000-8000-00000000b001"));
    }

    // The sale, its entries and the stock, as text.
    QString books()
    {
        QStringList out;
        for (const Invoice& invoice : await(firstValueOf(invoices->watch(QStringLiteral("c1")))))
            out << QStringLiteral("%1 %2 %3 %4 %5").arg(invoice.id, invoice.number).arg(invoice.gross(), 0, 'f', 2).arg(invoice.payments.size())
                       .arg(QString::fromStdString(invoice.extra.dump()));
        QList<JournalEntry> entries = await(firstValueOf(journal->watch(QStringLiteral("c1"))));
        // A repeated attempt may write the entries in another order, so they are sorted by id
        // before comparing.
        std::sort(entries.begin(), entries.end(), [](const auto& a, const auto& b) { return a.id < b.id; });
        for (const JournalEntry& entry : entries)
            out << QStringLiteral("%1 %2").arg(entry.id).arg(entry.totalDebit(), 0, 'f', 2);
        for (const Item& item : await(firstValueOf(items->watch(QStringLiteral("c1")))))
            out << QStringLiteral("%1 %2").arg(item.id).arg(item.stock);
        return out.join(u'\n');
    }

    std::shared_ptr<RecordingFiscalService> fiscal = std::make_shared<RecordingFiscalService>();
    std::shared_ptr<FailingRepository<Invoice>> invoices;
    std::shared_ptr<FailingRepository<JournalEntry>> journal;
    std::shared_ptr<FailingRepository<Item>> items;
    std::shared_ptr<WriteSteps> steps;
    std::unique_ptr<ProviderContainer> container;

private:
    // Callers name T explicitly, because it can't be deduced from a shared_ptr to a derived
    // repository; the conversion to the base pointer happens in the argument.
    template <class T>
    static std::shared_ptr<FailingRepository<T>> wrap(std::shared_ptr<EntityRepository<T>> inner)
    {
        return std::make_shared<FailingRepository<T>>(std::move(inner));
    }
    // Set for hosted storage and null for in-memory storage.
    std::unique_ptr<FakeSupabase> fake_;
};

class TillCheckoutOnBothBackends : public ::testing::TestWithParam<TillStorage> {};

} // namespace

// A checkout under the id the till fixed for the cart, failed at each of its writes and paid again:
// one sale with its number, its payment, its entries and its stock, and one receipt.
TEST_P(TillCheckoutOnBothBackends, ACheckoutFailedAtAnyWriteAndPaidAgainSellsOnce)
{
    // What an undisturbed run leaves behind, and how many writes it took. Both are measured and
    // not written down, so the loop below adapts if the checkout gains a write.
    QString clean;
    int writes = 0;
    {
        FailingTill till(GetParam());
        const PosSale sale = await(till.pay());
        EXPECT_EQ(sale.couponId, std::optional<QString>("fc-1"));
        clean = till.books();
        // Taken before the second payment, so it counts the writes of one checkout.
        writes = till.steps->writes;
        // Paid again once complete: the stored sale, no second receipt.
        const PosSale again = await(till.pay());
        EXPECT_EQ(again.invoice.number, sale.invoice.number);
        EXPECT_EQ(till.fiscal->calls.size(), 1);
        EXPECT_EQ(till.books(), clean);
    }
    // 10 - 2 flour and 4 - 1 salt: paying twice must not take the goods twice.
    EXPECT_TRUE(clean.contains(QStringLiteral("flour 8")));
    EXPECT_TRUE(clean.contains(QStringLiteral("salt 3")));
    // Keeps the loop from passing without testing anything: the invoice, a journal entry and the
    // two items already make four writes.
    ASSERT_GE(writes, 4);
    // Writes are counted from 1, and each round gets a new till so that nothing carries over from
    // the break before.
    for (int failing = 1; failing <= writes; ++failing) {
        SCOPED_TRACE(failing);
        FailingTill till(GetParam());
        // Breaks the attempt at this write, with the earlier ones already stored. Setting it to 0
        // further down lets the writes through again.
        till.steps->failFromWrite = failing;
        bool failed = false;
        try {
            await(till.pay());
        } catch (const std::exception&) {
            failed = true;
        }
        EXPECT_TRUE(failed);
        EXPECT_TRUE(till.fiscal->calls.isEmpty()) << "no receipt for a sale not stored whole";
        till.steps->failFromWrite = 0;
        // The second attempt finds whatever part was stored and must complete it: the same number,
        // no second payment and no second reduction of stock.
        await(till.pay());
        EXPECT_EQ(till.books(), clean);
        EXPECT_EQ(till.fiscal->calls.size(), 1);
    }
}

// A refund under the id the page fixed for it, failed at each of its writes and done again: one
// return with its number, its refund, the sale's state, the entries and the stock, and one receipt.
TEST_P(TillCheckoutOnBothBackends, ARefundFailedAtAnyWriteAndDoneAgainReturnsOnce)
{
    QString clean;
    int writes = 0;
    {
        FailingTill till(GetParam());
        const PosSale sale = await(till.pay());
        // Paying has used the counter already. From zero it counts the refund's writes alone.
        till.steps->writes = 0;
        const PosSale back = await(till.refundFlour(sale.invoice));
        EXPECT_EQ(back.couponId, std::optional<QString>("fc-r"));
        EXPECT_EQ(back.invoice.number, "KTH-2027-00001");
        clean = till.books();
        writes = till.steps->writes;
        // Refunded again once complete: the stored return, no second receipt.
        const PosSale again = await(till.refundFlour(sale.invoice));
        EXPECT_EQ(again.invoice.number, back.invoice.number);
        // Unlike the first time, no coupon id comes back, since the repeat asks for no receipt.
        EXPECT_FALSE(again.couponId);
        // One request for the sale and one for the return.
        EXPECT_EQ(till.fiscal->calls.size(), 2);
        EXPECT_EQ(till.books(), clean);
    }
    // 10 - 2 sold + 1 returned.
    EXPECT_TRUE(clean.contains(QStringLiteral("flour 9"))) << "the sack is back in stock";
    ASSERT_GE(writes, 4);
    for (int failing = 1; failing <= writes; ++failing) {
        SCOPED_TRACE(failing);
        FailingTill till(GetParam());
        // The sale has to succeed in full first. The counter is then cleared before the failure is
        // set, so `failing` points at a write of the refund and not of the sale.
        const PosSale sale = await(till.pay());
        till.steps->writes = 0;
        till.steps->failFromWrite = failing;
        bool failed = false;
        try {
            await(till.refundFlour(sale.invoice));
        } catch (const std::exception&) {
            failed = true;
        }
        EXPECT_TRUE(failed);
        // The one request is the sale's own.
        EXPECT_EQ(till.fiscal->calls.size(), 1) << "no return receipt for a return not stored whole";
        till.steps->failFromWrite = 0;
        // The fixed return id ties this attempt to the broken one, so it finishes that return
        // instead of starting another.
        const PosSale back = await(till.refundFlour(sale.invoice));
        EXPECT_EQ(back.couponId, std::optional<QString>("fc-r"));
        EXPECT_EQ(till.books(), clean);
        EXPECT_EQ(till.fiscal->calls.size(), 2);
    }
}

// Runs both tests on each storage. The last argument names the variants, so a failure reads as
// hosted or inMemory instead of an index.
INSTANTIATE_TEST_SUITE_P(PosCheckout, TillCheckoutOnBothBackends, ::testing::Values(TillStorage::inMemory, TillStorage::hosted),
                         [](const auto& info) { return std::string(info.param == TillStorage::hosted ? "hosted" : "inMemory"); });
