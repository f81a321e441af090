// What one keystroke in a large invoice editor costs (the stored lines, the totals and the built
// document the preview shows), and what the alert line of the invoice list costs over a large book.
#include "core/l10n/app_l10n.h"
#include "features/invoices/domain/invoice_alerts.h"
#include "features/invoices/domain/invoice_editor_state.h"
#include "features/invoices/domain/line_rules.h"

#include "bench_invoice_lines.h"

#include <benchmark/benchmark.h>

using namespace merivane;

namespace {

// One fixed moment serves as the editor's date, the newest date in the book and the alerts'
// current day, so results do not shift with the calendar. The keystroke benchmark calls the
// editor's calculations on a state that stays unchanged between rounds. The alert benchmark runs
// over a generated book, and the suggestion benchmark over a generated item list. The sizes and
// cases come from the Args of each registration, read back through state.range.
const QDateTime moment(QDate(2027, 6, 14), QTime(9, 30));

InvoiceEditorState editorWith(int lineCount, DocType type)
{
    InvoiceEditorState state = InvoiceEditorState::initial(infoOf(type).kind, false, moment);
    // The initial state is given only the kind belonging to the type, so the exact document type
    // is set afterwards.
    state.docType = type;
    state.loaded = true;
    state.costing.transport = 120;
    state.costing.dutyPercent = 10;
    for (int i = 0; i < lineCount; ++i) {
        InvoiceLine line = bench::invoiceLineNumber(i);
        // invoiceLineNumber leaves the account unset, so each line gets one here.
        line.account = QStringLiteral("7000");
        state.lines.append(line);
    }
    return state;
}

QList<Invoice> book(int count)
{
    QList<Invoice> all;
    all.reserve(count);
    for (int i = 0; i < count; ++i) {
        Invoice invoice;
        invoice.id = QString::number(i);
        invoice.kind = i % 3 == 0 ? InvoiceKind::purchase : InvoiceKind::sale;
        invoice.status = i % 11 == 0 ? InvoiceStatus::draft : InvoiceStatus::issued;
        // Dates run back from the fixed moment by 0 to 499 days and then repeat, 200 invoices a
        // day for a book of 100,000; none lies in the future.
        invoice.date = moment.addDays(-(i % 500));
        for (int j = 0; j < 3; ++j) {
            InvoiceLine line;
            line.quantity = 1 + j;
            // The three lines of an invoice share one price: invoice 100 has 6.50 with quantities
            // 1, 2 and 3, which makes 39.00 before VAT.
            line.unitPrice = 3.5 + i % 97;
            line.vatRate = j == 2 ? VatRate::reduced : VatRate::standard;
            invoice.lines.append(line);
        }
        all.append(invoice);
    }
    return all;
}

} // namespace

static void BM_InvoiceEditorKeystroke(benchmark::State& state)
{
    const InvoiceEditorState editor = editorWith(static_cast<int>(state.range(0)), static_cast<DocType>(state.range(1)));
    int id = 0;
    // The counter lives outside the loop and keeps rising, so ids do not repeat between rounds.
    const auto makeId = [&id] { return QString::number(++id); };
    for (auto _ : state) {
        benchmark::DoNotOptimize(editor.storedLines());
        benchmark::DoNotOptimize(editor.net());
        benchmark::DoNotOptimize(editor.vat());
        benchmark::DoNotOptimize(editor.total());
        benchmark::DoNotOptimize(editor.build(QStringLiteral("c1"), InvoiceStatus::draft, moment, QStringLiteral("Arta"), makeId));
    }
}
// Args takes plain integers, so the document type travels as a number and is cast back in the
// benchmark.
BENCHMARK(BM_InvoiceEditorKeystroke)
    ->Args({1000, static_cast<int>(DocType::saleLocal)})
    ->Args({1000, static_cast<int>(DocType::purchaseImport)})
    ->Unit(benchmark::kMillisecond);

static void BM_InvoiceAlertLine(benchmark::State& state)
{
    const QList<Invoice> all = book(static_cast<int>(state.range(0)));
    const auto l10n = lookupAppL10n(QStringLiteral("sq"));
    Company company;
    // The second argument switches VAT registration, 1 for registered and 0 for not, over the same
    // book.
    company.isVatRegistered = state.range(1) != 0;
    company.vatNumber = QStringLiteral("330123456");
    for (auto _ : state)
        benchmark::DoNotOptimize(InvoiceAlerts::text(*l10n, company, all, moment.date()));
}
BENCHMARK(BM_InvoiceAlertLine)->Args({100000, 1})->Args({100000, 0})->Unit(benchmark::kMillisecond);

// One keystroke in a line's description over a large item list: a word found in many names (the
// first 12 are enough, but creation looks at every name) and one found in none.
static void BM_ItemSuggestions(benchmark::State& state)
{
    QList<Item> items;
    items.reserve(static_cast<int>(state.range(0)));
    for (int i = 0; i < state.range(0); ++i) {
        Item item;
        item.id = QString::number(i);
        // Every seventh name holds the word kafe, 2,858 of 20,000, and the others hold sapun.
        item.name = QStringLiteral("Artikulli %1 %2").arg(i % 7 == 0 ? QStringLiteral("kafe") : QStringLiteral("sapun")).arg(i);
        item.code = QStringLiteral("A-%1").arg(i);
        items.append(item);
    }
    // The second argument picks the query: 1 takes the word many names hold, 0 a word that no name
    // or code contains.
    const QString typed = state.range(1) != 0 ? QStringLiteral("kafe") : QStringLiteral("çokollatë");
    for (auto _ : state)
        benchmark::DoNotOptimize(LineRules::options(typed, items, true));
}
BENCHMARK(BM_ItemSuggestions)->Args({20000, 1})->Args({20000, 0})->Unit(benchmark::kMillisecond);
