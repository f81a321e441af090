// What the bank page costs on a large book: the bank tab over 50,000 lines of one account (the
// balance, the unmatched filter, the list model and painting the visible cards while scrolling),
// and the cash book over 100,000 payments and movements with its export.
#include "core/l10n/app_l10n.h"
#include "features/bank/domain/bank_overview.h"
#include "features/bank/domain/cash_book.h"
#include "features/bank/presentation/bank_models.h"

#include <QApplication>
#include <QListView>
#include <QScrollBar>
#include <benchmark/benchmark.h>

#include <memory>

using namespace merivane;

namespace {

const QString company = QStringLiteral("co-bench");

// Builds the lines from the index alone, so repeated runs measure the same data. The account id
// must match the one in accounts and the one passed to bankOverviewOf().
QList<BankTransaction> linesOf(int count)
{
    QList<BankTransaction> lines;
    lines.reserve(count);
    for (int i = 0; i < count; ++i) {
        BankTransaction line;
        line.id = QStringLiteral("bt-%1").arg(i);
        line.companyId = company;
        line.bankAccountId = QStringLiteral("ba-1");
        line.date = QDate(2020, 1, 1).addDays(i % 2500).startOfDay();
        line.amount = (i % 3 == 0 ? -1 : 1) * (10 + i % 997) + (i % 100) / 100.0;
        line.description = QStringLiteral("Pagesë fature F-2026-%1").arg(i);
        line.counterparty = QStringLiteral("KLIENTI %1").arg(i % 311);
        // A quarter of the lines get a matched account; of 50,000 that leaves 37,500 without one
        // for the unmatched filter.
        if (i % 4 == 0)
            line.matchedAccount = QStringLiteral("5300");
        lines.append(line);
    }
    return lines;
}

// The fields are filled by position, so a change in their order in BankAccount has to be followed
// here.
const QList<BankAccount> accounts {{QStringLiteral("ba-1"), company, QStringLiteral("Banka"), {}, {}, false, QStringLiteral("1100"), 1000}};

} // namespace

// One rebuild of the bank tab's figures: the balance over every line and the shown lines, newest first.
static void BM_BankOverviewOf50000Lines(benchmark::State& state)
{
    const QList<BankTransaction> lines = linesOf(50'000);
    // The benchmark is registered twice: argument 0 shows all lines, argument 1 only the unmatched
    // ones.
    const bool unmatchedOnly = state.range(0) != 0;
    for (auto _ : state) {
        const BankOverview overview = bankOverviewOf(accounts, lines, QStringLiteral("ba-1"), unmatchedOnly);
        benchmark::DoNotOptimize(overview);
    }
}
BENCHMARK(BM_BankOverviewOf50000Lines)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// Scrolling the list of 50,000 cards: each step moves a screenful and paints what shows.
static void BM_ScrollThe50000LineList(benchmark::State& state)
{
    const auto l10n = std::shared_ptr<const AppL10n>(new AppL10nSq);
    // A view does not take ownership of its model, and this one has no parent, so it is deleted by
    // hand at the end.
    auto* model = new BankLineModel;
    model->setRows(bankOverviewOf(accounts, linesOf(50'000), QStringLiteral("ba-1"), false).lines, l10n);
    QListView view;
    view.setModel(model);
    // Lets the view take one row's size for all of them; otherwise laying out 50,000 rows would
    // ask for the size of each.
    view.setUniformItemSizes(true);
    // setItemDelegate() does not take ownership either; the view given as parent frees the
    // delegate.
    view.setItemDelegate(new BankLineDelegate(QStringLiteral("Lidhe me…"), &view));
    view.resize(1180, 700);
    view.show();
    // The layout has to be done before the loop, because the scroll bar has no useful range until
    // then.
    QApplication::processEvents();
    QScrollBar* bar = view.verticalScrollBar();
    int position = 0;
    for (auto _ : state) {
        // The remainder brings the position back up the list once it passes the end: with a
        // maximum of 1,000 it goes 700, 400, 100. qMax avoids a division by zero when there is
        // nothing to scroll.
        position = (position + 700) % qMax(1, bar->maximum());
        bar->setValue(position);
        benchmark::DoNotOptimize(view.viewport()->grab());
    }
    delete model;
}
BENCHMARK(BM_ScrollThe50000LineList)->Unit(benchmark::kMillisecond);

static void BM_CashBookOf100000PaymentsAndMovementsWithItsExport(benchmark::State& state)
{
    QList<Invoice> invoices;
    invoices.reserve(50'000);
    for (int i = 0; i < 50'000; ++i) {
        Invoice invoice;
        invoice.id = QStringLiteral("i-%1").arg(i);
        // One invoice in four is a purchase, so the payments are a mix of 12,500 on purchases and
        // 37,500 on sales.
        invoice.kind = i % 4 == 0 ? InvoiceKind::purchase : InvoiceKind::sale;
        invoice.status = InvoiceStatus::paid;
        invoice.number = QStringLiteral("F-%1").arg(i);
        invoice.partnerName = QStringLiteral("Blerësi %1").arg(i % 500);
        Payment payment;
        payment.id = QStringLiteral("p-%1").arg(i);
        // Days repeat after 1,400 invoices and hours run from 8 to 17: invoice 1,409 is paid on
        // day 9 at 17:00.
        payment.date = QDateTime(QDate(2022, 1, 1).addDays(i % 1400), QTime(8 + i % 10, 0));
        payment.amount = 5 + i % 400;
        payment.method = QStringLiteral("cash");
        invoice.payments = {payment};
        invoices.append(invoice);
    }
    QList<CashMovement> movements;
    movements.reserve(50'000);
    for (int i = 0; i < 50'000; ++i) {
        CashMovement movement;
        movement.id = QStringLiteral("m-%1").arg(i);
        // Same 1,400 days as the payments, so both lists overlap in time and have to be merged.
        // Movements carry the start of the day and thus lie before that day's payments.
        movement.date = QDate(2022, 1, 1).addDays(i % 1400).startOfDay();
        movement.kind = i % 2 == 0 ? QStringLiteral("in") : QStringLiteral("out");
        movement.amountCents = 100 + i % 20'000;
        movement.description = QStringLiteral("Lëvizje %1").arg(i);
        movements.append(movement);
    }
    const AppL10nSq sq;
    const bool withExport = state.range(0) != 0;
    for (auto _ : state) {
        const QList<CashBookRow> rows = CashBook::rows(invoices, movements, 500);
        benchmark::DoNotOptimize(rows);
        // The rows are built in both runs; the difference between argument 1 and argument 0 is
        // therefore the cost of the table and its XLSX file.
        if (withExport)
            benchmark::DoNotOptimize(CashBook::table(rows, 500, sq).toXlsx());
    }
}
BENCHMARK(BM_CashBookOf100000PaymentsAndMovementsWithItsExport)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
