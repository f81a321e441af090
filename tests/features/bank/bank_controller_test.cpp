// The bank controller over the in-memory repositories and, for the cases that write rows, over
// the hosted repositories talking to the in-process fake service.
#include "core/config/backend.h"
#include "core/l10n/app_l10n.h"
#include "core/data/local_entity_repository.h"
#include "core/data/supabase_entity_repository.h"
#include "features/bank/domain/bank_codecs.h"
#include "features/bank/data/bank_repositories.h"
#include "features/bank/domain/bank_statement.h"
#include "features/bank/actions/bank_controller.h"
#include "features/demo/domain/demo_seed.h"
#include "features/invoices/domain/invoice_codec.h"
#include "features/invoices/data/invoice_repositories.h"
#include "features/ledger/domain/account_mapping_codec.h"
#include "features/ledger/domain/journal_entry_codec.h"
#include "features/ledger/data/ledger_repositories.h"
#include "features/items/domain/item_codec.h"
#include "features/items/data/item_repositories.h"
#include "core/data/change_set_committer.h"
#include "support/failing_repository.h"
#include "support/fake_supabase.h"
#include "support/faulty_committer.h"
#include "support/selected_company.h"
#include "support/test_support.h"

#include <gtest/gtest.h>

using namespace merivane;
using merivane::testing::FailingRepository;
using merivane::testing::SetFault;
using merivane::testing::await;

namespace {

// The container below has this company selected. The consulting company plays the foreign owner in
// the cases that must be refused.
const QString company = DemoSeed::tradingCompanyId();
const QString otherCompany = DemoSeed::consultingCompanyId();
// The seed and the fixed clock both take this day, so the results do not depend on when the tests
// run.
const QDate today(2026, 6, 20);

using merivane::testing::Storage;

// Wraps a repository so that a test can count its writes and make them fail, either all at once
// through failing or from a chosen write on through steps.
template <class T>
std::shared_ptr<FailingRepository<T>> switchable(std::shared_ptr<EntityRepository<T>> inner)
{
    return std::make_shared<FailingRepository<T>>(std::move(inner));
}

// The demo company's bank accounts, statement lines and invoices on one backend, with the
// controller. The journal and the cash movements start empty.
class Bank {
public:
    // Builds the repositories first, then the container over them, and returns once the bank
    // accounts have loaded. The in-memory and the hosted variants end up behind the same wrappers,
    // so the tests need not know which one they run on.
    explicit Bank(Storage storage = Storage::inMemory)
    {
        const QList<BankAccount> seededAccounts = DemoSeed::bankAccounts();
        const QList<BankTransaction> seededLines = DemoSeed::bankTransactions(today);
        const QList<Invoice> seededInvoices = DemoSeed::invoices(today);
        if (storage == Storage::hosted) {
            fake_ = std::make_unique<merivane::testing::FakeSupabase>();
            // The tables are defined before the seeding below writes into them.
            for (const char* table : {"bank_accounts", "bank_transactions", "cash_movements", "journal_entries", "invoices", "items"})
                fake_->defineTable(QString::fromLatin1(table));
            // The client takes its settings from the fake service, so the fake has to exist first,
            // and hosted() needs the client for each repository it makes.
            client_ = std::make_shared<SupabaseClient>(fake_->settings());
            accounts = switchable<BankAccount>(hosted<BankAccount>(std::make_shared<BankAccountCodec>()));
            lines = switchable<BankTransaction>(hosted<BankTransaction>(std::make_shared<BankTransactionCodec>()));
            movements = switchable<CashMovement>(hosted<CashMovement>(std::make_shared<CashMovementCodec>()));
            journal = switchable<JournalEntry>(hosted<JournalEntry>(std::make_shared<JournalEntryCodec>()));
            invoices = switchable<Invoice>(hosted<Invoice>(std::make_shared<InvoiceCodec>()));
            items = hosted<Item>(std::make_shared<ItemCodec>());
            // These upserts go through the wrappers, whereas the in-memory seed is handed to the
            // repository before it is wrapped. A test that expects a write count of exactly 0
            // therefore belongs on the in-memory storage.
            for (const BankAccount& account : seededAccounts)
                await(accounts->upsert(account));
            for (const BankTransaction& line : seededLines)
                await(lines->upsert(line));
            for (const Invoice& invoice : seededInvoices)
                await(invoices->upsert(invoice));
        } else {
            accounts = switchable<BankAccount>(local<BankAccount>(std::make_shared<BankAccountCodec>(), seededAccounts));
            lines = switchable<BankTransaction>(local<BankTransaction>(std::make_shared<BankTransactionCodec>(), seededLines));
            movements = switchable<CashMovement>(local<CashMovement>(std::make_shared<CashMovementCodec>()));
            journal = switchable<JournalEntry>(local<JournalEntry>(std::make_shared<JournalEntryCodec>()));
            invoices = switchable<Invoice>(local<Invoice>(std::make_shared<InvoiceCodec>(), seededInvoices));
            items = local<Item>(std::make_shared<ItemCodec>());
        }
        const QDateTime now(today, QTime(9, 0));
        // The account mappings stay in memory for both storages and start empty, so postings use
        // the default accounts until a test stores a mapping of its own.
        mappings = std::make_shared<LocalEntityRepository<CompanyAccountMapping>>(
            std::make_shared<AccountMappingCodec>(std::make_shared<FixedClock>(now)));
        // The backend is set to local even for the hosted storage: the overridden repositories
        // alone decide where the rows go. The clock, the selected company and the committer are
        // replaced as well, so the controller sees nothing from outside the test.
        container_ = std::make_unique<ProviderContainer>(std::vector<Override> {
            backendProvider.overrideWithValue(Backend::local), merivane::testing::fixedClockAt(now),
            merivane::testing::selectedCompanyAt(company), bankAccountsRepositoryProvider.overrideWithValue(accounts),
            bankTransactionsRepositoryProvider.overrideWithValue(lines), cashMovementsRepositoryProvider.overrideWithValue(movements),
            journalRepositoryProvider.overrideWithValue(journal), invoicesRepositoryProvider.overrideWithValue(invoices),
            itemsRepositoryProvider.overrideWithValue(items), accountMappingRepositoryProvider.overrideWithValue(mappings),
            changeSetCommitterProvider.overrideWithValue(std::static_pointer_cast<ChangeSetCommitter>(committer))});
        // Both subscriptions are held as long as the container, so the controller's state and the
        // account list keep a listener between one call of a test and the next.
        keep_ = container_->listen(bankControllerProvider, [](const AsyncValue<Void>&) {});
        keepAccounts_ = container_->listen(bankAccountsStreamProvider, [](const AsyncValue<QList<BankAccount>>&) {});
        // Matching to an account looks among the loaded bank accounts, so no test may begin before
        // their first value is there. It is an EXPECT because a fatal ASSERT cannot be used in a
        // constructor.
        EXPECT_TRUE(merivane::testing::runEventsUntil([&] { return container_->read(bankAccountsStreamProvider).hasValue(); }));
    }
    ~Bank()
    {
        // The order matters: the subscriptions are let go first, then the container, and the
        // repositories are disposed last, when no provider can be using them any more.
        keep_ = {};
        keepAccounts_ = {};
        container_.reset();
        // The repositories have different types, so their disposals are wrapped in functions to
        // run in one loop.
        for (auto repository : std::initializer_list<std::function<void()>> {[&] { accounts->dispose(); }, [&] { lines->dispose(); },
                                                                              [&] { movements->dispose(); }, [&] { journal->dispose(); },
                                                                              [&] { invoices->dispose(); }, [&] { items->dispose(); }})
            repository();
    }

