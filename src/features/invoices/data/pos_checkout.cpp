/*
 * Carries out till sales and refunds. Both follow one path: take the stores from the container,
 * wait for the company's turn, look for a document already stored under the given id, build the
 * invoice from rows read during that turn, and let completeSale commit it with its entries and
 * stock. The receipt comes last, outside the change set, so its failure is reported in the answer
 * and does not undo the document. The turns live in one static table keyed by company id, and the
 * order matters: rows read before the turn could be out of date.
 */
#include "features/invoices/data/pos_checkout.h"

#include "core/config/clock.h"
#include "core/l10n/app_l10n_provider.h"
#include "core/data/change_set_committer.h"
#include "core/data/stored_items.h"
#include "core/data/unit_of_work.h"
#include "core/utils/formats.h"
#include "features/fiscal/data/fiscal_repositories.h"
#include "features/fiscal/data/fiscal_service.h"
#include "features/invoices/data/invoice_repositories.h"
#include "features/invoices/domain/coupon_lines.h"
#include "features/invoices/domain/invoice_posting.h"
#include "features/invoices/domain/pos_checkout_rules.h"
#include "features/invoices/domain/return_credit.h"
#include "features/invoices/domain/stock_moves.h"
#include "features/items/data/item_repositories.h"
#include "features/ledger/data/ledger_repositories.h"
#include "features/ledger/data/stored_mapping.h"
#include "features/partners/data/partner_repositories.h"

#include <QHash>

#include <algorithm>
#include <deque>

namespace merivane {

namespace {

// One company's checkouts and refunds in turn: the first runs at once, each later one waits for
// the one before it to finish, failed or not.
class CompanyTurns {
public:
    // The table holds shared pointers and drops no entry, so the reference returned stays valid
    // when the table grows, and callers may keep it across their waits. Nothing here locks, so the
    // calls must come from one thread.
    static CompanyTurns& of(const QString& companyId)
    {
        static QHash<QString, std::shared_ptr<CompanyTurns>> queues;
        auto& queue = queues[companyId];
        if (!queue)
            queue = std::make_shared<CompanyTurns>();
        return *queue;
    }

    QCoro::Task<> begin()
    {
        // A free queue is taken without suspending. Otherwise the caller leaves a gate at the back
        // of the line and sleeps until end() sends a value through it. Each begin() that completes
        // must be matched by one end().
        if (!busy_) {
            busy_ = true;
            co_return;
        }
        StreamController<bool> gate;
        waiting_.push_back(gate);
        Stream<bool> turn = gate.stream();
        co_await firstValueOf(std::move(turn));
    }
    // Hands the turn to the next waiting one, or frees the queue.
    void end()
    {
        if (waiting_.empty()) {
            busy_ = false;
            return;
        }
        // busy_ stays true while the turn passes on, so a newcomer arriving before the next one
        // has resumed still queues behind it. The gate leaves the line before it is opened,
        // because the resumed operation may itself reach end() and must not find its own gate
        // there.
        StreamController<bool> next = waiting_.front();
        waiting_.pop_front();
        next.add(true);
    }

private:
    bool busy_ = false;
    std::deque<StreamController<bool>> waiting_; // bool: a task of the empty Void value cannot be awaited
};

// Ends the turn however the operation leaves.
struct TurnHeld {
    // Create this only after begin() has completed; otherwise it would end a turn that belongs to
    // another operation.
    CompanyTurns* turns;
    ~TurnHeld() { turns->end(); }
};

// What the operations read through the container, taken before the first wait so that nothing
// reaches the container afterwards.
struct Stores {
    std::shared_ptr<EntityRepository<Invoice>> invoices;
    std::shared_ptr<EntityRepository<JournalEntry>> journal;
    std::shared_ptr<EntityRepository<Item>> items;
    std::shared_ptr<EntityRepository<Partner>> partners;
    std::shared_ptr<EntityRepository<FiscalDevice>> devices;
    std::shared_ptr<EntityRepository<CompanyAccountMapping>> mappings;
    std::shared_ptr<FiscalService> fiscal;
    // Null when the fiscal service could be read. When it is set, `fiscal` is empty, so this has
    // to be checked before `fiscal` is used.
    std::exception_ptr fiscalUnavailable;
    std::shared_ptr<const Clock> clock;
    std::shared_ptr<ChangeSetCommitter> changeSets;
    std::shared_ptr<const AppL10n> l10n;

