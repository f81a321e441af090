// The invoices controller over the in-memory repositories and, for the shared cases, over the
// hosted repositories talking to the in-process fake service.
#include "core/config/backend.h"
#include "core/data/local_entity_repository.h"
#include "core/data/supabase_entity_repository.h"
#include "features/bank/domain/bank_codecs.h"
#include "features/bank/data/bank_repositories.h"
#include "features/invoices/domain/invoice_codec.h"
#include "features/invoices/data/invoice_repositories.h"
#include "features/invoices/domain/cancelled_money.h"
#include "features/invoices/actions/invoices_controller.h"
#include "features/ledger/domain/account_mapping_codec.h"
#include "features/ledger/domain/journal_entry_codec.h"
#include "features/ledger/data/ledger_repositories.h"
#include "features/items/domain/item_codec.h"
#include "features/items/data/item_repositories.h"
#include "support/failing_repository.h"
#include "support/faulty_committer.h"
#include "support/fake_supabase.h"
#include "support/selected_company.h"
#include "support/test_support.h"

#include <gtest/gtest.h>

using namespace merivane;
using merivane::testing::FailingRepository;
using merivane::testing::SetFault;
using merivane::testing::await;

namespace {

const QString controllerCompany = QStringLiteral("c1");
// Sets the current year for document numbers, such as F-2027-001, and the date of invoices made
// from a delivery note.
const QDateTime controllerDay(QDate(2027, 3, 10), QTime(9, 30));

using merivane::testing::Storage;

// Company controllerCompany's books on one backend, with its items, its bank accounts and the controller.
class Shop {
public:
    // Seeded with another company's rows, which the in-memory store keeps beside controllerCompany's rows of the
    // same ids only when they are seeded.
    explicit Shop(Storage storage = Storage::inMemory, const QList<Invoice>& otherInvoices = {}, const QList<JournalEntry>& otherEntries = {})
    {
        // Both branches leave the same three wrapped repositories behind, so the rest of the class
        // and the tests do not need to know which backend is underneath.
        if (storage == Storage::hosted) {
            fake_ = std::make_unique<merivane::testing::FakeSupabase>();
            for (const char* table : {"invoices", "journal_entries", "items"}) {
                fake_->defineTable(QString::fromLatin1(table));
                // Wider than the id, as a table shared by companies may be keyed.
                fake_->setPrimaryKey(QString::fromLatin1(table), {"id", "company_id"});
            }
            // One client serves the three hosted repositories, so they talk to the same fake
            // service.
            auto client = std::make_shared<SupabaseClient>(fake_->settings());
            invoices = wrap<Invoice>(std::make_shared<SupabaseEntityRepository<Invoice>>(client, std::make_shared<InvoiceCodec>()));
            journal = wrap<JournalEntry>(std::make_shared<SupabaseEntityRepository<JournalEntry>>(client, std::make_shared<JournalEntryCodec>()));
            items = wrap<Item>(std::make_shared<SupabaseEntityRepository<Item>>(client, std::make_shared<ItemCodec>()));
            client_ = client;
            // Here the other company's rows go through the counted wrapper, while the in-memory
            // branch hands them to the repository's constructor. A test that looks at writes
            // should therefore compare with an earlier reading and not with a fixed number.
            for (const Invoice& invoice : otherInvoices)
                await(invoices->upsert(invoice));
            for (const JournalEntry& entry : otherEntries)
                await(journal->upsert(entry));
        } else {
            invoices = wrap<Invoice>(std::make_shared<LocalEntityRepository<Invoice>>(std::make_shared<InvoiceCodec>(), otherInvoices));
            journal = wrap<JournalEntry>(std::make_shared<LocalEntityRepository<JournalEntry>>(std::make_shared<JournalEntryCodec>(), otherEntries));
            items = wrap<Item>(std::make_shared<LocalEntityRepository<Item>>(std::make_shared<ItemCodec>()));
        }
        // The one bank account of the books. Its ledger account 1101 is where payments through
        // ba-main must be booked, in place of the default bank account.
        BankAccount main;
        main.id = QStringLiteral("ba-main");
        main.companyId = controllerCompany;
        main.name = QStringLiteral("Main");
        main.ledgerAccount = QStringLiteral("1101");
        accounts = std::make_shared<LocalEntityRepository<BankAccount>>(std::make_shared<BankAccountCodec>(), QList<BankAccount> {main});
        auto clock = std::make_shared<FixedClock>(controllerDay);
        // Left empty, so the default accounts apply; cashAccount and bankAccount below are taken
        // from an empty mapping for the same reason.
        mappings = std::make_shared<LocalEntityRepository<CompanyAccountMapping>>(std::make_shared<AccountMappingCodec>(clock));
        // Stands where the controller commits its change sets. It counts them in sets and fails
        // those for which a test has put an entry in faults.
        committer = std::make_shared<merivane::testing::FaultyCommitter>();
        // The backend is given as local in the hosted case too; the repository overrides decide
        // where rows go. The cast on the committer gives the override the interface type its
        // provider holds.
        container_ = std::make_unique<ProviderContainer>(std::vector<Override> {
            changeSetCommitterProvider.overrideWithValue(std::static_pointer_cast<ChangeSetCommitter>(committer)),
            backendProvider.overrideWithValue(Backend::local), merivane::testing::fixedClockAt(controllerDay),
            merivane::testing::selectedCompanyAt(controllerCompany), invoicesRepositoryProvider.overrideWithValue(invoices),
            journalRepositoryProvider.overrideWithValue(journal), itemsRepositoryProvider.overrideWithValue(items),
            bankAccountsRepositoryProvider.overrideWithValue(accounts), accountMappingRepositoryProvider.overrideWithValue(mappings)});
        // The two subscriptions last as long as the shop: one on the controller, one on the
        // company's live invoice list that listHolds waits for. Their callbacks are empty because
        // the tests read values from the container.
        keep_ = container_->listen(invoicesControllerProvider, [](const AsyncValue<Void>&) {});
        keepList_ = container_->listen(invoicesStreamProvider, [](const AsyncValue<QList<Invoice>>&) {});
    }
    // Waits until the selected company's live list holds `count` documents.
    void listHolds(qsizetype count)
    {
        // A list still loading counts as empty, so waiting for 0 would succeed at once. If the
        // count is not reached, the ASSERT ends this helper but not the calling test, which goes
        // on with a failure recorded.
        ASSERT_TRUE(merivane::testing::runEventsUntil([&] { return container_->read(invoicesStreamProvider).valueOr({}).size() == count; }));
    }
    ~Shop()
    {
        // The subscriptions go before the container, and the container before the repositories, so
        // that no listener or controller is left working on a disposed repository.
        keep_ = {};
        keepList_ = {};
        container_.reset();
        invoices->dispose();
        journal->dispose();
        items->dispose();
    }

    InvoicesController& controller() { return container_->notifier(invoicesControllerProvider); }
    // Holds the outcome of the controller's latest action: the tests read the error text from here
    // after an action has answered false.
    AsyncValue<Void> state() { return container_->read(invoicesControllerProvider); }

    // The company can be named so that a test can look at a row of the same id that belongs to
    // someone else.
    std::optional<Invoice> stored(const QString& id, const QString& company = controllerCompany) { return await(invoices->getById(company, id)); }
    std::optional<JournalEntry> entry(const QString& id, const QString& company = controllerCompany) { return await(journal->getById(company, id)); }
    QStringList entryIds(const QString& company = controllerCompany)
    {
        // Sorted, because the tests compare whole lists and the order in which watch delivers the
        // entries is not part of what they check.
        QStringList ids;
        for (const JournalEntry& e : await(firstValueOf(journal->watch(company))))
            ids << e.id;
        ids.sort();
        return ids;
    }
    // A missing item comes back as a default Item and not as a failure, so a wrong id shows up as
    // an unexpected stock or price.
    Item item(const QString& id) { return await(items->getById(controllerCompany, id)).value_or(Item {}); }
    // Goes straight to the repository, past the controller, and counts as a write of items.
    void put(const Item& item) { await(items->upsert(item)); }

