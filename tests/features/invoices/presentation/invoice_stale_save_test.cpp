// Saving a document from an editor copy opened before the stored document moved on (a payment
// recorded elsewhere) is refused and writes nothing, on both backends; the payment and its entry stay.
#include "core/config/backend.h"
#include "core/data/local_entity_repository.h"
#include "core/data/supabase_entity_repository.h"
#include "features/bank/domain/bank_codecs.h"
#include "features/bank/data/bank_repositories.h"
#include "features/invoices/domain/invoice_codec.h"
#include "features/invoices/data/invoice_repositories.h"
#include "features/invoices/domain/invoice_editor_state.h"
#include "features/invoices/actions/invoices_controller.h"
#include "features/ledger/domain/account_mapping_codec.h"
#include "features/ledger/domain/journal_entry_codec.h"
#include "features/ledger/data/ledger_repositories.h"
#include "features/ledger/domain/journal_entry.h"
#include "features/items/domain/item_codec.h"
#include "features/items/data/item_repositories.h"
#include "support/failing_repository.h"
#include "support/fake_supabase.h"
#include "support/selected_company.h"
#include "support/test_support.h"

#include <gtest/gtest.h>

using namespace merivane;
using merivane::testing::FailingRepository;
using merivane::testing::await;

namespace {

const QString c1 = QStringLiteral("c1");
const QDateTime day(QDate(2027, 3, 10), QTime(9, 30));

enum class Store { inMemory, hosted };

// Runs its tests against both stores. SetUp wraps the repositories in FailingRepository, whose
// write counts show whether a refused save stored something and whose failing switch makes one
// store fail. The controller above them is reached the same way in both cases.
class StaleInvoiceSave : public ::testing::TestWithParam<Store> {
protected:
    void SetUp() override
    {
        if (GetParam() == Store::hosted) {
            fake_ = std::make_unique<merivane::testing::FakeSupabase>();
            // Bank accounts and account mappings are not among the fake service's tables because
            // they stay in local repositories in both cases.
            for (const char* table : {"invoices", "journal_entries", "items"})
                fake_->defineTable(QString::fromLatin1(table));
            client_ = std::make_shared<SupabaseClient>(fake_->settings());
            invoices = wrap<Invoice>(std::make_shared<SupabaseEntityRepository<Invoice>>(client_, std::make_shared<InvoiceCodec>()));
            journal = wrap<JournalEntry>(std::make_shared<SupabaseEntityRepository<JournalEntry>>(client_, std::make_shared<JournalEntryCodec>()));
            items = wrap<Item>(std::make_shared<SupabaseEntityRepository<Item>>(client_, std::make_shared<ItemCodec>()));
        } else {
            invoices = wrap<Invoice>(std::make_shared<LocalEntityRepository<Invoice>>(std::make_shared<InvoiceCodec>()));
            journal = wrap<JournalEntry>(std::make_shared<LocalEntityRepository<JournalEntry>>(std::make_shared<JournalEntryCodec>()));
            items = wrap<Item>(std::make_shared<LocalEntityRepository<Item>>(std::make_shared<ItemCodec>()));
        }
        auto accounts = std::make_shared<LocalEntityRepository<BankAccount>>(std::make_shared<BankAccountCodec>());
        auto mappings = std::make_shared<LocalEntityRepository<CompanyAccountMapping>>(
            std::make_shared<AccountMappingCodec>(std::make_shared<FixedClock>(day)));
        // backendProvider says local even in the hosted case. Which repositories the controller
        // works on is decided by the overrides that follow it.
        container_ = std::make_unique<ProviderContainer>(std::vector<Override> {
            backendProvider.overrideWithValue(Backend::local), merivane::testing::fixedClockAt(day),
            merivane::testing::selectedCompanyAt(c1), invoicesRepositoryProvider.overrideWithValue(invoices),
            journalRepositoryProvider.overrideWithValue(journal), itemsRepositoryProvider.overrideWithValue(items),
            bankAccountsRepositoryProvider.overrideWithValue(accounts), accountMappingRepositoryProvider.overrideWithValue(mappings)});
        // Held in keep_ so that the controller is listened to for the whole test. The callback
        // ignores the values because the tests read the state from the container.
        keep_ = container_->listen(invoicesControllerProvider, [](const AsyncValue<Void>&) {});
    }
    void TearDown() override
    {
        // Taken down from the top: the subscription, then the container with its controller, then
        // the repositories they worked on. Disposing a repository first would pull it away from a
        // controller still alive.
        keep_ = {};
        container_.reset();
        invoices->dispose();
        journal->dispose();
        items->dispose();
    }