    static Stores of(ProviderContainer& read)
    {
        Stores s;
        s.invoices = read.read(invoicesRepositoryProvider);
        s.journal = read.read(journalRepositoryProvider);
        s.items = read.read(itemsRepositoryProvider);
        s.partners = read.read(partnersRepositoryProvider);
        s.devices = read.read(fiscalDevicesRepositoryProvider);
        s.mappings = read.read(accountMappingRepositoryProvider);
        s.clock = read.read(clockProvider);
        s.changeSets = read.read(changeSetCommitterProvider);
        s.l10n = currentAppL10n(read);
        try {
            s.fiscal = read.read(fiscalServiceProvider);
        } catch (...) {
            // Told with the sale, as any other failure of the receipt.
            s.fiscalUnavailable = std::current_exception();
        }
        return s;
    }
};

// The company's walk-in customer; one made now (not stored yet) when it has none.
struct WalkIn {
    Partner partner;
    bool isNew = false;
};

// Recognises the walk-in customer by its exact name; the first match wins. A new one is only
// handed back here and is stored by completeSale in the sale's own change set, so a sale that
// fails leaves no stray customer behind.
QCoro::Task<WalkIn> walkInOf(std::shared_ptr<EntityRepository<Partner>> partners, QString companyId)
{
    const QList<Partner> known = co_await storedItemsOf(partners, companyId);
    for (const Partner& partner : known)
        if (partner.name == pos_checkout::walkInName)
            co_return WalkIn {partner, false};
    co_return WalkIn {pos_checkout::walkInCustomer(companyId), true};
}

// Only documents of kind sale take part in the till's numbering, so the numbers on other kinds
// cannot influence the next one.
QList<Invoice> salesOf(const QList<Invoice>& invoices)
{
    QList<Invoice> sales;
    for (const Invoice& invoice : invoices)
        if (invoice.kind == InvoiceKind::sale)
            sales.append(invoice);
    return sales;
}

// The entry of the invoice, then one per payment, each balanced.
QCoro::Task<> post(std::shared_ptr<EntityRepository<JournalEntry>> journal, Invoice invoice, AccountMapping mapping)
{
    // The posting rules may give no entry for an invoice; its payments are still posted below.
    if (std::optional<JournalEntry> entry = Posting::forInvoice(invoice, mapping))
        co_await journal->upsert(requireBalanced(std::move(*entry)));
    // Credits from returns are skipped: the return's own entry already lowers the claim, and
    // posting the credit too would lower it twice.
    for (const Payment& payment : invoice.payments)
        if (!isReturnCredit(payment))
            co_await journal->upsert(requireBalanced(Posting::forPayment(invoice, payment, mapping)));
}

QCoro::Task<bool> hasActiveDevice(std::shared_ptr<EntityRepository<FiscalDevice>> devices, QString companyId)
{
    const QList<FiscalDevice> tills = co_await storedItemsOf(devices, companyId);
    co_return std::any_of(tills.begin(), tills.end(), [](const FiscalDevice& d) { return d.isActive(); });
}


// Stores a paid till sale (or a return) with all it brings in one change set: the document, a new
// walk-in customer, `credited` (the sale a return lowers), its entries (keyed by the document and
// its payments) and its items' new stock. A sale is in the store whole or not at all, so one found
// stored is complete.
QCoro::Task<Invoice> completeSale(Stores stores, Invoice invoice, std::optional<Partner> newCustomer,
                                  std::optional<Invoice> credited = std::nullopt,
                                  std::function<QCoro::Task<>(UnitOfWork&)> alongside = {})
{
    const QString companyId = invoice.companyId;
    QList<Item> items;
    // Items are read only for a document that counts for stock. Otherwise the list stays empty and
    // no stock is staged further down.
    if (StockMoves::counts(invoice))
        items = co_await storedItemsOf(stores.items, companyId);
    const QList<Item> movedItems = StockMoves::moved(items, StockMoves::effect(invoice));
    auto readingMapping = storedMappingOf(stores.mappings, companyId);
    const AccountMapping mapping = co_await std::move(readingMapping);

    // The set's id comes from the company and the document, not from the attempt. Repeating a
    // checkout under the same saleId therefore names the same set, which is how a set whose reply
    // was lost can be recognised.
    UnitOfWork work(changeSetIdOf(QStringLiteral("pos.checkout"), {companyId, invoice.id}));
    try {
        // From here on, writes go through the staged repositories. Writing to one of `stores`
        // directly would put that row outside the change set and break the all-or-none rule.
        const auto invoices = work.stage(stores.invoices);
        const auto partners = work.stage(stores.partners);
        const auto journal = work.stage(stores.journal);
        const auto stock = work.stage(stores.items);
        if (newCustomer) {
            auto storing = partners->upsert(*newCustomer);
            co_await std::move(storing);
        }
        auto storingSale = invoices->upsert(invoice);
        co_await std::move(storingSale);
        if (credited) {
            auto crediting = invoices->upsert(*credited);
            co_await std::move(crediting);
        }
        auto posting = post(journal, invoice, mapping);
        co_await std::move(posting);
        if (!movedItems.isEmpty()) {
            auto moving = stock->upsertMany(movedItems);
            co_await std::move(moving);
        }
        // The caller's writes are staged after the sale's own and before the commit. If they
        // throw, the commit is not reached and the sale is not stored either.
        if (alongside) {
            auto staging = alongside(work);
            co_await std::move(staging);
        }
        auto committing = work.commit(stores.changeSets);
        co_await std::move(committing);
    } catch (...) {
        failUnstored(std::current_exception(), *stores.l10n);
    }
    co_return invoice;
}

} // namespace

QCoro::Task<PosSale> PosCheckout::pay(ProviderContainer& read, QDateTime at, Company company, std::optional<Partner> customer,
                                      QList<PosLine> lines, QString method, double, QString note, std::optional<QString> saleId,
                                      std::function<QCoro::Task<>(UnitOfWork&)> alongside)
{
    // `read` is a reference, so it is used only here, before the first suspension. Anything new
    // the checkout needs from the container belongs in Stores.
    const Stores stores = Stores::of(read);
    if (customer && customer->companyId != company.id)
        fail(QStringLiteral("The customer belongs to another company."));
    CompanyTurns& turns = CompanyTurns::of(company.id);
    co_await turns.begin();
    // Lives until the coroutine ends, on every return and exception. The turn therefore covers the
    // receipt as well, and the next checkout of the company starts after it.
    TurnHeld held {&turns};

    std::optional<Invoice> stored;
    if (saleId) {
        QCoro::Task<std::optional<Invoice>> readingSale = stores.invoices->getById(company.id, *saleId);
        stored = co_await std::move(readingSale);
    }
    // A sale stored by an earlier call: nothing is written again, no second receipt.
    if (stored)
        co_return PosSale {*stored, std::nullopt, std::nullopt};
    Invoice invoice;
    std::optional<Partner> newCustomer;
    {
        Partner buyer;
        if (customer) {
            buyer = *customer;
        } else {
            QCoro::Task<WalkIn> walkIn = walkInOf(stores.partners, company.id);
            const WalkIn found = co_await std::move(walkIn);
            buyer = found.partner;
            if (found.isNew)
                newCustomer = found.partner;
        }
        // Read after the turn has begun, so the sale of the checkout before it is included and its
        // number is not given out twice.
        const QList<Invoice> invoices = co_await storedItemsOf(stores.invoices, company.id);
        const QString number = pos_checkout::nextNumber(salesOf(invoices), at, pos_checkout::salePrefix);
        invoice = pos_checkout::invoiceFor(at, company, buyer, lines, note, number);
        // The id must be set before the payment is built, because the payment's id derives from
        // it: sale "s1" gets payment "s1-pay", the same on each attempt. Without a saleId the id
        // made by invoiceFor stays.
        if (saleId)
            invoice.id = *saleId;
        Payment payment;
        payment.id = invoice.id + QStringLiteral("-pay");
        payment.date = at;
        // The invoice's gross, not the sum handed over, so change given back does not enter the
        // books: paying 20 for a sale of 17.50 records 17.50.
        payment.amount = invoice.gross();
        payment.method = codeOf(posPayMethodOf(method));
        payment.reference = QStringLiteral("POS");
        invoice.payments = {payment};
        invoice.status = InvoiceStatus::paid;
    }
    // Has to be built before the next statement, which moves the invoice away.
    const PosPayment tender {posPayMethodOf(invoice.payments.isEmpty() ? method : invoice.payments.first().method), invoice.gross()};
    QCoro::Task<Invoice> recording = completeSale(stores, std::move(invoice), newCustomer, std::nullopt, std::move(alongside));
    invoice = co_await std::move(recording);

    PosSale sale {invoice, std::nullopt, std::nullopt};
    QCoro::Task<bool> active = hasActiveDevice(stores.devices, company.id);
    // Without an active device the sale is complete as it is, with neither a coupon id nor an
    // error.
    if (!co_await std::move(active))
        co_return sale;
    // The sale is already committed at this point. An exception leaving here would look like a
    // failed checkout, so it is turned into text in the answer instead.
    try {
        // Raised only now, so a company without an active till is not troubled by a fiscal service
        // that could not be read.
        if (stores.fiscalUnavailable)
            std::rethrow_exception(stores.fiscalUnavailable);
        const PosTender tendered {lines, {tender}};
        const QList<FiscalPayment> receiptPayments {{fiscalTypeOf(tender.method), centsOf(tender.amount)}};
        QCoro::Task<QString> issued = stores.fiscal->fiscalize(couponDocumentOf(invoice), codeOf(tendered.primary()), receiptPayments);
        sale.couponId = co_await std::move(issued);
    } catch (...) {
        sale.error = errorMessageOf(std::current_exception());
    }
    co_return sale;
}

QCoro::Task<PosSale> PosCheckout::refund(ProviderContainer& read, Company company, QString method, QMap<QString, double> quantities,
                                         Invoice sale, std::optional<QString> returnId)
{
    const Stores stores = Stores::of(read);
    if (sale.companyId != company.id)
        fail(QStringLiteral("The sale belongs to another company."));
    CompanyTurns& turns = CompanyTurns::of(company.id);
    co_await turns.begin();
    TurnHeld held {&turns};

    const QDateTime now = stores.clock->now();
    // This one reading serves the check for a repeat, the quantities left, the next number and the
    // credits, so they all work from the same state.
    const QList<Invoice> invoices = co_await storedItemsOf(stores.invoices, company.id);
    std::optional<Invoice> stored;
    if (returnId) {
        const auto found = std::find_if(invoices.begin(), invoices.end(), [&](const Invoice& i) { return i.id == *returnId; });
        if (found != invoices.end())
            stored = *found;
    }
    // A return stored by an earlier call: nothing is written again, no second receipt.
    if (stored)
        co_return PosSale {*stored, std::nullopt, std::nullopt};
    // The sale as stored, with the credits of earlier returns it may still lack: what the buyer
    // owes on it now.
    const auto storedSale = std::find_if(invoices.begin(), invoices.end(), [&sale](const Invoice& i) { return i.id == sale.id; });
    Invoice back;
    QList<Invoice> withBack;
    {
        // The limit is what earlier returns have left of each line. A line id unknown to the sale
        // has 0 left, so any real quantity for it fails. The tiny allowance absorbs floating-point
        // error: 0.3 - 0.2 comes out slightly below 0.1, and returning 0.1 must still pass.
        const QMap<QString, double> left = pos_checkout::returnable(sale, invoices);
        for (auto it = quantities.cbegin(); it != quantities.cend(); ++it)
            if (it.value() > left.value(it.key(), 0) + 0.000000001)
                fail(QStringLiteral("more than was sold"));
        const QString number = pos_checkout::nextNumber(salesOf(invoices), now, pos_checkout::returnPrefix);
        back = pos_checkout::returnInvoiceFor(now, number, quantities, sale);
        if (back.lines.isEmpty())
            fail(QStringLiteral("nothing to return"));
        if (returnId)
            back.id = *returnId;
        // Prefers the stored sale over the caller's copy, which may be older and lack payments or
        // credits made since.
        const Invoice owing = pos_checkout::withReturnCredits(storedSale != invoices.end() ? *storedSale : sale, invoices);
        // The settlement takes the returned value with its sign turned, so a return with a gross
        // of -50 passes 50. If the buyer still owes 30, then 30 is credited and 20 is paid back.
        const pos_checkout::ReturnSettlement settlement = pos_checkout::settlementOf(owing, -back.gross());
        // Payment ids follow the return's, so entries written before a failure are written again
        // under the same keys.
        back = pos_checkout::settledReturn(std::move(back), owing, settlement, method, now, back.id + QStringLiteral("-credit"),
                                           back.id + QStringLiteral("-refund"));
        // The list with the new return added is needed below, where the sale's credits are worked
        // out again with this return counted.
        withBack = invoices;
        withBack.append(back);
    }
    std::optional<Invoice> credited;
    if (storedSale != invoices.end()) {
        const Invoice lowered = pos_checkout::withReturnCredits(*storedSale, withBack);
        // The sale is written again only if its credits changed. A sale that is not in the store
        // gets no credit, and the return is stored alone.
        if (lowered != *storedSale)
            credited = lowered;
    }
    QCoro::Task<Invoice> recording = completeSale(stores, std::move(back), std::nullopt, credited);
    back = co_await std::move(recording);

    PosSale answer {back, std::nullopt, std::nullopt};
    QCoro::Task<bool> active = hasActiveDevice(stores.devices, company.id);
    if (!co_await std::move(active))
        co_return answer;
    try {
        if (stores.fiscalUnavailable)
            std::rethrow_exception(stores.fiscalUnavailable);
        // The sale's id goes along so that the return receipt can be tied to the sale it reverses.
        QCoro::Task<QString> issued = stores.fiscal->refund(returnCouponDocumentOf(back), sale.id, method);
        answer.couponId = co_await std::move(issued);
    } catch (...) {
        answer.error = errorMessageOf(std::current_exception());
    }
    co_return answer;
}

} // namespace merivane