    // What the books hold: every document of controllerCompany (its status, payments and marks), every entry with
    // its lines, every item's stock. Two runs that leave the same text leave the same books.
    QString books()
    {
        // Documents, entries and items are each sorted by id, so the text does not depend on the
        // order in which a run stored them. Versions, dates and notes are left out; a change there
        // alone does not make two books differ.
        QStringList out;
        QList<Invoice> docs = await(firstValueOf(invoices->watch(controllerCompany)));
        std::sort(docs.begin(), docs.end(), [](const Invoice& a, const Invoice& b) { return a.id < b.id; });
        for (const Invoice& doc : docs) {
            // Written with the payment's id, so the same money booked under a second id shows up
            // as a difference. The payments keep the order they have on the document.
            QStringList paid;
            for (const Payment& payment : doc.payments)
                paid << QStringLiteral("%1=%2").arg(payment.id).arg(payment.amount, 0, 'f', 2);
            QStringList lines;
            for (const InvoiceLine& line : doc.lines)
                lines << QStringLiteral("%1x%2").arg(line.itemId.value_or(QString())).arg(line.quantity);
            // The marks in extra are written as JSON. Passing the texts in one arg call fills the
            // places at once, so a percent sign inside the JSON is not taken for another place.
            out << QStringLiteral("doc %1 %2 [%3] [%4] %5")
                       .arg(doc.id, toName(doc.status), lines.join(u','), paid.join(u','), QString::fromStdString(doc.extra.dump()));
        }
        QList<JournalEntry> entries = await(firstValueOf(journal->watch(controllerCompany)));
        std::sort(entries.begin(), entries.end(), [](const JournalEntry& a, const JournalEntry& b) { return a.id < b.id; });
        for (const JournalEntry& entry : entries) {
            QStringList sides;
            // Two decimals for both sides, so rounding noise far below a cent does not make equal
            // entries look different.
            for (const JournalLine& line : entry.lines)
                sides << QStringLiteral("%1 %2/%3").arg(line.account).arg(line.debit, 0, 'f', 2).arg(line.credit, 0, 'f', 2);
            out << QStringLiteral("entry %1 %2").arg(entry.id, sides.join(u','));
        }
        QList<Item> stock = await(firstValueOf(items->watch(controllerCompany)));
        std::sort(stock.begin(), stock.end(), [](const Item& a, const Item& b) { return a.id < b.id; });
        // Stock is written as it is, while the purchase price is rounded to two decimals.
        for (const Item& item : stock)
            out << QStringLiteral("item %1 %2 %3").arg(item.id).arg(item.stock).arg(item.purchasePrice, 0, 'f', 2);
        return out.join(u'\n');
    }

    std::shared_ptr<FailingRepository<Invoice>> invoices;
    std::shared_ptr<FailingRepository<JournalEntry>> journal;
    std::shared_ptr<FailingRepository<Item>> items;
    std::shared_ptr<LocalEntityRepository<BankAccount>> accounts;
    std::shared_ptr<LocalEntityRepository<CompanyAccountMapping>> mappings;
    // Public so that a test can set faults right before the action that should fail and read sets
    // around it.
    std::shared_ptr<merivane::testing::FaultyCommitter> committer;

private:
    // The type has to be given at the call, since a pointer to a derived repository does not let
    // the compiler work out T.
    template <class T>
    static std::shared_ptr<FailingRepository<T>> wrap(std::shared_ptr<EntityRepository<T>> inner)
    {
        return std::make_shared<FailingRepository<T>>(std::move(inner));
    }
    std::unique_ptr<merivane::testing::FakeSupabase> fake_;
    std::shared_ptr<SupabaseClient> client_;
    std::unique_ptr<ProviderContainer> container_;
    ProviderSubscription keep_;
    ProviderSubscription keepList_;
};

struct Line {
    // Null makes a free line without an item, which moves no stock and has no item to take a price
    // from.
    const char* item;
    double quantity;
    double price;
    VatRate rate = VatRate::standard;
    // In percent: 10 turns a unit price of 10.00 into 9.00.
    double discount = 0;
};

Invoice documentOf(const char* id, DocType type, InvoiceStatus status, std::initializer_list<Line> lines, const QString& company = controllerCompany)
{
    Invoice invoice;
    invoice.id = QString::fromLatin1(id);
    invoice.companyId = company;
    // Derived from the document type, so that kind and type cannot contradict each other in a
    // test.
    invoice.kind = infoOf(type).kind;
    invoice.docType = type;
    invoice.status = status;
    // The number follows from the id: the delivery note dn gets N-dn, which the invoice made from
    // it later quotes in its intro.
    invoice.number = QStringLiteral("N-") + invoice.id;
    invoice.partnerName = QStringLiteral("Dardania Sh.p.k.");
    invoice.date = QDateTime(QDate(2027, 3, 8), QTime(14, 0));
    // Line ids run from 1 within each document, so lines of different documents share ids.
    int n = 0;
    for (const Line& l : lines) {
        InvoiceLine line;
        line.id = QString::number(++n);
        if (l.item)
            line.itemId = QString::fromLatin1(l.item);
        line.description = QStringLiteral("Line");
        line.quantity = l.quantity;
        line.unitPrice = l.price;
        line.vatRate = l.rate;
        line.discountPercent = l.discount;
        invoice.lines.append(line);
    }
    return invoice;
}

Invoice issuedSale(const char* id, std::initializer_list<Line> lines)
{
    return documentOf(id, DocType::saleLocal, InvoiceStatus::issued, lines);
}

// tracksStock is switched on, because these tests watch the stock move. The item belongs to
// controllerCompany and is named after its id.
Item stocked(const char* id, double stock, double purchasePrice = 0)
{
    Item item;
    item.id = QString::fromLatin1(id);
    item.companyId = controllerCompany;
    item.name = item.id;
    item.tracksStock = true;
    item.stock = stock;
    item.purchasePrice = purchasePrice;
    return item;
}

Payment paymentOf(const char* id, double amount, std::optional<QString> bankAccount = std::nullopt)
{
    Payment payment;
    payment.id = QString::fromLatin1(id);
    payment.date = QDateTime(QDate(2027, 3, 9), QTime(10, 0));
    payment.amount = amount;
    // The method follows from the account: with a bank account it is a bank payment, without one
    // cash. The two can therefore not disagree.
    payment.method = bankAccount ? QStringLiteral("bank") : QStringLiteral("cash");
    payment.bankAccountId = bankAccount;
    return payment;
}

// The amount on the debit side of an entry's line on `account`.
double debitOn(const JournalEntry& entry, const QString& account)
{
    // Adds up every matching line, since an entry may have more than one on an account. No
    // matching line gives 0, so a wrong account fails the comparison. Credits are not counted.
    double sum = 0;
    for (const JournalLine& line : entry.lines)
        if (line.account == account)
            sum += line.debit;
    return sum;
}

// The defaults used where a company has set no mapping of its own, as in these tests.
const QString cashAccount = AccountMapping::empty().of(AccountPurpose::cash);
const QString bankAccount = AccountMapping::empty().of(AccountPurpose::bank);

// Empty on purpose: a test builds its own Shop from GetParam(), often after preparing rows to seed
// it with, and some build several.
class InvoicesControllerOnBothBackends : public ::testing::TestWithParam<Storage> {};

} // namespace

TEST_P(InvoicesControllerOnBothBackends, ACashSaleIssuedWithoutPaymentsIsPaidInCashOnItsDateOnce)
{
    Shop shop(GetParam());
    // 2 × 25.00 is 50.00, and the reduced rate of 8 % brings it to 54.00.
    const Invoice sale = documentOf("cs1", DocType::saleCash, InvoiceStatus::issued, {{nullptr, 2, 25.00, VatRate::reduced}});
    ASSERT_TRUE(await(shop.controller().save(sale))) << shop.state().errorMessage().toStdString();

    const Invoice stored = shop.stored(QStringLiteral("cs1")).value();
    EXPECT_EQ(stored.status, InvoiceStatus::paid);
    ASSERT_EQ(stored.payments.size(), 1);
    const Payment cash = stored.payments.first();
    EXPECT_NEAR(cash.amount, 54.00, 0.005);
    EXPECT_TRUE(cash.isCash());
    // The payment takes the date of the sale, 8 March, and not that of the clock, which stands at
    // 10 March.
    EXPECT_EQ(cash.date, sale.date);
    EXPECT_EQ(cash.bankAccountId, std::nullopt);
    EXPECT_TRUE(shop.entry(QStringLiteral("je-inv-cs1")).has_value());
    // Entry ids are made from what they book: je-inv- with the document's id, je-pay- with the
    // payment's id. Saving again therefore meets the same entry and does not add another.
    const std::optional<JournalEntry> paid = shop.entry(QStringLiteral("je-pay-") + cash.id);
    ASSERT_TRUE(paid.has_value());
    EXPECT_NEAR(debitOn(*paid, cashAccount), 54.00, 0.005);

    // Saved again as stored: no second payment, no second entry.
    ASSERT_TRUE(await(shop.controller().save(stored)));
    EXPECT_EQ(shop.stored(QStringLiteral("cs1"))->payments.size(), 1);
    EXPECT_EQ(shop.entryIds(), (QStringList {"je-inv-cs1", "je-pay-" + cash.id}));

    // A draft, and an issued sale of gross 0, get no payment.
    ASSERT_TRUE(await(shop.controller().save(documentOf("cs2", DocType::saleCash, InvoiceStatus::draft, {{nullptr, 2, 25.00}}))));
    // With a price of 0 there is nothing to pay, so no payment of 0 is made up for it.
    ASSERT_TRUE(await(shop.controller().save(documentOf("cs3", DocType::saleCash, InvoiceStatus::issued, {{nullptr, 2, 0}}))));
    EXPECT_TRUE(shop.stored(QStringLiteral("cs2"))->payments.isEmpty());
    EXPECT_EQ(shop.stored(QStringLiteral("cs2"))->status, InvoiceStatus::draft);
    EXPECT_TRUE(shop.stored(QStringLiteral("cs3"))->payments.isEmpty());
}