    BankController& controller() { return container_->notifier(bankControllerProvider); }
    QString error() { return container_->read(bankControllerProvider).errorMessage(); }
    ProviderContainer& container() { return *container_; }

    // value() throws when the line is not stored, so a missing line fails the test there and is
    // not compared as an empty one. Each call reads the store again, so a result taken before an
    // action does not show that action.
    BankTransaction line(const QString& id) { return await(lines->getById(company, id)).value(); }
    QList<BankTransaction> linesOf(const QString& accountId)
    {
        QList<BankTransaction> found;
        // Takes the first value of the watched list as a snapshot of all the company's lines and
        // filters it by account.
        for (const BankTransaction& line : await(firstValueOf(lines->watch(company))))
            if (line.bankAccountId == accountId)
                found.append(line);
        return found;
    }
    std::optional<JournalEntry> entry(const QString& id) { return await(journal->getById(company, id)); }
    QStringList entryIds()
    {
        QStringList ids;
        for (const JournalEntry& e : await(firstValueOf(journal->watch(company))))
            ids << e.id;
        // Sorted, so that comparisons do not depend on the order in which the repository lists its
        // entries.
        ids.sort();
        return ids;
    }
    Invoice invoice(const QString& id) { return await(invoices->getById(company, id)).value(); }
    QList<CashMovement> movementList() { return await(firstValueOf(movements->watch(company))); }