    InvoicesController& controller() { return container_->notifier(invoicesControllerProvider); }
    // value() throws when the document is missing, so this is for documents that must be there.
    Invoice stored(const QString& id) { return await(invoices->getById(c1, id)).value(); }
    QStringList entryIds()
    {
        // Takes the first snapshot that watch delivers and sorts the ids, so that two lists can be
        // compared whatever order the store returns.
        QStringList ids;
        for (const JournalEntry& e : await(firstValueOf(journal->watch(c1))))
            ids << e.id;
        ids.sort();
        return ids;
    }

    std::shared_ptr<FailingRepository<Invoice>> invoices;
    std::shared_ptr<FailingRepository<JournalEntry>> journal;
    std::shared_ptr<FailingRepository<Item>> items;
    std::unique_ptr<ProviderContainer> container_;

private:
    // T has to be named at the call, as in wrap<Invoice>, because it cannot be deduced from a
    // shared pointer to a derived repository.
    template <class T>
    static std::shared_ptr<FailingRepository<T>> wrap(std::shared_ptr<EntityRepository<T>> inner)
    {
        return std::make_shared<FailingRepository<T>>(std::move(inner));
    }
    std::unique_ptr<merivane::testing::FakeSupabase> fake_;
    std::shared_ptr<SupabaseClient> client_;
    ProviderSubscription keep_;
};

// The line has no item id, so no stock is involved. 2 × 50 is 100 before VAT, which leaves the
// later payment of 40 a partial one.
Invoice issuedServiceSale()
{
    Invoice invoice;
    invoice.id = QStringLiteral("inv-1");
    invoice.companyId = c1;
    invoice.kind = InvoiceKind::sale;
    invoice.docType = DocType::saleLocal;
    invoice.status = InvoiceStatus::issued;
    invoice.number = QStringLiteral("F-001");
    invoice.partnerName = QStringLiteral("Dardania Sh.p.k.");
    invoice.date = QDateTime(QDate(2027, 3, 8), QTime(14, 0));
    InvoiceLine line;
    line.id = QStringLiteral("1");
    line.description = QStringLiteral("Service");
    line.quantity = 2;
    line.unitPrice = 50;
    invoice.lines = {line};
    return invoice;
}

// The copy the editor builds when the user changed the note of `opened`.
Invoice editorCopy(const Invoice& opened, const QString& note)
{
    InvoiceEditorState state = InvoiceEditorState::initial(opened.kind, false, day);
    EditorOpening opening;
    // The opening carries just the opened document, so the copy is built from that snapshot and
    // not from what the store holds by now.
    opening.invoiceId = opened.id;
    opening.invoices = {opened};
    state.load(opening, [](DocType) { return QStringLiteral("unused"); }, [] { return QStringLiteral("unused"); });
    // Set after load, so that the change lies on top of the loaded document.
    state.note = note;
    return state.build(c1, state.statusFor(false), day, QStringLiteral("Arta"), [] { return QStringLiteral("unused"); });
}

TEST_P(StaleInvoiceSave, ACopyOpenedBeforeAPaymentWasRecordedIsRefusedAndThePaymentAndItsEntryStay)
{
    ASSERT_TRUE(await(controller().save(issuedServiceSale())));
    // Kept as the editor would hold it: this snapshot has the version from before the payment.
    const Invoice opened = stored(QStringLiteral("inv-1"));

    // Elsewhere (the bank page, a colleague) a payment is recorded on the stored document.
    ASSERT_TRUE(await(controller().recordPayment(opened, 40, QDateTime(QDate(2027, 3, 9), QTime(10, 0)), QStringLiteral("cash"),
                                                 std::nullopt, QStringLiteral("R-1"), QStringLiteral("pay-1"))));
    const Invoice paid = stored(QStringLiteral("inv-1"));
    ASSERT_EQ(paid.payments.size(), 1);
    const QStringList entries = entryIds();
    // The id of a payment's entry is derived from the payment's id, so the entry can be looked up
    // without searching the journal.
    ASSERT_TRUE(entries.contains(JournalEntryIds::forPayment(QStringLiteral("pay-1"))));
    // Taken after the payment, so a higher count further down can come only from the save that
    // should have been refused.
    const int invoiceWrites = invoices->writes;
    const int journalWrites = journal->writes;

    // The editor opened before the payment saves a changed note.
    EXPECT_FALSE(await(controller().save(editorCopy(opened, QStringLiteral("Changed in the editor")))));
    // The message tells the user in Albanian that the invoice has changed since it was opened and
    // asks for a reload.
    EXPECT_EQ(container_->read(invoicesControllerProvider).errorMessage(),
              QStringLiteral("Kjo faturë është ndryshuar që kur e hapët. Ringarkoni për të parë ndryshimet."));
    EXPECT_EQ(stored(QStringLiteral("inv-1")), paid);
    EXPECT_EQ(stored(QStringLiteral("inv-1")).version.value, paid.version.value);
    EXPECT_EQ(entryIds(), entries);
    EXPECT_EQ(invoices->writes, invoiceWrites) << "nothing written";
    EXPECT_EQ(journal->writes, journalWrites) << "nothing written";

    // Reloaded, the same change is stored, with the payment kept.
    EXPECT_TRUE(await(controller().save(editorCopy(paid, QStringLiteral("Changed in the editor")))));
    const Invoice saved = stored(QStringLiteral("inv-1"));
    EXPECT_EQ(saved.note, QStringLiteral("Changed in the editor"));
    // The payment travels through the editor's load and build: a copy made from paid has to bring
    // it back unchanged, and the unchanged entry ids show that it was not booked under another id.
    EXPECT_EQ(saved.payments, paid.payments);
    EXPECT_EQ(entryIds(), entries);
}

// A save that failed stored nothing of the copy: sent again, the same copy is not refused as stale
// and is stored with its entry.
TEST_P(StaleInvoiceSave, ASaveThatFailedIsStoredWhenSentAgain)
{
    ASSERT_TRUE(await(controller().save(issuedServiceSale())));
    const Invoice opened = stored(QStringLiteral("inv-1"));
    // Built once and sent twice. A copy built anew after the failure would take on whatever
    // version is stored then, and could not show whether the failed attempt had made this one
    // stale.
    const Invoice copy = editorCopy(opened, QStringLiteral("Second thoughts"));
    // Just the journal fails while the invoice repository keeps working. The note check below then
    // shows that the document is not stored without its entry.
    journal->failing = true;
    EXPECT_FALSE(await(controller().save(copy)));
    journal->failing = false;
    ASSERT_NE(stored(QStringLiteral("inv-1")).note, QStringLiteral("Second thoughts"));
    EXPECT_TRUE(await(controller().save(copy))) << container_->read(invoicesControllerProvider).errorMessage().toStdString();
    EXPECT_TRUE(entryIds().contains(JournalEntryIds::forInvoice(QStringLiteral("inv-1"))));
}

// GoogleTest builds the test names from these texts, which must be unique and may hold just
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(InvoicesController, StaleInvoiceSave, ::testing::Values(Store::inMemory, Store::hosted),
                         [](const ::testing::TestParamInfo<Store>& info) {
                             return std::string(info.param == Store::hosted ? "hosted" : "inMemory");
                         });

} // namespace