TEST_P(InvoicesControllerOnBothBackends, PaymentEntriesFollowThePaymentsOfEachSavedVersion)
{
    Shop shop(GetParam());
    Invoice sale = issuedSale("s1", {{nullptr, 1, 100.00}}); // gross 118.00
    // 118.00 in cash pays the sale in full and 10.00 by bank comes on top. That way two kinds of
    // payment can be followed side by side.
    sale.payments = {paymentOf("p1", 118.00), paymentOf("p2", 10.00, QStringLiteral("ba-main"))};
    ASSERT_TRUE(await(shop.controller().save(sale)));
    EXPECT_NEAR(debitOn(*shop.entry(QStringLiteral("je-pay-p1")), cashAccount), 118.00, 0.005);
    EXPECT_NEAR(debitOn(*shop.entry(QStringLiteral("je-pay-p2")), QStringLiteral("1101")), 10.00, 0.005);

    // The amount changed under the same id: the entry is written again; the bank payment stays
    // on its account's ledger account.
    sale.payments = {paymentOf("p1", 100.00), paymentOf("p2", 10.00, QStringLiteral("ba-main"))};
    // The test's own copy is saved again without being read back, and p1 keeps its id. Its entry
    // je-pay-p1 must then show 100.00, not the old 118.00 and not the sum of both.
    ASSERT_TRUE(await(shop.controller().save(sale)));
    EXPECT_NEAR(debitOn(*shop.entry(QStringLiteral("je-pay-p1")), cashAccount), 100.00, 0.005);
    EXPECT_NEAR(debitOn(*shop.entry(QStringLiteral("je-pay-p2")), QStringLiteral("1101")), 10.00, 0.005);
    // The money belongs on ba-main's ledger account; the default bank account must have received
    // nothing.
    EXPECT_NEAR(debitOn(*shop.entry(QStringLiteral("je-pay-p2")), bankAccount), 0, 0.005);

    // A payment the edit removed loses its entry.
    sale.payments = {paymentOf("p2", 10.00, QStringLiteral("ba-main"))};
    ASSERT_TRUE(await(shop.controller().save(sale)));
    // p1 was in the stored version and is missing from the new one, which is how its entry comes
    // to be removed. The document's own entry stays.
    EXPECT_EQ(shop.entryIds(), (QStringList {"je-inv-s1", "je-pay-p2"}));

    // Cancelled: the document's entry goes; the money that came by bank stays booked, the
    // customer's credit, until the refund paid out by bank is recorded on the cancelled document.
    ASSERT_TRUE(await(shop.controller().cancel(sale)));
    const Invoice cancelled = shop.stored(QStringLiteral("s1")).value();
    EXPECT_EQ(cancelled.status, InvoiceStatus::cancelled);
    // The sale's entry is gone, while je-pay-p2 stays because 10.00 of the customer's money is
    // still in the bank.
    EXPECT_EQ(shop.entryIds(), QStringList {"je-pay-p2"});
    EXPECT_NEAR(heldAfterCancel(cancelled), 10.00, 0.005);
    // A refund is a payment with a negative amount. Recorded on the cancelled document, it brings
    // the held money from 10.00 to 0.
    ASSERT_TRUE(await(shop.controller().recordPayment(cancelled, -10.00, QDateTime(QDate(2027, 3, 12), QTime(9, 0)), QStringLiteral("bank"),
                                                      QStringLiteral("ba-main"), QString(), QStringLiteral("refund"))));
    const Invoice refunded = shop.stored(QStringLiteral("s1")).value();
    // Recording a payment normally derives the status from what is paid; a cancelled document must
    // stay cancelled.
    EXPECT_EQ(refunded.status, InvoiceStatus::cancelled);
    EXPECT_NEAR(heldAfterCancel(refunded), 0, 0.005);
    EXPECT_EQ(shop.entryIds(), (QStringList {"je-pay-p2", "je-pay-refund"}));
    // Summed here by hand because debitOn looks at debits, and money leaving the bank is on the
    // credit side.
    double paidOut = 0;
    const JournalEntry refundEntry = shop.entry(QStringLiteral("je-pay-refund")).value();
    for (const JournalLine& line : refundEntry.lines)
        if (line.account == QStringLiteral("1101"))
            paidOut += line.credit;
    EXPECT_NEAR(paidOut, 10.00, 0.005) << "the refund leaves the bank account the payment came into";
    // Cash goes back at once: a cancelled sale paid in cash leaves no entry.
    Invoice cash = issuedSale("s2", {{"k", 1, 10.00}});
    // 10.00 with 18 % VAT is 11.80, so the sale is fully paid in cash. The item k was not put in
    // this shop, and saving and cancelling still succeed.
    cash.payments = {paymentOf("c1", 11.80)};
    ASSERT_TRUE(await(shop.controller().save(cash)));
    ASSERT_TRUE(await(shop.controller().cancel(shop.stored(QStringLiteral("s2")).value())));
    EXPECT_EQ(shop.entryIds(), (QStringList {"je-pay-p2", "je-pay-refund"}));
}

TEST_P(InvoicesControllerOnBothBackends, DeletingADocumentLeavesAnotherCompanysRowOfTheSameIdAlone)
{
    Invoice mine = issuedSale("shared", {{"k", 4, 10.00}});
    mine.payments = {paymentOf("pm", 5.00)};
    // A copy with the same document id and the same payment id. Just the company tells the two
    // apart.
    Invoice theirs = mine;
    theirs.companyId = QStringLiteral("c2");
    QList<JournalEntry> theirEntries;
    // The ids that the controller will give the entries of mine, so the two companies' journals
    // collide on both.
    for (const char* id : {"je-inv-shared", "je-pay-pm"}) {
        JournalEntry entry;
        entry.id = QString::fromLatin1(id);
        entry.companyId = QStringLiteral("c2");
        entry.date = controllerDay;
        theirEntries.append(entry);
    }
    // Seeded on construction, which is what lets the in-memory store hold both companies' rows
    // under one id.
    Shop shop(GetParam(), {theirs}, theirEntries);
    shop.put(stocked("k", 10));
    ASSERT_TRUE(await(shop.controller().save(mine)));
    ASSERT_EQ(shop.entryIds(), (QStringList {"je-inv-shared", "je-pay-pm"}));
    // The issued sale takes 4 of 10 and leaves 6. Deleting it has to bring the 4 back.
    ASSERT_DOUBLE_EQ(shop.item(QStringLiteral("k")).stock, 6);

    ASSERT_TRUE(await(shop.controller().delete_(mine)));
    // The delete takes the document, its two entries and its stock movement with it, but for the
    // selected company alone.
    EXPECT_EQ(shop.stored(QStringLiteral("shared")), std::nullopt);
    EXPECT_EQ(shop.entryIds(), QStringList {});
    EXPECT_DOUBLE_EQ(shop.item(QStringLiteral("k")).stock, 10);
    EXPECT_TRUE(shop.stored(QStringLiteral("shared"), QStringLiteral("c2")).has_value());
    EXPECT_EQ(shop.entryIds(QStringLiteral("c2")), (QStringList {"je-inv-shared", "je-pay-pm"}));

    // Deleting it again finds nothing stored and gives no goods back a second time.
    ASSERT_TRUE(await(shop.controller().delete_(mine)));
    // What goes back is taken from the stored version, not from the copy passed in. With nothing
    // stored the stock stays at 10 and does not rise to 14.
    EXPECT_DOUBLE_EQ(shop.item(QStringLiteral("k")).stock, 10);
}