    std::shared_ptr<FailingRepository<BankAccount>> accounts;
    std::shared_ptr<FailingRepository<BankTransaction>> lines;
    std::shared_ptr<FailingRepository<CashMovement>> movements;
    std::shared_ptr<FailingRepository<JournalEntry>> journal;
    std::shared_ptr<FailingRepository<Invoice>> invoices;
    std::shared_ptr<EntityRepository<Item>> items;
    std::shared_ptr<LocalEntityRepository<CompanyAccountMapping>> mappings;
    // Created before the constructor's body runs, as the container takes it there. Tests queue one
    // fault for each coming change set, and sets counts the change sets; once the queue is used
    // up, sets go through again.
    std::shared_ptr<merivane::testing::FaultyCommitter> committer = std::make_shared<merivane::testing::FaultyCommitter>();

private:
    // Not static, unlike local(), because it needs client_, which must be set before the first
    // call.
    template <class T>
    std::shared_ptr<EntityRepository<T>> hosted(std::shared_ptr<EntityCodec<T>> codec)
    {
        return std::make_shared<SupabaseEntityRepository<T>>(client_, std::move(codec));
    }
    template <class T>
    static std::shared_ptr<EntityRepository<T>> local(std::shared_ptr<EntityCodec<T>> codec, const QList<T>& seed = {})
    {
        return std::make_shared<LocalEntityRepository<T>>(std::move(codec), seed);
    }
    std::unique_ptr<merivane::testing::FakeSupabase> fake_;
    std::shared_ptr<SupabaseClient> client_;
    std::unique_ptr<ProviderContainer> container_;
    ProviderSubscription keep_;
    ProviderSubscription keepAccounts_;
};

// Builds an unmatched line on ba-main without storing it; a test upserts it where it needs to be
// stored. The reference follows from the id, so bt-p9 gets REF-bt-p9. The sign of the amount gives
// the direction: negative is money out.
BankTransaction lineOf(const char* id, double amount, const char* description = "", const char* counterparty = "")
{
    BankTransaction line;
    line.id = QString::fromLatin1(id);
    line.companyId = company;
    line.bankAccountId = QStringLiteral("ba-main");
    line.date = QDate(2026, 6, 12).startOfDay();
    line.amount = amount;
    line.description = QString::fromUtf8(description);
    line.counterparty = QString::fromUtf8(counterparty);
    line.reference = QStringLiteral("REF-") + line.id;
    return line;
}

// An issued purchase of 1,260.00 net at 18 %: 1,486.80 gross, nothing paid.
Invoice openPurchase(const char* id, const QString& owner = company)
{
    Invoice invoice;
    invoice.id = QString::fromLatin1(id);
    invoice.companyId = owner;
    invoice.kind = InvoiceKind::purchase;
    invoice.docType = DocType::purchaseLocal;
    invoice.status = InvoiceStatus::issued;
    invoice.number = QStringLiteral("B-") + invoice.id;
    invoice.partnerName = QStringLiteral("DROMENA CORPORATION");
    invoice.date = QDate(2026, 6, 1).startOfDay();
    // No tax rate is set here, so the gross amount rests on the one a new line has by default. A
    // bank line that is to pay the purchase in full carries the gross 1,486.80, not the 1,260.00
    // of the unit price.
    InvoiceLine goods;
    goods.id = QStringLiteral("l1");
    goods.description = QStringLiteral("Mall");
    goods.quantity = 1;
    goods.unitPrice = 1260;
    invoice.lines = {goods};
    return invoice;
}

// The amount is in whole cents, so 4000 stands for 40.00 in the journal, and it is never negative
// here: the kind, "in" or "out", gives the direction.
CashMovement movementOf(const char* id, const char* kind, qint64 amountCents, const char* description)
{
    CashMovement movement;
    movement.id = QString::fromLatin1(id);
    movement.companyId = company;
    movement.date = QDate(2026, 6, 7).startOfDay();
    movement.kind = QString::fromLatin1(kind);
    movement.amountCents = amountCents;
    movement.description = QString::fromUtf8(description);
    movement.cashier = QStringLiteral("Arta");
    return movement;
}

// The journal lines as "account debit credit" texts, in order.
QStringList sidesOf(const JournalEntry& entry)
{
    QStringList sides;
    for (const JournalLine& line : entry.lines) {
        // Two decimals are fixed, so a debit of 450 to 5300 reads "5300 450.00 0.00" and a
        // difference below half a cent does not show.
        sides << QStringLiteral("%1 %2 %3").arg(line.account).arg(line.debit, 0, 'f', 2).arg(line.credit, 0, 'f', 2);
        // Checked along the way for each entry passed in: these postings carry neither a text nor
        // a partner on their lines.
        EXPECT_TRUE(line.description.isEmpty());
        EXPECT_EQ(line.partnerId, std::nullopt);
    }
    return sides;
}

// Each TEST_P on this class runs once for each storage and hands its parameter to Bank, so both
// backends have to give the same results.
class BankControllerOnBothBackends : public ::testing::TestWithParam<Storage> {};

} // namespace

TEST_P(BankControllerOnBothBackends, ImportsAStatementInFileOrderAsNewUnmatchedLines)
{
    Bank bank(GetParam());
    // Four of the five data lines can be stored: "n/a" is no amount, so that line is skipped. In
    // the third, the extra semicolons belong to the description, whose parts are joined with
    // spaces, and the last field is the amount. The texts mix two date forms and write amounts as
    // -3,75, as 2.480,00 and as 7.25. The last two lines are equal, yet both count.
    const QString text = QString::fromUtf8("Data;Përshkrimi;Shuma\r\n"
                                           "14.04.2026;Komision mujor;-3,75\r\n"
                                           "2026-04-16;x;n/a\r\n"
                                           "2026-04-14;Pagesë;F-2026-052;KLIENTI A;2.480,00\r\n"
                                           "2026-04-16;x;7.25\r\n"
                                           "2026-04-16;x;7.25\r\n");
    ASSERT_TRUE(await(bank.controller().importCsv(text, QStringLiteral("ba-cash"), company))) << bank.error().toStdString();
    // Imported twice, the file's lines are stored once.
    ASSERT_TRUE(await(bank.controller().importCsv(text, QStringLiteral("ba-cash"), company)));

    QList<BankTransaction> stored = bank.linesOf(QStringLiteral("ba-cash"));
    ASSERT_EQ(stored.size(), 4);
    // Each line has its own id; the order of writing shows in a stable order of the texts.
    QSet<QString> ids;
    for (const BankTransaction& line : stored) {
        ids.insert(line.id);
        EXPECT_EQ(line.companyId, company);
        EXPECT_TRUE(line.counterparty.isEmpty());
        EXPECT_TRUE(line.reference.isEmpty());
        EXPECT_FALSE(line.isMatched());
        EXPECT_EQ(line.journalEntryId, std::nullopt);
    }
    EXPECT_EQ(ids.size(), 4);
    // By amount the lines stand as -3.75, 7.25, 7.25 and 2480.00, which fixes the index of each
    // one for the checks below.
    std::stable_sort(stored.begin(), stored.end(), [](const auto& a, const auto& b) { return a.amount < b.amount; });
    EXPECT_EQ(stored[0].description, "Komision mujor");
    EXPECT_NEAR(stored[0].amount, -3.75, 0.005);
    EXPECT_EQ(stored[0].date, QDate(2026, 4, 14).startOfDay());
    EXPECT_NEAR(stored[1].amount, 7.25, 0.005);
    EXPECT_NEAR(stored[2].amount, 7.25, 0.005);
    EXPECT_EQ(stored[3].description, QString::fromUtf8("Pagesë F-2026-052 KLIENTI A"));
    EXPECT_NEAR(stored[3].amount, 2480.00, 0.005);
}

