// What saving a large document costs: the stock delta between two versions of a 500-line sale, and
// a whole save through the invoices controller on the in-memory backend (stored version read by id,
// entries written, the company's items read once and each changed item written once).
#include "core/config/backend.h"
#include "core/config/clock.h"
#include "core/data/local_entity_repository.h"
#include "features/bank/domain/bank_codecs.h"
#include "features/bank/data/bank_repositories.h"
#include "features/invoices/domain/invoice_codec.h"
#include "features/invoices/data/invoice_repositories.h"
#include "features/invoices/actions/invoices_controller.h"
#include "features/ledger/domain/account_mapping_codec.h"
#include "features/ledger/domain/journal_entry_codec.h"
#include "features/ledger/data/ledger_repositories.h"
#include "features/items/domain/item_codec.h"
#include "features/items/data/item_repositories.h"
#include "features/invoices/domain/stock_moves.h"

#include <QCoreApplication>
#include <QCoro/QCoroTask>
#include <benchmark/benchmark.h>

using namespace merivane;

namespace {

// Lines name item-0 to item-449, so itemCount must stay at 450 or more for each line to find its
// item in the list itemsOf makes; the other 1,550 items are never sold.
constexpr int lineCount = 500;
constexpr int itemCount = 2'000;

// The id is the same on every call and quantity alone differs, so two results stand as two
// versions of one document, not as two sales.
Invoice saleOf(int lines, double quantity)
{
    Invoice sale;
    sale.id = QStringLiteral("big-sale");
    sale.companyId = QStringLiteral("co-1");
    sale.number = QStringLiteral("F-2027-001");
    sale.status = InvoiceStatus::issued;
    sale.date = QDateTime(QDate(2027, 3, 10), QTime(9, 0));
    for (int i = 0; i < lines; ++i) {
        InvoiceLine line;
        line.id = QString::number(i);
        line.itemId = QStringLiteral("item-%1").arg(i % 450); // some items on two lines
        // Lines sell 2, 3 or 4 at a base of 2 and 3, 4 or 5 at a base of 3, so every line differs
        // by exactly one between the versions and no item's change comes out as zero.
        line.quantity = quantity + i % 3;
        line.unitPrice = 1.5 + i % 17;
        sale.lines.append(line);
    }
    return sale;
}

QList<Item> itemsOf(int count)
{
    QList<Item> items;
    for (int i = 0; i < count; ++i) {
        Item item;
        item.id = QStringLiteral("item-%1").arg(i);
        item.companyId = QStringLiteral("co-1");
        item.name = item.id;
        item.tracksStock = true;
        // Far above what one version sells of an item, at most 5 + 5 = 10 for an item on two
        // lines.
        item.stock = 1'000;
        items.append(item);
    }
    return items;
}

} // namespace

static void BM_StockDeltaOfTwo500LineVersions(benchmark::State& state)
{
    // Both versions are built before the loop, so making 500 lines is not part of the measured
    // time.
    const std::optional<Invoice> before = saleOf(lineCount, 2);
    const std::optional<Invoice> after = saleOf(lineCount, 3);
    for (auto _ : state)
        benchmark::DoNotOptimize(StockMoves::delta(before, after));
}
BENCHMARK(BM_StockDeltaOfTwo500LineVersions)->Unit(benchmark::kMicrosecond);

// Each save alternates between two versions, so every one moves the stock of all 450 items.
static void BM_SaveA500LineIssuedSaleInMemory(benchmark::State& state)
{
    auto invoices = std::make_shared<LocalEntityRepository<Invoice>>(std::make_shared<InvoiceCodec>());
    auto journal = std::make_shared<LocalEntityRepository<JournalEntry>>(std::make_shared<JournalEntryCodec>());
    // The only repository given records to start with. The first save therefore meets no earlier
    // version of the sale, and later ones replace the version saved just before.
    auto items = std::make_shared<LocalEntityRepository<Item>>(std::make_shared<ItemCodec>(), itemsOf(itemCount));
    // Stands at the same moment as the sale's date, so the run does not depend on the day it is
    // made.
    auto clock = std::make_shared<FixedClock>(QDateTime(QDate(2027, 3, 10), QTime(9, 0)));
    ProviderContainer container({backendProvider.overrideWithValue(Backend::local),
                                 clockProvider.overrideWithValue(std::shared_ptr<const Clock>(clock)),
                                 invoicesRepositoryProvider.overrideWithValue(invoices),
                                 journalRepositoryProvider.overrideWithValue(journal),
                                 itemsRepositoryProvider.overrideWithValue(items),
                                 bankAccountsRepositoryProvider.overrideWithValue(
                                     std::make_shared<LocalEntityRepository<BankAccount>>(std::make_shared<BankAccountCodec>())),
                                 accountMappingRepositoryProvider.overrideWithValue(
                                     std::make_shared<LocalEntityRepository<CompanyAccountMapping>>(std::make_shared<AccountMappingCodec>(clock)))});
    // Held for the whole run so that the controller keeps a listener between saves; the callback
    // ignores the states it is given.
    auto keep = container.listen(invoicesControllerProvider, [](const AsyncValue<Void>&) {});
    const Invoice versions[] = {saleOf(lineCount, 2), saleOf(lineCount, 3)};
    int n = 0;
    bool allSaved = true;
    for (auto _ : state) {
        // n picks the version by parity: rounds 0, 2 and 4 save the base of 2, rounds 1, 3 and 5
        // the base of 3.
        auto saving = container.notifier(invoicesControllerProvider).save(versions[n++ % 2]);
        // Waiting here puts the whole asynchronous save inside the timing. The wait is the left
        // operand of &&, so it still runs after an earlier save has failed; with the operands
        // swapped it would be skipped.
        allSaved = QCoro::waitFor(std::move(saving)) && allSaved;
    }
    if (!allSaved)
        state.SkipWithError("a save failed");
    // The listener goes first, then the repositories are disposed, and the events still queued run
    // last, while the container and repositories exist.
    keep = {};
    invoices->dispose();
    journal->dispose();
    items->dispose();
    QCoreApplication::processEvents();
}
BENCHMARK(BM_SaveA500LineIssuedSaleInMemory)->Unit(benchmark::kMillisecond);