TEST_P(InvoicesControllerOnBothBackends, PaymentsRecordedOneAfterTheOtherOnTheSameOriginalBothStay)
{
    Shop shop(GetParam());
    const Invoice hundred = issuedSale("s1", {{nullptr, 1, 100.00, VatRate::exempt}});
    ASSERT_TRUE(await(shop.controller().save(hundred)));
    // Both calls are made before either is awaited, and both pass the copy without payments.
    // Writing that copy back with one payment added would lose the other.
    auto first = shop.controller().recordPayment(hundred, 30.00, controllerDay, QStringLiteral("cash"), std::nullopt, QString());
    auto second = shop.controller().recordPayment(hundred, 20.00, controllerDay, QStringLiteral("bank"), QStringLiteral("ba-main"), QStringLiteral("ref"),
                                                  QStringLiteral("bank-bt1"));
    EXPECT_TRUE(await(std::move(first)));
    EXPECT_TRUE(await(std::move(second)));
    const Invoice stored = shop.stored(QStringLiteral("s1")).value();
    // The new payment is added to what is stored at that moment. 30.00 and 20.00 of 100.00 leave
    // 50.00 open, and they stand in the order of the calls.
    ASSERT_EQ(stored.payments.size(), 2);
    EXPECT_EQ(stored.status, InvoiceStatus::partiallyPaid);
    EXPECT_NEAR(stored.outstanding(), 50.00, 0.005);
    EXPECT_EQ(stored.payments[1].id, QStringLiteral("bank-bt1"));
    EXPECT_NEAR(debitOn(*shop.entry(QStringLiteral("je-pay-bank-bt1")), QStringLiteral("1101")), 20.00, 0.005);
    // One entry for the sale and one for each of the two payments.
    EXPECT_EQ(shop.entryIds().size(), 3);
}

// Each compound action of the controller, failed at every one of its writes in turn and then done
// again: the books equal those of one run that went through, and the failure never shows the
// service's own text. The setup is stored before the writes are counted.
struct CompoundCase {
    const char* name;
    // Brings the books to the state from which the action starts. It runs before the test sets a
    // fault, so it is not disturbed.
    std::function<void(Shop&)> setup;
    // Returns the started task without waiting for it. It works on the shop's controller, so the
    // shop has to outlive it.
    std::function<QCoro::Task<bool>(Shop&)> action;
};

TEST_P(InvoicesControllerOnBothBackends, EveryCompoundActionFailedAtAnyWriteAndDoneAgainLeavesTheBooksOfOneRun)
{
    // Enough of both items for the sale and its edit. The cases without it run in a shop that
    // holds no items.
    const auto withStock = [](Shop& shop) {
        shop.put(stocked("a", 10));
        shop.put(stocked("b", 5));
    };
    // Two stock items and a free line, 55.00 before VAT and 64.90 with it, so the bank payment of
    // 20.00 leaves it partly paid.
    Invoice sale = issuedSale("s1", {{"a", 3, 10.00}, {"b", 1, 20.00}, {nullptr, 1, 5.00}});
    sale.payments = {paymentOf("p1", 20.00, QStringLiteral("ba-main"))};
    Invoice draft = sale;
    draft.status = InvoiceStatus::draft;
    draft.payments.clear();
    // The edit touches several things at once: a goes from 3 to 1, the line of b goes away, and
    // the cash payment p2 replaces p1. With stock, a ends at 9 and b at 5 again.
    Invoice edited = sale;
    edited.lines[0].quantity = 1;
    edited.lines.removeAt(1);
    edited.payments = {paymentOf("p2", 5.00)};
    Invoice purchase = documentOf("b1", DocType::purchaseLocal, InvoiceStatus::issued, {{"a", 4, 6.50}, {"b", 2, 9.00}});
    // The lambdas capture the documents by value, so each run starts from the same versions.
    // Repeating an action means passing the same document again, without reading back what the
    // first attempt stored.
    const CompoundCase cases[] = {
        {"a draft issued with stock items and a payment", [=](Shop& shop) { withStock(shop); await(shop.controller().save(draft)); },
         [=](Shop& shop) { return shop.controller().issue(sale); }},
        {"an issued sale edited: fewer goods, another payment", [=](Shop& shop) { withStock(shop); await(shop.controller().save(sale)); },
         [=](Shop& shop) { return shop.controller().save(edited); }},
        {"an issued sale cancelled", [=](Shop& shop) { withStock(shop); await(shop.controller().save(sale)); },
         [=](Shop& shop) { return shop.controller().cancel(sale); }},
        {"an issued sale deleted", [=](Shop& shop) { withStock(shop); await(shop.controller().save(sale)); },
         [=](Shop& shop) { return shop.controller().delete_(sale); }},
        {"a purchase that moves stock and sets prices", withStock, [=](Shop& shop) { return shop.controller().save(purchase); }},
        {"a payment recorded under the id its dialog fixed", [=](Shop& shop) { await(shop.controller().save(edited)); },
         [=](Shop& shop) {
             // The payment id is fixed before the first attempt. When the reply was lost and the
             // action is done again, the payment is recognised by its id and not booked twice.
             // With p2 it makes 12.00 of 17.70.
             return shop.controller().recordPayment(edited, 7.00, controllerDay, QStringLiteral("bank"), QStringLiteral("ba-main"), QStringLiteral("ref"),
                                                    QStringLiteral("pay-dialog-1"));
         }},
        {"a payment taken off", [=](Shop& shop) { await(shop.controller().save(sale)); },
         [=](Shop& shop) { return shop.controller().removePayment(QStringLiteral("s1"), QStringLiteral("p1")); }},
    };
    for (const CompoundCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Receives the books of the undisturbed run, the measure for both failing runs below.
        QString clean;
        {
            Shop shop(GetParam());
            c.setup(shop);
            // Read after the setup, which commits change sets of its own.
            const int before = shop.committer->sets;
            ASSERT_TRUE(await(c.action(shop))) << shop.state().errorMessage().toStdString();
            clean = shop.books();
            // Documents, entries and stock travel in one change set. If an action used two, a
            // failure between them could leave half of it stored.
            EXPECT_EQ(shop.committer->sets - before, 1) << "one action, one change set";
        }
        // The two ways a commit can fail for the caller: nothing was applied, or everything was
        // applied and just the answer did not arrive.
        for (const SetFault fault : {SetFault::beforeApplying, SetFault::replyLost}) {
            SCOPED_TRACE(fault == SetFault::replyLost ? "reply lost" : "failed before applying");
            Shop shop(GetParam());
            c.setup(shop);
            // The setup's result, to which the books must still be equal when the set failed
            // before it was applied.
            const QString untouched = shop.books();
            // Set after the setup, so that it hits the action's own change set. The fault is used
            // up by it, and the repeat goes through.
            shop.committer->faults = {fault};
            EXPECT_FALSE(await(c.action(shop)));
            const QString error = shop.state().errorMessage();
            EXPECT_TRUE(error.startsWith(QString::fromUtf8("Asgjë nuk u ruajt"))) << error.toStdString();
            // Decides by the kind of fault: before applying, the books are as they were; with the
            // reply lost, they already match the finished run.
            EXPECT_EQ(shop.books(), fault == SetFault::beforeApplying ? untouched : clean) << "all of it stored, or none";
            ASSERT_TRUE(await(c.action(shop))) << shop.state().errorMessage().toStdString();
            // After a lost reply the action meets books that already hold its result. Stock,
            // payments and entries must not move a second time.
            EXPECT_EQ(shop.books(), clean);
        }
    }
}