// A statement of 1,200 lines is three change sets of 500, 500 and 200 lines. The service fails at
// each of them in turn: the lines of the sets before are kept and said to be kept, the service's own
// text is never shown, and importing the same file again stores exactly the lines of one clean import.
TEST_P(BankControllerOnBothBackends, AStatementImportThatFailsAtAnyChunkIsCompletedByImportingTheFileAgain)
{
    QString text = QStringLiteral("Data;Përshkrimi;Shuma\n");
    // i % 28 keeps the day between 1 and 28, and both the text and the amount differ from line to
    // line: i = 0 gives "1.5.2026;Pagesa 0;10,00" and i = 1199 gives "24.5.2026;Pagesa
    // 1199;1209,00".
    for (int i = 0; i < 1200; ++i)
        text += QStringLiteral("%1.5.2026;Pagesa %2;%3,00\n").arg(1 + i % 28).arg(i).arg(10 + i);
    text += QStringLiteral("31.5.2026;pa shumë;\n");
    // Staging already gives the lines their ids. It is done once and shared by all the banks
    // below, so the ids of one import can be compared with those of another.
    const StagedStatement staged = StatementStaging::stage(text.toUtf8(), QStringLiteral("maj.csv"), company, QStringLiteral("ba-main"));
    // Picks the imported lines by the start of their text, so that seeded lines of the same
    // account are not counted.
    const auto importedIds = [](Bank& bank) {
        QStringList ids;
        for (const BankTransaction& line : bank.linesOf(QStringLiteral("ba-main")))
            if (line.description.startsWith(QStringLiteral("Pagesa ")))
                ids << line.id;
        ids.sort();
        return ids;
    };
    QStringList clean;
    {
        Bank bank(GetParam());
        const std::optional<StatementImportReport> report = await(bank.controller().importStatement(staged));
        ASSERT_TRUE(report) << bank.error().toStdString();
        EXPECT_EQ(report->stored, 1200);
        EXPECT_EQ(report->skipped, 1);
        EXPECT_EQ(bank.committer->sets, 3);
        EXPECT_EQ(statementReportText(*report, AppL10nEn()),
                  QStringLiteral("1200 lines stored; 1 skipped (line 1202: its amount cannot be read)."));
        clean = importedIds(bank);
        ASSERT_EQ(clean.size(), 1200);
    }
    for (int failing = 1; failing <= 3; ++failing) {
        SCOPED_TRACE(failing);
        Bank bank(GetParam());
        // For failing = 3 the queue is none, none, beforeApplying: two sets are stored and the
        // third fails before any of it is applied.
        for (int stored = 1; stored < failing; ++stored)
            bank.committer->faults << SetFault::none;
        bank.committer->faults << SetFault::beforeApplying;
        EXPECT_FALSE(await(bank.controller().importStatement(staged)));
        // 0, 500 and 1,000 lines for the three rounds, as the sets before the failing one were
        // full.
        const int kept = (failing - 1) * 500;
        EXPECT_EQ(importedIds(bank).size(), kept);
        const QString error = bank.error();
        EXPECT_FALSE(error.contains(QStringLiteral("service unavailable"))) << error.toStdString();
        // The message depends on what was kept: after a failure at the first set it says that
        // nothing was stored, later it gives the number, such as 500 of 1200.
        EXPECT_TRUE(error.contains(kept == 0 ? QStringLiteral("Asgjë nuk u ruajt") : QStringLiteral("%1 nga 1200 rreshta janë ruajtur").arg(kept)))
            << error.toStdString();

        // The queued fault is used up, so this try goes through. In the second round it stores 700
        // lines and finds 500 already there.
        const std::optional<StatementImportReport> retried = await(bank.controller().importStatement(staged));
        ASSERT_TRUE(retried) << bank.error().toStdString();
        EXPECT_EQ(retried->stored, 1200 - kept);
        EXPECT_EQ(retried->alreadyStored, kept);
        // Comparing the ids, not just their number, shows that the retry neither doubled a line
        // nor stored one under another id.
        EXPECT_EQ(importedIds(bank), clean);
    }
}

// Importing a statement again leaves its stored lines as they are: a line matched meanwhile keeps
// its match.
TEST_P(BankControllerOnBothBackends, ImportingAStatementAgainKeepsTheMatchesOfItsStoredLines)
{
    Bank bank(GetParam());
    const QString text = QStringLiteral("Data;Përshkrimi;Shuma\n12.06.2026;Qiraja;-450\n");
    const StagedStatement staged = StatementStaging::stage(text.toUtf8(), QStringLiteral("qershor.csv"), company, QStringLiteral("ba-main"));
    ASSERT_TRUE(await(bank.controller().importStatement(staged)));
    // The match changes the stored line only; staged still holds it unmatched, so importing it
    // again could overwrite the match if stored lines were written anew.
    ASSERT_TRUE(await(bank.controller().matchAccount(bank.line(staged.lines[0].id), QStringLiteral("5300")))) << bank.error().toStdString();
    const std::optional<StatementImportReport> again = await(bank.controller().importStatement(staged));
    ASSERT_TRUE(again);
    EXPECT_EQ(again->stored, 0);
    EXPECT_EQ(again->alreadyStored, 1);
    EXPECT_EQ(bank.line(staged.lines[0].id).matchedAccount, QStringLiteral("5300"));
}

TEST_P(BankControllerOnBothBackends, MatchingToAnAccountPostsTheLineAndUnmatchingTakesTheEntryBack)
{
    Bank bank(GetParam());
    ASSERT_TRUE(await(bank.controller().matchAccount(bank.line(QStringLiteral("bt5")), QStringLiteral("5300")))) << bank.error().toStdString();
    // The entry's id is built from the line's: bt5 gives je-bank-bt5.
    const std::optional<JournalEntry> rent = bank.entry(QStringLiteral("je-bank-bt5"));
    ASSERT_TRUE(rent.has_value());
    EXPECT_EQ(rent->date, bank.line(QStringLiteral("bt5")).date);
    EXPECT_EQ(rent->source, JournalSource::payment);
    EXPECT_EQ(rent->sourceId, QStringLiteral("bt5"));
    EXPECT_EQ(rent->number, 0);
    EXPECT_EQ(rent->description, "Qira depo");
    // The line is money out, so the chosen account is debited with 450.00 and the bank's ledger
    // account 1100 is credited. The amounts carry no sign; the side shows the direction.
    EXPECT_EQ(sidesOf(*rent), (QStringList {"5300 450.00 0.00", "1100 0.00 450.00"}));
    const BankTransaction matched = bank.line(QStringLiteral("bt5"));
    EXPECT_EQ(matched.matchedAccount, QStringLiteral("5300"));
    EXPECT_EQ(matched.journalEntryId, QStringLiteral("je-bank-bt5"));

    // The line is passed as read back after the match, with the entry's id on it; the copy that
    // was given to matchAccount did not have it yet.
    ASSERT_TRUE(await(bank.controller().unmatch(matched)));
    EXPECT_FALSE(bank.entry(QStringLiteral("je-bank-bt5")).has_value());
    const BankTransaction cleared = bank.line(QStringLiteral("bt5"));
    EXPECT_EQ(cleared.matchedAccount, std::nullopt);
    EXPECT_EQ(cleared.matchedInvoiceId, std::nullopt);
    EXPECT_EQ(cleared.journalEntryId, std::nullopt);
}

TEST_P(BankControllerOnBothBackends, MatchingToAnInvoiceRecordsItsPaymentAndUnmatchingTakesItBack)
{
    Bank bank(GetParam());
    const Invoice purchase = openPurchase("p9");
    await(bank.invoices->upsert(purchase));
    // Money out of exactly the purchase's gross amount, so this one line settles it in full and
    // its status can move to paid.
    BankTransaction line = lineOf("bt-p9", -1486.80, "DV-9", "DROMENA CORPORATION");
    await(bank.lines->upsert(line));

    ASSERT_TRUE(await(bank.controller().matchInvoice(line, purchase))) << bank.error().toStdString();
    Invoice paid = bank.invoice(QStringLiteral("p9"));
    ASSERT_EQ(paid.payments.size(), 1);
    const Payment payment = paid.payments.first();
    // The ids are chained: line bt-p9 gives payment bank-bt-p9, and that gives entry
    // je-pay-bank-bt-p9. Being derived from the line, they tell which payment and entry belong to
    // it.
    EXPECT_EQ(payment.id, QStringLiteral("bank-bt-p9"));
    // The payment is positive although the line is negative, as it is the sum paid on the invoice.
    EXPECT_NEAR(payment.amount, 1486.80, 0.005);
    EXPECT_EQ(payment.method, "bank");
    EXPECT_EQ(payment.bankAccountId, QStringLiteral("ba-main"));
    EXPECT_EQ(payment.reference, QStringLiteral("REF-bt-p9"));
    EXPECT_EQ(payment.date, line.date);
    EXPECT_EQ(paid.status, InvoiceStatus::paid);
    EXPECT_TRUE(bank.entry(QStringLiteral("je-pay-bank-bt-p9")).has_value());
    EXPECT_EQ(bank.line(QStringLiteral("bt-p9")).matchedInvoiceId, QStringLiteral("p9"));

    // Taking the match back takes the money back: the purchase is open again.
    ASSERT_TRUE(await(bank.controller().unmatch(bank.line(QStringLiteral("bt-p9"))))) << bank.error().toStdString();
    paid = bank.invoice(QStringLiteral("p9"));
    EXPECT_TRUE(paid.payments.isEmpty());
    EXPECT_EQ(paid.status, InvoiceStatus::issued);
    EXPECT_FALSE(bank.entry(QStringLiteral("je-pay-bank-bt-p9")).has_value());
    EXPECT_FALSE(bank.line(QStringLiteral("bt-p9")).isMatched());

    // Matched once more, the line pays the purchase once.
    ASSERT_TRUE(await(bank.controller().matchInvoice(bank.line(QStringLiteral("bt-p9")), purchase)));
    // The purchase passed in is still the copy from before the first match, without payments, so
    // the count is read from the stored invoice.
    EXPECT_EQ(bank.invoice(QStringLiteral("p9")).payments.size(), 1);
}