// A payment whose change set failed is neither on the document nor in the journal; recorded again,
// it is on both once.
TEST_P(InvoicesControllerOnBothBackends, APaymentThatFailedIsNowhereAndRecordedAgainIsEverywhereOnce)
{
    Shop shop(GetParam());
    const Invoice sale = issuedSale("s1", {{nullptr, 1, 100.00, VatRate::exempt}});
    ASSERT_TRUE(await(shop.controller().save(sale)));
    // Read back once and used for both attempts, so the second one is sent with the same document
    // and the same payment id.
    const Invoice stored = shop.stored(QStringLiteral("s1")).value();
    shop.committer->faults = {SetFault::beforeApplying};
    EXPECT_FALSE(await(shop.controller().recordPayment(stored, 30.00, controllerDay, QStringLiteral("cash"), std::nullopt, QString(),
                                                       QStringLiteral("pay-1"))));
    EXPECT_TRUE(shop.state().errorMessage().startsWith(QString::fromUtf8("Asgjë nuk u ruajt"))) << shop.state().errorMessage().toStdString();
    // The id is je-pay- followed by the payment id pay-1. Neither half of the change may be there,
    // neither the entry nor the payment on the document.
    EXPECT_EQ(shop.entry(QStringLiteral("je-pay-pay-1")), std::nullopt);
    EXPECT_TRUE(shop.stored(QStringLiteral("s1"))->payments.isEmpty());
    ASSERT_TRUE(await(shop.controller().recordPayment(stored, 30.00, controllerDay, QStringLiteral("cash"), std::nullopt, QString(),
                                                      QStringLiteral("pay-1"))));
    EXPECT_NEAR(debitOn(shop.entry(QStringLiteral("je-pay-pay-1")).value(), cashAccount), 30.00, 0.005);
    // One payment after two attempts: the failed one left nothing behind that the second would add
    // to.
    EXPECT_EQ(shop.stored(QStringLiteral("s1"))->payments.size(), 1);
}

// Runs the TEST_P cases once per backend. The TEST cases in between use a default Shop and so run
// in memory alone.
INSTANTIATE_TEST_SUITE_P(InvoicesController, InvoicesControllerOnBothBackends, ::testing::Values(Storage::inMemory, Storage::hosted),
                         [](const auto& info) { return std::string(info.param == Storage::hosted ? "hosted" : "inMemory"); });

TEST(InvoicesController, StockFollowsEachSavedVersionOfASale)
{
    Shop shop;
    shop.put(stocked("a", 10));
    shop.put(stocked("b", 10));
    // Reads the item anew at each call, so the value is the one stored after the latest step.
    const auto stock = [&](const char* id) { return shop.item(QString::fromLatin1(id)).stock; };
    // One saved or deleted version of the same sale, with the stock of a and b expected after it.
    // remove selects deletion in place of a save.
    struct Step {
        const char* name;
        Invoice version;
        bool remove;
        double a;
        double b;
    };
    // The steps build on each other and cannot be reordered. What moves is the difference to the
    // stored version: going from 5 to 3 raises a from 5 to 7, and moving the line to b returns 3
    // to a and takes 3 from b.
    const std::vector<Step> steps = {
        {"draft moves nothing", documentOf("s", DocType::saleLocal, InvoiceStatus::draft, {{"a", 5, 1}}), false, 10, 10},
        {"issued takes 5", issuedSale("s", {{"a", 5, 1}}), false, 5, 10},
        {"5 to 3 gives 2 back", issuedSale("s", {{"a", 3, 1}}), false, 7, 10},
        {"the same version again", issuedSale("s", {{"a", 3, 1}}), false, 7, 10},
        {"moved to b", issuedSale("s", {{"b", 3, 1}}), false, 10, 7},
        {"cancelled gives it back", documentOf("s", DocType::saleLocal, InvoiceStatus::cancelled, {{"b", 3, 1}}), false, 10, 10},
        {"issued again", issuedSale("s", {{"a", 1, 1}, {"b", 2, 1}}), false, 9, 8},
        {"deleted", issuedSale("s", {{"a", 1, 1}, {"b", 2, 1}}), true, 10, 10},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        // Both actions return the same kind of task, so one variable can hold either; await takes
        // it over by move.
        auto acting = step.remove ? shop.controller().delete_(step.version) : shop.controller().save(step.version);
        ASSERT_TRUE(await(std::move(acting))) << shop.state().errorMessage().toStdString();
        EXPECT_DOUBLE_EQ(stock("a"), step.a);
        EXPECT_DOUBLE_EQ(stock("b"), step.b);
    }
}

TEST(InvoicesController, TwoSavesStartedBackToBackMoveStockOnce)
{
    Shop shop;
    shop.put(stocked("a", 10));
    const Invoice sale = issuedSale("s", {{"a", 4, 1}});
    // Both saves are under way before the first is awaited. The second has to see what the first
    // stored, or the 4 would be taken twice and leave 2 in place of 6.
    auto first = shop.controller().save(sale);
    auto second = shop.controller().save(sale);
    EXPECT_TRUE(await(std::move(first)));
    EXPECT_TRUE(await(std::move(second)));
    EXPECT_DOUBLE_EQ(shop.item(QStringLiteral("a")).stock, 6);
}

TEST(InvoicesController, ADeliveryNoteMovesStockAndTheInvoiceMadeFromItDoesNot)
{
    Shop shop;
    shop.put(stocked("a", 10));
    // The goods leave with the note: 10 less 4 is 6. Its price of 0 does not matter for the stock.
    ASSERT_TRUE(await(shop.controller().save(documentOf("dn", DocType::deliveryNote, InvoiceStatus::issued, {{"a", 4, 0}}))));
    Invoice invoice = issuedSale("inv", {{"a", 4, 5}});
    // This mark links the invoice to the note and tells the controller that the goods have already
    // moved. Cancelling such an invoice must not give back what the note took.
    invoice.extra["deliveryNoteId"] = "dn";
    ASSERT_TRUE(await(shop.controller().save(invoice)));
    ASSERT_TRUE(await(shop.controller().cancel(invoice)));
    EXPECT_DOUBLE_EQ(shop.item(QStringLiteral("a")).stock, 6);
}