// The last argument names the runs "inMemory" and "hosted", where they would otherwise be
// numbered.
INSTANTIATE_TEST_SUITE_P(BankController, BankControllerOnBothBackends, ::testing::Values(Storage::inMemory, Storage::hosted),
                         [](const auto& info) { return info.param == Storage::hosted ? "hosted" : "inMemory"; });

TEST(BankController, MatchingToAnAccountPostsMoneyInAgainstTheAccountAndNeedsALoadedBankAccount)
{
    Bank bank;
    struct Case {
        const char* name;
        BankTransaction line;
        const char* code;
        const char* description;
        QStringList sides;
    };
    BankTransaction unknownAccount = lineOf("bt-x", 10);
    unknownAccount.bankAccountId = QStringLiteral("ba-oc"); // the other company's account
    // Money in puts the bank's account first, on the debit side. The first line has no
    // description, so the entry takes the counterparty's name. An amount of 0 is posted the same
    // way, with 0.00 on both sides.
    const Case cases[] = {
        {"money in without a description", lineOf("bt-in", 5000, "", "BANKA X"), "2400", "BANKA X", {"1100 5000.00 0.00", "2400 0.00 5000.00"}},
        {"nothing, as money in", lineOf("bt-zero", 0, "Korrigjim"), "6900", "Korrigjim", {"1100 0.00 0.00", "6900 0.00 0.00"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        await(bank.lines->upsert(c.line));
        ASSERT_TRUE(await(bank.controller().matchAccount(c.line, QString::fromLatin1(c.code))));
        const JournalEntry entry = bank.entry(QStringLiteral("je-bank-") + c.line.id).value();
        EXPECT_EQ(entry.description, QString::fromLatin1(c.description));
        EXPECT_EQ(sidesOf(entry), c.sides);
    }

    await(bank.lines->upsert(unknownAccount));
    // Taken right before the refused call, so the comparison covers that call alone and not the
    // upserts that prepared the test.
    const int writes = bank.journal->writes + bank.lines->writes;
    // ba-oc is not among the accounts loaded for the selected company, so there is no ledger
    // account to post against and the match is refused before any write.
    EXPECT_FALSE(await(bank.controller().matchAccount(unknownAccount, QStringLiteral("5300"))));
    EXPECT_FALSE(bank.error().isEmpty());
    EXPECT_EQ(bank.journal->writes + bank.lines->writes, writes);
    EXPECT_FALSE(bank.line(QStringLiteral("bt-x")).isMatched());
}

TEST(BankController, AnInvoiceMatchThatIsNotRecordedLeavesTheLineUnmatched)
{
    Bank bank;
    const Invoice purchase = openPurchase("p9");
    await(bank.invoices->upsert(purchase));
    const BankTransaction line = lineOf("bt-p9", -1486.80);
    await(bank.lines->upsert(line));

    // The payment's write fails, or its entry's, or the line's: nothing of the match is stored.
    for (int failing = 1; failing <= 3; ++failing) {
        SCOPED_TRACE(failing);
        auto steps = std::make_shared<merivane::testing::WriteSteps>();
        steps->failFromWrite = failing;
        // The three repositories share one step counter, so failFromWrite counts across them in
        // the order the match writes: 1 is the payment on the invoice, 2 its journal entry, 3 the
        // bank line.
        bank.invoices->steps = bank.journal->steps = bank.lines->steps = steps;
        EXPECT_FALSE(await(bank.controller().matchInvoice(line, purchase)));
        // Taken off again before the state is checked, so that neither the checks nor the next
        // round run into the fault.
        bank.invoices->steps = bank.journal->steps = bank.lines->steps = nullptr;
        const AsyncValue<Void> state = bank.container().read(bankControllerProvider);
        ASSERT_TRUE(state.hasError());
        // The text is the same whichever write failed, because nothing is stored in any of the
        // three cases.
        EXPECT_EQ(state.errorMessage(), "Asgjë nuk u ruajt. Mund ta bëni sërish: asgjë nuk ruhet dy herë.");
        EXPECT_FALSE(bank.line(QStringLiteral("bt-p9")).isMatched());
        EXPECT_TRUE(bank.invoice(QStringLiteral("p9")).payments.isEmpty());
        EXPECT_FALSE(bank.entry(QStringLiteral("je-pay-bank-bt-p9")).has_value());
    }

    // An invoice of another company is refused before anything is written.
    const int writes = bank.invoices->writes + bank.lines->writes + bank.journal->writes;
    EXPECT_FALSE(await(bank.controller().matchInvoice(line, openPurchase("p-other", otherCompany))));
    EXPECT_EQ(bank.invoices->writes + bank.lines->writes + bank.journal->writes, writes);

    // A line matched to an account cannot be booked a second time against an invoice.
    ASSERT_TRUE(await(bank.controller().matchAccount(line, QStringLiteral("5300"))));
    // The line is read again here, as only the stored one carries the account match that makes
    // this call fail.
    EXPECT_FALSE(await(bank.controller().matchInvoice(bank.line(QStringLiteral("bt-p9")), purchase)));
    EXPECT_TRUE(bank.invoice(QStringLiteral("p9")).payments.isEmpty());
}

// The demo line bt1 was matched to s1 by the seed, whose payment "pay-s1" carries no line id:
// it is taken back only while it is the one payment of that account, day and amount.
TEST(BankController, UnmatchingAnOlderInvoiceMatchRemovesItsPaymentOnlyWhenItIsTheOneThatFits)
{
    {
        Bank bank;
        ASSERT_EQ(bank.invoice(QStringLiteral("s1")).payments.size(), 1);
        ASSERT_TRUE(await(bank.controller().unmatch(bank.line(QStringLiteral("bt1"))))) << bank.error().toStdString();
        EXPECT_TRUE(bank.invoice(QStringLiteral("s1")).payments.isEmpty());
        EXPECT_FALSE(bank.line(QStringLiteral("bt1")).isMatched());
    }
    {
        Bank bank;
        Invoice s1 = bank.invoice(QStringLiteral("s1"));
        // The twin differs from the seeded payment in its id alone, so both fit the line equally
        // well and neither can be picked as the one to take back.
        Payment twin = s1.payments.first();
        twin.id = QStringLiteral("pay-twin");
        s1.payments.append(twin);
        await(bank.invoices->upsert(s1));
        ASSERT_TRUE(await(bank.controller().unmatch(bank.line(QStringLiteral("bt1")))));
        // The line's match is cleared all the same; the two payments stay on the invoice because
        // it is not clear which of them came from the line.
        EXPECT_EQ(bank.invoice(QStringLiteral("s1")).payments.size(), 2);
        EXPECT_FALSE(bank.line(QStringLiteral("bt1")).isMatched());
    }
    {
        // The payment cannot be taken off: the link stays.
        Bank bank;
        // Clearing the line while its payment stayed would leave a paid invoice that no line
        // accounts for, so both have to remain when the invoice cannot be written.
        bank.invoices->failing = true;
        EXPECT_FALSE(await(bank.controller().unmatch(bank.line(QStringLiteral("bt1")))));
        bank.invoices->failing = false;
        EXPECT_EQ(bank.line(QStringLiteral("bt1")).matchedInvoiceId, QStringLiteral("s1"));
        EXPECT_EQ(bank.invoice(QStringLiteral("s1")).payments.size(), 1);
    }
}

TEST(BankController, CashMovementsPostBetweenTheMappingsCashAndBankAccounts)
{
    Bank bank;
    struct Case {
        CashMovement movement;
        const char* description;
        QStringList sides;
    };
    // "out" takes money from the till to the bank: 4000 cents debit 1100 and credit 1000 with
    // 40.00. "in" swaps the two accounts. The entry's text starts with the kind of movement, and
    // an empty description leaves out the separator too. One cent is the smallest amount and must
    // come out as 0.01.
    const Case cases[] = {
        {movementOf("m1", "out", 4000, "Depozitë në bankë"), "Tërheqje nga arka · Depozitë në bankë", {"1100 40.00 0.00", "1000 0.00 40.00"}},
        {movementOf("m2", "in", 1280, "Nga banka"), "Depozitë në arkë · Nga banka", {"1000 12.80 0.00", "1100 0.00 12.80"}},
        {movementOf("m3", "out", 1, ""), "Tërheqje nga arka", {"1100 0.01 0.00", "1000 0.00 0.01"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.description);
        ASSERT_TRUE(await(bank.controller().addCashMovement(c.movement)));
        const JournalEntry entry = bank.entry(QStringLiteral("je-cash-") + c.movement.id).value();
        EXPECT_EQ(entry.description, QString::fromUtf8(c.description));
        EXPECT_EQ(entry.source, JournalSource::payment);
        EXPECT_EQ(entry.date, c.movement.date);
        EXPECT_EQ(sidesOf(entry), c.sides);
    }
    EXPECT_EQ(bank.movementList().size(), 3);

    // The description given here differs from the stored one, and the movement is still found and
    // deleted along with its entry; the entries left are those of m2 and m3.
    ASSERT_TRUE(await(bank.controller().deleteCashMovement(movementOf("m1", "out", 4000, ""))));
    EXPECT_EQ(bank.movementList().size(), 2);
    EXPECT_EQ(bank.entryIds(), (QStringList {"je-cash-m2", "je-cash-m3"}));

    // The company's own cash account.
    CompanyAccountMapping own;
    own.companyId = company;
    // Only the cash account is set. The entry below uses 1010 for cash and still 1100 for the
    // bank, so a purpose the company has not set keeps its default.
    own.mapping = AccountMapping::empty().set(AccountPurpose::cash, QStringLiteral("1010"));
    await(bank.mappings->upsert(own));
    ASSERT_TRUE(await(bank.controller().addCashMovement(movementOf("m4", "in", 1280, "Nga banka"))));
    EXPECT_EQ(sidesOf(bank.entry(QStringLiteral("je-cash-m4")).value()), (QStringList {"1010 12.80 0.00", "1100 0.00 12.80"}));
}

// A write that fails leaves nothing of its action: a movement without its entry, or an entry
// without its movement, would put the ledger's cash apart from the till page. The user reads that
// nothing was stored, never the service's text.
TEST(BankController, AFailingWriteAnswersFalseAndStoresNothingOfTheAction)
{
    const QString nothingStored = QStringLiteral("Asgjë nuk u ruajt. Mund ta bëni sërish: asgjë nuk ruhet dy herë.");
    Bank bank;
    bank.journal->failing = true;
    // Starts as true, so the false checked below has to come from the call itself. The failure
    // must arrive as an answer and not as an exception.
    bool answered = true;
    EXPECT_NO_THROW(answered = await(bank.controller().addCashMovement(movementOf("m1", "in", 500, "x"))));
    EXPECT_FALSE(answered);
    EXPECT_EQ(bank.error(), nothingStored);
    EXPECT_TRUE(bank.movementList().isEmpty());

    bank.journal->failing = false;
    // Now the journal works and the lines fail, so the match's entry could be written on its own.
    // Finding no entry afterwards shows that it is stored together with the line or not at all.
    bank.lines->failing = true;
    EXPECT_FALSE(await(bank.controller().addTransaction(lineOf("bt-new", 10))));
    EXPECT_FALSE(await(bank.controller().matchAccount(bank.line(QStringLiteral("bt3")), QStringLiteral("6900"))));
    EXPECT_EQ(bank.error(), nothingStored);
    EXPECT_FALSE(bank.entry(QStringLiteral("je-bank-bt3")).has_value());
    EXPECT_FALSE(bank.line(QStringLiteral("bt3")).isMatched());
}

// A till movement typed by mistake is deleted with its entry. The deletion of the entry fails, or
// the set fails before it is stored, or it is stored and its answer lost: the movement and its
// entry are both there or both gone, and deleting it again leaves neither.
TEST_P(BankControllerOnBothBackends, ATillMovementDeletedWithAFaultLeavesItAndItsEntryTogether)
{
    enum class Fault { entryDeletion, beforeApplying, replyLost };
    // Each fault gets its own bank, with the movement and its entry stored before the fault is
    // set.
    for (const Fault fault : {Fault::entryDeletion, Fault::beforeApplying, Fault::replyLost}) {
        SCOPED_TRACE(int(fault));
        Bank bank(GetParam());
        const CashMovement mistake = movementOf("m1", "out", 50000, "Tërheqje");
        ASSERT_TRUE(await(bank.controller().addCashMovement(mistake))) << bank.error().toStdString();
        if (fault == Fault::entryDeletion) {
            auto steps = std::make_shared<merivane::testing::WriteSteps>();
            steps->failFromWrite = 2; // the movement's deletion is staged first, its entry's second
            // One counter for both repositories, so that the second write is the entry's deletion
            // whichever repository it goes to.
            bank.movements->steps = bank.journal->steps = steps;
        } else {
            bank.committer->faults << (fault == Fault::replyLost ? SetFault::replyLost : SetFault::beforeApplying);
        }
        // The answer is false even when the reply was lost, although the deletion has been stored
        // by then: the caller cannot tell the two apart and has to try again.
        EXPECT_FALSE(await(bank.controller().deleteCashMovement(mistake)));
        EXPECT_FALSE(bank.error().contains(QStringLiteral("service unavailable"))) << bank.error().toStdString();
        bank.movements->steps = bank.journal->steps = nullptr;
        const bool movementKept = !bank.movementList().isEmpty();
        // Only the lost reply leaves the movement gone; with the other two faults the change set
        // was never stored.
        EXPECT_EQ(movementKept, fault != Fault::replyLost);
        EXPECT_EQ(bank.entry(QStringLiteral("je-cash-m1")).has_value(), movementKept) << "the movement and its entry go together";

        // After a lost reply this deletes rows that no longer exist, and it must still succeed, or
        // the user could never get past the error.
        ASSERT_TRUE(await(bank.controller().deleteCashMovement(mistake))) << bank.error().toStdString();
        EXPECT_TRUE(bank.movementList().isEmpty());
        EXPECT_FALSE(bank.entry(QStringLiteral("je-cash-m1")).has_value());
    }
}

TEST(BankController, AnImportOverTheLimitsOrIntoAnotherCompanysAccountWritesNothing)
{
    Bank bank;
    // 6 * 1024 * 1024 / 70 gives 89,877 repeats of a line longer than 70 characters: above 6 MB,
    // yet below 100,000 lines, so it is the size limit that is met and not the line limit.
    const QString sixMegabytes = QStringLiteral("Data;Përshkrimi;Shuma\n")
        + QStringLiteral("2026-04-16;Pagesë e gjatë me përshkrim të gjatë për të mbushur rreshtin;10\n").repeated(6 * 1024 * 1024 / 70);
    ASSERT_EQ(BankStatement::limitExceeded(sixMegabytes), StatementLimit::bytes);
    // The header and maxLines data lines make one line more than is allowed. At 13 bytes each they
    // come to about 1.3 MB, well under the size limit.
    const QString manyLines = QStringLiteral("h\n") + QStringLiteral("1.1.2026;x;1\n").repeated(BankStatement::maxLines);
    // A text that could be imported, so in the two cases that use it the account alone is the
    // reason for the refusal.
    const QString fine = QStringLiteral("h\n2026-04-16;x;10\n");
    struct Case {
        const char* name;
        QString text;
        QString account;
        QString company;
    };
    const Case cases[] = {
        {"over 5 MB", sixMegabytes, QStringLiteral("ba-main"), company},
        {"over 100,000 lines", manyLines, QStringLiteral("ba-main"), company},
        {"another company's account", fine, QStringLiteral("ba-oc"), company},
        {"an account that is not there", fine, QStringLiteral("ba-none"), company},
        {"no readable line", QStringLiteral("h\n2026-04-16;x;abc\n"), QStringLiteral("ba-main"), company},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_FALSE(await(bank.controller().importCsv(c.text, c.account, c.company)));
        EXPECT_FALSE(bank.error().isEmpty());
        // A count of 0 holds because the in-memory seed does not pass through the wrapper, and it
        // is checked after each case, so no earlier case can hide a write.
        EXPECT_EQ(bank.lines->writes, 0);
    }
}