TEST(InvoicesController, PurchasesSetTheirItemsPurchasePrices)
{
    struct Case {
        const char* name;
        Invoice purchase;
        double priceBefore;
        double expected;
    };
    Invoice keeping = documentOf("p", DocType::purchaseLocal, InvoiceStatus::issued, {{"k", 10, 10.00, VatRate::standard, 10}});
    // A mark on the purchase that leaves the items' purchase prices alone, whatever its lines say.
    keeping.extra["keep_item_costs"] = true;
    // The price stored is the one after the discount: 10.00 less 10 % is 9. A stored 9.003 is
    // within a cent of it and is left as it is. Returns and drafts change nothing, and of two
    // lines for one item the later price, 8.50, stays.
    const std::vector<Case> cases = {
        {"10 at 10.00 less 10 %", documentOf("p", DocType::purchaseLocal, InvoiceStatus::issued, {{"k", 10, 10.00, VatRate::standard, 10}}), 7, 9},
        {"already at 9.003", documentOf("p", DocType::purchaseLocal, InvoiceStatus::issued, {{"k", 10, 10.00, VatRate::standard, 10}}), 9.003, 9.003},
        {"purchase return", documentOf("p", DocType::purchaseReturn, InvoiceStatus::issued, {{"k", -10, 10.00}}), 7, 7},
        {"keeps item costs", keeping, 7, 7},
        {"draft", documentOf("p", DocType::purchaseLocal, InvoiceStatus::draft, {{"k", 10, 10.00}}), 7, 7},
        {"later line of one item wins", documentOf("p", DocType::purchaseLocal, InvoiceStatus::issued, {{"k", 1, 8.00}, {"k", 1, 8.50}}), 7, 8.5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new shop for each case, because the purchases share the id p and a stored one would
        // change what the next save does.
        Shop shop;
        shop.put(stocked("k", 2, c.priceBefore));
        ASSERT_TRUE(await(shop.controller().save(c.purchase)));
        // The tolerance is far smaller than 0.003, so a price rewritten from 9.003 to 9 would be
        // noticed.
        EXPECT_NEAR(shop.item(QStringLiteral("k")).purchasePrice, c.expected, 1e-9);
    }
}

TEST(InvoicesController, APurchaseMovesStockAndSetsThePriceOfOneItemTogether)
{
    Shop shop;
    shop.put(stocked("k", 2, 7));
    // Stock and price belong to one item row. Written separately, the second write could put back
    // the old value of the first; together they give 2 + 10 = 12 at a price of 9.
    ASSERT_TRUE(await(shop.controller().save(documentOf("p", DocType::purchaseLocal, InvoiceStatus::issued, {{"k", 10, 9.00}}))));
    const Item item = shop.item(QStringLiteral("k"));
    EXPECT_DOUBLE_EQ(item.stock, 12);
    EXPECT_DOUBLE_EQ(item.purchasePrice, 9);
    EXPECT_EQ(shop.items->writes, 2); // the seed and one write of the purchase
}

TEST(InvoicesController, RecordingAPaymentDerivesTheStatusButADraftStaysADraft)
{
    Shop shop;
    for (InvoiceStatus status : {InvoiceStatus::issued, InvoiceStatus::draft}) {
        // Exempt, so gross is 100.00 and a payment of 50.00 is exactly half. The draft gets the
        // same payment to show that money alone does not issue a document.
        Invoice doc = documentOf(status == InvoiceStatus::draft ? "d" : "i", DocType::saleLocal, status, {{nullptr, 1, 100.00, VatRate::exempt}});
        ASSERT_TRUE(await(shop.controller().save(doc)));
        ASSERT_TRUE(await(shop.controller().recordPayment(doc, 50.00, controllerDay, QStringLiteral("cash"), std::nullopt, QString())));
        EXPECT_EQ(shop.stored(doc.id)->status, status == InvoiceStatus::draft ? InvoiceStatus::draft : InvoiceStatus::partiallyPaid);
    }
}

TEST(InvoicesController, RemovingABankPaymentReopensTheSaleAndDeletesItsEntry)
{
    Shop shop;
    Invoice sale = issuedSale("s", {{nullptr, 1, 200.00}}); // gross 236.00
    ASSERT_TRUE(await(shop.controller().save(sale)));
    // Paid in full with one bank payment under a known id, which the removal and the entry lookup
    // below use.
    ASSERT_TRUE(await(shop.controller().recordPayment(sale, 236.00, controllerDay, QStringLiteral("bank"), QStringLiteral("ba-main"), QStringLiteral("bt9"),
                                                      QStringLiteral("bank-bt9"))));
    ASSERT_EQ(shop.stored(QStringLiteral("s"))->status, InvoiceStatus::paid);

    ASSERT_TRUE(await(shop.controller().removePayment(QStringLiteral("s"), QStringLiteral("bank-bt9"))));
    const Invoice reopened = shop.stored(QStringLiteral("s")).value();
    // The status is derived again from the payments left. With none it goes back to issued and the
    // whole 236.00 is open.
    EXPECT_EQ(reopened.status, InvoiceStatus::issued);
    EXPECT_NEAR(reopened.outstanding(), 236.00, 0.005);
    EXPECT_EQ(shop.entry(QStringLiteral("je-pay-bank-bt9")), std::nullopt);

    // A payment it does not hold, or a document that is not there: nothing is written.
    const int invoiceWrites = shop.invoices->writes;
    const int journalWrites = shop.journal->writes;
    // Removing something that is already gone counts as success. A caller may repeat the request
    // without an error appearing in the state.
    EXPECT_TRUE(await(shop.controller().removePayment(QStringLiteral("s"), QStringLiteral("bank-bt9"))));
    EXPECT_TRUE(await(shop.controller().removePayment(QStringLiteral("nowhere"), QStringLiteral("bank-bt9"))));
    EXPECT_EQ(shop.invoices->writes, invoiceWrites);
    EXPECT_EQ(shop.journal->writes, journalWrites);
    EXPECT_FALSE(shop.state().hasError());
}

TEST(InvoicesController, FailuresAnswerFalseKeepWhatWasWrittenAndLeaveTheErrorInTheState)
{
    {
        SCOPED_TRACE("delivery-note link that is not text");
        Shop shop;
        Invoice bad = issuedSale("s", {{nullptr, 1, 10}});
        // A number where the controller expects the note's id as text. The save has to answer
        // false and keep the error in the state, and the exception must not reach the caller.
        bad.extra["deliveryNoteId"] = 7;
        EXPECT_FALSE(await(shop.controller().save(bad)));
        EXPECT_TRUE(shop.state().hasError());
        EXPECT_EQ(shop.stored(QStringLiteral("s")), std::nullopt);
    }
    {
        SCOPED_TRACE("the change set fails");
        Shop shop;
        shop.put(stocked("a", 10));
        // The default backend, with an item in stock, so that document, entry and stock can each
        // be checked for a change that should not be there.
        shop.committer->faults = {SetFault::beforeApplying};
        EXPECT_FALSE(await(shop.controller().save(issuedSale("s", {{"a", 1, 10}}))));
        EXPECT_TRUE(shop.state().errorMessage().startsWith(QString::fromUtf8("Asgjë nuk u ruajt"))) << shop.state().errorMessage().toStdString();
        EXPECT_EQ(shop.stored(QStringLiteral("s")), std::nullopt);
        EXPECT_EQ(shop.entry(QStringLiteral("je-inv-s")), std::nullopt);
        EXPECT_EQ(shop.item(QStringLiteral("a")).stock, 10);
        // The fault is used up, so the same save goes through. It also clears the earlier error
        // and takes 1 from the stock of 10.
        EXPECT_TRUE(await(shop.controller().save(issuedSale("s", {{"a", 1, 10}}))));
        EXPECT_FALSE(shop.state().hasError());
        EXPECT_TRUE(shop.entry(QStringLiteral("je-inv-s")).has_value());
        EXPECT_EQ(shop.item(QStringLiteral("a")).stock, 9);
    }
}

TEST_P(InvoicesControllerOnBothBackends, NextNumberCountsTheSelectedCompanysDocumentsOfThisYear)
{
    Shop shop(GetParam());
    // One number of this year and a higher one of last year, which must not be counted.
    for (const char* number : {"F-2027-041", "F-2026-300"}) {
        Invoice sale = issuedSale("x", {});
        // Id and number are both replaced, so that the two sales are separate rows.
        sale.id = sale.number = QString::fromLatin1(number);
        await(shop.invoices->upsert(sale));
    }
    // nextNumber answers at once, without a task to await, so the documents it counts must already
    // have arrived in the live list.
    shop.listHolds(2);
    // The highest of 2027 is 041, which gives 042, filled up to three digits; 300 belongs to 2026.
    // The empty prefix leads to F-.
    EXPECT_EQ(shop.controller().nextNumber(InvoiceKind::sale, QString()), QStringLiteral("F-2027-042"));
    // An export sale is numbered in its own series. EXP- is used although SH- is passed in, and
    // the count starts at 001 because no export has been stored.
    EXPECT_EQ(shop.controller().nextNumber(InvoiceKind::sale, QStringLiteral("SH-"), DocType::saleExport), QStringLiteral("EXP-2027-001"));
}

TEST_P(InvoicesControllerOnBothBackends, ADeliveryNoteBecomesADraftInvoiceOnce)
{
    Shop shop(GetParam());
    // The item has a price, a rate and a revenue account that differ from the defaults, so the
    // draft shows which values came from it.
    Item coffee = stocked("k", 10);
    coffee.salePrice = 4.50;
    coffee.vatRate = VatRate::reduced;
    coffee.revenueAccount = QStringLiteral("7010");
    shop.put(coffee);
    // Three kinds of line: a known item without a price, an item the shop does not hold but with a
    // price of 3.00, and a free line without either.
    Invoice note = documentOf("dn", DocType::deliveryNote, InvoiceStatus::issued, {{"k", 3, 0}, {"gone", 2, 3.00}, {nullptr, 1, 0}});
    // Gives the note a term of 15 days, which the invoice must take over as a length of time and
    // not as a date.
    note.dueDate = note.date.addDays(15);
    ASSERT_TRUE(await(shop.controller().save(note)));
    ASSERT_DOUBLE_EQ(shop.item(QStringLiteral("k")).stock, 7);

    // Both rounds use the same note and the same shop. The second is possible because the first
    // ends by cancelling its invoice.
    for (bool chargesVat : {true, false}) {
        SCOPED_TRACE(chargesVat ? "charges VAT" : "exempt");
        const std::optional<Invoice> made = await(shop.controller().invoiceFromDeliveryNote(note, QString(), chargesVat));
        ASSERT_TRUE(made.has_value()) << shop.state().errorMessage().toStdString();
        const Invoice draft = shop.stored(made->id).value();
        EXPECT_EQ(draft.status, InvoiceStatus::draft);
        EXPECT_EQ(draft.type(), DocType::saleLocal);
        // The second round gets 002 because the cancelled invoice of the first still holds 001.
        EXPECT_EQ(draft.number, chargesVat ? QStringLiteral("F-2027-001") : QStringLiteral("F-2027-002"));
        EXPECT_EQ(draft.intro, QStringLiteral("Sipas fletëdërgesës N-dn"));
        EXPECT_EQ(draft.date, controllerDay);
        // Counted from the invoice's own date, 10 March, so it falls on 25 March; the note's due
        // date was 23 March.
        EXPECT_EQ(draft.dueOn(), controllerDay.addDays(15));
        // The whole of extra is compared, so a mark carried over from the note would be noticed
        // too.
        EXPECT_EQ(draft.extra.dump(), R"({"deliveryNoteId":"dn"})");
        ASSERT_EQ(draft.lines.size(), 3);
        // The note's line has no price, so the item's sale price of 4.50 is used, along with its
        // rate and account. A company that does not charge VAT gets exempt lines whatever the item
        // says.
        EXPECT_DOUBLE_EQ(draft.lines[0].unitPrice, 4.50);
        EXPECT_EQ(draft.lines[0].vatRate, chargesVat ? VatRate::reduced : VatRate::exempt);
        EXPECT_EQ(draft.lines[0].account, QStringLiteral("7010"));
        // The item is not found, so the price written on the note stays, with the standard rate
        // and the account 7000 in place of an item's own.
        EXPECT_DOUBLE_EQ(draft.lines[1].unitPrice, 3.00);
        EXPECT_EQ(draft.lines[1].vatRate, chargesVat ? VatRate::standard : VatRate::exempt);
        EXPECT_EQ(draft.lines[1].account, QStringLiteral("7000"));
        EXPECT_DOUBLE_EQ(draft.lines[2].unitPrice, 0);
        // The lines get new ids and are not shared with the note.
        EXPECT_NE(draft.lines[0].id, note.lines[0].id);
        // The link runs both ways: the invoice names the note in deliveryNoteId and the note names
        // the invoice. Both have to change together, or the note could be invoiced twice.
        EXPECT_EQ(shop.stored(QStringLiteral("dn"))->invoicedAs(), made->id);
        // Still the 7 left by the note, as making the invoice moves no goods.
        EXPECT_DOUBLE_EQ(shop.item(QStringLiteral("k")).stock, 7);

        // Asked again with the note as it was before: the stored note says it is invoiced.
        const int writes = shop.invoices->writes;
        EXPECT_EQ(await(shop.controller().invoiceFromDeliveryNote(note, QString(), chargesVat)), std::nullopt);
        EXPECT_EQ(shop.invoices->writes, writes);
        // Cancelling the invoice frees the note for the next round; the cancelled one keeps its number.
        ASSERT_TRUE(await(shop.controller().cancel(draft)));
        // The controller removes the mark from the stored note. The test's own copy did not carry
        // it at any time, which is why it can be passed in again.
        EXPECT_FALSE(shop.stored(QStringLiteral("dn"))->extra.contains("invoiceId"));
        // The note and one invoice after the first round, the note and two invoices after the
        // second; cancelled invoices stay in the list.
        shop.listHolds(chargesVat ? 2 : 3);
    }

    Invoice invoiced = note;
    // The mark is on the passed copy alone, as the stored note has just been freed. That is enough
    // for a refusal, and a document that is no delivery note is refused as well.
    invoiced.extra["invoiceId"] = "inv-1";
    const int writes = shop.invoices->writes;
    EXPECT_EQ(await(shop.controller().invoiceFromDeliveryNote(invoiced, QString(), true)), std::nullopt);
    EXPECT_EQ(await(shop.controller().invoiceFromDeliveryNote(issuedSale("s", {}), QString(), true)), std::nullopt);
    EXPECT_EQ(shop.invoices->writes, writes);
}

TEST_P(InvoicesControllerOnBothBackends, AFailedInvoicingOfANoteStoresNeitherTheDraftNorTheMark)
{
    Shop shop(GetParam());
    const Invoice note = documentOf("dn", DocType::deliveryNote, InvoiceStatus::issued, {{nullptr, 1, 2.00}});
    // Stored past the controller, so the fault set next meets the change set of the invoicing and
    // not that of saving the note.
    await(shop.invoices->upsert(note));
    shop.committer->faults = {SetFault::beforeApplying};
    EXPECT_EQ(await(shop.controller().invoiceFromDeliveryNote(note, QString(), true)), std::nullopt);
    EXPECT_TRUE(shop.state().errorMessage().startsWith(QString::fromUtf8("Asgjë nuk u ruajt"))) << shop.state().errorMessage().toStdString();
    // Just the note: had the draft been stored without the mark, there would be two documents.
    shop.listHolds(1);
    EXPECT_FALSE(shop.stored(QStringLiteral("dn"))->extra.contains("invoiceId"));

    const std::optional<Invoice> made = await(shop.controller().invoiceFromDeliveryNote(note, QString(), true));
    ASSERT_TRUE(made.has_value()) << shop.state().errorMessage().toStdString();
    shop.listHolds(2);
    EXPECT_EQ(shop.stored(QStringLiteral("dn"))->invoicedAs(), made->id);
    // The failed attempt used up no number, so the first invoice is still 001.
    EXPECT_EQ(made->number, QStringLiteral("F-2027-001"));
}

TEST_P(InvoicesControllerOnBothBackends, ANoteInvoicedFromAnotherPageIsNumberedFromTheStoredInvoices)
{
    // Only the controller: no live list of the company's invoices is watched.
    Shop shop(GetParam());
    // The till's number is much higher but belongs to another series. With the prefix F- the next
    // one follows 004 and is 005, not 451.
    for (const char* number : {"F-2027-004", "POS-2027-00450"}) {
        Invoice sale = issuedSale("x", {});
        sale.id = sale.number = QString::fromLatin1(number);
        await(shop.invoices->upsert(sale));
    }
    const Invoice note = documentOf("dn", DocType::deliveryNote, InvoiceStatus::issued, {{nullptr, 1, 2.00}});
    await(shop.invoices->upsert(note));
    // Called without waiting for the live list first, so the right number cannot depend on a test
    // having called listHolds.
    const std::optional<Invoice> made = await(shop.controller().invoiceFromDeliveryNote(note, QStringLiteral("F-"), true));
    ASSERT_TRUE(made.has_value()) << shop.state().errorMessage().toStdString();
    EXPECT_EQ(made->number, QStringLiteral("F-2027-005"));
}

// Cancelling or deleting a document frees the delivery note it was made from, or the till sales
// its summary gathered, with a write failing at each step and the action then asked again.
TEST_P(InvoicesControllerOnBothBackends, CancellingOrDeletingFreesTheNoteAndTheTillSalesItHeld)
{
    // The two kinds of document that hold others: an invoice made from a delivery note, and a
    // summary of till sales.
    enum class Holder { noteInvoice, summary };
    enum class Action { cancel, delete_ };
    // Two holders, two actions and three outcomes make twelve runs, each in a new shop.
    for (const Holder holder : {Holder::noteInvoice, Holder::summary}) {
        for (const Action action : {Action::cancel, Action::delete_}) {
            for (const std::optional<SetFault> fault : {std::optional<SetFault>(), std::optional<SetFault>(SetFault::beforeApplying),
                                                        std::optional<SetFault>(SetFault::replyLost)}) {
                SCOPED_TRACE(std::string(holder == Holder::summary ? "summary, " : "note invoice, ")
                             + (action == Action::cancel ? "cancel" : "delete") + (fault ? ", failing" : ""));
                Shop shop(GetParam());
                QStringList held;
                Invoice doc;
                if (holder == Holder::noteInvoice) {
                    const Invoice note = documentOf("dn", DocType::deliveryNote, InvoiceStatus::issued, {{nullptr, 1, 2.00}});
                    await(shop.invoices->upsert(note));
                    const std::optional<Invoice> made = await(shop.controller().invoiceFromDeliveryNote(note, QString(), true));
                    ASSERT_TRUE(made.has_value());
                    doc = *made;
                    // invoiceFromDeliveryNote leaves a draft. It is issued here so that the action
                    // works on a document with an entry of its own.
                    doc.status = InvoiceStatus::issued;
                    ASSERT_TRUE(await(shop.controller().save(doc)));
                    held << QStringLiteral("dn");
                } else {
                    for (const char* id : {"POS-2027-00001", "POS-2027-00002"}) {
                        Invoice sale = issuedSale("x", {{nullptr, 1, 4.00}});
                        sale.id = sale.number = QString::fromLatin1(id);
                        // Summaries are made per partner, so the sales need the partner that the
                        // summary is asked for.
                        sale.partnerId = QStringLiteral("P");
                        await(shop.invoices->upsert(sale));
                        held << sale.id;
                    }
                    // Another summary's mark stays whatever happens to this one.
                    Invoice other = issuedSale("POS-2027-00003", {{nullptr, 1, 4.00}});
                    other.number = other.id;
                    // A sale already taken by another summary. It is not in held, and its mark is
                    // checked at the end.
                    other.extra["summaryInvoiceId"] = "another";
                    await(shop.invoices->upsert(other));
                    const std::optional<Invoice> summary = await(shop.controller().createSummaryInvoice(
                        QDate(2027, 3, 1), QStringLiteral("P"), QStringLiteral("Partner"), QString(), QDate(2027, 3, 31)));
                    ASSERT_TRUE(summary.has_value()) << shop.state().errorMessage().toStdString();
                    doc = *summary;
                }
                // The mark has a different key for each holder: a note names its invoice, a till
                // sale its summary.
                const QString key = holder == Holder::noteInvoice ? QStringLiteral("invoiceId") : QStringLiteral("summaryInvoiceId");
                // Makes sure that the marks are there first, or their absence at the end would
                // prove nothing.
                for (const QString& id : held)
                    ASSERT_TRUE(shop.stored(id)->extra.contains(key.toStdString()));

                // Passes the same doc at each call, so the repeat after a failure is sent exactly
                // as the first attempt was.
                const auto run = [&] {
                    return action == Action::cancel ? await(shop.controller().cancel(doc)) : await(shop.controller().delete_(doc));
                };
                if (fault) {
                    // Set this late so that it does not hit the steps that built the documents.
                    // After a lost reply the repeat finds the work already done and must still
                    // answer true.
                    shop.committer->faults = {*fault};
                    EXPECT_FALSE(run());
                    EXPECT_TRUE(shop.state().hasError());
                }
                ASSERT_TRUE(run()) << shop.state().errorMessage().toStdString();
                for (const QString& id : held)
                    EXPECT_FALSE(shop.stored(id)->extra.contains(key.toStdString())) << id.toStdString();
                // A cancelled document stays stored with its new status, while a deleted one is
                // gone.
                const std::optional<Invoice> after = shop.stored(doc.id);
                if (action == Action::cancel) {
                    EXPECT_EQ(after.value().status, InvoiceStatus::cancelled);
                } else {
                    EXPECT_EQ(after, std::nullopt);
                }
                if (holder == Holder::summary) {
                    // Freeing goes by the id in the mark. Clearing the marks of till sales in
                    // general would set this one free as well.
                    EXPECT_EQ(shop.stored(QStringLiteral("POS-2027-00003"))->extra.value("summaryInvoiceId", ""), "another");
                }
            }
        }
    }
}

TEST_P(InvoicesControllerOnBothBackends, ASummaryThatFailedMarksNothingAndAskedAgainIsMadeOnce)
{
    for (const SetFault fault : {SetFault::beforeApplying, SetFault::replyLost}) {
        SCOPED_TRACE(fault == SetFault::replyLost ? "reply lost" : "failed before applying");
        Shop shop(GetParam());
        QStringList ids;
        // Three open sales of one partner in March, stored past the controller and without
        // payments.
        for (const char* id : {"POS-2027-00001", "POS-2027-00002", "POS-2027-00003"}) {
            Invoice sale = issuedSale("x", {{nullptr, 1, 4.00}});
            sale.id = sale.number = QString::fromLatin1(id);
            sale.partnerId = QStringLiteral("P");
            await(shop.invoices->upsert(sale));
            ids << sale.id;
        }
        shop.committer->faults = {fault};
        // Answers nothing for both faults, as the caller is not told whether the set was applied.
        EXPECT_EQ(await(shop.controller().createSummaryInvoice(QDate(2027, 3, 1), QStringLiteral("P"), QStringLiteral("Partner"), QString(),
                                                               QDate(2027, 3, 31))),
                  std::nullopt);
        // Nothing was applied, so no sale is marked, and the same request now makes the first
        // summary of the year, FP-2027-001.
        if (fault == SetFault::beforeApplying) {
            for (const QString& id : ids)
                EXPECT_FALSE(shop.stored(id)->extra.contains("summaryInvoiceId"));
            const std::optional<Invoice> summary = await(shop.controller().createSummaryInvoice(
                QDate(2027, 3, 1), QStringLiteral("P"), QStringLiteral("Partner"), QString(), QDate(2027, 3, 31)));
            ASSERT_TRUE(summary.has_value()) << shop.state().errorMessage().toStdString();
            EXPECT_EQ(summary->number, QStringLiteral("FP-2027-001"));
        } else {
            // Stored, though the answer was lost: asked again, nothing is left to gather.
            EXPECT_EQ(await(shop.controller().createSummaryInvoice(QDate(2027, 3, 1), QStringLiteral("P"), QStringLiteral("Partner"),
                                                                   QString(), QDate(2027, 3, 31))),
                      std::nullopt);
        }
        // Three sales and one summary, whichever way the first attempt failed.
        shop.listHolds(4);
        // A set keeps each mark once, so one element means that the three sales name the same
        // summary. Sales without a mark would give one empty text, which the last check rules out.
        QSet<std::string> marks;
        for (const QString& id : ids)
            marks.insert(shop.stored(id)->extra.value("summaryInvoiceId", ""));
        EXPECT_EQ(marks.size(), 1) << "every sale gathered by one summary";
        EXPECT_FALSE(marks.contains(""));
    }
}

TEST_P(InvoicesControllerOnBothBackends, ASummaryInvoiceGathersTheTillSalesAndMarksThem)
{
    Shop shop(GetParam());
    QStringList ids;
    for (int n = 7; n <= 9; ++n) {
        Invoice sale = documentOf("x", DocType::saleLocal, InvoiceStatus::issued, {{"K", 2, 4.00}});
        // The loop runs from 7 to 9 so that one digit completes the number, from POS-2027-00007 to
        // POS-2027-00009.
        sale.id = sale.number = QStringLiteral("POS-2027-0000%1").arg(n);
        sale.partnerId = QStringLiteral("P");
        // 2, 3 and 4 March: different days inside the month that the summary is asked for.
        sale.date = QDateTime(QDate(2027, 3, n - 5), QTime(12, 0));
        // 2 × 4.00 with 18 % VAT is 9.44, so each sale is paid in full.
        sale.payments = {paymentOf("p", 9.44)};
        // Made unique per sale, since payment ids go into entry ids and must not repeat from one
        // document to the next.
        sale.payments[0].id = sale.id + QStringLiteral("-p");
        await(shop.invoices->upsert(sale));
        ids << sale.id;
    }
    shop.listHolds(3);
    const int writes = shop.invoices->writes;
    // Partner Q has no sales in the month. The answer is empty and no empty summary is stored.
    EXPECT_EQ(await(shop.controller().createSummaryInvoice(QDate(2027, 3, 1), QStringLiteral("Q"), QStringLiteral("Other"), QString(),
                                                           QDate(2027, 3, 31))),
              std::nullopt);
    EXPECT_EQ(shop.invoices->writes, writes);

    const std::optional<Invoice> summary = await(shop.controller().createSummaryInvoice(QDate(2027, 3, 1), QStringLiteral("P"),
                                                                                         QStringLiteral("Partner"), QString(), QDate(2027, 3, 15)));
    ASSERT_TRUE(summary.has_value()) << shop.state().errorMessage().toStdString();
    const Invoice stored = shop.stored(summary->id).value();
    // Paid although it has no payments, because the money is already on the sales it gathers.
    EXPECT_EQ(stored.status, InvoiceStatus::paid);
    EXPECT_TRUE(stored.number.startsWith(QStringLiteral("FP-2027-"))) << stored.number.toStdString();
    // The sales were paid with their own payments: the summary carries none and posts nothing.
    EXPECT_TRUE(stored.payments.isEmpty());
    // Three sales of 9.44 make 28.32.
    EXPECT_NEAR(stored.gross(), 28.32, 0.005);
    // Read after the summary was made, as the state that the later save must leave unchanged.
    const QStringList entries = shop.entryIds();
    for (const QString& id : ids)
        EXPECT_EQ(QString::fromStdString(shop.stored(id)->extra.value("summaryInvoiceId", "")), summary->id);

    // Opened in the editor and saved, it still posts nothing; one stored with a payment of its own
    // by an earlier version loses the payment and its entry.
    Invoice legacy = stored;
    // A payment over the full amount. Kept, it would book the same money a second time, next to
    // the payments of the sales.
    legacy.payments = {paymentOf("old", 28.32)};
    legacy.payments[0].id = QStringLiteral("old-summary-cash");
    ASSERT_TRUE(await(shop.controller().save(legacy))) << shop.state().errorMessage().toStdString();
    const Invoice saved = shop.stored(summary->id).value();
    // The save drops the payment but leaves the status at paid. Deriving it from an empty payment
    // list would have turned the summary back into an open one.
    EXPECT_TRUE(saved.payments.isEmpty());
    EXPECT_EQ(saved.status, InvoiceStatus::paid);
    EXPECT_EQ(shop.entryIds(), entries);
}
